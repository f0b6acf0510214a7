#pragma once
// What the report dialog hands to a report: the report chosen and the options of its panel, plus
// the values every report takes from the program (the column words, today).
#include "data/ReportSelection.h"
#include "reports/ReportKinds.h"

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

// The report's rows (ReportSelection) and what its printing takes besides.
struct ReportOptions : ReportSelection {
    QString contextWord = QStringLiteral("Context");
    QString assigneeWord = QStringLiteral("Assignee");

    // The optional columns ticked in the panel of the chosen report.
    OptionalColumns columns{true, true, true, true};
};
