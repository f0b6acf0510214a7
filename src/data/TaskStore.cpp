/*
 * Reads and writes tblTasks rows. Reads go through PopQuery with kTaskColumns and TaskFromRow.
 * Each write runs inside WriteToDataFile with a callback that returns success and may set a
 * refusal text. A write that puts a task into a project adds kProjectExists to the same statement,
 * so a missing project shows up as zero rows changed. changeRowsInProject turns that into
 * MissingProjectText, which IsMissingProject recognises afterwards. Quick alarms (alarmOnly) are
 * written without the project condition.
 */
#include "data/TaskStore.h"

#include "app/AppContext.h"
#include "data/DataSession.h"
#include "data/Names.h"
#include "data/SharedRead.h"

#include <QSqlQuery>

namespace {
// The columns insert and update write, in the order of writtenValues(): every column but TaskID.
const QStringList& writtenColumns() {
    // The order must match writtenValues one to one, since the values are bound by position.
    static const QStringList columns{
        "TaskName",       "TaskCompleted",          "TaskContext",       "TaskAssignee",       "TaskImportance",
        "TaskNotes",      "TaskAttachments",        "ProjectName",       "AlarmOnly",          "AlarmYN",
        "SnoozeInterval", "TaskCompleteDateString", "TaskDueDateString", "AlarmDateTimeString"};
    return columns;
}

// Importance, context and assignee left blank are stored as empty text, never Null: the readers
// of the file (views, reports, search, other tools) then see one "no value".
QString blankAsEmpty(const QString& text) {
    // Only a null QString changes; empty and non-empty text pass as they are.
    return text.isNull() ? QStringLiteral("") : text;
}

QVariantList writtenValues(const Task& t) {
    // Notes, attachments and project pass unchanged, so a null QString in them is written as Null.
    return {t.name,
            StoredBool(t.completed),
            blankAsEmpty(t.context),
            blankAsEmpty(t.assignee),
            blankAsEmpty(t.importance),
            t.notes,
            t.attachments,
            t.projectName,
            StoredBool(t.alarmOnly),
            StoredBool(t.alarmOn),
            t.snoozeInterval,
            t.completedOn.toStored(),
            t.due.toStored(),
            t.alarmAt.toStored()};
}

// A read of whole tasks: kTaskColumns of the rows that `where` (and what follows it) chooses.
QString selectTasks(const QString& where) {
    // where is pasted in as text; callers pass their values as bound parameters.
    return QStringLiteral("SELECT ") + QLatin1String(kTaskColumns) + QStringLiteral(" FROM tblTasks WHERE ") + where;
}

// Sets these columns of the task whose TaskID is the last value bound.
QString updateSql(const QStringList& columns) {
    QStringList sets;
    for (const QString& column : columns)
        sets << column + QStringLiteral(" = ?");
    // For example, {"TaskName","TaskNotes"} gives "UPDATE tblTasks SET TaskName = ?, TaskNotes = ?
    // WHERE TaskID = ?", so the TaskID must be the last value bound.
    return QStringLiteral("UPDATE tblTasks SET ") + sets.join(QStringLiteral(", ")) +
           QStringLiteral(" WHERE TaskID = ?");
}

QString noTaskWith(qint64 id) {
    return QStringLiteral("No task has the TaskID %1.").arg(id);
}

// The condition, added to a statement that writes a project name, that the project exists: the
// check and the write are one step, so another window cannot rename or delete the project between
// them. Its value is the project's name in the form tblProjects stores.
const QString kProjectExists = QStringLiteral("EXISTS (SELECT 1 FROM tblProjects WHERE ProjectName = ?)");

bool projectExists(DataSession& session, const QString& projectName) {
    QSqlQuery q = session.query(QStringLiteral("SELECT ") + kProjectExists, {ToStoredName(projectName)});
    // A query that fails to run counts as no project.
    return q.isActive() && q.next() && q.value(0).toInt() != 0;
}

// Runs a statement that writes a task into `projectName` under the condition kProjectExists (its
// last value) and must change a row. With none it refuses the change: the project is gone, or else
// (given) `noRow`.
bool changeRowsInProject(DataSession& session, QString& refusal, const QString& sql, QVariantList values,
                         const QString& projectName, const QString& noRow = QString()) {
    // The project name goes last because the callers put kProjectExists at the end of their
    // statements.
    values << ToStoredName(projectName);
    const QSqlQuery q = session.query(sql, values);
    if (!q.isActive())
        return false;
    if (q.numRowsAffected() > 0)
        return true;
    // Without noRow, zero rows can only mean a missing project. With noRow, a second query tells
    // the two apart: updating TaskID 42 in an existing project with no row 42 gives "No task has
    // the TaskID 42."
    const bool gone = noRow.isEmpty() || !projectExists(session, projectName);
    refusal = gone ? TaskStore::MissingProjectText(projectName) : noRow;
    return false;
}
} // namespace

