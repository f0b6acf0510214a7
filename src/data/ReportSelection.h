#pragma once
// Which rows a report prints and in what order: the report and the choices of its options panel
// that decide its statement (data/ReportStore). The report side adds what only the printing needs
// (reports/ReportOptions).
#include "data/Task.h"

#include <QDate>
#include <QString>

// The ten reports of the report dialog, in list order (reports/ReportKinds holds their texts).
enum class ReportKind : int {
    SingleProject = 0,
    NextActions = 1,
    AllTasksByProject = 2,
    ByContext = 3,
    ByImportance = 4,
    ByDueDate = 5,
    ByAssignee = 6,
    Overdue = 7,
    Completed = 8,
    ProjectList = 9,
};

enum class ProjectsToShow { Active = 0, Archived = 1, All = 2 };

struct ReportSelection {
    ReportKind kind = ReportKind::AllTasksByProject;
    QDate today;

    // Single project (panel 1) and the grouped all-task reports (panel 2).
    QString projectName; // as shown
    TasksToShow tasksToShow = kShowIncomplete;

    // Next actions (panel 0): open tasks per project, 1 to 3.
    int nextActionCount = 1;

    // Completed tasks (panel 3).
    QDate completedFrom;
    QDate completedTo;
    bool groupByProject = false; // "Group by Project" instead of "Group by Completion Date"
    bool includeArchived = true; // ckIncludeArchive3 (by project) or ckIncludeArchive5 (overdue)

    // Project list (panel 4).
    ProjectsToShow projects = ProjectsToShow::Active;
    bool alphabetical = false; // "Alphabetical" instead of "Like Project View"

    // Overdue tasks (panel 5): "Alphabetical" instead of "by Due Date".
    bool overdueAlphabetical = false;
};
