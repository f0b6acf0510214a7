#pragma once
// Where each report puts its columns: the task description on the left, the optional columns of
// fixed width on its right, and the vertical separator lines between them. Lengths in twips from
// the left edge of the report's content.
#include "reports/PageModel.h"
#include "reports/ReportOptions.h"

#include <QList>
#include <QString>

enum class ReportField : quint8 {
    TaskName,
    Project,
    Context,
    Importance,
    DueDate,
    Assignee,
    CompleteDate,
    ProjectStatus,
    CompletedTasks,
    OpenTasks,
};

struct ReportColumn {
    ReportField field = ReportField::TaskName;
    QString header;
    int headerX = 0;
    int headerWidth = 0;
    int fieldX = 0;
    int fieldWidth = 0;
    TextAlign align = TextAlign::Left;
};

struct ColumnLayout {
    QList<ReportColumn> columns; // the description first, then the others left to right
    QList<int> headerLines;      // separators in the column header row
    QList<int> detailLines;      // separators in the rows
    // The rows' line right of the completion mark, drawn whatever the columns; -1 for a report
    // without the mark. Where there is one, completed tasks carry it left of their description.
    int markLine = -1;
};

// The right edge of the report's columns.
inline constexpr int kColumnsRight = 10695;

// The columns of the report the options choose.
ColumnLayout ColumnLayoutFor(const ReportOptions& options);

// The least width the description keeps when another column grows.
inline constexpr int kLeastDescriptionWidth = 1500;

// Widens the column of `field` by `extra` twips to its left: it and the columns between it and the
// description move left with their separators, and the description gives up the room (down to
// kLeastDescriptionWidth). A layout without that column, or one where it comes first, is left alone.
void WidenColumnLeftwards(ColumnLayout& layout, ReportField field, int extra);
