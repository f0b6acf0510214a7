#pragma once
// Marks that a view load puts on the rows of a task grid: the reminder and notes icons of the
// description cell, the due-date cells, red text for overdue tasks and strike-through for
// completed ones. Group rows are left alone. Columns are counted in the order they were added;
// "from the second column" leaves the first one (the order number or the Done box) as it is.
#include <QDate>
#include <QString>
#include <optional>

class TaskGrid;
struct AppContext;

// Icons of every task row's TaskName cell: the reminder icon in the first place when AlarmYN holds
// true (-1, true or "True"), the notes icon in the second place when the trimmed TaskNotes is not
// empty (it stands first when there is no reminder icon).
void ApplyTaskIcons(TaskGrid* grid);
void SetReminderIcon(TaskGrid* grid, int row, bool hasReminder);
void SetNotesIcon(TaskGrid* grid, int row, bool hasNotes);

// Turns the stored due-date texts of the TaskDueDateString cells into dates (empty for no date),
// so that the cells show and sort as dates. Cells holding a date already are left as they are.
void ApplyDueDateCells(TaskGrid* grid);
// The stored due-date text of a row, from its TaskDueDateString cell (the no-date value when empty).
QString DueDateStringAt(const TaskGrid* grid, int row);

// Which task rows an overdue pass colours: every one, or only the open rows whose due-date cell
// holds a date (HoldsDueDate); completed and undated rows then keep the colour they have.
enum class OverdueRows { Every, OpenAndDated };

// Red text (RGB 255, 0, 0) from column firstColumn to the last on every overdue task row (open,
// due before today); the other task rows that the pass colours get the default text colour there.
void ApplyOverdueColours(TaskGrid* grid, QDate today, int firstColumn = 2, OverdueRows rows = OverdueRows::Every);
// The same for one task row, after its due date or its completion changed.
void MarkOverdueRow(TaskGrid* grid, int row, QDate today, int firstColumn = 2);
// The default text colour from column firstColumn to the last on every task row.
void ClearOverdueColours(TaskGrid* grid, int firstColumn = 2);

// Strike-through from the second column to the last by the "Tasks To Show" choice: 0 (Incomplete)
// clears it on every row, 1 (Completed) strikes every row, 2 (All Tasks) strikes the rows whose
// TaskCompleted is true and clears the others. Any other index changes nothing.
void ApplyCrossOut(TaskGrid* grid, int tasksToShowIndex);

// Every mark of a fresh load in one pass over the rows: due-date cells, icons, the overdue colour
// (with today's date; none when overdue tasks are not coloured) and strike-through by the
// "Tasks To Show" choice (-1: none).
void ApplyLoadMarks(TaskGrid* grid, std::optional<QDate> overdueToday, int crossOutIndex);

// The marks of a fresh load as the options give them: the overdue colour when "OverdueRed" is on
// (today by the clock), strike-through by the "Tasks To Show" choice when cross-out is on.
void MarkTaskRows(TaskGrid* grid, AppContext& ctx, int tasksToShow);
// The overdue colour of one task row as a load gives it, after its due date or completion changed.
void MarkOverdueTaskRow(TaskGrid* grid, int row, AppContext& ctx);
