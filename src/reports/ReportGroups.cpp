/*
 * Maps report options to a grouping, gives each row a key whose change ends a group, and writes
 * group and report titles. Keys use case-folded text or a day number, so equal names in any letter
 * case and equal days fall together. Titles show the row's trimmed text or locale date. A printing
 * number above zero adds the continuation suffix.
 */
#include "reports/ReportGroups.h"

#include "data/DateStrings.h"
#include "data/TextFold.h"
#include "views/GroupRows.h"

#include <QLocale>

namespace {
const QString kContinued = QStringLiteral("   [Continued...]");

// Both a blank string and one IsNoDateString recognises count as no date, giving an empty key and
// empty text.
bool noDate(const QString& dateString) {
    return dateString.trimmed().isEmpty() || IsNoDateString(dateString);
}

// The project name is used as stored. The other names are trimmed, so values that differ only in
// outer blanks share one key and title.
QString valueOf(Grouping grouping, const ReportRow& row) {
    switch (grouping) {
    case Grouping::Project:
        return row.project;
    case Grouping::Context:
        return row.context.trimmed();
    case Grouping::Importance:
        return row.importance.trimmed();
    case Grouping::Assignee:
        return row.assignee.trimmed();
    case Grouping::DueDate:
        return ReportDateText(row.due);
    case Grouping::CompletionDate:
        return ReportDateText(row.completedOn);
    default:
        return QString();
    }
}

// Chooses the view whose missing-value label suits the grouping. Anything outside the four cases
// falls back to ByProject.
ViewMode viewModeOf(Grouping grouping) {
    switch (grouping) {
    case Grouping::Context:
        return ViewMode::ByContext;
    case Grouping::Importance:
        return ViewMode::ByImportance;
    case Grouping::DueDate:
        return ViewMode::ByDueDate;
    case Grouping::Assignee:
        return ViewMode::ByAssignee;
    default:
        return ViewMode::ByProject;
    }
}

QString continuedTitle(const QString& title, int printing) {
    return printing == 0 ? title : title + kContinued;
}
} // namespace

// Single-project and project-list reports fall to the default and are ungrouped.
Grouping GroupingOf(const ReportOptions& o) {
    switch (o.kind) {
    case ReportKind::NextActions:
    case ReportKind::AllTasksByProject:
    case ReportKind::Overdue:
        return Grouping::Project;
    case ReportKind::ByContext:
        return Grouping::Context;
    case ReportKind::ByImportance:
        return Grouping::Importance;
    case ReportKind::ByDueDate:
        return Grouping::DueDate;
    case ReportKind::ByAssignee:
        return Grouping::Assignee;
    case ReportKind::Completed:
        return o.groupByProject ? Grouping::Project : Grouping::CompletionDate;
    default:
        return Grouping::None;
    }
}

QString GroupKey(Grouping grouping, const ReportRow& row) {
    switch (grouping) {
    case Grouping::None:
        return QString();
    case Grouping::DueDate:
        // Different strings for the same day give one Julian-day key.
        return noDate(row.due) ? QString() : QString::number(DecodeDateOnly(row.due).toJulianDay());
    case Grouping::CompletionDate:
        return noDate(row.completedOn) ? QString() : QString::number(DecodeDateOnly(row.completedOn).toJulianDay());
    default:
        return FoldText(valueOf(grouping, row));
    }
}

QString GroupTitle(const ReportOptions& o, const ReportRow& row, int printing) {
    const Grouping grouping = GroupingOf(o);
    const QString value = valueOf(grouping, row);
    // Overdue titles never take the continuation suffix, and they tag archived projects whatever
    // includeArchived says.
    if (o.kind == ReportKind::Overdue)
        return QStringLiteral(" Project: ") + value + (row.archived ? QStringLiteral(" -- [Archived]") : QString());
    if (o.kind == ReportKind::Completed) {
        if (grouping == Grouping::CompletionDate)
            return continuedTitle(QStringLiteral("Completed: ") + value, printing);
        // The archived tag appears only when the options include archived projects.
        const bool markArchived = o.includeArchived && row.archived;
        return continuedTitle(QStringLiteral("Project: ") + value +
                                  (markArchived ? QStringLiteral("   [ARCHIVED]") : QString()),
                              printing);
    }
    // An empty project name gets no label and prints as a lone blank.
    if (value.isEmpty() && grouping != Grouping::Project) {
        const QString missing = MissingValueLabel(viewModeOf(grouping), o.contextWord, o.assigneeWord);
        if (grouping == Grouping::DueDate)
            return missing;
        return continuedTitle(QLatin1Char(' ') + missing, printing);
    }
    return continuedTitle(QLatin1Char(' ') + value, printing);
}

QString ReportTitle(const ReportOptions& o) {
    switch (o.kind) {
    case ReportKind::SingleProject:
        return QStringLiteral("Project Report");
    case ReportKind::NextActions:
        return QStringLiteral("Next Actions (NAs) Report");
    case ReportKind::AllTasksByProject:
        return QStringLiteral("All Tasks by Project");
    case ReportKind::ByContext:
        return AllTasksByWord(o.contextWord);
    case ReportKind::ByImportance:
        return QStringLiteral("All Tasks by Importance");
    case ReportKind::ByDueDate:
        return QStringLiteral("All Tasks by Due Date");
    case ReportKind::ByAssignee:
        return AllTasksByWord(o.assigneeWord);
    case ReportKind::Overdue:
        return QStringLiteral("Overdue Tasks Report");
    case ReportKind::Completed:
        return QStringLiteral("Completed Tasks Report");
    case ReportKind::ProjectList:
        switch (o.projects) {
        case ProjectsToShow::Archived:
            return QStringLiteral("Archived Project List");
        case ProjectsToShow::All:
            return QStringLiteral("Project List (Active and Archived)");
        default:
            return QStringLiteral("Active Project List");
        }
    }
    // Reached only for a kind outside the listed cases.
    return QString();
}

QString ReportDateText(const QString& dateString) {
    if (noDate(dateString))
        return QString();
    return QLocale().toString(DecodeDateString(dateString).date(), QLocale::ShortFormat);
}
