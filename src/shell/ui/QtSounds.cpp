#include "shell/ui/QtSounds.h"

#include <QApplication>
#include <QAudioDevice>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace {
// A sound that has not started this long after the request is given up.
constexpr int kStartTimeoutMs = 10000;
} // namespace

QtSounds::QtSounds(const QString& folder, QObject* parent) : QObject(parent), m_folder(folder) {}

QtSounds::~QtSounds() = default;

void QtSounds::playClick() {
    playFile(QDir(m_folder).filePath(QStringLiteral("click.wav")));
}

void QtSounds::playPop() {
    playFile(QDir(m_folder).filePath(QStringLiteral("pop.wav")));
}

void QtSounds::playAlarm() {
    playFile(QDir(m_folder).filePath(QStringLiteral("alarm.wav")));
}

void QtSounds::beep() {
    QApplication::beep();
}

bool QtSounds::playFile(const QString& path) {
    if (!QFileInfo(path).isFile())
        return false;
    if (m_active >= kMaxPlaying)
        return false;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;

    // One effect per sound, so that a new sound never cuts one still playing; each effect deletes
    // itself when it has played or failed.
    auto* effect = new QSoundEffect(device, this);
    ++m_active;
    connect(effect, &QSoundEffect::statusChanged, this, [this, effect] {
        if (effect->status() == QSoundEffect::Error)
            finished(effect);
    });
    connect(effect, &QSoundEffect::playingChanged, this, [this, effect] {
        if (effect->isPlaying())
            effect->setProperty("orvaneStarted", true);
        else if (effect->property("orvaneStarted").toBool())
            finished(effect);
    });
    QTimer::singleShot(kStartTimeoutMs, effect, [this, effect] {
        if (!effect->isPlaying())
            finished(effect);
    });
    effect->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    effect->play();
    return true;
}

void QtSounds::finished(QSoundEffect* effect) {
    if (effect->property("orvaneFinished").toBool())
        return;
    effect->setProperty("orvaneFinished", true);
    --m_active;
    effect->deleteLater();
}
