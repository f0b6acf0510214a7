/*
 * Exercises UpgradeDataFile, the maintenance run on opening a data file: converting the old date
 * columns to date strings after an optional backup, rewriting dates stored with the other locale's
 * decimal separator, restoring the stored queries and indexes, and marking the file through
 * user_version so later runs can skip it. Each test builds its file in a TestEnv, answers
 * questions through the queued FakeMessages answers, and inspects the result with the query
 * helpers of the anonymous namespace. init and cleanup pin the default locale around every test,
 * because the stored date strings depend on its decimal separator. The two progress recorders
 * capture what a conversion reports, for the checks on order and percentages.
 */
#include "DataFixtures.h"
#include "FakeSeams.h"
#include "data/DataSession.h"
#include "data/DateStrings.h"
#include "data/Maintenance.h"
#include "data/Schema.h"

#include <QFile>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <functional>

namespace {
// Keeps the sequence of begin, captions, finished columns and end; partial percentages are dropped
// so the expected list does not depend on how many rows a column has.
class RecordingProgress : public UpgradeProgress {
public:
    QStringList events;
    void begin() override { events << QStringLiteral("begin"); }
    void setCaption(const QString& caption) override { events << caption; }
    void setPercent(int percent) override {
        // Only 100 is recorded, one entry per column whose conversion finished.
        if (percent == 100)
            events << QStringLiteral("100%");
    }
    void end() override { events << QStringLiteral("end"); }
};

// Records every percentage shown.
class PercentProgress : public UpgradeProgress {
public:
    // Every value passed to setPercent, in order, across all converted columns.
    QList<int> percents;
    void begin() override {}
    void setCaption(const QString&) override {}
    void setPercent(int percent) override { percents << percent; }
    void end() override {}
};

// Reads the SQLite user_version, where maintenance keeps its mark; the failing test expects 0 when
// no mark was written.
int userVersion(const QString& path) {
    return QueryValue(path, QStringLiteral("PRAGMA user_version")).toInt();
}

// Rows that the maintenance would still have to repair: a date string with the foreign separator
// or an empty one, in any of the three date columns.
int rowsToRepair(const QString& path) {
    // LIKE pattern matching any value that contains the separator of the other locale.
    const QString foreign = QStringLiteral("%") + ForeignDecimalSeparator() + QStringLiteral("%");
    // Starting from WHERE 0, which is false, lets each appended OR clause decide alone; every
    // column adds one LIKE placeholder, hence the three bound foreign patterns.
    QString where;
    for (const char* c : {"TaskDueDateString", "TaskCompleteDateString", "AlarmDateTimeString"})
        where += QStringLiteral(" OR %1 LIKE ? OR %1 IS NULL OR %1 = ''").arg(QLatin1String(c));
    return QueryValue(path, QStringLiteral("SELECT COUNT(*) FROM tblTasks WHERE 0") + where,
                      {foreign, foreign, foreign})
        .toInt();
}

// The rows of qryAllTasks as "TaskID/ProjectID/Archived", ordered as the ungrouped view orders them.
QStringList allTasksRows(const QString& path) {
    // Each row becomes one string, so whole result sets, order included, can be compared by
    // QCOMPARE before and after maintenance.
    QStringList rows;
    for (const QVariant& v :
         QueryColumn(path, QStringLiteral("SELECT TaskID || '/' || ProjectID || '/' || Archived FROM qryAllTasks "
                                          "ORDER BY ProjectName, TaskID")))
        rows << v.toString();
    return rows;
}

// The query plan's lines for a statement.
QStringList queryPlan(const QString& path, const QString& sql) {
    QStringList lines;
    DataSession session(path, DataSession::ReadOnly);
    QSqlQuery q = session.query(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
    // Column 3 of EXPLAIN QUERY PLAN output is the detail text, which names any index a step uses.
    while (q.next())
        lines << q.value(3).toString();
    return lines;
}

// Runs one statement in its own DataSession opened without the ReadOnly flag, unlike the sessions
// used for checks.
bool run(const QString& path, const QString& sql) {
    return DataSession(path).exec(sql);
}

// A column name cannot be bound, so it is spliced into the SQL while the task name is bound as a
// parameter.
QString taskDate(const QString& path, const QString& column, const QString& task) {
    return QueryValue(path, QStringLiteral("SELECT %1 FROM tblTasks WHERE TaskName = ?").arg(column), {task})
        .toString();
}
} // namespace

class TestUpgrade : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Under en_US '.' is the local decimal separator and ',' the foreign one; cleanup sets the C
    // locale back so no test carries its locale into the next.
    void init() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // The old file comes from a SQL script that still has the numeric date columns; one yes answer
    // is queued for the backup question and the copy callback records what it is offered.
    void oldFileIsConvertedOnceInOrder() {
        TestEnv env;
        const QString path = MakeFileFromScript(QStringLiteral("olddatafile.sql"), env.path(QStringLiteral("Old.orv")));
        QVERIFY(!path.isEmpty());
        env.ctx.DataFilePath = path;
        env.messages.answers.enqueue(true); // save a copy first
        QStringList asked;
        // Appends title, start directory and proposed name on each call, so a size of 3 later
        // proves the callback ran once.
        const AskCopyPath askCopyPath = [&](const QString& title, const QString& startDir, const QString& name) {
            asked << title << startDir << name;
            return env.path(QStringLiteral("Copy.orv"));
        };
        RecordingProgress progress;
        QCOMPARE(UpgradeDataFile(env.ctx, path, &progress, askCopyPath), MaintenanceOutcome::Maintained);

        // The question, then the backup with its proposed name, then the conversion.
        QCOMPARE(env.messages.shown.size(), 2);
        QCOMPARE(env.messages.shown[0].title, QStringLiteral("Save copy of original data file?"));
        QVERIFY(env.messages.shown[0].text.startsWith(QStringLiteral("This version of Orvane uses a different date")));
        QVERIFY(env.messages.shown[0].text.contains(QStringLiteral("program.\n\nWould you like to save a backup")));
        QCOMPARE(env.messages.shown[1].text, QStringLiteral("Backup Complete."));
        // The proposed backup name appends -original-v1-datafile to the base name of Old.orv, in
        // the data file's own directory.
        QCOMPARE(asked, (QStringList{QStringLiteral("Save copy of original data file"), env.dir.path(),
                                     QStringLiteral("Old-original-v1-datafile.orv")}));
        // The copy still has TaskDueDate, so it was taken before the conversion changed anything.
        QVERIFY(ColumnExists(env.path(QStringLiteral("Copy.orv")), QStringLiteral("tblTasks"),
                             QStringLiteral("TaskDueDate")));
        // The columns are converted in the order complete, due, alarm, each reaching 100% between
        // begin and end.
        QCOMPARE(progress.events,
                 (QStringList{QStringLiteral("begin"), QStringLiteral("Converting Dates -> TaskCompleteDateString"),
                              QStringLiteral("100%"), QStringLiteral("Converting Dates -> TaskDueDateString"),
                              QStringLiteral("100%"), QStringLiteral("Converting Dates -> AlarmDateTimeString"),
                              QStringLiteral("100%"), QStringLiteral("end")}));

        // Old columns gone, new ones hold the dates with their times of day.
        for (const char* old : {"TaskCompleteDate", "TaskDueDate", "AlarmDateTime"})
            QVERIFY(!ColumnExists(path, QStringLiteral("tblTasks"), QLatin1String(old)));
        // Times of day survive the conversion: the due date keeps its noon and the completion date
        // its seconds.
        const QString fence = QStringLiteral("Paint the fence");
        QCOMPARE(DecodeDateString(taskDate(path, QStringLiteral("TaskDueDateString"), fence)),
                 QDateTime(QDate(2007, 10, 13), QTime(12, 0)));
        QCOMPARE(DecodeDateString(taskDate(path, QStringLiteral("TaskCompleteDateString"), fence)),
                 QDateTime(QDate(2007, 10, 1), QTime(8, 15, 30)));
        QCOMPARE(
            DecodeDateString(taskDate(path, QStringLiteral("AlarmDateTimeString"), QStringLiteral("Call the plumber"))),
            QDateTime(QDate(2008, 1, 2), QTime(18, 45, 10)));
        // Values that were empty got the no-date value, the quick alarm included.
        QVERIFY(IsNoDateString(taskDate(path, QStringLiteral("TaskDueDateString"), QStringLiteral("Tea is ready"))));
        QVERIFY(
            IsNoDateString(taskDate(path, QStringLiteral("TaskCompleteDateString"), QStringLiteral("Tea is ready"))));
        // The stored queries were added: R&D's task joins its doubled project name; the quick alarm
        // is only among the alarms.
        QCOMPARE(QueryValue(path, QStringLiteral("SELECT COUNT(*) FROM qryAllTasks")).toInt(), 3);
        // DataFileProblem returning an empty string means the program's own check finds nothing
        // wrong with the converted file.
        QCOMPARE(QueryValue(path, QStringLiteral("SELECT COUNT(*) FROM qryTaskAlarms")).toInt(), 2);
        QCOMPARE(DataFileProblem(path), QString());

        // A second opening asks nothing and changes nothing.
        const QByteArray after = FileBytes(path);
        // The second run returns Skipped, shows no message, does not call the copy callback and
        // leaves every byte as it was.
        QCOMPARE(UpgradeDataFile(env.ctx, path, &progress, askCopyPath), MaintenanceOutcome::Skipped);
        QCOMPARE(env.messages.shown.size(), 2);
        QCOMPARE(asked.size(), 3);
        QCOMPARE(FileBytes(path), after);
    }