QString TaskStore::MissingProjectText(const QString& projectName) {
    return QStringLiteral("There is no project named \"%1\" any more: another window may have renamed or deleted "
                          "it.")
        .arg(projectName);
}

bool TaskStore::IsMissingProject(const WriteResult& result, const QString& projectName) {
    // This matches only a failure with no error number whose text equals MissingProjectText for
    // this exact name.
    return result.status() == WriteResult::Status::Failed && result.errorNumber().isEmpty() &&
           result.errorText() == MissingProjectText(projectName);
}

TaskStore::TaskStore(AppContext& ctx) : m_ctx(ctx) {}

bool TaskStore::readProjectTasks(const QString& projectName, TasksToShow show,
                                 const std::function<void(QSqlQuery&)>& read) const {
    const QString base = selectTasks(QStringLiteral("ProjectName = ?"));
    QString sql;
    switch (show) {
    case kShowCompleted:
        // "<> 0" also catches stored values other than -1 that mean completed.
        sql = base + QStringLiteral(" AND TaskCompleted <> 0 ORDER BY TaskID");
        break;
    case kShowAll:
        // Completed is -1, so descending puts the open tasks (0) first.
        sql = base + QStringLiteral(" ORDER BY TaskCompleted DESC, TaskID ASC");
        break;
    default:
        sql = base + QStringLiteral(" AND TaskCompleted = 0 ORDER BY TaskID");
        break;
    }
    return PopQuery(m_ctx, sql, {projectName}, read);
}

std::optional<TaskRows> TaskStore::projectTaskRows(const QString& projectName, TasksToShow show,
                                                   const QStringList& fields) const {
    return ReadRowsOf(fields, [&](const auto& read) { return readProjectTasks(projectName, show, read); });
}

std::optional<Task> TaskStore::task(TaskId id) const {
    return lookUp(id).task;
}

TaskStore::Lookup TaskStore::lookUp(TaskId id) const {
    Lookup found;
    // unread is true when the query could not run. When it ran but found no row, task stays empty
    // and unread is false.
    found.unread = !PopQuery(m_ctx, selectTasks(QStringLiteral("TaskID = ?")), {id.toVariant()}, [&](QSqlQuery& q) {
        if (q.next())
            found.task = TaskFromRow(q);
    });
    return found;
}

WriteResult TaskStore::insert(const Task& task) {
    // "INSERT ... SELECT ?, ..." is used instead of VALUES so that a WHERE condition can be added.
    const QStringList marks(writtenColumns().size(), QStringLiteral("?"));
    const QString sql = QStringLiteral("INSERT INTO tblTasks (") + writtenColumns().join(QStringLiteral(", ")) +
                        QStringLiteral(") SELECT ") + marks.join(QStringLiteral(", "));
    return WriteToDataFile(m_ctx.DataFilePath, "inserting a task", 0, [&](DataSession& session, QString& refusal) {
        // A quick alarm belongs to no project.
        if (task.alarmOnly)
            return session.exec(sql, writtenValues(task));
        // With no noRow given, zero rows inserted is always reported as a missing project.
        return changeRowsInProject(session, refusal, sql + QStringLiteral(" WHERE ") + kProjectExists,
                                   writtenValues(task), task.projectName);
    });
}

