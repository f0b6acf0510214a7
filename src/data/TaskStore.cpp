#include "data/TaskStore.h"

#include "app/AppContext.h"
#include "data/DataSession.h"

#include <QSqlQuery>

namespace {
// The columns insert and update write, in the order of writtenValues(): every column but TaskID.
const QStringList& writtenColumns() {
    static const QStringList columns{
        "TaskName",       "TaskCompleted",          "TaskContext",       "TaskAssignee",       "TaskImportance",
        "TaskNotes",      "TaskAttachments",        "ProjectName",       "AlarmOnly",          "AlarmYN",
        "SnoozeInterval", "TaskCompleteDateString", "TaskDueDateString", "AlarmDateTimeString"};
    return columns;
}

QVariantList writtenValues(const Task& t) {
    return {t.name,
            StoredBool(t.completed),
            t.context,
            t.assignee,
            t.importance,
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
    return QStringLiteral("SELECT ") + QLatin1String(kTaskColumns) + QStringLiteral(" FROM tblTasks WHERE ") + where;
}

QString noTaskWith(qint64 id) {
    return QStringLiteral("No task has the TaskID %1.").arg(id);
}
} // namespace

TaskStore::TaskStore(AppContext& ctx) : m_ctx(ctx) {}

bool TaskStore::readProjectTasks(const QString& projectName, TasksToShow show,
                                 const std::function<void(QSqlQuery&)>& read) const {
    const QString base = selectTasks(QStringLiteral("ProjectName = ?"));
    QString sql;
    switch (show) {
    case kShowCompleted:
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

std::optional<Task> TaskStore::task(qint64 id) const {
    std::optional<Task> found;
    PopQuery(m_ctx, selectTasks(QStringLiteral("TaskID = ?")), {id}, [&](QSqlQuery& q) {
        if (q.next())
            found = TaskFromRow(q);
    });
    return found;
}

WriteResult TaskStore::insert(const Task& task) {
    const QStringList marks(writtenColumns().size(), QStringLiteral("?"));
    const QString sql = QStringLiteral("INSERT INTO tblTasks (") + writtenColumns().join(QStringLiteral(", ")) +
                        QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    return WriteToDataFile(m_ctx.DataFilePath, "inserting a task", 0,
                           [&](DataSession& session, QString&) { return session.exec(sql, writtenValues(task)); });
}

WriteResult TaskStore::update(const Task& task) {
    QStringList sets;
    for (const QString& column : writtenColumns())
        sets << column + QStringLiteral(" = ?");
    const QString sql =
        QStringLiteral("UPDATE tblTasks SET ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE TaskID = ?");
    return WriteToDataFile(m_ctx.DataFilePath, "updating a task", task.id, [&](DataSession& session, QString& refusal) {
        return ChangeRows(session, refusal, sql, writtenValues(task) << task.id, noTaskWith(task.id));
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

WriteResult TaskStore::DeleteTaskByTaskID(qint64 id) {
    return WriteToDataFile(m_ctx.DataFilePath, "deleting a task", id, [&](DataSession& session, QString&) {
        return session.exec(QStringLiteral("DELETE FROM tblTasks WHERE TaskID = ?"), {id});
    });
}
