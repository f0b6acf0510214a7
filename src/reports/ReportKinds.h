#pragma once
// The ten reports of the report dialog (ReportKind), with the texts that name them: the list
// text, the report name that travels in DialogMessage to the preview window, and the options panel
// the dialog shows for each.
#include "data/ReportSelection.h"

#include <QString>
#include <optional>

inline constexpr int kReportCount = 10;

constexpr int toInt(ReportKind kind) {
    return static_cast<int>(kind);
}
constexpr ReportKind reportKindAt(int listIndex) {
    return static_cast<ReportKind>(listIndex);
}

// The grouped all-task reports (list indexes 2 to 6), which share one options panel.
constexpr bool isAllTasksReport(ReportKind kind) {
    return toInt(kind) >= toInt(ReportKind::AllTasksByProject) && toInt(kind) <= toInt(ReportKind::ByAssignee);
}

// The options panels: 0 next actions, 1 single project, 2 the grouped all-task reports, 3 completed
// tasks, 4 project list, 5 overdue tasks.
int OptionsPanelOf(ReportKind kind);

// "All Tasks by " and the word in double quotation marks.
QString AllTasksByWord(const QString& word);

// The list text: "Single Project Report", "\"Next Actions\" Report", ..., "All Tasks by \"<context
// word>\"", ...
QString ReportListText(ReportKind kind, const QString& contextWord, const QString& assigneeWord);
// The report name: "Single Project Report", "Next Actions Report", "All Tasks by Project Report",
// "ContextColName Report", ...
QString ReportName(ReportKind kind);
// The report a report name names; none for an unknown name.
std::optional<ReportKind> ReportKindNamed(const QString& reportName);
