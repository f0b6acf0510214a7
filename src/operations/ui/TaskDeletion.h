#pragma once
// Deleting the selected task of the current view (the toolbar, the Actions menu, the grids' pop-up
// and the Delete key). The row goes from the data file first; a failed delete leaves the grid as
// it was.
#include <QObject>
#include <functional>

class TaskGrid;
class WorkAreas;
struct AppContext;

class TaskDeletion : public QObject {
    Q_OBJECT
public:
    struct Parts {
        WorkAreas& areas;
        std::function<void()> numberOrderColumn; // the project view's `#` cells
        std::function<void()> reloadCurrentView; // the next-action and grouped views reload
        std::function<void()> afterDelete;       // the preview pane and the command states follow
    };
    TaskDeletion(AppContext& ctx, Parts parts, QObject* parent);

    void DeleteTaskCommand();

private:
    AppContext& m_ctx;
    Parts m_parts;
};
