#pragma once
// Deleting the selected task of the current view (the toolbar, the Actions menu, the grids' pop-up
// and the Delete key). The row goes from the data file first; a failed delete leaves the grid as
// it was.
#include <QObject>
#include <functional>

#include "views/ui/ViewGrid.h"

class TaskGrid;
struct AppContext;

class TaskDeletion : public QObject {
    Q_OBJECT
public:
    struct Parts {
        ViewGrids grids;
        std::function<void()> numberOrderColumn; // the project view's `#` cells
    };
    TaskDeletion(AppContext& ctx, Parts parts, QObject* parent);

    void DeleteTaskCommand();

Q_SIGNALS:
    // A task of a next-action or grouped view was deleted: the view is read again.
    void tasksChanged();
    // The command ended with the grid's rows as they show now (the row removed, or nothing done).
    void rowsChanged();

private:
    AppContext& m_ctx;
    Parts m_parts;
};
