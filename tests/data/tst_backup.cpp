/*
 * Checks how backups of the data file are named, copied, confirmed and reported, and how the
 * private copy for mailing is made. Each test builds a TestEnv whose context names the data file
 * and whose fake message box records every message shown and answers questions from a queue of
 * booleans. initTestCase points HOME and TMPDIR at private temporary folders before any test runs,
 * so every copy lands there. FileSizeLimit lowers the per-file size limit for one scope to act out
 * a disk that fills during a copy.
 */
#include "DataFixtures.h"
#include "FakeSeams.h"
#include "data/Backup.h"
#include "data/DataSession.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {
// While it lives, no file this process writes may grow beyond `bytes` (none when negative): a write
// past it fails as on a full disk, instead of ending the process.
class FileSizeLimit {
public:
    // Passing RLIM_INFINITY leaves both the limit and the SIGXFSZ handler untouched, and m_signal
    // keeps SIG_ERR, so the destructor restores nothing either.
    explicit FileSizeLimit(rlim_t bytes) {
        if (bytes == RLIM_INFINITY)
            return;
        m_active = ::getrlimit(RLIMIT_FSIZE, &m_saved) == 0;
        // The signal is ignored before the limit drops, so the first write past the limit fails
        // with an error instead of the signal's default action ending the process. The previous
        // handler is kept for the destructor.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_saved;
        limited.rlim_cur = bytes;
        // Only the soft limit changes; the hard limit is copied from the saved values, so the
        // destructor can raise the soft one back.
        m_active = m_active && ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() {
        // Restores only what the constructor changed: the saved limits if setrlimit succeeded, and
        // the handler if signal returned one.
        if (m_active)
            ::setrlimit(RLIMIT_FSIZE, &m_saved);
        if (m_signal != SIG_ERR)
            std::signal(SIGXFSZ, m_signal);
    }
    bool isActive() const { return m_active; }
    // Not copyable, because two owners would each restore the saved limit and handler.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
    bool m_active = false;
    void (*m_signal)(int) = SIG_ERR;
};

// A failing check records the failure and returns from this helper only; the calling test goes on.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}
} // namespace

