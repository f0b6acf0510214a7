/*
 * Builds the SQL and bound values of each report from its selection and reads the resulting rows.
 * ReportStatementFor picks a builder by kind. Task reports select from qryAllTasks through
 * kTaskSelect, the next-actions report borrows the view's statement, and the project list counts
 * tasks per project in subqueries. ReadReportData runs the statement through PopQuery and fills
 * the rows through readProjects or readTasks. For a single project it adds the header counts from
 * ProjectStore.
 */
#include "data/ReportStore.h"

#include "data/DataSession.h"
#include "data/DateStrings.h"
#include "data/Names.h"
#include "data/ProjectStore.h"
#include "data/SharedRead.h"
#include "data/ViewStore.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// The column list that every task report selects. It ends in WHERE, so each builder appends its
// own condition.
const QString kTaskSelect =
    QStringLiteral("SELECT TaskID, TaskName, TaskCompleted, TaskContext, TaskImportance, TaskDueDateString, "
                   "TaskAssignee, ProjectName, Archived, TaskCompleteDateString FROM qryAllTasks WHERE ");

QString tasksToShowCondition(TasksToShow show) {
    switch (show) {
    case kShowCompleted:
        return QStringLiteral(" AND TaskCompleted <> 0");
    case kShowAll:
        return QString();
    // kShowIncomplete and any other value fall here: open tasks only.
    default:
        return QStringLiteral(" AND TaskCompleted = 0");
    }
}

// Completed is stored as -1, so descending puts the open tasks (0) first.
QString taskOrder(TasksToShow show) {
    return show == kShowAll ? QStringLiteral("TaskCompleted DESC, TaskID") : QStringLiteral("TaskID");
}

// The grouping field of an all-task report as it orders. Tasks without a value (empty or Null)
// order as one value; contexts and assignees fold letter case in every alphabet (orv_fold).
QString groupOrder(ReportKind kind) {
    switch (kind) {
    case ReportKind::ByContext:
        return QStringLiteral("orv_fold(COALESCE(TaskContext, '')), ");
    case ReportKind::ByImportance:
        return QStringLiteral("COALESCE(TaskImportance, ''), ");
    case ReportKind::ByDueDate:
        return QStringLiteral("TaskDueDateString, ");
    case ReportKind::ByAssignee:
        return QStringLiteral("orv_fold(COALESCE(TaskAssignee, '')), ");
    default:
        return QString();
    }
}

// Bound to the project name as shown, the form tasks carry; TaskCompleted DESC puts open tasks
// first.
ReportStatement singleProject(const ReportSelection& o) {
    return {kTaskSelect + QStringLiteral("ProjectName = ?") + tasksToShowCondition(o.tasksToShow) +
                QStringLiteral(" ORDER BY TaskCompleted DESC, TaskID"),
            {o.projectName}};
}

// Only active projects. For example, ByContext with kShowAll orders by folded context, then
// ProjectName, then TaskCompleted DESC, then TaskID. AllTasksByProject has no group field and
// starts at ProjectName.
ReportStatement allTasks(const ReportSelection& o) {
    return {kTaskSelect + QStringLiteral("Archived = 0") + tasksToShowCondition(o.tasksToShow) +
                QStringLiteral(" ORDER BY ") + groupOrder(o.kind) + QStringLiteral("ProjectName, ") +
                taskOrder(o.tasksToShow),
            {}};
}

ReportStatement overdue(const ReportSelection& o) {
    // With includeArchived, the condition starts at TaskDueDateString; otherwise "Archived = 0
    // AND" comes first. Due dates are compared as strings against today encoded the same way.
    // Archived DESC orders by archived state before ProjectName.
    return {kTaskSelect + (o.includeArchived ? QString() : QStringLiteral("Archived = 0 AND ")) +
                QStringLiteral("TaskDueDateString < ? AND TaskCompleted = 0 ORDER BY Archived DESC, ProjectName, ") +
                (o.overdueAlphabetical ? QStringLiteral("TaskName") : QStringLiteral("TaskDueDateString")),
            {EncodeDateString(o.today)}};
}

