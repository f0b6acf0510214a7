/*
 * Builds each report kind's column layout in twips: where each column's header and field cells
 * sit, how wide they are, and where the vertical separators fall. ColumnLayoutFor picks one
 * builder by report kind. The task, grouped and overdue builders index width tables by how many
 * optional columns tickedFields keeps, then set those columns side by side, 1500 wide each.
 * WidenColumnLeftwards reshapes a finished layout, taking room from the first column.
 */
#include "reports/ReportColumns.h"

#include <algorithm>
#include <array>

namespace {
constexpr int kColumnWidth = 1500;
constexpr int kProjectWidth = 2000;
constexpr int kDescriptionX = 15;
// Equals kMarkLine plus the 15 that kDescriptionX adds, so a marked description starts just past
// the mark's separator.
constexpr int kMarkedDescriptionX = 465; // right of the completion mark
constexpr int kMarkLine = 450;

// Header and field cells share one x and width. Only the task and grouped builders give the
// description, and the grouped Project column, separate field positions.
ReportColumn column(ReportField field, const QString& header, int x, int width) {
    return {field, header, x, width, x, width, TextAlign::Left};
}

// Context and assignee headers take the words the options carry for those columns. A field without
// a case here gets an empty header.
QString headerOf(ReportField field, const ReportOptions& o) {
    switch (field) {
    case ReportField::Context:
        return o.contextWord;
    case ReportField::Importance:
        return QStringLiteral("Importance");
    case ReportField::DueDate:
        return QStringLiteral("Due Date");
    case ReportField::Assignee:
        return o.assigneeWord;
    case ReportField::Project:
        return QStringLiteral("Project");
    default:
        return QString();
    }
}

// Kept in the same order as the flags in o.columns, because tickedFields reads flag i and field i
// together.
constexpr std::array<ReportField, 4> kOptionalFields = {ReportField::Context, ReportField::Importance,
                                                        ReportField::DueDate, ReportField::Assignee};

// The ticked optional columns, in order, leaving out the one the report groups on (it shows as the
// group's title) and, for the overdue report, the due date (a fixed column of its own).
QList<ReportField> tickedFields(const ReportOptions& o) {
    QList<ReportField> fields;
    for (int i = 0; i < 4; ++i) {
        const bool ownColumn =
            i == GroupedOptionalColumn(o.kind) || (o.kind == ReportKind::Overdue && i == kOptDueDate);
        if (o.columns.at(i) && !ownColumn)
            fields << kOptionalFields.at(i);
    }
    return fields;
}

// The reports grouped by an optional column show the project in a column of its own.
bool hasProjectColumn(ReportKind kind) {
    return GroupedOptionalColumn(kind) >= 0;
}

// Single project, next actions, all tasks by project: n optional columns of 1500 right-aligned.
ColumnLayout taskColumns(const ReportOptions& o) {
    // All three tables are indexed by n, the count of kept columns (0 to 4). Example, n = 2: the
    // description header ends at 15 + 7680 = 7695 and its field at 465 + 7230 = 7695. The columns
    // start at 10695 − 3000 = 7695 and 9195, which are also the separators.
    static constexpr std::array<int, 5> kHeaderWidth = {10680, 9180, 7680, 6180, 4680};
    static constexpr std::array<int, 5> kFieldWidth = {10230, 8730, 7230, 5730, 4130};
    static constexpr std::array<int, 4> kLines = {9195, 7695, 6195, 4695};
    const QList<ReportField> fields = tickedFields(o);
    const int n = int(fields.size());
    ColumnLayout l;
    l.columns << ReportColumn{ReportField::TaskName, QStringLiteral(" Task Description"),
                              kDescriptionX,         kHeaderWidth.at(n),
                              kMarkedDescriptionX,   kFieldWidth.at(n),
                              TextAlign::Left};
    int x = kColumnsRight - kColumnWidth * n;
    for (ReportField field : fields) {
        l.columns << column(field, headerOf(field, o), x, kColumnWidth);
        x += kColumnWidth;
    }
    for (int i = 0; i < n; ++i)
        l.headerLines << kLines.at(i);
    l.detailLines = l.headerLines;
    l.markLine = kMarkLine;
    return l;
}

// Grouped by context, importance, due date or assignee: a Project column of 2000, then the others.
ColumnLayout groupedColumns(const ReportOptions& o) {
    struct Numbers {
        int headerWidth, fieldWidth, firstHeaderX, firstFieldX;
        QList<int> lines;
    };
    // Row k serves k kept columns; tickedFields drops the grouped column, so at most three remain.
    // Example, one kept column: the description header ends at 7195, where Project starts. The
    // Project field starts at 7210, and the kept column runs from 9195 to 10695.
    static const std::array<Numbers, 4> kNumbers = {{
        {8680, 8230, 8695, 8695, {8665}},
        {7180, 6730, 7195, 7210, {9195, 7195}},
        {5680, 5230, 5695, 5710, {9195, 7695, 5695}},
        {4180, 3730, 4195, 4210, {9195, 7695, 6195, 4195}},
    }};
    const QList<ReportField> fields = tickedFields(o);
    const Numbers& k = kNumbers.at(fields.size()); // n = 1 + the ticked ones
    ColumnLayout l;
    l.columns << ReportColumn{ReportField::TaskName, QStringLiteral(" Task Description"),
                              kDescriptionX,         k.headerWidth,
                              kMarkedDescriptionX,   k.fieldWidth,
                              TextAlign::Left};
    // Shifting the Project field right and narrowing it by the same amount keeps its right edge on
    // the header's.
    const int shift = k.firstFieldX - k.firstHeaderX;
    l.columns << ReportColumn{ReportField::Project, headerOf(ReportField::Project, o),
                              k.firstHeaderX,       kProjectWidth,
                              k.firstFieldX,        kProjectWidth - shift,
                              TextAlign::Left};
    int x = k.firstHeaderX + kProjectWidth;
    for (ReportField field : fields) {
        l.columns << column(field, headerOf(field, o), x, kColumnWidth);
        x += kColumnWidth;
    }
    l.headerLines = k.lines;
    l.detailLines = k.lines;
    l.markLine = kMarkLine;
    return l;
}

// Overdue: the due date fixed at the right end, up to three optional columns left of it.
ColumnLayout overdueColumns(const ReportOptions& o) {
    // tickedFields drops the due date here, so n is at most three. Example, n = 1: the description
    // ends at 7980, the kept column runs 7980 to 9480 and the due date 9480 to 10695. markLine
    // stays −1, so no completion mark is printed.
    static constexpr std::array<int, 4> kWidth = {9465, 7965, 6465, 4965};
    static constexpr std::array<int, 4> kLines = {9480, 7980, 6480, 4980};
    constexpr int kDueX = 9480;
    const QList<ReportField> fields = tickedFields(o);
    const int n = int(fields.size());
    ColumnLayout l;
    l.columns << column(ReportField::TaskName, QStringLiteral(" Task Description"), kDescriptionX, kWidth.at(n));
    int x = kDueX - kColumnWidth * n;
    for (ReportField field : fields) {
        l.columns << column(field, headerOf(field, o), x, kColumnWidth);
        x += kColumnWidth;
    }
    l.columns << column(ReportField::DueDate, headerOf(ReportField::DueDate, o), kDueX, kColumnsRight - kDueX);
    // Gives n + 1 separators: one left of the due date and one left of each kept column.
    for (int i = 0; i <= n; ++i)
        l.headerLines << kLines.at(i);
    l.detailLines = l.headerLines;
    return l;
}

// When grouped by project, the project is the group title and the second column shows the
// completion date. Otherwise the groups are completion dates and the second column names the
// project.
ColumnLayout completedColumns(const ReportOptions& o) {
    constexpr int kSecondX = 7195;
    ColumnLayout l;
    l.columns << column(ReportField::TaskName, QStringLiteral("Task Description"), kDescriptionX,
                        kSecondX - kDescriptionX - 15);
    if (o.groupByProject)
        l.columns << column(ReportField::CompleteDate, QStringLiteral(" Completion Date"), kSecondX,
                            kColumnsRight - kSecondX);
    else
        l.columns << column(ReportField::Project, QStringLiteral(" Project Name"), kSecondX, kColumnsRight - kSecondX);
    l.headerLines << kSecondX;
    l.detailLines << kSecondX;
    return l;
}

ColumnLayout projectListColumns() {
    ColumnLayout l;
    l.columns << column(ReportField::Project, QStringLiteral(" Project Name"), kDescriptionX, 5165);
    l.columns << column(ReportField::ProjectStatus, QStringLiteral("Project Status"), 5195, 1800);
    l.columns << column(ReportField::CompletedTasks, QStringLiteral("Completed Tasks"), 6995, 1850);
    l.columns << column(ReportField::OpenTasks, QStringLiteral("Incomplete Tasks"), 8845, kColumnsRight - 8845);
    // Every column after the project name is centred; those cells get no left inset when drawn.
    for (int i = 1; i < l.columns.size(); ++i)
        l.columns[i].align = TextAlign::Center;
    l.headerLines = {5195, 6995, 8845};
    l.detailLines = l.headerLines;
    return l;
}
} // namespace

