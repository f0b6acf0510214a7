#pragma once
// Keeps the preview pane on the current task of the view shown, and the hover balloons of the
// three task grids.
#include <QList>
#include <QObject>

class PreviewPane;
class TaskGrid;
class TaskHoverBalloon;
class WorkAreas;
struct AppContext;

class PreviewController : public QObject {
    Q_OBJECT
public:
    PreviewController(AppContext& ctx, WorkAreas& areas, QObject* parent);

    // The grid of the current view mode (null for a mode without one).
    TaskGrid* currentGrid() const;
    // Shows the current task of the current view, or clears the pane over an empty grid.
    void updateFromCurrentView();
    void hideBalloons();

private:
    void currentCellChanged(TaskGrid* grid, int row);

    AppContext& m_ctx;
    WorkAreas& m_areas;
    PreviewPane* m_pane;
    QList<TaskHoverBalloon*> m_balloons;
};