class TestBackup : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    QTemporaryDir m_temp;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_home.isValid() && m_temp.isValid());
        // QDir::tempPath follows TMPDIR, so the email copy tests write into m_temp; the comparison
        // below fails at once if it does not.
        qputenv("HOME", m_home.path().toLocal8Bit());
        qputenv("TMPDIR", m_temp.path().toLocal8Bit());
        // Test mode keeps standard locations away from the user's real ones.
        QStandardPaths::setTestModeEnabled(true);
        QCOMPARE(QDir::tempPath(), m_temp.path());
    }

    // Each row gives the data file path, the day the backup is made, and the expected name. The
    // name is the file name with its last four characters dropped, then an underscore, then month,
    // day and year with no leading zeros. So Tasks.db loses "s.db" and becomes Task followed by
    // the date part.
    void proposedName_data() {
        QTest::addColumn<QString>("dataFile");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("no leading zeros") << "/home/u/Work.orv" << QDate(2011, 5, 3) << "Work_5-3-2011";
        QTest::newRow("two-digit month and day")
            << "/home/u/ORVADefaultDB.orv" << QDate(2026, 12, 25) << "ORVADefaultDB_12-25-2026";
        QTest::newRow("points and spaces in the name")
            << "/home/u/My v1.2 tasks.orv" << QDate(2026, 3, 14) << "My v1.2 tasks_3-14-2026";
        QTest::newRow("last four characters, whatever they are")
            << "/home/u/Tasks.db" << QDate(2026, 1, 9) << "Task_1-9-2026";
    }
    void proposedName() {
        QFETCH(QString, dataFile);
        QFETCH(QDate, today);
        QFETCH(QString, proposed);
        QCOMPARE(ProposedBackupName(dataFile, today), proposed);
    }

    // The same backup name twice on one day: replacing the earlier copy is asked first. No keeps
    // it; Yes replaces it with the file as it is now.
    void aSecondCopyAsksBeforeReplacing() {
        TestEnv env;
        env.ctx.DataFilePath = MakeTemplateFile(env.dir.path(), QStringLiteral("Work.orv"));
        const QString target = env.path(QStringLiteral("backups/Work_5-3-2011"));
        QVERIFY(QDir().mkpath(env.path(QStringLiteral("backups"))));

        // A first copy to a free name asks nothing and reports completion.
        SaveDataFileCopy(env.ctx, env.ctx.DataFilePath, target);
        QCOMPARE(env.messages.texts(), QStringList{QStringLiteral("Backup Complete.")});
        QCOMPARE(FileBytes(target), FileBytes(env.ctx.DataFilePath));

        {
            // The session sits in its own block, so its connection is closed before the file bytes
            // are compared.
            DataSession session(env.ctx.DataFilePath);
            QVERIFY(session.exec(QStringLiteral("DELETE FROM tblTasks")));
        }
        const QByteArray firstCopy = FileBytes(target);
        QVERIFY(firstCopy != FileBytes(env.ctx.DataFilePath));
        env.messages.shown.clear();
        // The queued false answers the overwrite question, and the target must keep the first
        // copy's bytes.
        env.messages.answers.enqueue(false);
        SaveDataFileCopy(env.ctx, env.ctx.DataFilePath, target);
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.shown.first().kind, QStringLiteral("question"));
        QCOMPARE(env.messages.shown.first().text, target + QStringLiteral(" already exists.  Overwrite?"));
        QCOMPARE(env.messages.shown.first().title, QStringLiteral("Overwrite File?"));
        QCOMPARE(FileBytes(target), firstCopy);

        env.messages.shown.clear();
        // With true queued, the question is shown again and then completion, and the target now
        // matches the emptied data file.
        env.messages.answers.enqueue(true);
        SaveDataFileCopy(env.ctx, env.ctx.DataFilePath, target);
        QCOMPARE(env.messages.texts(), (QStringList{target + QStringLiteral(" already exists.  Overwrite?"),
                                                    QStringLiteral("Backup Complete.")}));
        QCOMPARE(FileBytes(target), FileBytes(env.ctx.DataFilePath));
    }

    void failuresAreSilent() {
        TestEnv env;
        env.ctx.DataFilePath = MakeTemplateFile(env.dir.path(), QStringLiteral("Work.orv"));
        const QByteArray data = FileBytes(env.ctx.DataFilePath);
        // The data file itself: it is not deleted to make room for its copy.
        env.messages.answers.enqueue(true);
        // When the file is copied onto itself, the overwrite question is asked and answered yes.
        // Yet no completion or warning follows, and the bytes stay the same.
        SaveDataFileCopy(env.ctx, env.ctx.DataFilePath, env.ctx.DataFilePath);
        QCOMPARE(env.messages.texts(),
                 QStringList{env.ctx.DataFilePath + QStringLiteral(" already exists.  Overwrite?")});
        QCOMPARE(FileBytes(env.ctx.DataFilePath), data);
        // A data file that has gone: an older backup stays.
        const QString older = env.path(QStringLiteral("Older"));
        writeBytes(older, "older backup");
        env.ctx.DataFilePath = env.path(QStringLiteral("Gone.orv"));
        env.messages.answers.enqueue(true);
        SaveDataFileCopy(env.ctx, env.ctx.DataFilePath, older);
        QCOMPARE(FileBytes(older), QByteArray("older backup"));
        // messages.shown is not cleared, so the two entries are the question from each attempt. No
        // warning follows when the source is gone.
        QCOMPARE(env.messages.shown.size(), 2);
        QCOMPARE(env.messages.shown.last().kind, QStringLiteral("question"));
        // The attempt does not create the missing data file.
        QVERIFY(!QFile::exists(env.ctx.DataFilePath));
    }

    // A copy that cannot be written whole is reported, and an earlier backup it was to replace is
    // kept as it was: the new copy is written beside it and replaces it only when complete.
    void aCopyThatCannotBeWrittenIsReportedAndKeepsTheOlderOne_data() {
        QTest::addColumn<QString>("cause");
        // In the "full" row, an older backup sits at the target and file size is capped. In the
        // "folder" row, the target is in a folder that does not exist and there is no cap.
        QTest::newRow("disk full over an older backup") << "full";
        QTest::newRow("folder that does not exist") << "folder";
    }
    void aCopyThatCannotBeWrittenIsReportedAndKeepsTheOlderOne() {
        QFETCH(QString, cause);
        TestEnv env;
        env.ctx.DataFilePath = MakeTemplateFile(env.dir.path(), QStringLiteral("Work.orv"));
        const bool full = cause == QLatin1String("full");
        const QString target =
            full ? env.path(QStringLiteral("Work_5-3-2011")) : env.path(QStringLiteral("nowhere/Copy"));
        if (full) {
            writeBytes(target, "older backup");
            env.messages.answers.enqueue(true); // replace it
        }
        const QStringList filesBefore = QDir(env.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        {
            // No more room than 16 KB per file, as on a disk that is nearly full.
            const FileSizeLimit limit(full ? 16 * 1024 : RLIM_INFINITY);
            // With RLIM_INFINITY the limit never becomes active, so isActive must equal full.
            QCOMPARE(limit.isActive(), full);
            // The data file must exceed the 16 KB cap; otherwise the copy would succeed and the
            // test would prove nothing.
            QVERIFY(FileBytes(env.ctx.DataFilePath).size() > 16 * 1024);
            SaveDataFileCopy(env.ctx, env.ctx.DataFilePath, target);
        }
        if (full)
            QCOMPARE(FileBytes(target), QByteArray("older backup"));
        else
            QVERIFY(!QFileInfo::exists(target));
        // An unchanged listing shows that no partial or temporary copy was left beside the target.
        QCOMPARE(QDir(env.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), filesBefore);
        QVERIFY(!env.messages.texts().contains(QStringLiteral("Backup Complete.")));
        // The full case shows the overwrite question and then the warning, while the folder case
        // shows only the warning. Either way the warning names the target.
        QCOMPARE(env.messages.shown.size(), full ? 2 : 1);
        QCOMPARE(env.messages.shown.last().kind, QStringLiteral("warning"));
        QVERIFY2(env.messages.shown.last().text.contains(target), qPrintable(env.messages.shown.last().text));
    }

    void theEmailCopyIsAFreshPrivateCopy() {
        TestEnv env;
        env.ctx.DataFilePath = MakeTemplateFile(env.dir.path(), QStringLiteral("Dad's R&D.orv"));
        const QString copy = QDir::tempPath() + QStringLiteral("/Dad's R&D.orv");
        // The email copy path is the temporary folder plus the data file's own name, with the
        // apostrophe and ampersand kept.
        QCOMPARE(EmailCopyPath(env.ctx.DataFilePath), copy);
        // A copy of the same name left by an earlier run is replaced.
        writeBytes(copy, "left from an earlier run");

        // MakeEmailCopy returns the path it wrote, replacing the stale file. The permission check
        // below masks out the User bits, which report the current user's own access, and expects
        // only owner read and write to remain.
        QCOMPARE(MakeEmailCopy(env.ctx.DataFilePath), copy);
        QCOMPARE(FileBytes(copy), FileBytes(env.ctx.DataFilePath));
        // The temporary folder is everyone's: the copy is its owner's alone.
        QCOMPARE(QFile::permissions(copy) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY(QFile::remove(copy));
    }

    void noEmailCopyWithoutADataFile() {
        TestEnv env;
        env.ctx.DataFilePath = env.path(QStringLiteral("Gone.orv"));
        // A missing data file yields an empty path, and nothing is written to the temporary
        // folder.
        QCOMPARE(MakeEmailCopy(env.ctx.DataFilePath), QString());
        QVERIFY(!QFile::exists(EmailCopyPath(env.ctx.DataFilePath)));
    }
};

QTEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"
