/*
 * Deletes the current task of the current view after a yes/no question. It removes the task from
 * the data store first and from the grid only when that succeeded. It then emits tasksChanged for
 * the grouped grid, or rowsChanged otherwise.
 */
#include "operations/ui/TaskDeletion.h"

#include "app/AppContext.h"
#include "app/Seams.h"
#include "data/DataFailures.h"
#include "data/TaskStore.h"
#include "views/ui/TaskGrid.h"
#include "views/ui/ViewGrid.h"

TaskDeletion::TaskDeletion(AppContext& ctx, Parts parts, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_parts(std::move(parts)) {}

void TaskDeletion::DeleteTaskCommand() {
    const ViewMode mode = m_ctx.viewMode;
    TaskGrid* grid = GridOfView(m_parts.grids, mode);
    if (!grid) {
        m_ctx.messages->information(QStringLiteral("Warning 623b - Expand Select Statement."));
        return;
    }
    const int row = grid->currentRow();
    // Group rows are never deleted, and nothing is emitted for them.
    if (row > 0 && grid->isGroupRow(row))
        return;
    bool deleted = false;
    if (row > 0 &&
        m_ctx.messages->question(QStringLiteral("Are you sure you want to delete the task called \"") +
                                     grid->value(row, QStringLiteral("TaskName")).toString() + QStringLiteral("\" ?"),
                                 QStringLiteral("Delete Task?"))) {
        const std::optional<TaskId> id = grid->taskAt(row);
        // A missing id or a failed delete (reported to the user) returns without touching the grid
        // or emitting.
        if (!id || !ReportWriteFailure(m_ctx, TaskStore(m_ctx).DeleteTaskByTaskID(*id),
                                       QStringLiteral("The task was not deleted.")))
            return;
        deleted = true;
        // The last row goes by setRowCount(0). The project view renumbers its `#` cells only when
        // rows remain.
        if (grid->rowCount() == 1) {
            grid->setRowCount(0);
        } else {
            grid->removeRow(row);
            if (mode == ViewMode::Project)
                m_parts.numberOrderColumn();
        }
    }
    // Also reached when the user declined: a grid with rows but no current row gets row 1.
    if (grid->rowCount() > 0 && grid->currentRow() == 0)
        grid->setCurrentRow(1);
    if (deleted && grid == m_parts.grids.grouped)
        Q_EMIT tasksChanged();
    else
        Q_EMIT rowsChanged();
}
