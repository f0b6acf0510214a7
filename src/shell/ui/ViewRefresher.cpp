/*
 * Turns data changes into the right amount of refresh. A full reload goes through ViewSwitcher,
 * while a rows-only change just updates the preview and emits currentShown. List changes rewrite
 * the drop-downs of every grid. Project changes in the project view reload it while keeping the
 * selected project and task.
 */
#include "shell/ui/ViewRefresher.h"

#include "app/AppContext.h"
#include "shell/ui/ViewSwitcher.h"
#include "views/ui/GridColumnsUi.h"
#include "views/ui/PreviewController.h"
#include "views/ui/ProjectView.h"
#include "views/ui/TaskGrid.h"

ViewRefresher::ViewRefresher(AppContext& ctx, Parts parts, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_parts(std::move(parts)) {}

// The grid is fetched again after the reload because the current grid can change. Example: row 12
// with 10 rows left gives row 10; row 0 or an empty grid leaves the reload's own choice.
void ViewRefresher::tasksChanged(KeepCurrent keep) {
    TaskGrid* grid = m_parts.preview.currentGrid();
    const int row = grid ? grid->currentRow() : 0;
    // The reload shows the view (viewShown), which brings the preview and the command states along.
    m_parts.switcher.ReloadCurrentView();
    if (keep != KeepCurrent::RowNumber)
        return;
    grid = m_parts.preview.currentGrid();
    if (grid && row > 0 && grid->rowCount() > 0)
        grid->setCurrentRow(qMin(row, grid->rowCount()));
}

void ViewRefresher::rowsChanged() {
    viewShown();
}

void ViewRefresher::viewShown() {
    m_parts.preview.updateFromCurrentView();
    Q_EMIT currentShown();
}

// The lists are read once and applied to every grid.
void ViewRefresher::listsChanged() {
    const DropDownLists lists = ReadDropDownLists(m_ctx);
    for (TaskGrid* grid : m_parts.grids)
        SetGridDropDowns(grid, lists);
}

// With no reloadView the rows are only redrawn, not reloaded.
void ViewRefresher::projectsChanged(bool namesChanged, std::optional<KeepCurrent> reloadView) {
    if (namesChanged)
        listsChanged();
    if (reloadView)
        tasksChanged(*reloadView);
    else
        rowsChanged();
}

void ViewRefresher::projectsChangedElsewhere() {
    listsChanged();
    // Only the project view can keep its selection across this reload; other views reload as a
    // whole.
    if (m_ctx.viewMode != ViewMode::Project) {
        tasksChanged();
        return;
    }
    ProjectView& projects = m_parts.projects;
    const std::optional<TaskId> task = projects.currentTaskID();
    projects.reloadProjectsKeeping(projects.selectedProject());
    projects.selectTask(task);
}
