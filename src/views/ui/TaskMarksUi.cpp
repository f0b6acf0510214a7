/*
 * Puts the load marks on task rows through small marker classes. Each marker looks up its columns
 * once when built, and its call operator marks one row. forEachTaskRow calls a marker on every
 * non-group row, from 1 to rowCount, between one beginBulk and endBulk of the grid. The Apply
 * functions run one marker each. ApplyLoadMarks runs all four on each row in a fixed order: due
 * date, icons, overdue colour, strike-through. MarkTaskRows and MarkOverdueTaskRow read the
 * options and today's date from AppContext and pass them on.
 */
#include "views/ui/TaskMarksUi.h"

#include "app/AppContext.h"
#include "app/Seams.h"
#include "app/SettingsStore.h"
#include "app/ui/Look.h"
#include "views/TaskMarks.h"
#include "views/ui/GridIcons.h"
#include "views/ui/TaskGrid.h"

#include <QColor>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace {
const QString kTaskName = QStringLiteral("TaskName");
const QString kDueDate = QStringLiteral("TaskDueDateString");
const QString kCompleted = QStringLiteral("TaskCompleted");

// Keys of the columns from `first` (1-based, creation order) to the last.
QStringList columnKeysFrom(const TaskGrid* grid, int first) {
    // The first column is raised to 1, and a start past the last column gives an empty list. For
    // example, first = 2 on a 5-column grid gives the keys of columns 2 to 5.
    QStringList keys;
    for (int col = qMax(first, 1); col <= grid->columnCount(); ++col)
        keys.append(grid->columnKey(col));
    return keys;
}

// Runs `pass` over every task row inside one bulk change of the grid.
template <typename Pass> void forEachTaskRow(TaskGrid* grid, Pass&& pass) {
    grid->beginBulk();
    const int rows = grid->rowCount();
    for (int row = 1; row <= rows; ++row) {
        if (!grid->isGroupRow(row))
            pass(row);
    }
    grid->endBulk();
}

// Writes only when the colour changes, so an unchanged cell causes no grid change.
void setForeColorIfDifferent(TaskGrid* grid, int row, const QString& key, const QColor& color) {
    if (grid->foreColor(row, key) != color)
        grid->setForeColor(row, key, color);
}
} // namespace

namespace {

// Each marker puts one kind of mark on a task row; the columns it needs are looked up once.
class DueDateMarker {
public:
    // m_due is 0 when the grid has no due-date column, and then every row is skipped.
    explicit DueDateMarker(TaskGrid* grid) : m_grid(grid), m_due(grid->columnIndex(kDueDate)) {}
    void operator()(int row) {
        if (!m_due)
            return;
        const QVariant value = m_grid->value(row, m_due);
        // Cells that are dates already are left alone, so a second pass changes nothing.
        if (value.metaType().id() == QMetaType::QDate)
            return;
        if (value.metaType().id() == QMetaType::QDateTime) {
            // A date-time is first turned into the stored text form, then decoded like any other
            // text.
            m_grid->setValue(row, m_due, DueDateCellValue(DueDateStringFromCell(value)));
            return;
        }
        // Many tasks share a due date: each stored text is decoded once.
        const QString text = value.toString();
        auto it = m_decoded.constFind(text);
        if (it == m_decoded.constEnd())
            it = m_decoded.insert(text, DueDateCellValue(text));
        // A null cell that decodes to nothing needs no write. A non-null cell, even an empty
        // string, is always overwritten with the decoded value.
        if (it->isNull() && value.isNull())
            return;
        m_grid->setValue(row, m_due, *it);
    }

private:
    TaskGrid* m_grid;
    int m_due;
    // The cache lives only as long as one marker, so each pass decodes afresh.
    QHash<QString, QVariant> m_decoded;
};

class IconMarker {
public:
    explicit IconMarker(TaskGrid* grid)
        : m_grid(grid), m_alarm(grid->columnIndex(QStringLiteral("AlarmYN"))),
          m_notes(grid->columnIndex(QStringLiteral("TaskNotes"))) {}
    void operator()(int row) {
        const bool hasReminder = IsTrueValue(m_grid->value(row, m_alarm));
        const QString text = m_grid->value(row, m_notes).toString();
        // Notes made only of whitespace, such as "  \n", give no notes icon.
        const bool hasNotes = std::any_of(text.cbegin(), text.cend(), [](QChar c) { return !c.isSpace(); });
        // Most rows carry neither icon: a cell that has none already is left alone.
        if (hasReminder || hasNotes || m_grid->icon(row, kTaskName, 0) != -1 || m_grid->icon(row, kTaskName, 1) != -1) {
            // Both setters run, so an icon that no longer applies is cleared (-1) while the other
            // one is set.
            SetReminderIcon(m_grid, row, hasReminder);
            SetNotesIcon(m_grid, row, hasNotes);
        }
    }

private:
    TaskGrid* m_grid;
    int m_alarm;
    int m_notes;
};

class OverdueMarker {
public:
    OverdueMarker(TaskGrid* grid, QDate today, int firstColumn, OverdueRows rows = OverdueRows::Every)
        : m_grid(grid), m_keys(columnKeysFrom(grid, firstColumn)), m_completed(grid->columnIndex(kCompleted)),
          m_due(grid->columnIndex(kDueDate)), m_today(today), m_rows(rows) {}
    void operator()(int row) {
        const bool completed = IsTrueValue(m_grid->value(row, m_completed));
        const QVariant due = m_grid->value(row, m_due);
        // In the OpenAndDated mode, completed or undated rows return here and keep their current
        // colour.
        if (m_rows == OverdueRows::OpenAndDated && (completed || !HoldsDueDate(due)))
            return;
        const bool overdue = IsOverdueValue(completed, due, m_today);
        // The pass colours whole rows, so a row whose first cell has the default colour has it
        // everywhere: nothing to change on an open, not overdue row of a fresh load.
        if (!overdue && !m_keys.isEmpty() && !m_grid->foreColor(row, m_keys.first()).isValid())
            return;
        // An invalid QColor stands for the default text colour.
        const QColor color = overdue ? Look::kAlertRed : QColor();
        for (const QString& key : std::as_const(m_keys))
            setForeColorIfDifferent(m_grid, row, key, color);
    }

private:
    TaskGrid* m_grid;
    QStringList m_keys;
    int m_completed;
    int m_due;
    QDate m_today;
    OverdueRows m_rows;
};

class CrossOutMarker {
public:
    // The keys always start at column 2. An index of 0 makes strike false on every row, 1 makes it
    // true on every row, and 2 decides by TaskCompleted.
    CrossOutMarker(TaskGrid* grid, int tasksToShowIndex)
        : m_grid(grid), m_keys(columnKeysFrom(grid, 2)), m_completed(grid->columnIndex(kCompleted)),
          m_show(tasksToShowIndex) {}
    void operator()(int row) {
        const bool strike = m_show == 1 || (m_show == 2 && IsTrueValue(m_grid->value(row, m_completed)));
        // Rows are struck whole: a row whose first cell is plain is plain everywhere.
        if (!strike && !m_keys.isEmpty() && !m_grid->isStrikeThrough(row, m_keys.first()))
            return;
        for (const QString& key : std::as_const(m_keys)) {
            if (m_grid->isStrikeThrough(row, key) != strike)
                m_grid->setStrikeThrough(row, key, strike);
        }
    }

private:
    TaskGrid* m_grid;
    QStringList m_keys;
    int m_completed;
    int m_show;
};

// Only indexes 0 to 2 build a marker, so -1 (the value used for cross-out off) does nothing.
bool isCrossOutChoice(int tasksToShowIndex) {
    return tasksToShowIndex >= 0 && tasksToShowIndex <= 2;
}

} // namespace

