#pragma once
// The titles of a report and of its groups, and where its groups end.
#include "data/ReportStore.h"
#include "reports/ReportOptions.h"

#include <QString>

enum class Grouping { None, Project, Context, Importance, DueDate, Assignee, CompletionDate };

Grouping GroupingOf(const ReportOptions& options);

// The value that decides where a group ends: rows with equal keys form one group. Names compare
// without regard to letter case (every alphabet), an empty and a missing value are one value, and
// dates group by their day.
QString GroupKey(Grouping grouping, const ReportRow& row);

// The title of a group at its first printing (printing 0) and where it is printed again at the top
// of a following page (printing 1 and on): a blank before the value, and "   [Continued...]" after
// it on the repeats. Tasks without a value have a "[No ... Set]" title; "[No Due Date Set]" is never
// continued, and the overdue report's " Project: " titles read the same at every printing.
QString GroupTitle(const ReportOptions& options, const ReportRow& firstRow, int printing);

// The report's title in its page header.
QString ReportTitle(const ReportOptions& options);

// A date string as the reports print it: the short date of the user's locale; empty for no date.
QString ReportDateText(const QString& dateString);
