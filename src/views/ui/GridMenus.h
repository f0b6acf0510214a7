#pragma once
// The pop-up menus of the task grids: the task menu over the rows and the header menu of the
// next-actions and ungrouped grids. Entries whose commands are not part of the program yet stay
// disabled (CommandState.h); the header menu resets the columns and clears the sort.
class QAction;
class QMenu;
class QWidget;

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
