#include "views/ui/TaskMarksUi.h"

#include "views/TaskMarks.h"
#include "views/ui/GridSetup.h"
#include "views/ui/TaskGrid.h"

#include <QColor>
#include <QHash>
#include <QStringList>
#include <algorithm>

namespace {
const QString kTaskName = QStringLiteral("TaskName");
const QString kDueDate = QStringLiteral("TaskDueDateString");
const QString kCompleted = QStringLiteral("TaskCompleted");

// Keys of the columns from `first` (1-based, creation order) to the last.
QStringList columnKeysFrom(const TaskGrid* grid, int first) {
    QStringList keys;
    for (int col = qMax(first, 1); col <= grid->columnCount(); ++col)
        keys.append(grid->columnKey(col));
    return keys;
}

// Runs `pass` over every task row inside one bulk change of the grid.
template <typename Pass> void forEachTaskRow(TaskGrid* grid, Pass pass) {
    grid->beginBulk();
    const int rows = grid->rowCount();
    for (int row = 1; row <= rows; ++row) {
        if (!grid->isGroupRow(row))
            pass(row);
    }
    grid->endBulk();
}

void setForeColorIfDifferent(TaskGrid* grid, int row, const QString& key, const QColor& color) {
    if (grid->foreColor(row, key) != color)
        grid->setForeColor(row, key, color);
}
} // namespace

void SetReminderIcon(TaskGrid* grid, int row, bool hasReminder) {
    grid->setIcon(row, kTaskName, 0, hasReminder ? kIconReminder : -1);
}

void SetNotesIcon(TaskGrid* grid, int row, bool hasNotes) {
    grid->setIcon(row, kTaskName, 1, hasNotes ? kIconNotes : -1);
}

void ApplyTaskIcons(TaskGrid* grid) {
    const int alarm = grid->columnIndex(QStringLiteral("AlarmYN"));
    const int notes = grid->columnIndex(QStringLiteral("TaskNotes"));
    forEachTaskRow(grid, [&](int row) {
        const bool hasReminder = IsTrueValue(grid->value(row, alarm));
        const QString text = grid->value(row, notes).toString();
        const bool hasNotes = std::any_of(text.cbegin(), text.cend(), [](QChar c) { return !c.isSpace(); });
        // Most rows carry neither icon: a cell that has none already is left alone.
        if (hasReminder || hasNotes || grid->icon(row, kTaskName, 0) != -1 || grid->icon(row, kTaskName, 1) != -1) {
            SetReminderIcon(grid, row, hasReminder);
            SetNotesIcon(grid, row, hasNotes);
        }
    });
}

void ApplyDueDateCells(TaskGrid* grid) {
    if (grid->columnIndex(kDueDate) == 0)
        return;
    // Many tasks share a due date: each stored text is decoded once.
    QHash<QString, QVariant> decoded;
    const int due = grid->columnIndex(kDueDate);
    forEachTaskRow(grid, [&](int row) {
        const QVariant value = grid->value(row, due);
        if (value.metaType().id() == QMetaType::QDate)
            return;
        if (value.metaType().id() == QMetaType::QDateTime) {
            grid->setValue(row, due, DueDateCellValue(DueDateStringFromCell(value)));
            return;
        }
        const QString text = value.toString();
        auto it = decoded.constFind(text);
        if (it == decoded.constEnd())
            it = decoded.insert(text, DueDateCellValue(text));
        if (it->isNull() && value.isNull())
            return;
        grid->setValue(row, due, *it);
    });
}

QString DueDateStringAt(const TaskGrid* grid, int row) {
    return DueDateStringFromCell(grid->value(row, kDueDate));
}

void ApplyOverdueColours(TaskGrid* grid, QDate today, int firstColumn) {
    const QStringList keys = columnKeysFrom(grid, firstColumn);
    const QColor red(255, 0, 0);
    const int completed = grid->columnIndex(kCompleted);
    const int due = grid->columnIndex(kDueDate);
    forEachTaskRow(grid, [&](int row) {
        const bool overdue = IsOverdueValue(IsTrueValue(grid->value(row, completed)), grid->value(row, due), today);
        // The pass colours whole rows, so a row whose first cell has the default colour has it
        // everywhere: nothing to change on an open, not overdue row of a fresh load.
        if (!overdue && !keys.isEmpty() && !grid->foreColor(row, keys.first()).isValid())
            return;
        const QColor color = overdue ? red : QColor();
        for (const QString& key : keys)
            setForeColorIfDifferent(grid, row, key, color);
    });
}

void ClearOverdueColours(TaskGrid* grid, int firstColumn) {
    const QStringList keys = columnKeysFrom(grid, firstColumn);
    forEachTaskRow(grid, [&](int row) {
        for (const QString& key : keys)
            setForeColorIfDifferent(grid, row, key, QColor());
    });
}

void ApplyCrossOut(TaskGrid* grid, int tasksToShowIndex) {
    if (tasksToShowIndex < 0 || tasksToShowIndex > 2)
        return;
    const QStringList keys = columnKeysFrom(grid, 2);
    const int completed = grid->columnIndex(kCompleted);
    forEachTaskRow(grid, [&](int row) {
        const bool strike =
            tasksToShowIndex == 1 || (tasksToShowIndex == 2 && IsTrueValue(grid->value(row, completed)));
        // Rows are struck whole: a row whose first cell is plain is plain everywhere.
        if (!strike && !keys.isEmpty() && !grid->isStrikeThrough(row, keys.first()))
            return;
        for (const QString& key : keys) {
            if (grid->isStrikeThrough(row, key) != strike)
                grid->setStrikeThrough(row, key, strike);
        }
    });
}