WriteResult TaskStore::update(const Task& task) {
    return updateColumns(TaskId(task.id), "updating a task", writtenColumns(), writtenValues(task),
                         task.alarmOnly ? std::nullopt : std::optional<QString>(task.projectName));
}

namespace {
// Inside a write: the row `read` came from, by its TaskID or else by all its stored values; none
// when no row, or more than one, fits.
bool findReadTask(DataSession& session, const Task& read, std::optional<Task>* found) {
    QSqlQuery byId = session.query(selectTasks(QStringLiteral("TaskID = ?")), {read.id});
    if (!byId.isActive())
        return false;
    if (byId.next()) {
        *found = TaskFromRow(byId);
        return true;
    }
    // A copy made by a new task order keeps every column but the key.
    QSqlQuery same =
        session.query(selectTasks(QStringLiteral("TaskName IS ? AND ProjectName IS ?")), {read.name, read.projectName});
    if (!same.isActive())
        return false;
    int matches = 0;
    while (same.next()) {
        Task candidate = TaskFromRow(same);
        const qint64 id = candidate.id;
        candidate.id = read.id;
        // The read id is copied in first so that only the key may differ; every other field must
        // be equal.
        if (candidate == read) {
            candidate.id = id;
            *found = candidate;
            ++matches;
        }
    }
    // No match or several matches gives none, since the row cannot be told apart.
    if (matches != 1)
        found->reset();
    // true means the queries ran; found may still be empty.
    return true;
}
} // namespace

WriteResult TaskStore::rewrite(const Task& read, const std::function<Task(const Task& stored)>& edit,
                               qint64* writtenId) {
    return WriteToDataFile(m_ctx.DataFilePath, "updating a task", read.id, [&](DataSession& session, QString& refusal) {
        std::optional<Task> stored;
        if (!findReadTask(session, read, &stored))
            return false;
        if (!stored) {
            refusal = QStringLiteral("The task is no longer in the data file: it was deleted, or changed and moved, "
                                     "in another window.");
            return false;
        }
        // edit receives the row as stored now, and the id is set back afterwards so that edit
        // cannot redirect the write to another row.
        Task task = edit(*stored);
        task.id = stored->id;
        QVariantList values = writtenValues(task);
        values << task.id;
        const QString sql = updateSql(writtenColumns());
        // A quick alarm is updated without the project condition; any other task must still have
        // its project.
        const bool written = task.alarmOnly
                                 ? ChangeRows(session, refusal, sql, values, noTaskWith(task.id))
                                 : changeRowsInProject(session, refusal, sql + QStringLiteral(" AND ") + kProjectExists,
                                                       values, task.projectName, noTaskWith(task.id));
        if (!written)
            return false;
        // The id written can differ from read.id when the row was found by its values after an
        // order rewrite.
        if (writtenId)
            *writtenId = task.id;
        return true;
    });
}

WriteResult TaskStore::updateNotes(qint64 id, const QString& notes, const QString& file, bool waitIfBusy) {
    return WriteToDataFile(
        file.isEmpty() ? m_ctx.DataFilePath : file, "writing a task's notes", id,
        [&](DataSession& session, QString& refusal) {
            return ChangeRows(session, refusal, QStringLiteral("UPDATE tblTasks SET TaskNotes = ? WHERE TaskID = ?"),
                              {notes, id}, noTaskWith(id));
        },
        waitIfBusy ? -1 : 0);
}

WriteResult TaskStore::updateColumns(TaskId id, const char* operation, const QStringList& columns, QVariantList values,
                                     const std::optional<QString>& intoProject) {
    const QString sql = updateSql(columns);
    // The id is bound after the SET values; changeRowsInProject then adds the project name after
    // it, matching "WHERE TaskID = ? AND EXISTS (...)".
    values << id.toVariant();
    return WriteToDataFile(m_ctx.DataFilePath, operation, id.value(), [&](DataSession& session, QString& refusal) {
        if (!intoProject)
            return ChangeRows(session, refusal, sql, values, noTaskWith(id.value()));
        return changeRowsInProject(session, refusal, sql + QStringLiteral(" AND ") + kProjectExists, values,
                                   *intoProject, noTaskWith(id.value()));
    });
}

