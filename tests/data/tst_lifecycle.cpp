#include "DataFixtures.h"
#include "FakeSeams.h"
#include "data/DataFileLifecycle.h"
#include "data/DateStrings.h"
#include "data/RecentFiles.h"
#include "data/SampleData.h"
#include "data/Schema.h"
#include "data/Template.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QtTest>

namespace {
int rows(const QString& path, const char* table) {
    return QueryValue(path, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
}
QString mru(const TestEnv& env) {
    return env.settings->readText(kRecentFilesKey, QStringLiteral("XXX"));
}
} // namespace

class TestLifecycle : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        qputenv("HOME", m_home.path().toLocal8Bit());
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    }
    // Every test starts without a documents folder.
    void init() { QVERIFY(QDir(m_home.filePath(QStringLiteral("Documents"))).removeRecursively()); }

    void defaultPlaces() {
        QCOMPARE(DocumentsFolder(), m_home.filePath(QStringLiteral("Documents")) + QLatin1Char('/'));
        QCOMPARE(DefaultDataFolder(), DocumentsFolder() + QStringLiteral("Orvane Data/"));
        QCOMPARE(DefaultDataFilePath(), DocumentsFolder() + QStringLiteral("Orvane Data/ORVADefaultDB.orv"));
        QCOMPARE(NewDataFilePath(QStringLiteral("/home/u/Work files/"), QStringLiteral("Dad's R&D")),
                 QStringLiteral("/home/u/Work files/Dad's R&D.orv"));
    }

    void setDataFileKeepsThePathAndItsFolder() {
        TestEnv env;
        SetDataFile(env.ctx, QStringLiteral("/home/u/Work files/Work.orv"));
        QCOMPARE(env.ctx.DataFilePath, QStringLiteral("/home/u/Work files/Work.orv"));
        QCOMPARE(env.ctx.DataFolder, QStringLiteral("/home/u/Work files/"));
        SetDataFile(env.ctx, QStringLiteral("/Root.orv"));
        QCOMPARE(env.ctx.DataFolder, QStringLiteral("/"));
    }

    void defaultDataFileIsMadeWithTheSampleQuestion() {
        TestEnv env;
        int asked = 0;
        QVERIFY(CreateDefaultDataFile(env.ctx, [&] {
            ++asked;
            QVERIFY(KeepSampleData(env.ctx)); // the answer works on the file just written
        }));
        QCOMPARE(asked, 1);
        QCOMPARE(env.ctx.DataFilePath, DefaultDataFilePath());
        QCOMPARE(env.ctx.DataFolder, DefaultDataFolder());
        QVERIFY(QFileInfo(DefaultDataFolder()).isDir());
        QCOMPARE(rows(env.ctx.DataFilePath, "tblTasks"), 46);
        QCOMPARE(rows(env.ctx.DataFilePath, "qryTaskAlarms"), 2);

        // Present now: left as it is, and nobody is asked again.
        const QByteArray bytes = FileBytes(env.ctx.DataFilePath);
        TestEnv again;
        QVERIFY(CreateDefaultDataFile(again.ctx, [&] { ++asked; }));
        QCOMPARE(asked, 1);
        QCOMPARE(again.ctx.DataFilePath, DefaultDataFilePath());
        QCOMPARE(FileBytes(DefaultDataFilePath()), bytes);
    }

    void defaultDataFileAfterBrowseIsEmptyWithoutAsking() {
        TestEnv env;
        env.ctx.StartupMarker = kOpenMarker;
        int asked = 0;
        QVERIFY(CreateDefaultDataFile(env.ctx, [&] { ++asked; }));
        QCOMPARE(asked, 0);
        QCOMPARE(env.ctx.StartupMarker, kOpenMarker); // the first activation still needs it
        for (const char* table : {"tblProjects", "tblTasks", "tblContexts", "tblAssignees"})
            QCOMPARE(rows(env.ctx.DataFilePath, table), 0);
    }

    void defaultDataFileThatCannotBeWritten() {
        // A file where the folder should be: neither folder nor data file can be made.
        QVERIFY(QDir().mkpath(DocumentsFolder()));
        QFile blocker(DocumentsFolder() + QStringLiteral("Orvane Data"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        TestEnv env;
        int asked = 0;
        QVERIFY(!CreateDefaultDataFile(env.ctx, [&] { ++asked; }));
        QCOMPARE(asked, 0);
        QCOMPARE(env.ctx.DataFilePath, DefaultDataFilePath());
        QVERIFY(env.messages.shown.isEmpty());
    }

    void startUpWithoutAList() {
        TestEnv env;
        int notFound = 0, asked = 0;
        ChooseStartupDataFile(
            env.ctx, [&] { ++notFound; }, [&] { ++asked; });
        QCOMPARE(notFound, 0);
        QCOMPARE(asked, 1);
        QCOMPARE(env.ctx.DataFilePath, DefaultDataFilePath());
        QCOMPARE(mru(env), DefaultDataFilePath());
    }

    void startUpOpensTheMostRecentFile() {
        TestEnv env;
        const QString work = MakeTemplateFile(env.dir.path(), QStringLiteral("Work.orv"));
        const QString other = env.path(QStringLiteral("Other.orv"));
        env.settings->writeText(kRecentFilesKey, work + kListSeparator + other);
        int notFound = 0, asked = 0;
        ChooseStartupDataFile(
            env.ctx, [&] { ++notFound; }, [&] { ++asked; });
        QCOMPARE(notFound + asked, 0);
        QCOMPARE(env.ctx.DataFilePath, work);
        QCOMPARE(env.ctx.DataFolder, env.dir.path() + QLatin1Char('/'));
        QCOMPARE(mru(env), work + kListSeparator + other);
        QVERIFY(!QFile::exists(DefaultDataFilePath()));
    }

    void startUpWithTheMostRecentFileMissing_data() {
        QTest::addColumn<QString>("answer"); // the marker "Data file not found..." leaves
        QTest::addColumn<QString>("markerAfter");
        QTest::addColumn<int>("sampleQuestions");
        QTest::addColumn<int>("tasks");
        QTest::newRow("open default data file") << kNewMarker << QString() << 1 << 46;
        QTest::newRow("window closed otherwise") << QString() << QString() << 1 << 46;
        QTest::newRow("browse for data file") << kOpenMarker << kOpenMarker << 0 << 0;
    }
    void startUpWithTheMostRecentFileMissing() {
        QFETCH(QString, answer);
        QFETCH(QString, markerAfter);
        QFETCH(int, sampleQuestions);
        QFETCH(int, tasks);
        TestEnv env;
        const QString gone = env.path(QStringLiteral("Gone.orv"));
        env.settings->writeText(kRecentFilesKey, gone);
        int notFound = 0, asked = 0;
        ChooseStartupDataFile(
            env.ctx,
            [&] {
                ++notFound;
                env.ctx.StartupMarker = answer;
            },
            [&] { ++asked; });
        QCOMPARE(notFound, 1);
        QCOMPARE(asked, sampleQuestions);
        QCOMPARE(env.ctx.StartupMarker, markerAfter);
        QCOMPARE(env.ctx.DataFilePath, DefaultDataFilePath());
        QCOMPARE(rows(DefaultDataFilePath(), "tblTasks"), tasks);
        QCOMPARE(mru(env), DefaultDataFilePath() + kListSeparator + gone);
        QVERIFY(!QFile::exists(gone));
    }

    void startUpRefusesAFileThatIsNotADataFile() {
        TestEnv env;
        const QString notes = env.path(QStringLiteral("Notes.orv"));
        QFile file(notes);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("shopping list\n");
        file.close();
        env.settings->writeText(kRecentFilesKey, notes);
        int notFound = 0, asked = 0;
        ChooseStartupDataFile(
            env.ctx, [&] { ++notFound; }, [&] { ++asked; });
        QCOMPARE(notFound, 0);
        QCOMPARE(asked, 1);
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.shown.first().kind, QStringLiteral("warning"));
        QCOMPARE(env.messages.shown.first().text, DataFileProblem(notes));
        QCOMPARE(env.ctx.DataFilePath, DefaultDataFilePath());
        QCOMPARE(FileBytes(notes), QByteArray("shopping list\n"));
        QCOMPARE(mru(env), DefaultDataFilePath() + kListSeparator + notes);
    }

    void newDataFileLocation() {
        QCOMPARE(DefaultNewDataFileLocation(), DocumentsFolder());
        QVERIFY(QDir().mkpath(DefaultDataFolder()));
        QCOMPARE(DefaultNewDataFileLocation(), DefaultDataFolder());
        QCOMPARE(NewDataFileBrowseStart(m_home.path()), m_home.path() + QLatin1Char('/'));
        QCOMPARE(NewDataFileBrowseStart(m_home.filePath(QStringLiteral("gone/"))), DefaultDataFolder());
        QCOMPARE(NewDataFileBrowseStart(QString()), DefaultDataFolder());
    }

    void newDataFileIsCreatedAndOpened() {
        TestEnv env;
        env.settings->writeText(kRecentFilesKey, QStringLiteral("/a/Old.orv"));
        const QString path = NewDataFilePath(env.dir.path() + QLatin1Char('/'), QStringLiteral("Q3 & Q4's Plans"));
        QStringList steps;
        const auto result = CreateNewDataFile(
            env.ctx, path,
            [&] {
                steps << QStringLiteral("sample");
                QCOMPARE(env.ctx.DataFilePath, path); // the question answers on the new file
                QVERIFY(KeepSampleData(env.ctx));
            },
            [&] {
                steps << QStringLiteral("reload");
                QVERIFY(env.sounds.played.isEmpty());
            });
        QCOMPARE(result, NewDataFileResult::Created);
        QCOMPARE(steps, (QStringList{QStringLiteral("sample"), QStringLiteral("reload")}));
        QCOMPARE(env.ctx.DataFilePath, path);
        QCOMPARE(env.ctx.DataFolder, env.dir.path() + QLatin1Char('/'));
        QCOMPARE(env.sounds.played, QStringList{QStringLiteral("pop")});
        QCOMPARE(mru(env), path + kListSeparator + QStringLiteral("/a/Old.orv"));
        QVERIFY(env.messages.shown.isEmpty());
        QCOMPARE(rows(path, "tblTasks"), 46);
        QCOMPARE(rows(path, "qryTaskAlarms"), 2);
        // The opening-time maintenance ran: no date string is left empty.
        QCOMPARE(QueryValue(path, QStringLiteral("SELECT COUNT(*) FROM tblTasks WHERE TaskDueDateString IS NULL "
                                                 "OR TRIM(TaskDueDateString) = ''"))
                     .toInt(),
                 0);
    }

    void newDataFileOverExistingFile_data() {
        QTest::addColumn<bool>("overwrite");
        QTest::newRow("No keeps the file") << false;
        QTest::newRow("Yes replaces it") << true;
    }
    void newDataFileOverExistingFile() {
        QFETCH(bool, overwrite);
        TestEnv env;
        const QString path = env.path(QStringLiteral("Work.orv"));
        QFile existing(path);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("an older file");
        existing.close();
        env.ctx.DataFilePath = env.path(QStringLiteral("Current.orv"));
        env.messages.answers.enqueue(overwrite);
        int asked = 0;
        const auto result = CreateNewDataFile(env.ctx, path,
                                              [&] {
                                                  QVERIFY(DiscardSampleData(env.ctx));
                                                  ++asked;
                                              },
                                              {});
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.shown.first().kind, QStringLiteral("question"));
        QCOMPARE(env.messages.shown.first().text,
                 QStringLiteral("File \"") + path + QStringLiteral("\" already exists. Overwrite?"));
        QCOMPARE(env.messages.shown.first().title, QStringLiteral("Overwrite File?"));
        if (!overwrite) {
            QCOMPARE(result, NewDataFileResult::NotOverwritten);
            QCOMPARE(FileBytes(path), QByteArray("an older file"));
            QCOMPARE(env.ctx.DataFilePath, env.path(QStringLiteral("Current.orv")));
            QCOMPARE(asked, 0);
            QVERIFY(env.sounds.played.isEmpty());
            QVERIFY(!env.settings->contains(kRecentFilesKey));
        } else {
            QCOMPARE(result, NewDataFileResult::Created);
            QCOMPARE(asked, 1);
            QCOMPARE(env.ctx.DataFilePath, path);
            QVERIFY(DataFileProblem(path).isEmpty());
            QCOMPARE(rows(path, "tblProjects"), 0);
            QCOMPARE(mru(env), path);
        }
    }

    void newDataFileThatCannotBeWritten() {
        TestEnv env;
        env.ctx.DataFilePath = env.path(QStringLiteral("Current.orv"));
        env.ctx.DataFolder = env.dir.path() + QLatin1Char('/');
        const QString path = NewDataFilePath(env.path(QStringLiteral("no such folder/")), QStringLiteral("Work"));
        int calls = 0;
        const auto result = CreateNewDataFile(
            env.ctx, path, [&] { ++calls; }, [&] { ++calls; });
        QCOMPARE(result, NewDataFileResult::Failed);
        QCOMPARE(env.messages.texts(),
                 QStringList{
                     QStringLiteral("Error - File could not be created. Please contact Velmora Technical Support.")});
        QCOMPARE(calls, 0);
        QCOMPARE(env.ctx.DataFilePath, env.path(QStringLiteral("Current.orv")));
        QCOMPARE(env.ctx.DataFolder, env.dir.path() + QLatin1Char('/'));
        QVERIFY(!QFile::exists(path));
        QVERIFY(env.sounds.played.isEmpty());
        QVERIFY(!env.settings->contains(kRecentFilesKey));
    }

    void newDataFileOverAFileThatCannotBeDeleted() {
        TestEnv env;
        // A folder of the new file's name cannot be removed as a file.
        const QString path = env.path(QStringLiteral("Busy.orv"));
        QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
        env.messages.answers.enqueue(true);
        const auto result = CreateNewDataFile(env.ctx, path, {}, {});
        QCOMPARE(result, NewDataFileResult::Failed);
        QCOMPARE(env.messages.shown.size(), 2);
        QVERIFY2(env.messages.shown.at(1).text.startsWith(QStringLiteral("Error #")),
                 qPrintable(env.messages.shown.at(1).text));
        QVERIFY(env.messages.shown.at(1).text.endsWith(QLatin1Char('.')));
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(env.ctx.DataFilePath.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