    // With the backup declined the copy callback is never called and no copy exists, yet the
    // columns are still converted and the due date kept.
    void declinedBackupStillConverts() {
        TestEnv env;
        const QString path = MakeFileFromScript(QStringLiteral("olddatafile.sql"), env.path(QStringLiteral("Old.orv")));
        env.ctx.DataFilePath = path;
        env.messages.answers.enqueue(false);
        bool asked = false;
        // The conversion runs here with no progress reporter at all.
        UpgradeDataFile(env.ctx, path, nullptr, [&](const QString&, const QString&, const QString&) {
            asked = true;
            return env.path(QStringLiteral("Copy.orv"));
        });
        QVERIFY(!asked);
        QVERIFY(!QFile::exists(env.path(QStringLiteral("Copy.orv"))));
        QVERIFY(!ColumnExists(path, QStringLiteral("tblTasks"), QStringLiteral("TaskDueDate")));
        QCOMPARE(
            DecodeDateString(taskDate(path, QStringLiteral("TaskDueDateString"), QStringLiteral("Prototype"))).date(),
            QDate(2007, 11, 14));
    }

    // A program ended at the question of an earlier version left the new columns added and the old
    // ones unconverted. The next opening still converts: no date is lost. Nothing in the file changes
    // before the question is answered.
    void interruptedConversionIsCompleted() {
        TestEnv env;
        const QString path = MakeFileFromScript(QStringLiteral("olddatafile.sql"), env.path(QStringLiteral("Old.orv")));
        env.ctx.DataFilePath = path;
        // Adding the three new text columns in advance reproduces the half-done earlier run, whose
        // old columns still hold every date.
        for (const char* column : {"TaskCompleteDateString", "TaskDueDateString", "AlarmDateTimeString"})
            QVERIFY(
                AddTextColumn(path, QStringLiteral("tblTasks"), QLatin1String(column), QStringLiteral("CHAR"), 100));
        const QByteArray before = FileBytes(path);
        QByteArray atTheQuestion;
        // Wraps the fake messages so the file bytes are captured at the moment the backup question
        // is asked, before FakeMessages supplies the answer.
        struct SnapshotMessages : FakeMessages {
            std::function<void()> onQuestion;
            bool question(const QString& text, const QString& title) override {
                onQuestion();
                return FakeMessages::question(text, title);
            }
        } messages;
        messages.onQuestion = [&] { atTheQuestion = FileBytes(path); };
        env.ctx.messages = &messages;
        UpgradeDataFile(env.ctx, path);

        // Only the question is shown; no backup confirmation follows it.
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].title, QStringLiteral("Save copy of original data file?"));
        QCOMPARE(atTheQuestion, before);
        QCOMPARE(
            DecodeDateString(taskDate(path, QStringLiteral("TaskDueDateString"), QStringLiteral("Paint the fence"))),
            QDateTime(QDate(2007, 10, 13), QTime(12, 0)));
        for (const char* old : {"TaskCompleteDate", "TaskDueDate", "AlarmDateTime"})
            QVERIFY(!ColumnExists(path, QStringLiteral("tblTasks"), QLatin1String(old)));
    }

    // Another tool indexed an old date column. The index goes with the column it names; the
    // file's other indexes stay, and the dates are converted.
    void indexesOnOldDateColumnsGoWithThem_data() {
        // Each row names an old date column in a different way: as the indexed column, quoted and
        // bracketed in a two-column index, in a partial index's WHERE, or inside an expression.
        QTest::addColumn<QString>("index");
        QTest::newRow("on the column") << "CREATE INDEX idxDue ON tblTasks(TaskDueDate)";
        QTest::newRow("on two columns") << "CREATE INDEX \"idx Due\" ON tblTasks(ProjectName, [TaskDueDate] DESC)";
        QTest::newRow("partial") << "CREATE INDEX idxAlarm ON tblTasks(TaskName) WHERE AlarmDateTime IS NOT NULL";
        QTest::newRow("on an expression") << "CREATE INDEX idxDone ON tblTasks(round(TaskCompleteDate))";
    }
    void indexesOnOldDateColumnsGoWithThem() {
        QFETCH(QString, index);
        TestEnv env;
        const QString path = MakeFileFromScript(QStringLiteral("olddatafile.sql"), env.path(QStringLiteral("Old.orv")));
        env.ctx.DataFilePath = path;
        QVERIFY(run(path, index));
        // An unrelated index on TaskName must survive, so only indexes that name an old column are
        // dropped.
        QVERIFY(run(path, QStringLiteral("CREATE INDEX idxNames ON tblTasks(TaskName)")));
        env.messages.answers.enqueue(false);
        QCOMPARE(UpgradeDataFile(env.ctx, path), MaintenanceOutcome::Maintained);
        QCOMPARE(env.messages.shown.size(), 1); // the question only
        for (const char* old : {"TaskCompleteDate", "TaskDueDate", "AlarmDateTime"})
            QVERIFY(!ColumnExists(path, QStringLiteral("tblTasks"), QLatin1String(old)));
        // Only one of these four names exists in each run, so a count of 0 proves that index was
        // removed along with its column.
        QCOMPARE(QueryValue(path, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name IN "
                                                 "('idxDue', 'idx Due', 'idxAlarm', 'idxDone')"))
                     .toInt(),
                 0);
        QCOMPARE(QueryValue(path, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'idxNames'")).toInt(),
                 1);
        QCOMPARE(
            DecodeDateString(taskDate(path, QStringLiteral("TaskDueDateString"), QStringLiteral("Paint the fence"))),
            QDateTime(QDate(2007, 10, 13), QTime(12, 0)));
        QCOMPARE(DataFileProblem(path), QString());
    }

    // Another tool replaced a stored query or an index of a maintained file with one of its own
    // under the same name. The next opening makes the program's own again, and then leaves the file
    // alone.
    void storedQueriesAnotherToolReplacedAreRenewed_data() {
        // Each row names an object the program owns and a different definition stored under the
        // same name: views missing columns or giving other rows, and an index on another column.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("replacement");
        QTest::newRow("qryAllTasks without the project columns") << "qryAllTasks"
                                                                 << "CREATE VIEW qryAllTasks AS SELECT * FROM tblTasks";
        // Joins projects on TaskID, so the view has the expected columns but not the expected
        // rows.
        QTest::newRow("qryAllTasks with other rows")
            << "qryAllTasks"
            << "CREATE VIEW qryAllTasks AS SELECT tblTasks.*, tblProjects.Archived, tblProjects.ProjectID "
               "FROM tblTasks INNER JOIN tblProjects ON tblProjects.ProjectID = tblTasks.TaskID";
        QTest::newRow("qryTaskAlarms") << "qryTaskAlarms"
                                       << "CREATE VIEW qryTaskAlarms AS SELECT TaskName FROM tblTasks";
        QTest::newRow("an index on another column") << "idxTasksProject"
                                                    << "CREATE INDEX idxTasksProject ON tblTasks (TaskNotes)";
    }
    void storedQueriesAnotherToolReplacedAreRenewed() {
        QFETCH(QString, name);
        QFETCH(QString, replacement);
        TestEnv env;
        // Maintaining the template once first makes the definition saved as own the program's
        // current one.
        const QString path = MakeTemplateFile(env.dir.path());
        env.ctx.DataFilePath = path;
        QCOMPARE(UpgradeDataFile(env.ctx, path), MaintenanceOutcome::Maintained);
        const QString definition = QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?");
        const QString own = QueryValue(path, definition, {name}).toString();
        // The second word of the CREATE statement, VIEW or INDEX, gives the kind of object to
        // drop.
        const QString kind = replacement.section(QLatin1Char(' '), 1, 1);
        QVERIFY(run(path, QStringLiteral("DROP %1 %2").arg(kind, name)));
        QVERIFY(run(path, replacement));

        // The replaced object needs repair, so this run is Maintained; the definition must come
        // back text-identical and the views must again give 46 and 0 rows, then a third run is
        // Skipped.
        QCOMPARE(UpgradeDataFile(env.ctx, path), MaintenanceOutcome::Maintained);
        QCOMPARE(QueryValue(path, definition, {name}).toString(), own);
        QCOMPARE(allTasksRows(path).size(), 46);
        QCOMPARE(QueryValue(path, QStringLiteral("SELECT COUNT(*) FROM qryTaskAlarms")).toInt(), 0);
        QCOMPARE(UpgradeDataFile(env.ctx, path), MaintenanceOutcome::Skipped);
        // None of these runs shows any message.
        QVERIFY(env.messages.shown.isEmpty());
    }

    // Only a readable data file is asked about; one that is not is left as it is.
    void unreadableFileIsNotAskedAbout() {
        TestEnv env;
        const QString path = env.path(QStringLiteral("Damaged.orv"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The standard 16-byte SQLite header followed by filler makes the file look like a
        // database by its start while its content cannot be read.
        f.write(QByteArray("SQLite format 3\0", 16) + QByteArray(600, 'x'));
        f.close();
        env.ctx.DataFilePath = path;
        const QByteArray before = FileBytes(path);
        // NotADataFile is returned with no question asked and no byte changed.
        QCOMPARE(UpgradeDataFile(env.ctx, path), MaintenanceOutcome::NotADataFile);
        QVERIFY(env.messages.shown.isEmpty());
        QCOMPARE(FileBytes(path), before);
    }

    void backupOverwriteQuestion_data() {
        QTest::addColumn<bool>("overwrite");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    // The target already exists, so BackupBeforeConversion asks whether to overwrite it; yes
    // copies the data file over it and confirms, no keeps the old bytes and shows nothing more.
    void backupOverwriteQuestion() {
        QFETCH(bool, overwrite);
        TestEnv env;
        const QString path = MakeTemplateFile(env.dir.path(), QStringLiteral("Work.orv"));
        const QString target = env.path(QStringLiteral("Existing.orv"));
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old");
        f.close();
        env.messages.answers.enqueue(overwrite);
        BackupBeforeConversion(env.ctx, path, [&](const QString&, const QString&, const QString&) { return target; });
        // The two spaces before Overwrite are part of the expected text.
        QCOMPARE(env.messages.shown[0].text, target + QStringLiteral(" already exists.  Overwrite?"));
        QCOMPARE(env.messages.shown[0].title, QStringLiteral("Overwrite File?"));
        // The target equals the data file only when overwritten, and only then does the
        // confirmation make two messages instead of one.
        QCOMPARE(FileBytes(target) == FileBytes(path), overwrite);
        QCOMPARE(env.messages.shown.size(), overwrite ? 2 : 1);
    }

    // Each row writes dates under one locale and maintains the file under the other; de_DE uses
    // ',' and en_US '.', so each side's separator is foreign to the other.
    void foreignSeparatorIsRewritten_data() {
        QTest::addColumn<QString>("writtenUnder");
        QTest::addColumn<QString>("readUnder");
        QTest::newRow("comma file on a dot machine") << "de_DE"
                                                     << "en_US";
        QTest::newRow("dot file on a comma machine") << "en_US"
                                                     << "de_DE";
    }
    void foreignSeparatorIsRewritten() {
        QFETCH(QString, writtenUnder);
        QFETCH(QString, readUnder);
        TestEnv env;
        const QString path = MakeTemplateFile(env.dir.path());
        env.ctx.DataFilePath = path;
        // The first maintenance runs under the writing locale, and the new due date is then
        // encoded with that locale's separator.
        QLocale::setDefault(QLocale(writtenUnder));
        UpgradeDataFile(env.ctx, path);
        const QDateTime due(QDate(2026, 12, 24), QTime(18, 30));
        {
            // The session is scoped so it is gone before UpgradeDataFile opens the file again.
            DataSession session(path);
            QVERIFY(session.exec(QStringLiteral("UPDATE tblTasks SET TaskDueDateString = ? WHERE TaskName = ?"),
                                 {EncodeDateString(due), QStringLiteral("Decide on format for report")}));
        }
        QLocale::setDefault(QLocale(readUnder));
        // Under the reading locale the stored separator is now foreign, so maintenance must
        // rewrite the date strings: none may keep the foreign separator, the due date must use the
        // local one and decode to the same value, and no message is shown.
        UpgradeDataFile(env.ctx, path);
        const QString sep = LocaleDecimalSeparator();
        const QString foreign = ForeignDecimalSeparator();
        const QVariantList withForeign = QueryColumn(
            path,
            QStringLiteral("SELECT TaskID FROM tblTasks WHERE TaskDueDateString LIKE ? OR TaskCompleteDateString "
                           "LIKE ? OR AlarmDateTimeString LIKE ?"),
            {QStringLiteral("%") + foreign + QStringLiteral("%"), QStringLiteral("%") + foreign + QStringLiteral("%"),
             QStringLiteral("%") + foreign + QStringLiteral("%")});
        QVERIFY(withForeign.isEmpty());
        const QString stored =
            taskDate(path, QStringLiteral("TaskDueDateString"), QStringLiteral("Decide on format for report"));
        QVERIFY(stored.contains(sep));
        QCOMPARE(DecodeDateString(stored), due);
        QVERIFY(env.messages.shown.isEmpty());
    }
    // Every conversion shows each whole percentage once, rising, however many rows it has.
    void conversionShowsEachPercentOnce() {
        TestEnv env;
        const QString path = MakeFileFromScript(QStringLiteral("olddatafile.sql"), env.path(QStringLiteral("Old.orv")));
        env.ctx.DataFilePath = path;
        // Adds 250 tasks that all share one old due date value, so each converted column has many
        // more rows than there are whole percentages.
        QVERIFY(
            run(path, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 250) "
                                     "INSERT INTO tblTasks (TaskName, ProjectName, TaskDueDate) "
                                     "SELECT 'Row ' || i, 'Misc.', 39000.5 FROM n")));
        env.messages.answers.enqueue(false);
        PercentProgress progress;
        QCOMPARE(UpgradeDataFile(env.ctx, path, &progress), MaintenanceOutcome::Maintained);
        // Three columns each shown from 0 to 100 give 303 values; more than 100 shows the
        // percentages were reported in steps, not just at the end.
        QVERIFY(progress.percents.size() > 100);
        int columnsShown = 0;
        // Within a column each value must exceed the one before, so none repeats; a drop is
        // allowed only as 100 followed by 0 at the next column, and three 100s mean three columns
        // finished.
        for (int i = 0; i < progress.percents.size(); ++i) {
            if (i > 0 && progress.percents[i] <= progress.percents[i - 1]) {
                QCOMPARE(progress.percents[i - 1], 100); // the next column starts over
                QCOMPARE(progress.percents[i], 0);
            }
            columnsShown += progress.percents[i] == 100;
        }
        QCOMPARE(columnsShown, 3);
    }

    // A file this version maintained under this machine's decimal separator is marked and then left
    // alone; anything that can have happened to it since is still repaired: written by this version
    // in another locale, never marked (an older version), or edited after the mark by an older
    // version or another tool, which keep the mark as it is.
    void markedFileIsSkippedOnlyWhileNothingNeedsRepair_data() {
        // markedUnder is the locale of the first maintenance, afterwards an optional statement run
        // on the marked file, and skipped whether the next run under en_US must leave the file
        // untouched.
        QTest::addColumn<QString>("markedUnder");
        QTest::addColumn<QString>("afterwards");
        QTest::addColumn<bool>("skipped");
        QTest::newRow("nothing since") << "en_US"
                                       << "" << true;
        QTest::newRow("marked under another separator") << "de_DE"
                                                        << "" << false;
        QTest::newRow("never marked") << "en_US"
                                      << "PRAGMA user_version = 0" << false;
        // '45000,25' has a comma, the foreign separator under en_US.
        QTest::newRow("edited: foreign separator")
            << "en_US"
            << "UPDATE tblTasks SET TaskDueDateString = '45000,25' WHERE TaskID = (SELECT MIN(TaskID) FROM tblTasks)"
            << false;
        // A NULL alarm string counts as an empty date in need of repair.
        QTest::newRow("edited: empty date")
            << "en_US"
            << "UPDATE tblTasks SET AlarmDateTimeString = NULL WHERE TaskID = (SELECT MAX(TaskID) FROM tblTasks)"
            << false;
        // Dropping an index the program owns also needs repair.
        QTest::newRow("edited: index dropped") << "en_US"
                                               << "DROP INDEX idxTasksProject" << false;
    }
    void markedFileIsSkippedOnlyWhileNothingNeedsRepair() {
        QFETCH(QString, markedUnder);
        QFETCH(QString, afterwards);
        QFETCH(bool, skipped);
        TestEnv env;
        const QString path = MakeTemplateFile(env.dir.path());
        env.ctx.DataFilePath = path;
        QLocale::setDefault(QLocale(markedUnder));
        QCOMPARE(UpgradeDataFile(env.ctx, path), MaintenanceOutcome::Maintained);
        // user_version now holds MaintenanceMark() as computed under the marking locale.
        QCOMPARE(userVersion(path), MaintenanceMark());
        // This version writes its dates with the separator of the locale it runs under.
        QVERIFY(run(path, QStringLiteral("UPDATE tblTasks SET TaskCompleteDateString = '%1'")
                              .arg(EncodeDateString(QDateTime(QDate(2026, 3, 1), QTime(6, 0))))));
        // The statement runs after the mark is written, leaving user_version as it stands.
        if (!afterwards.isEmpty())
            QVERIFY(run(path, afterwards));

        // The second run is under en_US: a skipped file must be byte-identical, and in every row
        // the mark is current, nothing is left to repair, the project index exists and the 2026
        // completion date decodes unchanged.
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        const QByteArray before = FileBytes(path);
        QCOMPARE(UpgradeDataFile(env.ctx, path),
                 skipped ? MaintenanceOutcome::Skipped : MaintenanceOutcome::Maintained);
        if (skipped)
            QCOMPARE(FileBytes(path), before);
        QCOMPARE(userVersion(path), MaintenanceMark());
        QCOMPARE(rowsToRepair(path), 0);
        QCOMPARE(QueryValue(path, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'idxTasksProject'"))
                     .toInt(),
                 1);
        QCOMPARE(DecodeDateString(taskDate(path, QStringLiteral("TaskCompleteDateString"),
                                           QStringLiteral("Decide on format for report"))),
                 QDateTime(QDate(2026, 3, 1), QTime(6, 0)));
        // Maintained once more, the file is skipped again.
        QCOMPARE(UpgradeDataFile(env.ctx, path), MaintenanceOutcome::Skipped);
        // No row of this test shows any message.
        QVERIFY(env.messages.shown.isEmpty());
    }

    // A file that an earlier version marked keeps that version's qryAllTasks, which joined tasks to
    // the project's computed name: every project was read for every task. Opened now, it gets the
    // current view and the index on project names, with the same rows in the same order, and still
    // opens in any SQLite tool (the view uses none of the program's own functions).
    void earlierAllTasksViewIsReplaced_data() {
        QTest::addColumn<bool>("indexPresent");
        QTest::newRow("without the index on project names") << false;
        QTest::newRow("with the index on project names") << true;
    }
    void earlierAllTasksViewIsReplaced() {
        QFETCH(bool, indexPresent);
        TestEnv env;
        const QString path = MakeTemplateFile(env.dir.path());
        env.ctx.DataFilePath = path;
        const QString noDate = NoDateString();
        // The project table gets the doubled spelling 'R&&D'; tasks are then added for R&D, r&d
        // and a project that does not exist, whose task the old view leaves out.
        QVERIFY(run(path, QStringLiteral("INSERT INTO tblProjects (ProjectName, Archived) VALUES ('R&&D', 0)")));
        for (const char* project : {"R&D", "r&d", "No such project"})
            QVERIFY(DataSession(path).exec(
                QStringLiteral("INSERT INTO tblTasks (TaskName, ProjectName, TaskCompleteDateString, "
                               "TaskDueDateString, AlarmDateTimeString) VALUES ('Prototype', ?, ?, ?, ?)"),
                {QString::fromLatin1(project), noDate, noDate, noDate}));
        QVERIFY(run(path, QStringLiteral("DROP VIEW qryAllTasks")));
        // Recreates the earlier view, which computes a name from every project row for the join.
        QVERIFY(run(path, QStringLiteral("CREATE VIEW qryAllTasks AS SELECT tblTasks.*, tblProjects.Archived, "
                                         "tblProjects.ProjectID FROM tblProjects INNER JOIN tblTasks ON "
                                         "tblTasks.ProjectName = REPLACE(tblProjects.ProjectName, '&&', '&')")));
        if (!indexPresent)
            QVERIFY(run(path, QStringLiteral("DROP INDEX idxProjectsName")));
        // The mark of the first maintenance version under ".".
        QVERIFY(run(path, QStringLiteral("PRAGMA user_version = %1").arg((1 << 16) | '.')));
        // The mark just written is (1 << 16) | '.', that is 65536 + 46 = 65582, with the
        // separator's character code in the low bits; the rows are recorded before maintenance for
        // comparison.
        const QStringList before = allTasksRows(path);
        QCOMPARE(before.size(), 46 + 2); // the sample tasks and both spellings of R&D's task

        // The rows and their order must be unchanged, and the plan of the ungrouped filter must
        // use idxProjectsName; the failure message prints the whole plan.
        QCOMPARE(UpgradeDataFile(env.ctx, path), MaintenanceOutcome::Maintained);
        QCOMPARE(allTasksRows(path), before);
        const QString ungrouped = QStringLiteral("SELECT * FROM qryAllTasks WHERE TaskCompleted = 0 AND Archived = 0 "
                                                 "ORDER BY ProjectName, TaskID");
        QVERIFY2(queryPlan(path, ungrouped).join(u'|').contains(QStringLiteral("USING INDEX idxProjectsName")),
                 qPrintable(queryPlan(path, ungrouped).join(u'|')));
        QCOMPARE(UpgradeDataFile(env.ctx, path), MaintenanceOutcome::Skipped);
        QVERIFY(env.messages.shown.isEmpty());

        // A plain SQLite connection, without the program's functions, reads the view.
        {
            // A connection of its own name, opened with no program functions registered, reads the
            // view as any SQLite tool would.
            QSqlDatabase plain = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plain"));
            plain.setDatabaseName(path);
            QVERIFY(plain.open());
            QSqlQuery q(plain);
            QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM qryAllTasks")) && q.next());
            QCOMPARE(q.value(0).toInt(), before.size());
        }
        // Removed only after the block has destroyed the query and database handles that used the
        // connection, as Qt requires.
        QSqlDatabase::removeDatabase(QStringLiteral("plain"));
    }

    // A maintenance write the engine refuses is told once, and the file stays exactly as it was:
    // no repair, no mark.
    void failedMaintenanceIsToldOnceAndChangesNothing() {
        // Setting every due date to NULL forces a repair, and a trigger that aborts every update
        // makes that repair fail.
        TestEnv env;
        const QString path = MakeTemplateFile(env.dir.path());
        env.ctx.DataFilePath = path;
        QVERIFY(run(path, QStringLiteral("UPDATE tblTasks SET TaskDueDateString = NULL")));
        QVERIFY(run(path, QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON tblTasks "
                                         "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        const QByteArray before = FileBytes(path);
        // Failed leaves every byte as it was and shows one warning carrying the engine's message
        // and the note that the file was left; user_version stays 0, so no mark was written.
        QCOMPARE(UpgradeDataFile(env.ctx, path), MaintenanceOutcome::Failed);
        QCOMPARE(FileBytes(path), before);
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.shown[0].kind, QStringLiteral("warning"));
        QVERIFY2(env.messages.shown[0].text.contains(QStringLiteral("refused")),
                 qPrintable(env.messages.shown[0].text));
        QVERIFY(env.messages.shown[0].text.contains(QStringLiteral("it has been left as it was")));
        QCOMPARE(userVersion(path), 0);
    }
};

// Runs the tests with a core application only, since only files and SQL are involved.
QTEST_GUILESS_MAIN(TestUpgrade)
#include "tst_upgrade.moc"
