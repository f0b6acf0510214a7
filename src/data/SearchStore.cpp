#include "data/SearchStore.h"

#include "data/DataSession.h"
#include "data/SharedRead.h"

#include <QSqlQuery>

namespace {
// The fields a phrase is looked for in.
const char* const kSearchedFields[] = {"TaskName", "TaskContext", "TaskAssignee", "TaskNotes", "ProjectName"};
// The fields the results show or keep: every column of qryAllTasks but the snooze interval, the
// reminder moment and the ProjectID. Searches list tens of thousands of rows, and each field read
// costs.
const char* const kListedFields = "TaskID, TaskName, TaskCompleted, TaskContext, TaskAssignee, TaskImportance, "
                                  "TaskNotes, TaskAttachments, ProjectName, AlarmOnly, AlarmYN, "
                                  "TaskCompleteDateString, TaskDueDateString, Archived";

// One task as the search lists it.
QString listedTaskSql() {
    return QStringLiteral("SELECT * FROM qryAllTasks WHERE TaskID = ?");
}
} // namespace

ViewStatement SearchStatement(const SearchCriteria& c) {
    ViewStatement statement;
    QStringList tests;
    for (const char* field : kSearchedFields) {
        tests << QStringLiteral("orv_like(%1, '%' || ? || '%')").arg(QLatin1String(field));
        statement.values << c.phrase;
    }
    QString sql =
        QStringLiteral("SELECT * FROM qryAllTasks WHERE (") + tests.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    if (!c.archived)
        sql += QStringLiteral(" AND Archived = 0");
    if (c.incomplete && !c.completed)
        sql += QStringLiteral(" AND TaskCompleted = 0");
    else if (c.completed && !c.incomplete)
        sql += QStringLiteral(" AND TaskCompleted <> 0");
    else if (!c.completed && !c.incomplete)
        sql += QStringLiteral(" AND 0");
    // True is stored as -1, so ascending order puts archived projects and completed tasks first.
    // Names order without regard to letter case in every alphabet; the TaskID settles ties.
    sql += QStringLiteral(" ORDER BY ");
    if (c.archived)
        sql += QStringLiteral("Archived, ");
    sql += QStringLiteral("orv_fold(ProjectName), TaskCompleted, orv_fold(TaskName), TaskID");
    statement.sql = sql;
    return statement;
}

SearchStore::SearchStore(AppContext& ctx) : m_ctx(ctx) {}

bool SearchStore::readMatches(const SearchCriteria& criteria, const std::function<void(QSqlQuery&)>& read) const {
    const ViewStatement statement = SearchStatement(criteria);
    return PopQuery(m_ctx, statement.sql, statement.values, read);
}

std::optional<TaskRows> SearchStore::matchRows(const SearchCriteria& criteria, const QStringList& fields) const {
    return ReadRowsOf(fields, [&](const auto& read) { return readMatches(criteria, read); });
}

std::optional<TaskRows> SearchStore::listedTaskRow(TaskId taskId, const QStringList& fields) const {
    std::optional<TaskRows> rows = ReadRowsOf(
        fields, [&](const auto& read) { return PopQuery(m_ctx, listedTaskSql(), {taskId.toVariant()}, read); });
    if (rows && rows->size() == 1)
        return rows;
    return std::nullopt;
}

bool SearchStore::readListedTask(TaskId taskId, const std::function<void(QSqlQuery&)>& read) const {
    bool found = false;
    PopQuery(m_ctx, listedTaskSql(), {taskId.toVariant()}, [&](QSqlQuery& q) {
        found = q.next();
        if (found)
            read(q);
    });
    return found;
}
