#pragma once
// Sets a task grid up for a view: fonts, row height, in-cell editing, icons, the drop-down lists
// and the columns in their order.
#include "views/GridColumns.h"

class TaskGrid;
struct AppContext;

// Icon indexes of the grids' icon list.
enum GridIcon { kIconReminder = 0, kIconNotes = 1, kIconGroupExpanded = 2, kIconGroupCollapsed = 3 };

// Every load sets its grid up again; the drop-down lists stay as they were filled.
void SetUpTaskGrid(TaskGrid* grid, const QList<GridColumnSpec>& columns, AppContext& ctx);
// Fills the named drop-down lists (at the window's load and after a list or project changed).
void SetGridDropDowns(TaskGrid* grid, const DropDownLists& lists);

// The marks every load puts on its task rows: due-date cells, reminder and notes icons, overdue
// colours ("OverdueRed") and, when cross-out is on, strike-through by the "Tasks To Show" choice.
void MarkTaskRows(TaskGrid* grid, AppContext& ctx, int tasksToShow);
// The overdue colour of one task row as a load gives it, after its due date or completion changed.
void MarkOverdueTaskRow(TaskGrid* grid, int row, AppContext& ctx);

// The width that would make the description column fill the grid: the room less the other shown
// columns and the grid line after the last one.
int DescriptionRoom(const TaskGrid* grid);
