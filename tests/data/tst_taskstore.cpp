/*
 * Tests TaskStore against copies of the template file: every Task field must survive insert,
 * update, the single-field writes of the grids and completion, and must be stored in the file's
 * own forms (-1/0 booleans, Null kept apart from empty text, date strings in the locale's decimal
 * form). Further tests cover a project's task list filtered by TasksToShow, failed writes that
 * report a status and log one line without user text, a Busy result on a locked file, moving a
 * task by copying its row, and writes into a project that another window removed. Each test builds
 * its own TestEnv and file; cleanup restores the C locale, and DataLog captures the data log
 * messages while it lives.
 */
#include "DataFixtures.h"
#include "FakeSeams.h"
#include "data/DataFailures.h"
#include "data/DataSession.h"
#include "data/DateStrings.h"
#include "data/ProjectStore.h"
#include "data/TaskStore.h"

#include <QFile>
#include <QLocale>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QtTest>

// Lets Task be a column type of QTest data tables, as everyFieldRoundTrips_data uses it.
Q_DECLARE_METATYPE(Task)

// Task values in failure messages.
char* toString(const Task& t) {
    // A null string prints as the bare word Null and any other string in quotes, so a failure
    // tells Null apart from empty text.
    const auto text = [](const QString& s) { return s.isNull() ? QStringLiteral("Null") : u'"' + s + u'"'; };
    // Dates are printed in their stored form, so a mismatch shows what the file would hold.
    const QStringList fields{QString::number(t.id),
                             text(t.name),
                             QString::number(t.completed),
                             text(t.context),
                             text(t.assignee),
                             text(t.importance),
                             text(t.notes),
                             text(t.attachments),
                             text(t.projectName),
                             QString::number(t.alarmOnly),
                             QString::number(t.alarmOn),
                             QString::number(t.snoozeInterval),
                             text(t.completedOn.toStored().toString()),
                             text(t.due.toStored().toString()),
                             text(t.alarmAt.toStored().toString())};
    // QTest::toString returns a new[]-allocated string, which the test framework frees after
    // printing.
    return QTest::toString(fields.join(u' '));
}

namespace {
// The messages of the data log while it lives.
struct DataLog {
    // Static because the message handler is a plain function with no object; a new DataLog clears
    // it.
    static inline QStringList lines;
    // The handler that was installed before, put back by the destructor.
    QtMessageHandler previous;
    DataLog() : previous(qInstallMessageHandler(record)) { lines.clear(); }
    ~DataLog() { qInstallMessageHandler(previous); }
    // Keeps only messages of the data category, in the order they arrive; everything else is
    // dropped.
    static void record(QtMsgType, const QMessageLogContext& context, const QString& text) {
        if (QLatin1String(context.category) == QLatin1String("orvane.data"))
            lines << text;
    }
};

// Builds a local date and time; hours, minutes and seconds default to midnight.
QDateTime at(int y, int m, int d, int h = 0, int min = 0, int s = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min, s));
}

// Every field set, with texts holding quotes, %, &, an apostrophe, CRLF line breaks and non-Latin
// scripts, and dates that carry seconds.
Task fullTask() {
    Task t;
    t.name = QStringLiteral("Call \"Bob\" about 100% of the R&D budget");
    t.completed = true;
    t.context = QStringLiteral("@Téléphone");
    t.assignee = QStringLiteral("Zoë O'Brien");
    t.importance = QStringLiteral("1 - High");
    t.notes = QStringLiteral("first line\r\nsecond line: Ремонт 日本語\r\n");
    t.attachments = QStringLiteral("/home/me/a&b.pdf");
    t.projectName = QStringLiteral("R&D");
    t.alarmOnly = false;
    t.alarmOn = true;
    t.snoozeInterval = 15;
    t.completedOn = TaskDate::at(at(2026, 3, 14, 9, 30, 5));
    t.due = TaskDate::at(at(2026, 4, 1));
    t.alarmAt = TaskDate::at(at(2026, 3, 31, 17, 45));
    return t;
}
} // namespace

class TestTaskStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void everyFieldRoundTrips_data() {
        QTest::addColumn<Task>("task");
        QTest::addColumn<QString>("locale");
        QTest::newRow("every field set") << fullTask() << "C";
        // The same task under a decimal-comma locale, so the stored date strings use a comma.
        QTest::newRow("every field set, decimal comma") << fullTask() << "de_DE";
        Task none;
        none.name = QStringLiteral("Quick alarm");
        none.projectName = QString(); // Null: a quick alarm belongs to no project
        none.notes = QString();       // Null notes of a new task
        none.alarmOnly = true;
        // The three ways of having no date, unset, Null and empty text, must each come back as the
        // same kind.
        none.completedOn = TaskDate();
        none.due = TaskDate::null();
        none.alarmAt = TaskDate::emptyText();
        QTest::newRow("no dates, Null and empty text") << none << "C";
        Task empty = fullTask();
        empty.notes = QStringLiteral(""); // emptied notes are empty text, not Null
        empty.context = QStringLiteral("");
        QTest::newRow("empty texts") << empty << "C";
    }
    void everyFieldRoundTrips() {
        QFETCH(Task, task);
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        TestEnv env;
        env.ctx.DataFilePath = MakeTemplateFile(env.dir.path());
        TaskStore store(env.ctx);
        const QString unicodeName = QStringLiteral("Ünïcode 'value' & 100%");
        // Both projects must exist first, since writes into an unknown project are refused; the
        // unicode one is used again by the single-field writes below.
        for (const QString& project : {QStringLiteral("R&D"), unicodeName})
            QVERIFY(ProjectStore(env.ctx).add(project).isOk());

        const WriteResult added = store.insert(task);
        QVERIFY2(added.isOk(), qPrintable(added.errorText()));
        QVERIFY(added.insertedId() > 46);
        // The new TaskID is what every later read and write goes by.
        task.id = added.insertedId();
        // value_or(Task()) turns a missing task into a plain mismatch instead of dereferencing an
        // empty optional.
        QCOMPARE(store.task(TaskId(task.id)).value_or(Task()), task);

        // Booleans are stored -1/0, Null stays Null, dates in the file's own form.
        const QString path = env.ctx.DataFilePath;
        // The column name is spliced into the SQL text and the id is bound.
        const auto column = [&](const char* name) {
            return QueryValue(path, QStringLiteral("SELECT %1 FROM tblTasks WHERE TaskID = ?").arg(QLatin1String(name)),
                              {task.id});
        };
        QCOMPARE(column("TaskCompleted").toInt(), task.completed ? -1 : 0);
        QCOMPARE(column("AlarmOnly").toInt(), task.alarmOnly ? -1 : 0);
        QCOMPARE(column("TaskNotes").isNull(), task.notes.isNull());
        QCOMPARE(column("ProjectName").isNull(), task.projectName.isNull());
        // Only a due date of the Null kind leaves the column Null.
        QCOMPARE(column("TaskDueDateString").isNull(), task.due.kind() == TaskDate::Kind::Null);
        // An unset completion date is stored as NoDateString, not as Null; a set one is stored
        // through EncodeDateString, which follows the current locale.
        QCOMPARE(column("TaskCompleteDateString").toString(),
                 task.completedOn.isSet() ? EncodeDateString(task.completedOn.dateTime()) : NoDateString());

        // An update rewrites every column.
        Task changed = task;
        changed.name = QStringLiteral("Renamed 'task' & more");
        changed.completed = !task.completed;
        changed.alarmOn = !task.alarmOn;
        changed.notes = QStringLiteral("new\r\nnotes");
        changed.projectName = QStringLiteral("Misc.");
        changed.snoozeInterval = 60;
        // The due date becomes unset while the reminder moves to a new time, so the update must
        // write both.
        changed.due = TaskDate();
        changed.alarmAt = TaskDate::at(at(2030, 1, 2, 3, 4, 5));
        const WriteResult updated = store.update(changed);
        QVERIFY2(updated.isOk(), qPrintable(updated.errorText()));
        QCOMPARE(store.task(TaskId(task.id)).value_or(Task()), changed);

        // Changes only the notes; changed mirrors the write so that the whole task can be compared
        // again.
        const WriteResult notes = store.updateNotes(task.id, QStringLiteral("only the notes\r\n"));
        QVERIFY(notes.isOk());
        changed.notes = QStringLiteral("only the notes\r\n");
        QCOMPARE(store.task(TaskId(task.id)).value_or(Task()), changed);

        // One field at a time, as the grids write them.
        const std::pair<TaskTextField, QString Task::*> fields[] = {{TaskTextField::Name, &Task::name},
                                                                    {TaskTextField::Context, &Task::context},
                                                                    {TaskTextField::Assignee, &Task::assignee},
                                                                    {TaskTextField::Importance, &Task::importance},
                                                                    {TaskTextField::Project, &Task::projectName}};
        for (const auto& [field, member] : fields) {
            // The Project field takes the unicode name too, which succeeds only because that
            // project was added above.
            changed.*member = unicodeName;
            QVERIFY(store.updateText(TaskId(task.id), field, changed.*member).isOk());
        }
        changed.due = TaskDate::at(at(2027, 5, 6));
        QVERIFY(store.updateDue(TaskId(task.id), changed.due).isOk());
        QCOMPARE(store.task(TaskId(task.id)).value_or(Task()), changed);
        // Completing with a date switches the reminder off; reopening without one changes nothing else.
        changed.completed = true;
        changed.completedOn = TaskDate::at(at(2026, 3, 14));
        // Completing with a date also clears both reminder flags and turns the reminder time into
        // empty text.
        changed.alarmOn = changed.alarmOnly = false;
        changed.alarmAt = TaskDate::emptyText();
        QVERIFY(store.setCompleted(TaskId(task.id), true, changed.completedOn).isOk());
        QCOMPARE(store.task(TaskId(task.id)).value_or(Task()), changed);
        // Reopening without a date keeps the stored completion date, so changed.completedOn is
        // left as it was.
        changed.completed = false;
        QVERIFY(store.setCompleted(TaskId(task.id), false, std::nullopt).isOk());
        QCOMPARE(store.task(TaskId(task.id)).value_or(Task()), changed);
        // No failure along the way ended the program.
        QCOMPARE(env.endProgramCalls, 0);
    }

    // A blank importance, context or assignee is stored as empty text, never Null: whether the task
    // is added, rewritten or one of its cells erased.
    void blankListFieldsAreEmptyText() {
        TestEnv env;
        env.ctx.DataFilePath = MakeTemplateFile(env.dir.path());
        TaskStore store(env.ctx);
        // Returns the type of each of the three columns, then their concatenation. A Null column
        // would read "null", and in SQLite || with Null yields Null, so the whole value would be
        // Null and never equal emptyTexts.
        const auto blanks = [&](qint64 id) {
            return QueryValue(env.ctx.DataFilePath,
                              QStringLiteral("SELECT typeof(TaskContext) || ' ' || typeof(TaskAssignee) || ' ' || "
                                             "typeof(TaskImportance) || ' ' || TaskContext || TaskAssignee || "
                                             "TaskImportance FROM tblTasks WHERE TaskID = ?"),
                              {id})
                .toString();
        };
        // Three text types, and nothing after the last space because all three values are empty.
        const QString emptyTexts = QStringLiteral("text text text ");
        Task task;
        task.name = QStringLiteral("Nothing chosen");
        task.projectName = QStringLiteral("Misc.");
        const WriteResult added = store.insert(task);
        QVERIFY(added.isOk());
        task.id = added.insertedId();
        QCOMPARE(blanks(task.id), emptyTexts);

        task.context = QStringLiteral("@Home");
        task.assignee = QStringLiteral("Dana");
        task.importance = QStringLiteral("1 - High");
        QVERIFY(store.update(task).isOk());
        // A null QString must still be stored as empty text.
        task.context = task.assignee = task.importance = QString();
        QVERIFY(store.update(task).isOk());
        QCOMPARE(blanks(task.id), emptyTexts);

        for (TaskTextField field : {TaskTextField::Context, TaskTextField::Assignee, TaskTextField::Importance}) {
            // Writing "x" first makes the following erase a real change of the cell.
            QVERIFY(store.updateText(TaskId(task.id), field, QStringLiteral("x")).isOk());
            QVERIFY(store.updateText(TaskId(task.id), field, QString()).isOk());
        }
        QCOMPARE(blanks(task.id), emptyTexts);
    }

    void datesToTheSecond() {
        // Milliseconds are not kept; "no date" given as a date is no date.
        QCOMPARE(TaskDate::at(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 678))),
                 TaskDate::at(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))));
        // NoDateString decoded and given back as a date counts as no date at all.
        QCOMPARE(TaskDate::at(DecodeDateString(NoDateString())), TaskDate());
        QCOMPARE(TaskDate::at(QDateTime()), TaskDate());
        // A stored string of blanks reads back as the Empty kind.
        QCOMPARE(TaskDate::fromStored(QStringLiteral("  ")).kind(), TaskDate::Kind::Empty);
    }

    void projectTasksFilterAndOrder_data() {
        QTest::addColumn<int>("show");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("incomplete") << int(kShowIncomplete) << QStringList{"open 1", "open 2", "open 3"};
        QTest::newRow("completed") << int(kShowCompleted) << QStringList{"done 1", "done 2"};
        // Open tasks come before completed ones, each group in insertion order.
        QTest::newRow("all: open first") << int(kShowAll)
                                         << QStringList{"open 1", "open 2", "open 3", "done 1", "done 2"};
    }
    void projectTasksFilterAndOrder() {
        QFETCH(int, show);
        QFETCH(QStringList, names);
        TestEnv env;
        env.ctx.DataFilePath = MakeTemplateFile(env.dir.path());
        TaskStore store(env.ctx);
        // One project name is a prefix of the other, so only an exact name match keeps the other
        // project's tasks out of the list.
        for (const QString& project : {QStringLiteral("Order & Test"), QStringLiteral("Order & Test 2")})
            QVERIFY(ProjectStore(env.ctx).add(project).isOk());
        // Completed and open tasks interleaved in key order, and tasks of other projects between.
        const QList<std::pair<const char*, bool>> rows = {
            {"done 1", true}, {"open 1", false}, {"open 2", false}, {"done 2", true}, {"open 3", false}};
        // Each task also gets a twin in the second project, interleaving the keys of the two
        // projects.
        for (const auto& [name, completed] : rows) {
            Task t;
            t.name = QString::fromUtf8(name);
            t.completed = completed;
            t.projectName = QStringLiteral("Order & Test");
            QVERIFY(store.insert(t).isOk());
            Task other = t;
            other.projectName = QStringLiteral("Order & Test 2");
            QVERIFY(store.insert(other).isOk());
        }
        QStringList read;
        // The callback reads each row through TaskFromRow while the query is still open.
        QVERIFY(store.readProjectTasks(QStringLiteral("Order & Test"), TasksToShow(show), [&](QSqlQuery& q) {
            while (q.next())
                read << TaskFromRow(q).name;
        }));
        QCOMPARE(read, names);
        // Once readProjectTasks returns, no database connection is left open.
        QCOMPARE(QSqlDatabase::connectionNames(), QStringList()); // the read is closed
    }

    void failedWritesReportAndLog() {
        TestEnv env;
        const QString path = MakeTemplateFile(env.dir.path());
        // Raw file bytes, compared after each failure to prove that nothing was written.
        const QByteArray before = FileBytes(path);
        DataLog log;
        Task t = fullTask();
        // Id 1 is a task already in the template, so only the read-only file can make the writes
        // fail.
        t.id = 1;

        env.ctx.DataFilePath = env.path(QStringLiteral("Missing.orv"));
        TaskStore missing(env.ctx);
        // Inserting into a missing file fails and does not create the file.
        const WriteResult onMissing = missing.insert(t);
        QCOMPARE(onMissing.status(), WriteResult::Status::Failed);
        QVERIFY(!QFile::exists(env.ctx.DataFilePath));

        env.ctx.DataFilePath = path;
        TaskStore store(env.ctx);
        {
            // A file without write permission is read-only to the program, also for root.
            const auto rights = QFile::permissions(path);
            // Owner and group may only read, so a write must fail before it changes anything.
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
            // Restores the permissions when the block is left, also when a check returns early.
            const auto restore = qScopeGuard([&] { QFile::setPermissions(path, rights); });
            const WriteResult onReadOnly = store.updateNotes(1, t.notes);
            QCOMPARE(onReadOnly.status(), WriteResult::Status::Failed);
            QVERIFY2(onReadOnly.errorText().contains(QStringLiteral("read-only")), qPrintable(onReadOnly.errorText()));
            QCOMPARE(store.update(t).status(), WriteResult::Status::Failed);
        }
        QCOMPARE(FileBytes(path), before);

        // A task that is not there is not reported as written.
        const WriteResult noSuchTask = store.updateNotes(999999, t.notes);
        QCOMPARE(noSuchTask.status(), WriteResult::Status::Failed);
        QCOMPARE(FileBytes(path), before);

        // One log line per failed write, with its id and without the user's text.
        QCOMPARE(log.lines.size(), 4);
        // The trailing space keeps ids such as 10 or 100 from matching.
        QVERIFY2(log.lines.at(1).contains(QStringLiteral("of id 1 ")), qPrintable(log.lines.at(1)));
        QVERIFY(log.lines.at(3).contains(QStringLiteral("999999")));
        // Neither the notes nor the task name may appear in the log.
        for (const QString& line : log.lines) {
            QVERIFY2(!line.contains(QStringLiteral("second line")) && !line.contains(QStringLiteral("Bob")),
                     qPrintable(line));
        }
        // The single-field writes of the grids as well.
        QCOMPARE(store.updateText(TaskId(999999), TaskTextField::Name, QStringLiteral("x")).status(),
                 WriteResult::Status::Failed);
        QCOMPARE(store.updateDue(TaskId(999999), TaskDate()).status(), WriteResult::Status::Failed);
        QCOMPARE(store.setCompleted(TaskId(999999), true, TaskDate()).status(), WriteResult::Status::Failed);
        QCOMPARE(FileBytes(path), before);
    }

    void writeOnALockedFileIsBusy() {
        TestEnv env;
        env.ctx.DataFilePath = MakeTemplateFile(env.dir.path());
        TaskStore store(env.ctx);
        // A second connection holds a write transaction, keeping the file locked until rollback.
        DataSession other(env.ctx.DataFilePath);
        QVERIFY(other.db().transaction());
        QVERIFY(other.exec(QStringLiteral("UPDATE tblTasks SET TaskName = 'held' WHERE TaskID = 2")));
        // Not waited for: the result is the same after the wait, only later.
        const WriteResult whileHeld = store.updateNotes(1, QStringLiteral("x"), QString(), false);
        QCOMPARE(whileHeld.status(), WriteResult::Status::Busy);
        QVERIFY(whileHeld.isBusy());
        QVERIFY(other.db().rollback());
        // With the lock released, the same write made with the default arguments succeeds.
        QVERIFY(store.updateNotes(1, QStringLiteral("x")).isOk());
        QCOMPARE(store.task(TaskId(1))->notes, QStringLiteral("x"));
    }

    // A moved task keeps every column but its project, and comes last in the target project.
    void moveCopiesTheStoredRow() {
        TestEnv env;
        const QString path = MakeTemplateFile(env.dir.path());
        env.ctx.DataFilePath = path;
        TaskStore store(env.ctx);
        QVERIFY(ProjectStore(env.ctx).add(QStringLiteral("R&D")).isOk());
        Task t = fullTask();
        const WriteResult added = store.insert(t);
        QVERIFY(added.isOk());
        // The highest TaskID after the insert; the moved copy must take the next one.
        const qint64 highest = QueryValue(path, QStringLiteral("SELECT MAX(TaskID) FROM tblTasks")).toLongLong();

        const WriteResult moved = store.moveToProject(TaskId(added.insertedId()), QStringLiteral("Misc."));
        QVERIFY(moved.isOk());
        // Moving inserts a copy at the end of the table rather than changing ProjectName in place,
        // so the task gets a new id and comes last.
        QCOMPARE(moved.insertedId(), highest + 1);
        // The row under the old id is gone.
        QVERIFY(!store.task(TaskId(added.insertedId())));
        Task expected = t;
        expected.id = moved.insertedId();
        expected.projectName = QStringLiteral("Misc.");
        QCOMPARE(*store.task(TaskId(moved.insertedId())), expected);

        // Gone already: refused, and said so with the reason, no engine error number.
        const WriteResult gone = store.moveToProject(TaskId(added.insertedId()), QStringLiteral("Misc."));
        QCOMPARE(gone.status(), WriteResult::Status::Failed);
        // The refusal comes from the store itself, so no engine error number is set.
        QCOMPARE(gone.errorNumber(), QString());
        QVERIFY(!WriteFailureReason(path, gone).contains(QStringLiteral("error  -")));

        // The delete failing after the copy leaves the task where it was, once.
        {
            DataSession session(path);
            // Every delete is refused, so the copy succeeds but the removal of the old row fails.
            QVERIFY(session.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON tblTasks BEGIN "
                                                "SELECT RAISE(ABORT, 'refused'); END")));
        }
        const QByteArray before = FileBytes(path);
        QCOMPARE(store.moveToProject(TaskId(moved.insertedId()), QStringLiteral("Gift Ideas")).status(),
                 WriteResult::Status::Failed);
        // Unchanged bytes show that the copy was undone along with the failed delete: the task
        // exists once, under its old id.
        QCOMPARE(FileBytes(path), before);
    }

    // Two windows on one file: window A renames or deletes a project while window B, not reloaded,
    // still offers it. B's write into the old name is refused with its reason, and the file holds no
    // task under a name that matches no project.
    void writeIntoAProjectAnotherWindowRemoved_data() {
        QTest::addColumn<bool>("deleted");  // else renamed
        QTest::addColumn<QString>("write"); // insert, update, field, move
        // Eight rows: each of the four writes against a project that was either renamed or
        // deleted.
        for (const bool deleted : {false, true}) {
            const QString how = deleted ? QStringLiteral("deleted: ") : QStringLiteral("renamed: ");
            for (const char* write : {"insert", "update", "field", "move"})
                QTest::newRow(qPrintable(how + QLatin1String(write))) << deleted << QString::fromLatin1(write);
        }
    }
    void writeIntoAProjectAnotherWindowRemoved() {
        QFETCH(bool, deleted);
        QFETCH(QString, write);
        // Two environments on one file stand for two windows; only window B's store writes tasks.
        TestEnv windowA;
        TestEnv windowB;
        const QString path = MakeTemplateFile(windowA.dir.path());
        windowA.ctx.DataFilePath = windowB.ctx.DataFilePath = path;
        const QString gone = QStringLiteral("Gift Ideas");
        TaskStore store(windowB.ctx);
        // The first task of Grocery List, taken as the task that B rewrites or moves.
        const qint64 task = QueryValue(path, QStringLiteral("SELECT MIN(TaskID) FROM tblTasks WHERE ProjectName = "
                                                            "'Grocery List'"))
                                .toLongLong();
        const Task before = *store.task(TaskId(task));

        ProjectStore projectsOfA(windowA.ctx);
        // Gift Ideas exists in the template; window A removes it, or renames it to Gifts.
        QVERIFY(deleted ? projectsOfA.remove(gone).isOk() : projectsOfA.rename(gone, QStringLiteral("Gifts")).isOk());
        const qint64 tasksBefore = QueryValue(path, QStringLiteral("SELECT COUNT(*) FROM tblTasks")).toLongLong();

        Task t = before;
        t.projectName = gone;
        WriteResult result = WriteResult::ok();
        if (write == QLatin1String("insert"))
            result = store.insert(t);
        else if (write == QLatin1String("update"))
            result = store.update(t);
        else if (write == QLatin1String("field"))
            result = store.updateText(TaskId(task), TaskTextField::Project, gone);
        else
            result = store.moveToProject(TaskId(task), gone);
        QCOMPARE(result.status(), WriteResult::Status::Failed);
        // IsMissingProject tells the refusal apart from other failures, and the error text names
        // the project.
        QVERIFY2(TaskStore::IsMissingProject(result, gone), qPrintable(result.errorText()));
        QVERIFY(result.errorText().contains(gone));

        // Apart from quick alarms, no task names a project that tblProjects lacks.
        QCOMPARE(QueryValue(path, QStringLiteral("SELECT COUNT(*) FROM tblTasks WHERE AlarmOnly = 0 AND "
                                                 "ProjectName NOT IN (SELECT ProjectName FROM tblProjects)"))
                     .toInt(),
                 0);
        // The refused insert added no row.
        QCOMPARE(QueryValue(path, QStringLiteral("SELECT COUNT(*) FROM tblTasks")).toLongLong(), tasksBefore);
        QCOMPARE(store.task(TaskId(task)).value_or(Task()), before);

        // Into a project that exists the same writes go through.
        t.projectName = QStringLiteral("Misc.");
        QVERIFY(store.insert(t).isOk());
        QVERIFY(store.updateText(TaskId(task), TaskTextField::Project, QStringLiteral("Misc.")).isOk());
        // The move into Gifts succeeds only when A renamed the project, because after a delete no
        // project of that name exists.
        QVERIFY(store.moveToProject(TaskId(task), QStringLiteral("Gifts")).isOk() == !deleted);
    }
};

QTEST_GUILESS_MAIN(TestTaskStore)
#include "tst_taskstore.moc"
