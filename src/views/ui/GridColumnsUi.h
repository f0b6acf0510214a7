#pragma once
// Puts a view's columns (views/GridColumns) on a task grid: fonts, row height, in-cell editing,
// the icon list, the columns in their order and the drop-down lists.
#include "views/GridColumns.h"

class TaskGrid;
struct AppContext;

// Every load sets its grid up again; the drop-down lists stay as they were filled.
void SetUpTaskGrid(TaskGrid* grid, const QList<GridColumnSpec>& columns, AppContext& ctx);
// Fills the named drop-down lists (at the window's load and after a list or project changed).
void SetGridDropDowns(TaskGrid* grid, const DropDownLists& lists);
