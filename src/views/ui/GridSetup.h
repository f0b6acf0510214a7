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

// After the columns were sized to their contents: the description column takes the room left in
// the grid, or gives up room (down to 150 pixels) so the grid needs no horizontal scroll bar.
void FitDescriptionColumn(TaskGrid* grid);

// Until in-grid editing writes to the data file, the main window's grids change no cell: the Done
// box and the cells show their values but cannot be ticked or edited.
void HoldInGridEdits(TaskGrid* grid);