void SetReminderIcon(TaskGrid* grid, int row, bool hasReminder) {
    // The reminder icon always uses place 0. Passing -1 removes it.
    grid->setIcon(row, kTaskName, 0, hasReminder ? kIconReminder : -1);
}

void SetNotesIcon(TaskGrid* grid, int row, bool hasNotes) {
    grid->setIcon(row, kTaskName, 1, hasNotes ? kIconNotes : -1);
}

void ApplyTaskIcons(TaskGrid* grid) {
    forEachTaskRow(grid, IconMarker(grid));
}

void ApplyDueDateCells(TaskGrid* grid) {
    // Without a due-date column the whole pass, including its bulk change, is skipped.
    if (grid->columnIndex(kDueDate) == 0)
        return;
    forEachTaskRow(grid, DueDateMarker(grid));
}

QString DueDateStringAt(const TaskGrid* grid, int row) {
    return DueDateStringFromCell(grid->value(row, kDueDate));
}

void ApplyOverdueColours(TaskGrid* grid, QDate today, int firstColumn, OverdueRows rows) {
    forEachTaskRow(grid, OverdueMarker(grid, today, firstColumn, rows));
}

void MarkOverdueRow(TaskGrid* grid, int row, QDate today, int firstColumn) {
    // Rows out of 1..rowCount and group rows are ignored. A single row gets no bulk bracket.
    if (row >= 1 && row <= grid->rowCount() && !grid->isGroupRow(row))
        OverdueMarker(grid, today, firstColumn)(row);
}

void ClearOverdueColours(TaskGrid* grid, int firstColumn) {
    const QStringList keys = columnKeysFrom(grid, firstColumn);
    forEachTaskRow(grid, [&](int row) {
        for (const QString& key : keys)
            setForeColorIfDifferent(grid, row, key, QColor());
    });
}

void ApplyCrossOut(TaskGrid* grid, int tasksToShowIndex) {
    if (isCrossOutChoice(tasksToShowIndex))
        forEachTaskRow(grid, CrossOutMarker(grid, tasksToShowIndex));
}

void ApplyLoadMarks(TaskGrid* grid, std::optional<QDate> overdueToday, int crossOutIndex) {
    // The markers are built once, so column lookups and the due-date cache are shared by every row
    // of the pass.
    DueDateMarker due(grid);
    IconMarker icons(grid);
    std::optional<OverdueMarker> overdue;
    // Overdue colouring at load always starts at column 2.
    if (overdueToday)
        overdue.emplace(grid, *overdueToday, 2);
    std::optional<CrossOutMarker> crossOut;
    if (isCrossOutChoice(crossOutIndex))
        crossOut.emplace(grid, crossOutIndex);
    forEachTaskRow(grid, [&](int row) {
        // Due dates are converted first, so the overdue check on the same row reads the value just
        // written.
        due(row);
        icons(row);
        if (overdue)
            (*overdue)(row);
        if (crossOut)
            (*crossOut)(row);
    });
}

void MarkTaskRows(TaskGrid* grid, AppContext& ctx, int tasksToShow) {
    // ctx.settings is read without a null check. Cross-out off passes -1, which skips the
    // strike-through marker.
    ApplyLoadMarks(grid, ctx.settings->read(Key::OverdueRed) ? std::optional<QDate>(ctx.clock->today()) : std::nullopt,
                   ctx.CrossOut ? tasksToShow : -1);
}

void MarkOverdueTaskRow(TaskGrid* grid, int row, AppContext& ctx) {
    if (ctx.settings->read(Key::OverdueRed))
        MarkOverdueRow(grid, row, ctx.clock->today());
}
