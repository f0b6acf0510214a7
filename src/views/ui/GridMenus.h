#pragma once
// The pop-up menus of the task grids: the task menu over the rows and the header menu of the
// next-actions and ungrouped grids. The task menu's entries run the main window's task commands and
// follow their states (the window hands them over); the header menu resets the columns and clears
// the sort.
#include <QList>

class QAction;
class QMenu;
class QPoint;
class QWidget;
class TaskGrid;

struct TaskPopup {
    QMenu* menu = nullptr; // mnuTaskPopup
    QAction* mnuNewTask = nullptr;
    QAction* mnuEditTask = nullptr;
    QAction* mnuDeleteTask = nullptr;
    QAction* expandSeparator = nullptr;
    QAction* mnuExpandAll = nullptr;
    QAction* mnuCollapseAll = nullptr;
};
TaskPopup MakeTaskPopup(QWidget* parent);

struct ColumnPopup {
    QMenu* menu = nullptr; // mnuColumnPopup2, or mnuColumnPopup without the sort entry
    QAction* mnuResetColumns = nullptr;
    QAction* sortSeparator = nullptr;
    QAction* mnuClearSort = nullptr;
};
// The header menu: "Reset Columns" and, for grids that sort, "Clear Sort Settings".
ColumnPopup MakeColumnPopup(QWidget* parent, bool withSort = true);

// The Menu key and Shift+F10 on a grid: one pop-up at `globalPos` with the entries of each menu of
// `parts` in turn (null parts are left out), a separator between them. The grid's pop-ups are the
// menu a right click on the current row opens and the header menu.
void PopUpKeyMenu(TaskGrid& grid, const QList<QMenu*>& parts, const QPoint& globalPos);
