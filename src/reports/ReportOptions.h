#pragma once
// What the report dialog hands to a report: the report chosen and the options of its panel, plus
// the values every report takes from the program (the column words, today).
#include "data/Task.h"
#include "reports/ReportKinds.h"

#include <QDate>
#include <QString>
#include <array>

// The optional columns, in the order of the dialog's check boxes.
enum OptionalColumn { kOptContext = 0, kOptImportance = 1, kOptDueDate = 2, kOptAssignee = 3 };
using OptionalColumns = std::array<bool, 4>;

// The optional column a report groups its tasks by (context, importance, due date or assignee): its
// value is the group's title there, never a column. -1 for the reports that group otherwise.
constexpr int GroupedOptionalColumn(ReportKind kind) {
    switch (kind) {
    case ReportKind::ByContext:
        return kOptContext;
    case ReportKind::ByImportance:
        return kOptImportance;
    case ReportKind::ByDueDate:
        return kOptDueDate;
    case ReportKind::ByAssignee:
        return kOptAssignee;
    default:
        return -1;
    }
}

enum class ProjectsToShow { Active = 0, Archived = 1, All = 2 };

struct ReportOptions {
    ReportKind kind = ReportKind::AllTasksByProject;
    QString contextWord = QStringLiteral("Context");
    QString assigneeWord = QStringLiteral("Assignee");
    QDate today;

    // The optional columns ticked in the panel of the chosen report.
    OptionalColumns columns{true, true, true, true};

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
