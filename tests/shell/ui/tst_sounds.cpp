// Sound playback never waits and never fails loudly: missing files, a missing audio output and
// many sounds at once.
#include "FakeSeams.h"
#include "shell/ui/QtSounds.h"

#include <QAudioDevice>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QRegularExpression>
#include <QtEndian>
#include <QtTest>

class TestSounds : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void missingFilesAreSilent();
    void playsFromTheGivenFolder();
    void manySoundsAtOnceStayBounded();
    void beepDoesNotFail();
};

namespace {
// A valid PCM .wav of the given length: 8 kHz, 16 bit, mono, a quiet tone.
void writeWav(const QString& path, int milliseconds) {
    const int rate = 8000;
    const int samples = rate * milliseconds / 1000;
    QByteArray data;
    data.resize(samples * 2);
    for (int i = 0; i < samples; ++i)
        qToLittleEndian<qint16>(static_cast<qint16>((i % 40 < 20) ? 800 : -800), data.data() + 2 * i);
    QByteArray wav;
    auto u32 = [&wav](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        wav.append(b, 4);
    };
    auto u16 = [&wav](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        wav.append(b, 2);
    };
    wav.append("RIFF");
    u32(36 + data.size());
    wav.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    wav.append("data");
    u32(data.size());
    wav.append(data);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(wav);
}

bool haveAudioOutput() {
    return !QMediaDevices::defaultAudioOutput().isNull();
}
} // namespace

void TestSounds::missingFilesAreSilent() {
    TestEnv env;
    QtSounds sounds(env.path(QStringLiteral("no-such-folder")));
    sounds.playClick();
    sounds.playPop();
    sounds.playAlarm();
    QCOMPARE(sounds.activeCount(), 0);
    QVERIFY(!sounds.playFile(env.path(QStringLiteral("nothing.wav"))));
    QVERIFY(!sounds.playFile(env.dir.path())); // a folder is no sound
}

void TestSounds::playsFromTheGivenFolder() {
    TestEnv env;
    QVERIFY(QDir().mkpath(env.ctx.AppDataFolder));
    for (const char* name : {"click.wav", "pop.wav", "alarm.wav"})
        writeWav(env.ctx.AppDataFolder + QLatin1String(name), 300);
    QtSounds sounds(env.ctx.AppDataFolder);
    QCOMPARE(sounds.folder(), env.ctx.AppDataFolder);

    sounds.playClick();
    sounds.playPop();
    sounds.playAlarm();
    if (haveAudioOutput())
        QCOMPARE(sounds.activeCount(), 3); // all three play together; none cut the other
    else
        QCOMPARE(sounds.activeCount(), 0); // no audio output: silently nothing
    // Every sound ends and cleans up after itself.
    QTRY_COMPARE_WITH_TIMEOUT(sounds.activeCount(), 0, 15000);
}

void TestSounds::manySoundsAtOnceStayBounded() {
    TestEnv env;
    const QString wav = env.path(QStringLiteral("long.wav"));
    writeWav(wav, 2000);
    QtSounds sounds(env.dir.path());
    int started = 0;
    for (int i = 0; i < 3 * QtSounds::kMaxPlaying; ++i)
        started += sounds.playFile(wav) ? 1 : 0;
    QVERIFY(sounds.activeCount() <= QtSounds::kMaxPlaying);
    QCOMPARE(started, haveAudioOutput() ? QtSounds::kMaxPlaying : 0);
    QTRY_COMPARE_WITH_TIMEOUT(sounds.activeCount(), 0, 15000);
}

// The beep is the desktop's bell: it needs neither a sound file nor the audio output, and it
// neither plays a sound nor reports a failure, with or without audio.
void TestSounds::beepDoesNotFail() {
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QtSounds sounds{QString()};
    sounds.beep();
    QCOMPARE(sounds.activeCount(), 0);
}

QTEST_MAIN(TestSounds)
#include "tst_sounds.moc"
