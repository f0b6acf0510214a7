/*
 * Exercises the lifecycle of data files: where the default folders and files lie, how the current
 * file is set, and how the default file is made. It also covers how the startup file is chosen
 * from the recent-files list, and how a new data file is created in free, occupied or unwritable
 * places. Each test builds a TestEnv whose ctx carries the current file, folder and startup
 * marker, whose settings hold the recent-files list, and whose messages record every box shown and
 * hand out queued answers. The user's questions and choices are passed in as lambdas that count
 * their calls and may set ctx.StartupMarker, which is how a test plays the user's answer. HOME
 * points to a temporary folder for the whole run, and its Documents folder is removed before each
 * test, so the default paths start absent.
 */
#include "DataFixtures.h"
#include "FakeSeams.h"
#include "app/DialogMarkers.h"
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
// Counts the rows of a table or query in the file at path; the name is pasted into the SQL text as
// it is.
int rows(const QString& path, const char* table) {
    return QueryValue(path, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
}
// Reads the recent-files list; when the key is absent the placeholder XXX comes back, which no
// expected path equals.
QString mru(const TestEnv& env) {
    return env.settings->read(Key::MRUList, QStringLiteral("XXX"));
}
} // namespace

// m_home lives as long as the test object, so the folder that HOME points to exists for every
// test.
class TestLifecycle : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