ColumnLayout ColumnLayoutFor(const ReportOptions& options) {
    switch (options.kind) {
    case ReportKind::Overdue:
        return overdueColumns(options);
    case ReportKind::Completed:
        return completedColumns(options);
    case ReportKind::ProjectList:
        return projectListColumns();
    default:
        return hasProjectColumn(options.kind) ? groupedColumns(options) : taskColumns(options);
    }
}

void WidenColumnLeftwards(ColumnLayout& layout, ReportField field, int extra) {
    QList<ReportColumn>& columns = layout.columns;
    int index = -1;
    // The search starts at 1, so the first column is never widened. With duplicate fields, the
    // last match wins.
    for (int i = 1; i < columns.size(); ++i) {
        if (columns.at(i).field == field)
            index = i;
    }
    if (index < 0)
        return;
    ReportColumn& description = columns.first();
    // The narrower of the first column's two widths sets the limit. Example: header 4680 and field
    // 4130 allow 4130 − 1500 = 2630, so a request of 3000 becomes 2630.
    extra = std::min(extra, std::min(description.headerWidth, description.fieldWidth) - kLeastDescriptionWidth);
    if (extra <= 0)
        return;
    const int left = columns.at(index).fieldX;
    description.headerWidth -= extra;
    description.fieldWidth -= extra;
    // The first column keeps its x and only narrows. Columns whose field starts right of `left`
    // keep their place.
    for (int i = 1; i < columns.size(); ++i) {
        ReportColumn& c = columns[i];
        if (c.fieldX > left)
            continue; // right of the widened column: stays
        c.headerX -= extra;
        c.fieldX -= extra;
        if (i == index) {
            c.headerWidth += extra;
            c.fieldWidth += extra;
        }
    }
    // Separators at or left of `left` move, the widened column's own left one included. Example,
    // overdue with no kept column and 300 extra: the description drops to 9165 and the due date
    // moves to 9180, growing to 1515. Separator 9480 becomes 9180.
    for (QList<int>* lines : {&layout.headerLines, &layout.detailLines}) {
        for (int& x : *lines) {
            if (x <= left)
                x -= extra;
        }
    }
}
