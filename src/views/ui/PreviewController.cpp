/*
 * Connects the three task grids to the preview pane. A grid's current-cell change is passed on
 * only when that grid belongs to the current view mode. A group row, or a row at or below 0,
 * clears the pane instead of previewing it. One hover balloon is made for each grid and kept so
 * that hideBalloons can reach all of them.
 */
#include "views/ui/PreviewController.h"

#include "app/AppContext.h"
#include "app/ui/BalloonTip.h"
#include "views/ui/WorkAreas.h"
#include "views/ui/PreviewPane.h"
#include "views/ui/TaskGrid.h"
#include "views/ui/TaskHoverBalloon.h"
#include "views/ui/ViewGrid.h"

PreviewController::PreviewController(AppContext& ctx, WorkAreas& areas, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_areas(areas), m_pane(areas.picPreviewPane) {
    for (TaskGrid* grid : {areas.grdSplitView, areas.grdNA, areas.grdAllTasksATUG}) {
        // The lambda captures the grid so that currentCellChanged can tell which of the three
        // grids sent the change. Changes from grids of views not shown are dropped there.
        connect(grid, &TaskGrid::currentCellChanged, this, [this, grid](int row) { currentCellChanged(grid, row); });
        m_balloons << new TaskHoverBalloon(ctx, grid);
    }
}

TaskGrid* PreviewController::currentGrid() const {
    return GridOfView(m_areas, m_ctx.viewMode);
}

void PreviewController::currentCellChanged(TaskGrid* grid, int row) {
    if (grid != currentGrid())
        return;
    // Row 0 or below, and group rows, count as no task: the pane still learns the grid, so a later
    // layout of its notes uses the right one.
    if (row <= 0 || grid->isGroupRow(row)) {
        m_pane->setCurrentGrid(grid);
        m_pane->ClearPreviewPane();
        return;
    }
    m_pane->setRememberedRow(row);
    m_pane->UpdatePreviewPane(grid);
}

void PreviewController::updateFromCurrentView() {
    TaskGrid* grid = currentGrid();
    if (!grid)
        return;
    m_pane->setCurrentGrid(grid);
    const int row = grid->currentRow();
    // An empty grid clears the pane as well, whatever row it reports as current.
    if (grid->rowCount() == 0 || row <= 0 || grid->isGroupRow(row)) {
        m_pane->ClearPreviewPane();
        return;
    }
    m_pane->setRememberedRow(row);
    m_pane->UpdatePreviewPane(grid);
}

void PreviewController::hideBalloons() {
    for (TaskHoverBalloon* b : m_balloons)
        b->hide();
}