ReportStatement completed(const ReportSelection& o) {
    const QString range = QStringLiteral("TaskCompleteDateString >= ? AND TaskCompleteDateString <= ? AND "
                                         "TaskCompleted <> 0 ORDER BY ");
    const QVariantList dates{EncodeDateString(o.completedFrom), EncodeDateString(o.completedTo)};
    // Grouped by date: the range condition alone, ordered by completion date first.
    if (!o.groupByProject)
        return {kTaskSelect + range + QStringLiteral("TaskCompleteDateString, ProjectName, TaskName"), dates};
    // Grouped by project with archived projects: Archived DESC separates the two states before
    // ProjectName.
    if (o.includeArchived)
        return {kTaskSelect + range + QStringLiteral("Archived DESC, ProjectName, TaskCompleteDateString, TaskName"),
                dates};
    // Without archived projects, "Archived = 0 AND" goes in front of the range, whose ORDER BY
    // tail stays last.
    return {kTaskSelect + QStringLiteral("Archived = 0 AND ") + range +
                QStringLiteral("ProjectName, TaskCompleteDateString, TaskName"),
            dates};
}

// Projects store "&" doubled and tasks single: a project's tasks carry its undoubled name.
ReportStatement projectList(const ReportSelection& o) {
    // %1 is filled with "=" for the open count and "<>" for the completed count. REPLACE undoes
    // the doubling, so a project stored as "R&&D" counts the tasks carrying "R&D".
    const QString count = QStringLiteral("(SELECT COUNT(*) FROM tblTasks AS t WHERE t.ProjectName = "
                                         "REPLACE(p.ProjectName, '&&', '&') AND t.TaskCompleted %1 0)");
    QString sql = QStringLiteral("SELECT p.Archived, p.ProjectID, p.ProjectName, ") + count.arg(QStringLiteral("=")) +
                  QStringLiteral(" AS OpenTasks, ") + count.arg(QStringLiteral("<>")) +
                  QStringLiteral(" AS CompletedTasks FROM tblProjects AS p ");
    const QString order = o.alphabetical ? QStringLiteral("p.ProjectName") : QStringLiteral("p.ProjectID");
    // All: no WHERE, and Archived DESC goes ahead of the chosen order. Otherwise one list is
    // selected, its flag bound through StoredBool.
    if (o.projects == ProjectsToShow::All)
        return {sql + QStringLiteral("ORDER BY p.Archived DESC, ") + order, {}};
    return {sql + QStringLiteral("WHERE p.Archived = ? ORDER BY ") + order,
            {StoredBool(o.projects == ProjectsToShow::Archived)}};
}

// Repeated texts (projects, contexts, dates...) share one copy across the rows.
class SharedTexts {
public:
    // The first text seen is kept and returned for every equal text after it, so the rows share
    // one implicitly shared QString buffer instead of holding one copy each.
    QString operator()(const QString& text) {
        auto it = m_texts.constFind(text);
        if (it != m_texts.constEnd())
            return *it;
        m_texts.insert(text, text);
        return text;
    }

private:
    QHash<QString, QString> m_texts;
};

// The column numbers of the fields a report row takes, by name; -1 for a field the statement lacks.
struct Fields {
    explicit Fields(const QSqlRecord& r)
        : id(r.indexOf(QStringLiteral("TaskID"))), name(r.indexOf(QStringLiteral("TaskName"))),
          completed(r.indexOf(QStringLiteral("TaskCompleted"))), context(r.indexOf(QStringLiteral("TaskContext"))),
          importance(r.indexOf(QStringLiteral("TaskImportance"))), due(r.indexOf(QStringLiteral("TaskDueDateString"))),
          assignee(r.indexOf(QStringLiteral("TaskAssignee"))), project(r.indexOf(QStringLiteral("ProjectName"))),
          archived(r.indexOf(QStringLiteral("Archived"))),
          completedOn(r.indexOf(QStringLiteral("TaskCompleteDateString"))) {}
    // QSqlRecord::indexOf gives -1 for a column the statement does not select.
    int id, name, completed, context, importance, due, assignee, project, archived, completedOn;
};

