#pragma once
// Where double and right clicks on the three task grids lead.
//
// Double click: below the last row a new task; on a task row the task dialog while the grids do not
// edit in their cells, else the cell's own editor (the project view's `#` column opens the dialog).
// In grdNA a double click beside the group picture (less than 24 pixels from the left) does
// nothing, and one on a group row only toggles the group (GroupedView).
//
// Right click: the grid takes the focus and, in the project and ungrouped views, the row under the
// pointer becomes current; then the task pop-up opens (grdNA opens it in GroupedView). Over the
// ungrouped grid of the archived list the project menu opens instead (its "Unarchive Selected
// Project" takes the current row's project); over the project view's grid of the archived list
// nothing opens.
//
// The Menu key and Shift+F10 open, at the current cell, the entries of that pop-up followed by those
// of the grid's header menu.
#include "views/ui/ViewGrid.h"
#include <QObject>
#include <QPoint>

#include <functional>

class QMenu;
class TaskCommands;
class TaskGrid;
struct AppContext;
struct TaskPopup;

class GridClicks : public QObject {
    Q_OBJECT
public:
    struct Parts {
        ViewGrids grids;
        TaskCommands& commands;
        const TaskPopup& taskPopup;          // mnuTaskPopup
        std::function<QMenu*()> projectMenu; // mnuSplitViewProjectPopup, prepared for a grid
        QMenu* splitViewColumnMenu;          // the header menus of grdSplitView and grdAllTasksATUG
        QMenu* ungroupedColumnMenu;
    };
    GridClicks(AppContext& ctx, Parts parts, QObject* parent);

Q_SIGNALS:
    // A grid's pop-up is about to show its entries: the command states follow the current row.
    void menuOpening();

private:
    void onDoubleClick(TaskGrid* grid, int row, const QString& key);
    void onRightClick(TaskGrid* grid, const QPoint& globalPos, int row);
    // The menu a right click on the grid's current row opens, prepared; null when none opens.
    QMenu* rowMenu(TaskGrid* grid);

    AppContext& m_ctx;
    Parts m_parts;
    QPoint m_lastPress; // global position of the last button press on grdNA
};