WriteResult TaskStore::updateText(TaskId id, TaskTextField field, const QString& value) {
    QString column;
    switch (field) {
    case TaskTextField::Name:
        column = QStringLiteral("TaskName");
        break;
    case TaskTextField::Context:
        column = QStringLiteral("TaskContext");
        break;
    case TaskTextField::Assignee:
        column = QStringLiteral("TaskAssignee");
        break;
    case TaskTextField::Importance:
        column = QStringLiteral("TaskImportance");
        break;
    case TaskTextField::Project:
        column = QStringLiteral("ProjectName");
        break;
    }
    // blankAsEmpty applies to every field here, including Name and Project. Only the Project field
    // checks that the named project exists.
    return updateColumns(id, "writing a task's field", {column}, {blankAsEmpty(value)},
                         field == TaskTextField::Project ? std::optional<QString>(value) : std::nullopt);
}

WriteResult TaskStore::updateDue(TaskId id, const TaskDate& due) {
    return updateColumns(id, "writing a task's due date", {QStringLiteral("TaskDueDateString")}, {due.toStored()});
}

WriteResult TaskStore::setCompleted(TaskId id, bool completed, const std::optional<TaskDate>& completedOn) {
    QStringList columns{QStringLiteral("TaskCompleted")};
    QVariantList values{StoredBool(completed)};
    // With a completion date, the reminder is also cleared: AlarmYN and AlarmOnly become false and
    // the alarm date becomes empty text. Without one, only TaskCompleted changes.
    if (completedOn) {
        columns << QStringLiteral("AlarmYN") << QStringLiteral("AlarmDateTimeString") << QStringLiteral("AlarmOnly")
                << QStringLiteral("TaskCompleteDateString");
        values << StoredBool(false) << TaskDate::emptyText().toStored() << StoredBool(false) << completedOn->toStored();
    }
    return updateColumns(id, completed ? "completing a task" : "reopening a task", columns, values);
}

WriteResult TaskStore::DeleteTaskByTaskID(TaskId id) {
    // The refusal text is not used, so deleting a TaskID that has no row is not refused.
    return WriteToDataFile(m_ctx.DataFilePath, "deleting a task", id.value(), [&](DataSession& session, QString&) {
        return session.exec(QStringLiteral("DELETE FROM tblTasks WHERE TaskID = ?"), {id.toVariant()});
    });
}

WriteResult TaskStore::moveToProject(TaskId id, const QString& projectName) {
    QStringList copied = writtenColumns();
    const QString columns = copied.join(QStringLiteral(", "));
    // In the SELECT list, ProjectName becomes a bound value so the copy gets the new project. The
    // values bound are the project name, then the TaskID, then the project name again for
    // kProjectExists.
    copied.replace(copied.indexOf(QStringLiteral("ProjectName")), QStringLiteral("?"));
    const QString copy = QStringLiteral("INSERT INTO tblTasks (") + columns + QStringLiteral(") SELECT ") +
                         copied.join(QStringLiteral(", ")) + QStringLiteral(" FROM tblTasks WHERE TaskID = ? AND ") +
                         kProjectExists;
    return WriteToDataFile(
        m_ctx.DataFilePath, "moving a task", id.value(), [&](DataSession& session, QString& refusal) {
            // The copy gets a new TaskID. If no row was inserted, the refusal names either the
            // missing project or the missing task.
            if (!changeRowsInProject(session, refusal, copy, {projectName, id.toVariant()}, projectName,
                                     noTaskWith(id.value())))
                return false;
            // The old row is deleted only after the copy has succeeded; the new TaskID is not
            // returned.
            return session.exec(QStringLiteral("DELETE FROM tblTasks WHERE TaskID = ?"), {id.toVariant()});
        });
}
