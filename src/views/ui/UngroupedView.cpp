/*
 * Runs the ungrouped view in its grid. The constructor connects the column popup's clear-sort and
 * reset actions and the header right-click. It also stores the grid's sort layout whenever the
 * sort changes. LoadAllTasksATUG sets up the columns, reads the rows, fills the grid and marks the
 * rows, then restores the stored sort and the column layout. clearSortSettings removes the stored
 * sort, reloads, and puts the previous task back as current.
 */
#include "views/ui/UngroupedView.h"

#include "app/AppContext.h"
#include "app/Seams.h"
#include "app/SettingsStore.h"
#include "app/ui/BusyGuard.h"
#include "data/ViewStore.h"
#include "views/GridColumns.h"
#include "views/GroupRows.h"
#include "views/ui/GridColumnLayout.h"
#include "views/ui/GridColumnsUi.h"
#include "views/ui/TaskGrid.h"
#include "views/ui/TaskMarksUi.h"
#include "views/ui/TasksToShowBox.h"
#include "views/ui/ViewReadNotice.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>

UngroupedView::UngroupedView(AppContext& ctx, TaskGrid& grid, QComboBox& whichTasks, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_grid(grid), m_whichTasks(whichTasks), m_columnPopup(MakeColumnPopup(&grid)) {
    connect(m_columnPopup.mnuClearSort, &QAction::triggered, this, &UngroupedView::clearSortSettings);
    connect(&m_grid, &TaskGrid::sortChanged, this, [this] {
        // The sort is stored on every change, so the next load can restore it with
        // setSortLayoutText.
        m_ctx.settings->write(Key::AllTasksSortOrder, m_grid.sortLayoutText());
        // After a sort the first shown row is the current one.
        if (m_grid.rowCount() > 0)
            m_grid.setCurrentRow(1);
    });
    connect(&m_grid, &TaskGrid::headerRightClicked, this,
            [this](const QString&, const QPoint& globalPos) { m_columnPopup.menu->popup(globalPos); });
    m_layout = new GridColumnLayout(m_ctx, m_grid, GridColumnLayout::Grid::AllTasks, this);
    connect(m_columnPopup.mnuResetColumns, &QAction::triggered, m_layout, &GridColumnLayout::resetColumns);
}

void UngroupedView::LoadAllTasksATUG() {
    const BusyGuard busy(m_grid.window());
    m_grid.suspendRedraw();
    // This runs before currentIndex is read, so even the first load gets a real choice instead of
    // -1.
    ChooseIncompleteWhenNone(m_whichTasks);
    const int show = m_whichTasks.currentIndex();
    SetUpTaskGrid(&m_grid, UngroupedColumns(m_ctx.ContextColName, m_ctx.AssigneeColName), m_ctx);
    const ViewSelection selection{ViewMode::Ungrouped, TasksToShow(show), m_ctx.ShowingArchived,
                                  NextActionCount(*m_ctx.settings)};
    // A busy file leaves no rows that look like an empty view: the grid says so until the next load.
    std::optional<TaskRows> rows = ViewStore(m_ctx).viewTaskRows(selection, m_grid.columnKeys());
    // Rows are filled only when the read succeeded. On failure the read notice is shown instead.
    if (rows)
        m_grid.fill(std::move(*rows));
    SetViewNotRead(&m_grid, !rows);
    m_grid.beginBulk();
    MarkTaskRows(&m_grid, m_ctx, show);
    m_grid.endBulk();
    // The sort is applied after the fill and the marks, so it acts on the final cell values.
    m_grid.setSortLayoutText(m_ctx.settings->read(Key::AllTasksSortOrder));
    m_grid.autoFitColumns();
    // Redraw resumes only after the fill, the marks, the sort and the column fit, so the grid
    // repaints once.
    m_grid.resumeRedraw();
    m_layout->restoreAfterLoad();
    if (m_grid.rowCount() > 0)
        m_grid.setCurrentRow(1);
    m_loadedOnce = true;
    Q_EMIT loaded();
}

void UngroupedView::clearSortSettings() {
    const BusyGuard busy(m_grid.window());
    m_ctx.settings->remove(Key::AllTasksSortOrder);
    // The current task is captured before the reload, because the load makes row 1 current.
    const std::optional<TaskId> current = currentTaskID();
    LoadAllTasksATUG();
    selectTask(current);
    m_ctx.sounds->beep();
}

std::optional<TaskId> UngroupedView::currentTaskID() const {
    return m_grid.currentTask();
}

void UngroupedView::selectTask(std::optional<TaskId> taskId) {
    m_grid.setCurrentTask(taskId);
}