private Q_SLOTS:
    // HOME is set before any default path is asked for, so DocumentsFolder and the paths built on
    // it fall inside m_home. en_US fixes the decimal point in date strings.
    void initTestCase() {
        QVERIFY(m_home.isValid());
        qputenv("HOME", m_home.path().toLocal8Bit());
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    }
    // Every test starts without a documents folder.
    void init() { QVERIFY(QDir(m_home.filePath(QStringLiteral("Documents"))).removeRecursively()); }

    void defaultPlaces() {
        // Every folder path ends with a slash, so file names are appended directly.
        QCOMPARE(DocumentsFolder(), m_home.filePath(QStringLiteral("Documents")) + QLatin1Char('/'));
        QCOMPARE(DefaultDataFolder(), DocumentsFolder() + QStringLiteral("Orvane Data/"));
        QCOMPARE(DefaultDataFilePath(), DocumentsFolder() + QStringLiteral("Orvane Data/ORVADefaultDB.orv"));
        // The name is used as given, apostrophe and ampersand included, with .orv appended.
        QCOMPARE(NewDataFilePath(QStringLiteral("/home/u/Work files/"), QStringLiteral("Dad's R&D")),
                 QStringLiteral("/home/u/Work files/Dad's R&D.orv"));
    }

    void setDataFileKeepsThePathAndItsFolder() {
        TestEnv env;
        SetDataFile(env.ctx, QStringLiteral("/home/u/Work files/Work.orv"));
        QCOMPARE(env.ctx.DataFilePath, QStringLiteral("/home/u/Work files/Work.orv"));
        QCOMPARE(env.ctx.DataFolder, QStringLiteral("/home/u/Work files/"));
        // A file in the root keeps / as its folder rather than an empty string.
        SetDataFile(env.ctx, QStringLiteral("/Root.orv"));
        QCOMPARE(env.ctx.DataFolder, QStringLiteral("/"));
    }

    void defaultDataFileIsMadeWithTheSampleQuestion() {
        TestEnv env;
        int asked = 0;
        // CreateDefaultDataFile returns true on success and calls the sample question once for a
        // newly written file.
        QVERIFY(CreateDefaultDataFile(env.ctx, [&] {
            ++asked;
            QVERIFY(KeepSampleData(env.ctx).isOk()); // the answer works on the file just written
        }));
        QCOMPARE(asked, 1);
        QCOMPARE(env.ctx.DataFilePath, DefaultDataFilePath());
        QCOMPARE(env.ctx.DataFolder, DefaultDataFolder());
        QVERIFY(QFileInfo(DefaultDataFolder()).isDir());
        // Keeping the sample data leaves 46 tasks and 2 alarm rows.
        QCOMPARE(rows(env.ctx.DataFilePath, "tblTasks"), 46);
        QCOMPARE(rows(env.ctx.DataFilePath, "qryTaskAlarms"), 2);

        // Present now: left as it is, and nobody is asked again.
        const QByteArray bytes = FileBytes(env.ctx.DataFilePath);
        // A fresh environment finds the default file already there: it becomes the current file
        // without being rewritten, and no question is asked.
        TestEnv again;
        QVERIFY(CreateDefaultDataFile(again.ctx, [&] { ++asked; }));
        QCOMPARE(asked, 1);
        QCOMPARE(again.ctx.DataFilePath, DefaultDataFilePath());
        QCOMPARE(FileBytes(DefaultDataFilePath()), bytes);
    }

    void defaultDataFileAfterBrowseIsEmptyWithoutAsking() {
        TestEnv env;
        // With the StartupOpen marker the default file is made without the sample question,
        // leaving every table empty.
        env.ctx.StartupMarker = Marker::StartupOpen;
        int asked = 0;
        QVERIFY(CreateDefaultDataFile(env.ctx, [&] { ++asked; }));
        QCOMPARE(asked, 0);
        QCOMPARE(env.ctx.StartupMarker, Marker::StartupOpen); // the first activation still needs it
        for (const char* table : {"tblProjects", "tblTasks", "tblContexts", "tblAssignees"})
            QCOMPARE(rows(env.ctx.DataFilePath, table), 0);
    }

    void defaultDataFileThatCannotBeWritten() {
        // A file where the folder should be: neither folder nor data file can be made.
        QVERIFY(QDir().mkpath(DocumentsFolder()));
        // A plain file under the folder's name makes creating the folder fail.
        QFile blocker(DocumentsFolder() + QStringLiteral("Orvane Data"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        TestEnv env;
        int asked = 0;
        // Failure returns false without asking and without a message box, yet DataFilePath already
        // names the default file.
        QVERIFY(!CreateDefaultDataFile(env.ctx, [&] { ++asked; }));
        QCOMPARE(asked, 0);
        QCOMPARE(env.ctx.DataFilePath, DefaultDataFilePath());
        QVERIFY(env.messages.shown.isEmpty());
    }

    void startUpWithoutAList() {
        TestEnv env;
        int notFound = 0, asked = 0;
        // The first lambda runs when the most recent file is missing; the second is the sample
        // question. With no list, the default file is made and becomes the only list entry, and
        // the missing-file lambda is never called.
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
        // Entries are joined by kListSeparator, most recent first. Other.orv is never created, but
        // since Work.orv opens, the list is left as it was and no default file is made.
        env.settings->write(Key::MRUList, work + kListSeparator + other);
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
        // StartupNew or no answer both lead to the default file with the sample question (46
        // tasks). StartupOpen makes it empty, asks nothing and keeps the marker.
        QTest::newRow("open default data file") << Marker::StartupNew << QString() << 1 << 46;
        QTest::newRow("window closed otherwise") << QString() << QString() << 1 << 46;
        QTest::newRow("browse for data file") << Marker::StartupOpen << Marker::StartupOpen << 0 << 0;
    }
    void startUpWithTheMostRecentFileMissing() {
        QFETCH(QString, answer);
        QFETCH(QString, markerAfter);
        QFETCH(int, sampleQuestions);
        QFETCH(int, tasks);
        TestEnv env;
        const QString gone = env.path(QStringLiteral("Gone.orv"));
        env.settings->write(Key::MRUList, gone);
        int notFound = 0, asked = 0;
        ChooseStartupDataFile(
            env.ctx,
            [&] {
                ++notFound;
                // The not-found lambda plays the user's answer by setting the marker.
                env.ctx.StartupMarker = answer;
            },
            [&] { ++asked; });
        QCOMPARE(notFound, 1);
        QCOMPARE(asked, sampleQuestions);
        QCOMPARE(env.ctx.StartupMarker, markerAfter);
        QCOMPARE(env.ctx.DataFilePath, DefaultDataFilePath());
        QCOMPARE(rows(DefaultDataFilePath(), "tblTasks"), tasks);
        // The default file goes in front, and the missing path stays in the list behind it.
        QCOMPARE(mru(env), DefaultDataFilePath() + kListSeparator + gone);
        // No file is created at the missing path.
        QVERIFY(!QFile::exists(gone));
    }

    void startUpRefusesAFileThatIsNotADataFile() {
        TestEnv env;
        const QString notes = env.path(QStringLiteral("Notes.orv"));
        QFile file(notes);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("shopping list\n");
        file.close();
        env.settings->write(Key::MRUList, notes);
        int notFound = 0, asked = 0;
        ChooseStartupDataFile(
            env.ctx, [&] { ++notFound; }, [&] { ++asked; });
        // A file that exists but is not a data file is not treated as missing. One warning carries
        // DataFileProblem's text, and the default file is used instead.
        QCOMPARE(notFound, 0);
        QCOMPARE(asked, 1);
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.shown.first().kind, QStringLiteral("warning"));
        QCOMPARE(env.messages.shown.first().text, DataFileProblem(notes));
        QCOMPARE(env.ctx.DataFilePath, DefaultDataFilePath());
        // The refused file keeps its bytes.
        QCOMPARE(FileBytes(notes), QByteArray("shopping list\n"));
        QCOMPARE(mru(env), DefaultDataFilePath() + kListSeparator + notes);
    }

    // The default data file gets the same check as every other: a damaged or read-only one is
    // refused and left as it is (no upgrade question, no silent loss of every edit), and the user
    // browses for another, tries the default again or ends the program.
    void startUpRefusesAnUnusableDefaultDataFile_data() {
        QTest::addColumn<QString>("fault");  // "damaged" or "read-only"
        QTest::addColumn<QString>("choice"); // "browse", "exit" or "retry" (after the fault is mended)
        // Six rows, one for each pair of fault and choice.
        for (const char* fault : {"damaged", "read-only"}) {
            for (const char* choice : {"browse", "exit", "retry"})
                QTest::addRow("%s, %s", fault, choice) << QString::fromLatin1(fault) << QString::fromLatin1(choice);
        }
    }
    void startUpRefusesAnUnusableDefaultDataFile() {
        QFETCH(QString, fault);
        QFETCH(QString, choice);
        TestEnv env;
        QVERIFY(QDir().mkpath(DefaultDataFolder()));
        // MakeTemplateFile returns an empty path when it cannot write the file.
        const QString defaultFile = MakeTemplateFile(DefaultDataFolder(), kDefaultDataFileName);
        QVERIFY(!defaultFile.isEmpty());
        if (fault == QLatin1String("damaged"))
            QVERIFY(QFile(defaultFile).resize(4096));
        else
            QVERIFY(QFile::setPermissions(defaultFile, QFileDevice::ReadOwner));
        const QByteArray before = FileBytes(defaultFile);
        const QString other = MakeTemplateFile(env.dir.path(), QStringLiteral("Other.orv"));
        QStringList browsedFrom;
        int choices = 0, sampleQuestions = 0;
        bool leftAsItWas = false;
        // This form adds two lambdas. The choice returns false to end the program, or true after
        // setting the marker. The browse lambda receives the folder to start in and returns the
        // chosen path. No missing-file lambda is needed because the default file exists.
        const bool started = ChooseStartupDataFile(
            env.ctx, {}, [&] { ++sampleQuestions; },
            [&]() -> bool {
                ++choices;
                // Records whether the file was still untouched when the choice was offered, so any
                // change made before the refusal would show.
                leftAsItWas = FileBytes(defaultFile) == before;
                if (choice == QLatin1String("exit"))
                    return false;
                if (choice == QLatin1String("browse")) {
                    env.ctx.StartupMarker = Marker::StartupOpen;
                } else {
                    // The user mends the file meanwhile and tries the default again.
                    QFile::remove(defaultFile);
                    // Retry finds a working default file in place and sets StartupNew to use it.
                    MakeTemplateFile(DefaultDataFolder(), kDefaultDataFileName);
                    env.ctx.StartupMarker = Marker::StartupNew;
                }
                return true;
            },
            [&](const QString& startDir) {
                browsedFrom << startDir;
                return other;
            });
        QCOMPARE(choices, 1);
        QVERIFY(leftAsItWas);
        // No row creates a file through the startup code, so the sample question never comes.
        QCOMPARE(sampleQuestions, 0);
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.shown[0].kind, QStringLiteral("warning"));
        QVERIFY(env.messages.shown[0].text.contains(fault == QLatin1String("damaged") ? QStringLiteral("damaged")
                                                                                      : QStringLiteral("read-only")));
        // Every row ends with the marker cleared.
        QCOMPARE(env.ctx.StartupMarker, QString());
        QCOMPARE(started, choice != QLatin1String("exit"));
        if (choice == QLatin1String("browse")) {
            QCOMPARE(browsedFrom, QStringList{DefaultDataFolder()});
            QCOMPARE(env.ctx.DataFilePath, other);
            // Only the browsed file enters the list; the refused default is not added.
            QCOMPARE(mru(env), other);
        } else if (choice == QLatin1String("retry")) {
            QCOMPARE(env.ctx.DataFilePath, DefaultDataFilePath());
            QCOMPARE(mru(env), DefaultDataFilePath());
        } else {
            // Ending the program leaves no list at all.
            QVERIFY(!env.settings->contains(Key::MRUList));
        }
        if (choice != QLatin1String("browse"))
            QVERIFY(browsedFrom.isEmpty());
        // Apart from retry, which replaced it, the refused file keeps its bytes.
        if (choice != QLatin1String("retry"))
            QCOMPARE(FileBytes(defaultFile), before);
        // Owner write permission is restored after the read-only rows, so the file can be removed
        // later.
        QFile::setPermissions(defaultFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // Whatever the user browses to gets the same check; cancelling brings the choice back.
    void startUpBrowsesUntilAUsableFile() {
        TestEnv env;
        QVERIFY(QDir().mkpath(DefaultDataFolder()));
        const QString defaultFile = DefaultDataFilePath();
        QFile text(defaultFile);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a data file");
        text.close();
        const QString good = MakeTemplateFile(env.dir.path(), QStringLiteral("Good.orv"));
        // Browse answers in order: a cancel (empty path), a file that is not a data file, then a
        // template file.
        QStringList answers{QString(), env.path(QStringLiteral("Notes.orv")), good};
        QFile notes(env.path(QStringLiteral("Notes.orv")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("shopping");
        notes.close();
        int choices = 0;
        QVERIFY(ChooseStartupDataFile(
            env.ctx, {}, {},
            [&] {
                ++choices;
                env.ctx.StartupMarker = Marker::StartupOpen;
                return true;
            },
            [&](const QString&) { return answers.takeFirst(); }));
        // Three choices: after the refused default, after the cancel, and after Notes.orv was
        // refused.
        QCOMPARE(choices, 3);
        QCOMPARE(env.messages.shown.size(), 3); // the default file, again after cancelling, Notes.orv
        QVERIFY(env.messages.shown[2].text.contains(QStringLiteral("Notes.orv")));
        QCOMPARE(env.ctx.DataFilePath, good);
        // The refused default file is never rewritten.
        QCOMPARE(FileBytes(defaultFile), QByteArray("not a data file"));
    }

    void newDataFileLocation() {
        // Before the default folder exists, new files are suggested in Documents; once it exists,
        // in the default folder.
        QCOMPARE(DefaultNewDataFileLocation(), DocumentsFolder());
        QVERIFY(QDir().mkpath(DefaultDataFolder()));
        QCOMPARE(DefaultNewDataFileLocation(), DefaultDataFolder());
        // An existing folder is returned with a trailing slash; a missing or empty one falls back
        // to the default data folder.
        QCOMPARE(NewDataFileBrowseStart(m_home.path()), m_home.path() + QLatin1Char('/'));
        QCOMPARE(NewDataFileBrowseStart(m_home.filePath(QStringLiteral("gone/"))), DefaultDataFolder());
        QCOMPARE(NewDataFileBrowseStart(QString()), DefaultDataFolder());
    }

    void newDataFileIsCreatedAndOpened() {
        TestEnv env;
        env.settings->write(Key::MRUList, QStringLiteral("/a/Old.orv"));
        // The name carries an ampersand and an apostrophe, which must survive into the path.
        const QString path = NewDataFilePath(env.dir.path() + QLatin1Char('/'), QStringLiteral("Q3 & Q4's Plans"));
        QStringList steps;
        const auto result = CreateNewDataFile(
            env.ctx, path,
            [&] {
                steps << QStringLiteral("sample");
                QCOMPARE(env.ctx.DataFilePath, path); // the question answers on the new file
                QVERIFY(KeepSampleData(env.ctx).isOk());
            },
            [&] { steps << QStringLiteral("reload"); });
        QCOMPARE(result, NewDataFileResult::Created);
        // The sample question comes before the reload lambda.
        QCOMPARE(steps, (QStringList{QStringLiteral("sample"), QStringLiteral("reload")}));
        QCOMPARE(env.ctx.DataFilePath, path);
        QCOMPARE(env.ctx.DataFolder, env.dir.path() + QLatin1Char('/'));
        // The new file is put in front of the old list entry.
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
        // The queued answer is what the overwrite question receives.
        env.messages.answers.enqueue(overwrite);
        int asked = 0;
        const auto result = CreateNewDataFile(env.ctx, path,
                                              [&] {
                                                  QVERIFY(DiscardSampleData(env.ctx).isOk());
                                                  ++asked;
                                              },
                                              {});
        // Either way, exactly one question is shown before anything else happens.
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
            QVERIFY(!env.settings->contains(Key::MRUList));
        } else {
            QCOMPARE(result, NewDataFileResult::Created);
            QCOMPARE(asked, 1);
            QCOMPARE(env.ctx.DataFilePath, path);
            // Yes replaces the old bytes with a valid data file, empty because the sample data was
            // discarded.
            QVERIFY(DataFileProblem(path).isEmpty());
            QCOMPARE(rows(path, "tblProjects"), 0);
            QCOMPARE(mru(env), path);
        }
    }

    void newDataFileThatCannotBeWritten() {
        TestEnv env;
        env.ctx.DataFilePath = env.path(QStringLiteral("Current.orv"));
        env.ctx.DataFolder = env.dir.path() + QLatin1Char('/');
        // The target folder does not exist, so creation fails.
        const QString path = NewDataFilePath(env.path(QStringLiteral("no such folder/")), QStringLiteral("Work"));
        int calls = 0;
        const auto result = CreateNewDataFile(
            env.ctx, path, [&] { ++calls; }, [&] { ++calls; });
        QCOMPARE(result, NewDataFileResult::Failed);
        // The only message is the fixed error text, no lambda runs, and the current file, folder
        // and list are left as they were.
        QCOMPARE(env.messages.texts(),
                 QStringList{
                     QStringLiteral("Error - File could not be created. Please contact Velmora Technical Support.")});
        QCOMPARE(calls, 0);
        QCOMPARE(env.ctx.DataFilePath, env.path(QStringLiteral("Current.orv")));
        QCOMPARE(env.ctx.DataFolder, env.dir.path() + QLatin1Char('/'));
        QVERIFY(!QFile::exists(path));
        QVERIFY(!env.settings->contains(Key::MRUList));
    }

    // A path SQLite cannot take is refused with a message that says so; the program goes on.
    void newDataFileWithATooLongPath() {
        TestEnv env;
        env.ctx.DataFilePath = env.path(QStringLiteral("Current.orv"));
        QString location = env.dir.path() + QLatin1Char('/');
        // Adds 100-character folders until the encoded path passes kMaxDataFilePathBytes, then
        // creates them, so only the length can be at fault.
        while (QFile::encodeName(location + QStringLiteral("Work.orv")).size() <= kMaxDataFilePathBytes)
            location += QString(100, QLatin1Char('d')) + QLatin1Char('/');
        QVERIFY(QDir().mkpath(location));
        const QString path = NewDataFilePath(location, QStringLiteral("Work"));
        int calls = 0;
        const auto result = CreateNewDataFile(
            env.ctx, path, [&] { ++calls; }, [&] { ++calls; });
        QCOMPARE(result, NewDataFileResult::Failed);
        QCOMPARE(env.messages.shown.size(), 1);
        QVERIFY2(env.messages.shown[0].text.contains(QStringLiteral("is too long")),
                 qPrintable(env.messages.shown[0].text));
        QCOMPARE(calls, 0);
        // endProgramCalls staying at 0 shows that the failure does not end the program.
        QCOMPARE(env.endProgramCalls, 0);
        QVERIFY(!QFile::exists(path));
        QCOMPARE(env.ctx.DataFilePath, env.path(QStringLiteral("Current.orv")));
    }

    // A folder without write permission cannot hold a data file: nothing is left in it.
    void newDataFileInAReadOnlyFolder() {
        TestEnv env;
        env.ctx.DataFilePath = env.path(QStringLiteral("Current.orv"));
        const QString folder = env.path(QStringLiteral("Locked"));
        QVERIFY(QDir().mkpath(folder));
        // Read and search permission only: entries can be looked up but not created.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const QString path = NewDataFilePath(folder + QLatin1Char('/'), QStringLiteral("Work"));
        int calls = 0;
        const auto result = CreateNewDataFile(
            env.ctx, path, [&] { ++calls; }, [&] { ++calls; });
        // Existence is read and permission restored before any check, since a failed QCOMPARE
        // returns at once and would skip the restore.
        const bool left = QFile::exists(path);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(result, NewDataFileResult::Failed);
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(calls, 0);
        QVERIFY(!left);
        QCOMPARE(env.ctx.DataFilePath, env.path(QStringLiteral("Current.orv")));
        QVERIFY(!env.settings->contains(Key::MRUList));
    }

    void newDataFileOverAFileThatCannotBeDeleted() {
        TestEnv env;
        // A folder of the new file's name cannot be removed as a file.
        const QString path = env.path(QStringLiteral("Busy.orv"));
        // mkpath makes Busy.orv a folder with a child, so removing it as a file cannot clear it.
        QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
        // Yes to the overwrite question leads into the failing delete.
        env.messages.answers.enqueue(true);
        const auto result = CreateNewDataFile(env.ctx, path, {}, {});
        QCOMPARE(result, NewDataFileResult::Failed);
        // First the question, then an error whose text starts with Error # and ends with a point.
        QCOMPARE(env.messages.shown.size(), 2);
        QVERIFY2(env.messages.shown.at(1).text.startsWith(QStringLiteral("Error #")),
                 qPrintable(env.messages.shown.at(1).text));
        QVERIFY(env.messages.shown.at(1).text.endsWith(QLatin1Char('.')));
        QVERIFY(QFileInfo(path).isDir());
        // No file was opened, so DataFilePath stays empty.
        QVERIFY(env.ctx.DataFilePath.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