// A missing column reads as an empty string or false instead of reading an invalid column.
QString textAt(const QSqlQuery& q, int column) {
    return column < 0 ? QString() : q.value(column).toString();
}
bool truthAt(const QSqlQuery& q, int column) {
    return column >= 0 && q.value(column).toInt() != 0;
}

// Column numbers are looked up once from the record, by name, because the next-actions statement
// comes from the view and not from kTaskSelect.
void readTasks(QSqlQuery& q, QList<ReportRow>* rows) {
    const Fields f(q.record());
    SharedTexts shared;
    while (q.next()) {
        ReportRow row;
        row.id = q.value(f.id).toLongLong();
        row.name = textAt(q, f.name);
        row.completed = truthAt(q, f.completed);
        row.context = shared(textAt(q, f.context));
        row.importance = shared(textAt(q, f.importance));
        row.due = shared(textAt(q, f.due));
        row.assignee = shared(textAt(q, f.assignee));
        row.project = shared(textAt(q, f.project));
        row.archived = truthAt(q, f.archived);
        row.completedOn = shared(textAt(q, f.completedOn));
        rows->append(std::move(row));
    }
}

// Reads by position, in the order projectList selects: Archived, ProjectID, ProjectName,
// OpenTasks, CompletedTasks.
void readProjects(QSqlQuery& q, QList<ReportRow>* rows) {
    while (q.next()) {
        ReportRow row;
        row.archived = q.value(0).toInt() != 0;
        row.id = q.value(1).toLongLong();
        row.name = ToShownName(q.value(2).toString()).trimmed();
        row.project = row.name;
        row.openTasks = q.value(3).toInt();
        row.completedTasks = q.value(4).toInt();
        rows->append(std::move(row));
    }
}
} // namespace

ReportStatement ReportStatementFor(const ReportSelection& o) {
    switch (o.kind) {
    case ReportKind::SingleProject:
        return singleProject(o);
    // Only the mode, the open-task filter and the count are set; every other field keeps
    // ViewSelection's default.
    case ReportKind::NextActions: {
        // The next-actions view's own statement: the first N open tasks of every active project.
        ViewSelection selection;
        selection.mode = ViewMode::NextActionsByProject;
        selection.show = kShowIncomplete;
        selection.nextActionCount = o.nextActionCount;
        const std::optional<ViewStatement> view = ViewTasksStatement(selection);
        return {view->sql, view->values};
    }
    case ReportKind::Overdue:
        return overdue(o);
    case ReportKind::Completed:
        return completed(o);
    case ReportKind::ProjectList:
        return projectList(o);
    // AllTasksByProject, ByContext, ByImportance, ByDueDate and ByAssignee land here; allTasks
    // picks the group field by kind.
    default:
        return allTasks(o);
    }
}

bool ReadReportData(AppContext& ctx, const ReportSelection& options, ReportData* data) {
    const ReportStatement statement = ReportStatementFor(options);
    // The reader must match the statement ReportStatementFor built, and only the project list
    // selects project columns.
    const bool read = PopQuery(ctx, statement.sql, statement.values, [&](QSqlQuery& q) {
        if (options.kind == ReportKind::ProjectList)
            readProjects(q, &data->rows);
        else
            readTasks(q, &data->rows);
    });
    // The header counts are read only after the rows were read, with the project name as shown,
    // through ProjectStore::taskCounts.
    if (read && options.kind == ReportKind::SingleProject) {
        const ProjectStore::TaskCounts counts = ProjectStore(ctx).taskCounts(options.projectName);
        data->projectOpenTasks = counts.open;
        data->projectCompletedTasks = counts.completed;
    }
    return read;
}
