#pragma once
// The group rows of the next-actions and grouped views (modes 1 to 6 and 9), without any widget:
// which column a mode groups by, the label of the group of tasks without a value, the group value
// of a row, and where the group rows go among the rows of a load.
#include "app/ViewMode.h"
#include "data/TaskRows.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class SettingsStore;

// The key of the column a mode groups by (hidden while the mode shows): ProjectName (1, 2),
// TaskContext (3, 9), TaskImportance (4), TaskDueDateString (5), TaskAssignee (6); empty in the
// modes without groups.
QString GroupColumn(ViewMode mode);

// The label of the group of tasks without a value: "[No \"<context caption>\" Set]" (3),
// "[No Importance Set]" (4), "[No Due Date Set]" (5), "[No \"<assignee caption>\" Set]" (6); empty in
// the modes that have no such group (1, 2, 9 and the modes without groups).
QString MissingValueLabel(ViewMode mode, const QString& contextWord, const QString& assigneeWord);

// The group value of a row from its group-column cell, trimmed; empty for no value. In mode 5 the
// cell holds the due date (a date, empty for none; see DueDateCellValue) and the value is its short
// date text in the user's locale, so tasks due on one day form one group whatever their time.
QString GroupValue(ViewMode mode, const QVariant& cell);

// A group row to insert before the row at `firstRow` (0-based, among the loaded rows).
struct GroupStart {
    int firstRow = 0;
    QString label;
    bool operator==(const GroupStart&) const = default;
};

// The group rows for the loaded rows' group values, in row order: one before the first row and one
// wherever the value changes. Values that differ only in letter case (any alphabet) are one group,
// labelled with its first spelling. An empty value takes `missingLabel` when there is one.
QList<GroupStart> GroupStarts(const QStringList& values, const QString& missingLabel);
// The same for the rows a view read, before they fill its grid: each row's group value from its
// group field as the grid will show it (in mode 5 the due date string made a date).
QList<GroupStart> GroupStartsOf(ViewMode mode, const TaskRows& rows, const QString& missingLabel);

// "NANum": how many open tasks the next-actions views take per project or context, 1 to 3. A stored
// number outside that range, an absent or an unreadable one is read as 2.
int NextActionCount(const SettingsStore& settings);
