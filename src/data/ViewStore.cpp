#include "data/ViewStore.h"

#include "data/DataSession.h"
#include "data/SharedRead.h"

#include <QStringList>

namespace {
// kTaskColumns, each taken from the table or view known as `alias`.
QString taskColumnsOf(const QString& alias) {
    QStringList columns = QString::fromLatin1(kTaskColumns).split(QStringLiteral(", "));
    for (QString& column : columns)
        column = alias + QLatin1Char('.') + column;
    return columns.join(QStringLiteral(", "));
}

// Both next-actions statements take the first N tasks of each group with "LIMIT ?" in a subquery
// that runs once per project or context: the index on tblTasks(ProjectName), or the task order
// itself, hands the subquery its rows in TaskID order, so it stops after N.

// Projects store "&" doubled, tasks single. The first test finds the project's tasks through the
// index; the second makes the match exactly that of qryAllTasks.
ViewStatement nextActionsByProject(TasksToShow show, int count) {
    const QString open = show == kShowIncomplete ? QStringLiteral(" AND f.TaskCompleted = 0") : QString();
    return {QStringLiteral("SELECT ") + taskColumnsOf(QStringLiteral("t")) +
                QStringLiteral(" FROM tblProjects AS p INNER JOIN tblTasks AS t ON t.TaskID IN ("
                               "SELECT f.TaskID FROM tblTasks AS f "
                               "WHERE f.ProjectName = REPLACE(p.ProjectName, '&&', '&') "
                               "AND REPLACE(f.ProjectName, '&', '&&') = p.ProjectName") +
                open +
                QStringLiteral(" ORDER BY f.TaskID LIMIT ?) "
                               "WHERE p.Archived = 0 ORDER BY p.ProjectID, t.TaskID"),
            {count}};
}

// The context list folded to distinct names (orv_fold, every alphabet), each under the spelling of
// its first entry; empty entries left out. A task matches its context by the folded shown name.
ViewStatement nextActionsByContext(TasksToShow show, int count) {
    const QString open = show == kShowIncomplete ? QStringLiteral(" AND a.TaskCompleted = 0") : QString();
    return {QStringLiteral("SELECT c.ContextName, ") + taskColumnsOf(QStringLiteral("t")) +
                QStringLiteral(" FROM (SELECT MIN(ID) AS FirstID, REPLACE(ContextName, '&&', '&') AS ContextName, "
                               "orv_fold(REPLACE(ContextName, '&&', '&')) AS FoldedName "
                               "FROM tblContexts WHERE ContextName <> '' GROUP BY FoldedName) AS c "
                               "INNER JOIN tblTasks AS t ON t.TaskID IN ("
                               "SELECT a.TaskID FROM qryAllTasks AS a "
                               "WHERE orv_fold(a.TaskContext) = c.FoldedName AND a.Archived = 0") +
                open + QStringLiteral(" ORDER BY a.TaskID LIMIT ?) ORDER BY c.FoldedName, t.TaskID"),
            {count}};
}

// Modes 2 to 7: the tasks of the shown project list in the mode's order.
ViewStatement allTasks(ViewMode mode, TasksToShow show, bool showingArchived) {
    QString sql = QStringLiteral("SELECT * FROM qryAllTasks WHERE ");
    switch (show) {
    case kShowCompleted:
        sql += QStringLiteral("TaskCompleted <> 0 AND ");
        break;
    case kShowAll:
        break;
    default:
        sql += QStringLiteral("TaskCompleted = 0 AND ");
        break;
    }
    sql += QStringLiteral("Archived = ? ORDER BY ");
    switch (mode) {
    case ViewMode::ByProject:
        sql += QStringLiteral("ProjectID");
        break;
    // Contexts and assignees are typed by hand, so one may be spelled in several letter cases; the
    // order folds case in every alphabet (NOCASE folds only A to Z), so that the spellings of one
    // name come together and form one group. Tasks without a value (empty text or Null) order as
    // one value, so that they form one group in task order.
    case ViewMode::ByContext:
        sql += QStringLiteral("orv_fold(COALESCE(TaskContext, ''))");
        break;
    case ViewMode::ByImportance:
        sql += QStringLiteral("COALESCE(TaskImportance, '')");
        break;
    case ViewMode::ByDueDate:
        sql += QStringLiteral("TaskDueDateString");
        break;
    case ViewMode::ByAssignee:
        sql += QStringLiteral("orv_fold(COALESCE(TaskAssignee, ''))");
        break;
    default:
        sql += QStringLiteral("ProjectName");
        break;
    }
    // Completed is stored as -1, so descending puts the open tasks (0) first.
    sql += show == kShowAll ? QStringLiteral(", TaskCompleted DESC, TaskID") : QStringLiteral(", TaskID");
    return {sql, {StoredBool(showingArchived)}};
}
} // namespace

std::optional<ViewStatement> ViewTasksStatement(const ViewSelection& s) {
    switch (s.mode) {
    case ViewMode::NextActionsByProject:
        return nextActionsByProject(s.show, s.nextActionCount);
    case ViewMode::NextActionsByContext:
        return nextActionsByContext(s.show, s.nextActionCount);
    case ViewMode::ByProject:
    case ViewMode::ByContext:
    case ViewMode::ByImportance:
    case ViewMode::ByDueDate:
    case ViewMode::ByAssignee:
    case ViewMode::Ungrouped:
        return allTasks(s.mode, s.show, s.showingArchived);
    default:
        return std::nullopt;
    }
}

ViewStore::ViewStore(AppContext& ctx) : m_ctx(ctx) {}

bool ViewStore::readViewTasks(const ViewSelection& selection, const std::function<void(QSqlQuery&)>& read) const {
    const std::optional<ViewStatement> statement = ViewTasksStatement(selection);
    return statement && PopQuery(m_ctx, statement->sql, statement->values, read);
}

std::optional<TaskRows> ViewStore::viewTaskRows(const ViewSelection& selection, const QStringList& fields) const {
    return ReadRowsOf(fields, [&](const auto& read) { return readViewTasks(selection, read); });
}
