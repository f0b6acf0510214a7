/*
 * Holds one row of texts per report kind, read by the kind's enum value through toInt, for the
 * dialog's list text, the report name and the options panel. The context and assignee kinds build
 * their list text from the user's column word. ReportKindNamed maps a name back to its kind by
 * scanning the names.
 */
#include "reports/ReportKinds.h"

#include <array>

namespace {
struct KindTexts {
    const char* listText; // nullptr: built from a column word
    const char* name;
    int panel;
};

// Rows must follow ReportKind's order, since toInt and reportKindAt index this array. The two null
// list texts are never read, because ReportListText returns earlier for those kinds.
constexpr std::array<KindTexts, kReportCount> kTexts = {{
    {"Single Project Report", "Single Project Report", 1},
    {"\"Next Actions\" Report", "Next Actions Report", 0},
    {"All Tasks by Project", "All Tasks by Project Report", 2},
    {nullptr, "ContextColName Report", 2},
    {"All Tasks by Importance", "Importance Report", 2},
    {"All Tasks by Due Date", "Due Date Report", 2},
    {nullptr, "AssigneeColName Report", 2},
    {"Overdue Tasks Report", "Overdue Tasks Report", 5},
    {"Completed Tasks Report", "Completed Tasks Report", 3},
    {"Project List", "Project List", 4},
}};
} // namespace

int OptionsPanelOf(ReportKind kind) {
    return kTexts.at(toInt(kind)).panel;
}

QString AllTasksByWord(const QString& word) {
    return QStringLiteral("All Tasks by \"") + word + QLatin1Char('"');
}

QString ReportListText(ReportKind kind, const QString& contextWord, const QString& assigneeWord) {
    if (kind == ReportKind::ByContext)
        return AllTasksByWord(contextWord);
    if (kind == ReportKind::ByAssignee)
        return AllTasksByWord(assigneeWord);
    return QString::fromLatin1(kTexts.at(toInt(kind)).listText);
}

QString ReportName(ReportKind kind) {
    return QString::fromLatin1(kTexts.at(toInt(kind)).name);
}

std::optional<ReportKind> ReportKindNamed(const QString& reportName) {
    // Returns the first row whose name matches exactly, with letter case counted.
    for (int i = 0; i < kReportCount; ++i) {
        if (reportName == QLatin1String(kTexts.at(i).name))
            return reportKindAt(i);
    }
    return std::nullopt;
}
