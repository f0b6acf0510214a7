/*
 * Checks the data layer against real SQLite files. DataSession runs direct statements, PopRS and
 * PopQuery read through the shared context, ProjectStore gives per-project counts, and
 * DataFileProblem is the check a file passes before use. Most tests start from the template file,
 * which holds 46 tasks and seven contexts, and a TestEnv whose fake message box and
 * endProgramCalls counter record how failures are reported. A missing file or failing statement
 * ends the program, a locked file is reported once and the program goes on, and a bad file is
 * refused with a reason and left untouched.
 */
#include "DataFixtures.h"
#include "FakeSeams.h"
#include "data/DataQueries.h"
#include "data/DataSession.h"
#include "data/Names.h"
#include "data/ProjectStore.h"
#include "data/Schema.h"
#include "data/SharedRead.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/stat.h>

class TestDataStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // None of the entry points may create the file or its missing folder as a side effect of
    // opening it, where a plain SQLite open would create an empty database.
    void missingPathIsNeverCreated() {
        TestEnv env;
        const QString missing = env.path(QStringLiteral("nowhere/Missing.orv"));
        const QString missingHere = env.path(QStringLiteral("Missing.orv"));
        {
            DataSession session(missingHere);
            QVERIFY(!session.isOpen());
            QVERIFY(!session.exec(QStringLiteral("CREATE TABLE t (a)")));
        }
        QVERIFY(!QFile::exists(missingHere));
        // The path inside the missing folder is used here and the missing file elsewhere, so both
        // a missing parent and a missing leaf are covered.
        QVERIFY(!ColumnExists(missing, QStringLiteral("tblTasks"), QStringLiteral("TaskID")));
        QVERIFY(
            !AddTextColumn(missingHere, QStringLiteral("tblTasks"), QStringLiteral("X"), QStringLiteral("CHAR"), 10));
        QVERIFY(!DeleteAllData(missingHere).isOk());
        QVERIFY(!QFile::exists(missingHere));
        QVERIFY(!QDir(env.path(QStringLiteral("nowhere"))).exists());
    }

    void popRsOnAMissingFileEndsTheProgram() {
        TestEnv env;
        env.ctx.DataFilePath = env.path(QStringLiteral("Gone.orv"));
        // On a missing file, PopRS shows one message and asks once to end the program. It still
        // returns a closed record set that reads as at its end, so a caller looping on eof stops
        // at once.
        RecordSet rs = PopRS(env.ctx, QStringLiteral("SELECT * FROM tblTasks"));
        QVERIFY(!rs.isOpen());
        QVERIFY(rs.eof());
        QCOMPARE(env.endProgramCalls, 1);
        QCOMPARE(env.messages.texts(),
                 QStringList{QStringLiteral("The data file (%1) is no longer available. Orvane will now close.")
                                 .arg(env.ctx.DataFilePath)});
        QVERIFY(!QFile::exists(env.ctx.DataFilePath));
    }

    void popRsOnAFailingStatementEndsTheProgram() {
        TestEnv env;
        env.ctx.DataFilePath = MakeTemplateFile(env.dir.path());
        const QString sql = QStringLiteral("SELECT Nonsense FROM tblNowhere");
        RecordSet rs = PopRS(env.ctx, sql);
        QVERIFY(!rs.isOpen());
        QCOMPARE(env.endProgramCalls, 1);
        QCOMPARE(env.messages.shown.size(), 1);
        const QString text = env.messages.shown.first().text;
        // The text starts with the caller's name, an error code and the driver's message. It ends
        // with the statement in quotes after a blank line, so the failing SQL can be found from
        // the message alone.
        QVERIFY2(text.startsWith(QStringLiteral("Error in PopRS - 1 - no such table: tblNowhere")), qPrintable(text));
        QVERIFY(text.endsWith(QStringLiteral("\n\nVLM --> SQL Statement: \"") + sql + QLatin1Char('"')));
        QCOMPARE(env.messages.shown.first().title, QStringLiteral("Orvane"));
    }

    void recordSetWalksRowsAndClosesItsConnection() {
        TestEnv env;
        env.ctx.DataFilePath = MakeTemplateFile(env.dir.path());
        {
            // Rows are walked with eof and moveNext, and text reads a column by its name.
            RecordSet rs = PopRS(env.ctx, QStringLiteral("SELECT ContextName FROM tblContexts ORDER BY ID"));
            QVERIFY(rs.isOpen());
            QStringList names;
            for (; !rs.eof(); rs.moveNext())
                names << rs.text(QStringLiteral("ContextName"));
            QCOMPARE(names.size(), 7);
            QCOMPARE(names.first(), QStringLiteral("@Home"));
        }
        // No named connection is left once the record set goes out of scope, so each record set
        // removes its own connection.
        QVERIFY(QSqlDatabase::connectionNames().isEmpty());
        // A bound value that matches nothing gives an open, empty set and is not treated as a
        // failure.
        RecordSet none = PopRS(env.ctx, QStringLiteral("SELECT * FROM tblTasks WHERE TaskID = ?"), {-5});
        QVERIFY(none.isOpen());
        QVERIFY(none.eof());
        QCOMPARE(env.endProgramCalls, 0);
    }

    void awkwardNamesRoundTrip_data() {
        // Names with quotes, SQL, LIKE wildcards, ampersands and non-Latin text must pass through
        // bound parameters unchanged.
        QTest::addColumn<QString>("name");
        QTest::newRow("apostrophe") << "Dad's birthday";
        QTest::newRow("quotes") << "The \"big\" move";
        QTest::newRow("percent") << "100% done";
        QTest::newRow("underscore") << "file_name";
        QTest::newRow("doubled ampersand") << "A&&B";
        QTest::newRow("ampersand") << "R&D";
        QTest::newRow("sql") << "x'); DROP TABLE tblTasks; --";
        QTest::newRow("non-latin") << "Ремонт кухни 日本語 ✓";
    }
    void awkwardNamesRoundTrip() {
        QFETCH(QString, name);
        TestEnv env;
        const QString path = MakeTemplateFile(env.dir.path());
        env.ctx.DataFilePath = path;
        {
            DataSession session(path);
            // The project row is stored through ToStoredName, while the task row keeps the name as
            // typed. ProjectStore is later asked with the typed name.
            QVERIFY(session.exec(QStringLiteral("INSERT INTO tblProjects (ProjectName, Archived) VALUES (?, -1)"),
                                 {ToStoredName(name)}));
            QVERIFY(session.exec(QStringLiteral("INSERT INTO tblTasks (TaskName, ProjectName, TaskCompleted) "
                                                "VALUES (?, ?, -1)"),
                                 {name, name}));
            // The template holds 46 tasks, so a new row gets a higher ID and the total below
            // becomes 47.
            QVERIFY(session.lastInsertId() > 46);
        }
        QCOMPARE(
            QueryValue(path, QStringLiteral("SELECT TaskName FROM tblTasks WHERE TaskName = ?"), {name}).toString(),
            name);
        // Looking the project up by its stored form and converting back must give the original,
        // even for a name that already holds doubled ampersands.
        QCOMPARE(
            ToShownName(QueryValue(path, QStringLiteral("SELECT ProjectName FROM tblProjects WHERE ProjectName = ?"),
                                   {ToStoredName(name)})
                            .toString()),
            name);
        // The task reaches the all-tasks query through its project.
        QCOMPARE(
            QueryValue(path, QStringLiteral("SELECT COUNT(*) FROM qryAllTasks WHERE ProjectName = ?"), {name}).toInt(),
            1);
        QVERIFY(ProjectStore(env.ctx).isArchived(name));
        QCOMPARE(ProjectStore(env.ctx).taskCounts(name).completed, 1);
        QCOMPARE(ProjectStore(env.ctx).taskCounts(name).open, 0);
        QCOMPARE(QueryValue(path, QStringLiteral("SELECT COUNT(*) FROM tblTasks")).toInt(), 47);
    }

    void ampersandConvention() {
        // ToStoredName trims surrounding spaces and doubles ampersands, so "  R&D " becomes
        // "R&&D"; ToShownName halves them again.
        QCOMPARE(ToStoredName(QStringLiteral("  R&D ")), QStringLiteral("R&&D"));
        QCOMPARE(ToShownName(QStringLiteral("R&&D")), QStringLiteral("R&D"));
        QCOMPARE(ToShownName(ToStoredName(QStringLiteral("A & B & C"))), QStringLiteral("A & B & C"));
    }

    void textComparesWithoutCase() {
        TestEnv env;
        const QString path = MakeTemplateFile(env.dir.path());
        // The lowercase "misc." finds the template's "Misc." project, so text equality here
        // ignores case.
        QCOMPARE(QueryValue(path, QStringLiteral("SELECT COUNT(*) FROM tblProjects WHERE ProjectName = ?"),
                            {QStringLiteral("misc.")})
                     .toInt(),
                 1);
    }

    void reportCounts() {
        TestEnv env;
        env.ctx.DataFilePath = MakeTemplateFile(env.dir.path());
        const ProjectStore store(env.ctx);
        // In the template, "Finish Q2 Report" is archived, with three completed tasks and one
        // open. Unknown and empty names give false and zero counts without ending the program.
        QVERIFY(store.isArchived(QStringLiteral("Finish Q2 Report")));
        QVERIFY(!store.isArchived(QStringLiteral("Misc.")));
        QVERIFY(!store.isArchived(QStringLiteral("No such project")));
        QVERIFY(!store.isArchived(QString()));
        QCOMPARE(store.taskCounts(QStringLiteral("Finish Q2 Report")).completed, 3);
        QCOMPARE(store.taskCounts(QStringLiteral("Finish Q2 Report")).open, 1);
        QCOMPARE(store.taskCounts(QStringLiteral("No such project")).completed, 0);
        QCOMPARE(store.taskCounts(QString()).open, 0);
        QCOMPARE(env.endProgramCalls, 0);
    }

    void deleteAllDataKeepsKeysUnique() {
        TestEnv env;
        const QString path = MakeTemplateFile(env.dir.path());
        // After every row is removed, a new task still gets an ID above the 46 the template used,
        // so a key used before is not handed out again.
        QVERIFY(DeleteAllData(path).isOk());
        for (const char* table : {"tblProjects", "tblTasks", "tblContexts", "tblAssignees"})
            QCOMPARE(QueryValue(path, QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table)).toInt(), 0);
        DataSession session(path);
        QVERIFY(session.exec(QStringLiteral("INSERT INTO tblTasks (TaskName) VALUES ('x')")));
        QVERIFY(session.lastInsertId() > 46);
    }

    void badFilesAreRefusedAndLeftAlone_data() {
        // content says how to build the file: "template" copies the template, "template:N" cuts it
        // to N bytes, and "drop:" removes a column. "other", "folder", "fifo", "device" and
        // "missing" make those cases, and anything else is written as raw bytes.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("readOnly"); // "file", "folder" or ""
        // expected is a phrase the problem text must contain, and each text must also name the
        // file.
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero bytes") << QByteArray() << ""
                                    << "is not an Orvane data file";
        QTest::newRow("text file") << QByteArray("Shopping list\nmilk\n") << ""
                                   << "is not an Orvane data file";
        QTest::newRow("truncated data file") << QByteArray("template:4096") << ""
                                             << "is not an Orvane data file";
        QTest::newRow("another database") << QByteArray("other") << ""
                                          << "is not an Orvane data file";
        // Columns every task read asks for, which no maintenance adds.
        QTest::newRow("no TaskAttachments") << QByteArray("drop:TaskAttachments") << ""
                                            << "is not an Orvane data file";
        QTest::newRow("no SnoozeInterval") << QByteArray("drop:SnoozeInterval") << ""
                                           << "is not an Orvane data file";
        QTest::newRow("read-only data file") << QByteArray("template") << "file"
                                             << "is read-only";
        // SQLite writes its journal beside the file.
        QTest::newRow("data file in a read-only folder") << QByteArray("template") << "folder"
                                                         << "The folder of the data file";
        QTest::newRow("missing") << QByteArray("missing") << ""
                                 << "cannot be found";
        QTest::newRow("a folder") << QByteArray("folder") << ""
                                  << "is a folder";
        QTest::newRow("a pipe") << QByteArray("fifo") << ""
                                << "is a special file";
        QTest::newRow("a device") << QByteArray("device") << ""
                                  << "is a special file";
    }
    void badFilesAreRefusedAndLeftAlone() {
        QFETCH(QByteArray, content);
        QFETCH(QString, readOnly);
        QFETCH(QString, expected);
        TestEnv env;
        const QString path = env.path(QStringLiteral("Bad.orv"));
        // For "template:4096", the value is split at the colon and the copy is resized to 4096
        // bytes.
        if (content.startsWith("template")) {
            MakeTemplateFile(env.dir.path(), QStringLiteral("Bad.orv"));
            if (content.contains(':')) {
                QFile f(path);
                QVERIFY(f.resize(content.split(':').at(1).toInt()));
            }
        } else if (content.startsWith("drop:")) {
            MakeTemplateFile(env.dir.path(), QStringLiteral("Bad.orv"));
            DataSession session(path);
            QVERIFY(session.exec(QStringLiteral("ALTER TABLE tblTasks DROP COLUMN ") +
                                 QString::fromLatin1(content.mid(5))));
        } else if (content == "other") {
            // an SQLite database with tables of its own
            QFile(path).open(QIODevice::WriteOnly);
            DataSession session(path);
            QVERIFY(session.exec(QStringLiteral("CREATE TABLE recipes (name TEXT)")));
        } else if (content == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else if (content == "fifo") {
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        } else if (content == "device") {
            // The device case is a symbolic link to /dev/null. QFileInfo follows it, so the path
            // is not counted as a regular file below.
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
        } else if (content != "missing") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        const auto folderRights = QFile::permissions(env.dir.path());
        if (readOnly == QLatin1String("file"))
            QFile::setPermissions(path, QFileDevice::ReadOwner);
        if (readOnly == QLatin1String("folder"))
            QFile::setPermissions(env.dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const bool regular = QFileInfo(path).isFile();
        const QByteArray before = regular ? FileBytes(path) : QByteArray();
        // System is included so the pipe and the link appear in the listing; an unchanged listing
        // shows that no journal or other file was left behind.
        const QStringList filesBefore = QDir(env.dir.path()).entryList(QDir::AllEntries | QDir::System);
        const QString problem = DataFileProblem(path);
        // Folder rights are restored before any check can fail and return, so the temporary folder
        // can still be cleaned up.
        QFile::setPermissions(env.dir.path(), folderRights);
        QVERIFY2(problem.contains(expected), qPrintable(problem));
        QVERIFY(problem.contains(QStringLiteral("Bad.orv")));
        if (regular)
            QCOMPARE(FileBytes(path), before);
        QCOMPARE(QDir(env.dir.path()).entryList(QDir::AllEntries | QDir::System), filesBefore);
        // Gives the file back its write right so it can be removed with the folder.
        if (!readOnly.isEmpty())
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // SQLite opens a path of at most 504 bytes (512 with "-journal"); a longer one is refused as
    // too long, not as damaged.
    void tooLongPathsAreRefusedAsSuch() {
        TestEnv env;
        // Builds a path of exactly `bytes` encoded bytes: two long folder levels, then a name
        // whose length is what is left after the folder, one slash and ".orv". With the folder
        // taking F bytes, the name is bytes − F − 5 one-byte characters.
        const auto pathOf = [&](int bytes) {
            const QString folder = env.dir.path() + QLatin1Char('/') + QString(200, QLatin1Char('a')) +
                                   QLatin1Char('/') + QString(150, QLatin1Char('b'));
            QDir().mkpath(folder);
            const int nameLength = bytes - int(QFile::encodeName(folder).size()) - 1 - 4;
            return folder + QLatin1Char('/') + QString(nameLength, QLatin1Char('n')) + QStringLiteral(".orv");
        };
        for (int bytes : {kMaxDataFilePathBytes, kMaxDataFilePathBytes + 1}) {
            const QString path = pathOf(bytes);
            QCOMPARE(QFile::encodeName(path).size(), bytes);
            // Both files are created successfully, so length is the only difference the check can
            // see.
            QVERIFY(!MakeTemplateFile(QFileInfo(path).absolutePath(), QFileInfo(path).fileName()).isEmpty());
            const QString problem = DataFileProblem(path);
            if (bytes <= kMaxDataFilePathBytes) {
                QCOMPARE(problem, QString());
            } else {
                QVERIFY2(problem.contains(QStringLiteral("is too long")), qPrintable(problem));
                // The refusal also states the path's byte count.
                QVERIFY(problem.contains(QString::number(bytes)));
            }
        }
    }

    // A program killed in the middle of a change leaves the file partly rewritten and its journal
    // beside it. The check lets SQLite roll the change back: the file is accepted, whole, with every
    // change committed before the kill.
    void aChangeCutShortIsRolledBackByTheCheck() {
        TestEnv env;
        const QString path = MakeTemplateFile(env.dir.path(), QStringLiteral("Work.orv"));
        {
            DataSession session(path);
            QVERIFY(session.exec(QStringLiteral("UPDATE tblTasks SET TaskNotes = ? WHERE TaskID = 1"),
                                 {QStringLiteral("typed before the crash")}));
        }
        // MakeInterruptedCopy leaves a copy with its journal beside it, which the next check must
        // deal with.
        const QString copy = MakeInterruptedCopy(path, env.path(QStringLiteral("Crashed.orv")));
        QVERIFY(!copy.isEmpty());
        QVERIFY(QFile::exists(copy + QStringLiteral("-journal")));

        // The check accepts the copy. Afterward the copy passes SQLite's integrity check, keeps
        // the committed note and holds no trace of the cut-short change.
        QCOMPARE(DataFileProblem(copy), QString());
        QCOMPARE(QueryValue(copy, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        QCOMPARE(QueryValue(copy, QStringLiteral("SELECT TaskNotes FROM tblTasks WHERE TaskID = 1")).toString(),
                 QStringLiteral("typed before the crash"));
        QCOMPARE(QueryValue(copy, QStringLiteral("SELECT COUNT(*) FROM tblTasks WHERE TaskNotes LIKE 'interrupted%'"))
                     .toInt(),
                 0);
        // After rollback, the copy is byte for byte the file as it was before the interruption.
        QCOMPARE(FileBytes(copy), FileBytes(path));
    }

    // Another window was killed in the middle of a change to the open data file: its journal is left
    // beside the file. The next read rolls the change back instead of failing on a read-only
    // connection, and the program goes on with every change committed before the kill.
    void aReadRecoversTheJournalAnotherWindowLeft() {
        TestEnv env;
        const QString path = MakeTemplateFile(env.dir.path(), QStringLiteral("Work.orv"));
        const QString copy = MakeInterruptedCopy(path, env.path(QStringLiteral("Shared.orv")));
        QVERIFY(!copy.isEmpty());
        env.ctx.DataFilePath = copy;
        {
            // The first read of the copy goes through PopRS; it opens and sees none of the
            // interrupted change.
            RecordSet rs = PopRS(env.ctx, QStringLiteral("SELECT COUNT(*) FROM tblTasks WHERE TaskNotes LIKE ?"),
                                 {QStringLiteral("interrupted%")});
            QVERIFY(rs.isOpen());
            QCOMPARE(rs.value(0).toInt(), 0);
        }
        int tasks = 0;
        // PopQuery hands the live query to the callback; -1 would mark a query that returned no
        // row.
        QVERIFY(PopQuery(env.ctx, QStringLiteral("SELECT COUNT(*) FROM qryAllTasks"), {},
                         [&](QSqlQuery& q) { tasks = q.next() ? q.value(0).toInt() : -1; }));
        QCOMPARE(tasks, 46);
        QCOMPARE(env.endProgramCalls, 0);
        QVERIFY(env.messages.shown.isEmpty());
        // The journal is gone and the file matches the original, so the read completed the
        // rollback on disk.
        QVERIFY(!QFile::exists(copy + QStringLiteral("-journal")));
        QCOMPARE(FileBytes(copy), FileBytes(path));
    }

    // A file another program holds a lock on is busy, not broken: reads wait briefly, then the
    // user is told once that it is in use, and the program goes on.
    void aBusyFileIsNotABrokenOne() {
        TestEnv env;
        env.ctx.DataFilePath = MakeTemplateFile(env.dir.path());
        int waits = 0;
        // The indicator is static and this lambda captures a local, so it is cleared at the end of
        // the test.
        DataSession::setBusyIndicator([&](bool waiting) { waits += waiting ? 1 : 0; });
        FileLock lock(env.ctx.DataFilePath, FileLock::Exclusive);
        QVERIFY(lock.isHeld());
        // DataFileProblem reports a locked file as in use rather than damaged.
        QVERIFY2(DataFileProblem(env.ctx.DataFilePath).contains(QStringLiteral("is in use by another program")),
                 qPrintable(DataFileProblem(env.ctx.DataFilePath)));
        // Two failing reads produce one warning and no end of program, and each read reports at
        // least one wait.
        for (int i = 0; i < 2; ++i) {
            RecordSet rs = PopRS(env.ctx, QStringLiteral("SELECT TaskID FROM tblTasks"));
            QVERIFY(!rs.isOpen());
        }
        QCOMPARE(env.endProgramCalls, 0);
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.shown[0].kind, QStringLiteral("warning"));
        QVERIFY(env.messages.shown[0].text.contains(QStringLiteral("is in use by another program")));
        QVERIFY(waits >= 2);

        // Free again: reads work; a later lock is told again.
        lock.release();
        // Once the lock is released a read succeeds. The next lock shows a second warning, so the
        // once-only warning starts over after a success.
        QCOMPARE(PopRS(env.ctx, QStringLiteral("SELECT COUNT(*) FROM tblTasks")).value(0).toInt(), 46);
        FileLock again(env.ctx.DataFilePath, FileLock::Exclusive);
        QVERIFY(!PopRS(env.ctx, QStringLiteral("SELECT TaskID FROM tblTasks")).isOpen());
        QCOMPARE(env.messages.shown.size(), 2);
        QCOMPARE(env.endProgramCalls, 0);
        DataSession::setBusyIndicator({});
    }

    // The template passes the check with no problem text.
    void theTemplateIsAGoodDataFile() {
        TestEnv env;
        QCOMPARE(DataFileProblem(MakeTemplateFile(env.dir.path())), QString());
    }
};

QTEST_GUILESS_MAIN(TestDataStore)
#include "tst_datastore.moc"
