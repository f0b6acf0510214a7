#pragma once
// The reports' statements and their reading: the rows a report lays out, read through the statement
// its selection gives. Every value is bound; the read follows the shared read's contract (a failing
// statement shows its message and ends the program). The report side (reports/) lays the rows out.
#include "data/ReportSelection.h"

#include <QList>
#include <QString>
#include <QVariantList>

struct AppContext;

// One task of a task report, or one project of the project list.
struct ReportRow {
    qint64 id = 0;       // TaskID, or ProjectID in the project list
    QString name;        // TaskName, or the project's name (as shown) in the project list
    QString project;     // ProjectName, as shown
    QString context;     // TaskContext
    QString importance;  // TaskImportance
    QString assignee;    // TaskAssignee
    QString due;         // TaskDueDateString
    QString completedOn; // TaskCompleteDateString
    bool completed = false;
    bool archived = false;  // the task's project, or the project itself, is archived
    int openTasks = 0;      // project list: the project's open tasks
    int completedTasks = 0; // project list: its completed tasks
};

// What a report prints: its rows and the figures of its page header.
struct ReportData {
    QList<ReportRow> rows;
    // The single-project report's page header: the project's open and completed tasks.
    int projectOpenTasks = 0;
    int projectCompletedTasks = 0;
};

struct ReportStatement {
    QString sql;
    QVariantList values;
};

// The statement of a report, in the order the report prints its rows:
// - Single project: the project's tasks (all, open or completed), open first, then TaskID.
// - Next actions: per active project in ProjectID order, its first N open tasks in TaskID order.
// - All tasks by project, context, importance, due date, assignee: the tasks of active projects
//   (all, open or completed), ordered by the grouping field, then ProjectName, then (all tasks:
//   open before completed) TaskID. The tasks without a context, importance or assignee (empty or
//   Null alike) order as one value; contexts and assignees order without regard to letter case in
//   every alphabet, so that the spellings of one name come together.
// - Overdue: open tasks due before today, of active projects unless archived ones are included,
//   ordered by ProjectName, then TaskName or TaskDueDateString.
// - Completed: tasks completed from..to (both days included), ordered by the completion date,
//   ProjectName, TaskName; or, grouped by project, by ProjectName (archived projects last when
//   they are included), then completion date and TaskName.
// - Project list: the active, archived or all projects, by ProjectID or ProjectName (all: the
//   active ones first), each with its open and completed tasks counted.
ReportStatement ReportStatementFor(const ReportSelection& selection);

// Reads what the report prints from the open data file. False when the read failed (the shared read
// has told the user).
bool ReadReportData(AppContext& ctx, const ReportSelection& selection, ReportData* data);
