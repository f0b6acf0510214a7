/*
 * Reorders the tasks in the project view, through the promote and demote commands or by dragging a
 * row inside the grid. Every path ends in move, which turns down an empty order and the archived
 * list, then calls RewriteProjectOrder. That method writes the new order through TaskOrderStore
 * first, and only afterwards announces the new TaskIDs, permutes the rows and renumbers the `#`
 * column. A drag runs through the grid's signals in order: mouse down, drag starting, drag over,
 * drop, then drag completed. The m_ fields carry the drag's state from one handler to the next.
 */
#include "operations/ui/TaskOrderCommands.h"

#include "app/AppContext.h"
#include "app/Seams.h"
#include "app/ui/BusyGuard.h"
#include "app/ui/Look.h"
#include "app/ui/RowDragData.h"
#include "data/DataFailures.h"
#include "operations/TaskOrder.h"
#include "views/ui/TaskGrid.h"

#include <QComboBox>
#include <QListWidget>
#include <QMimeData>

const QString TaskOrderCommands::kInsertLineKey = QStringLiteral("InsertLine");

namespace {
const QString kOrder = QStringLiteral("Order");
constexpr int kDragThreshold = 10; // pixels up or down before a press becomes a drag
constexpr int kInsertLineHeight = 3;
} // namespace

TaskOrderCommands::TaskOrderCommands(AppContext& ctx, Parts parts, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_parts(std::move(parts)) {
    TaskGrid& grid = m_parts.grid;
    grid.setRowDragEnabled(true);
    grid.setRowDropEnabled(true);
    connect(&grid, &TaskGrid::cellMouseDown, this,
            [this](Qt::MouseButton button, const QPoint& globalPos, int row, const QString&) {
                onMouseDown(button, globalPos, row);
            });
    connect(&grid, &TaskGrid::dragStarting, this, &TaskOrderCommands::onDragStarting);
    connect(&grid, &TaskGrid::dragOver, this,
            [this](int row, TaskGrid::DragState state, const QPoint& globalPos, const QMimeData* data, bool* accept) {
                onDragOver(row, int(state), globalPos, data, accept);
            });
    connect(&grid, &TaskGrid::dropped, this,
            [this](int row, const QPoint&, const QMimeData* data, bool* accept) { onDropped(row, data, accept); });
    connect(&grid, &TaskGrid::dragCompleted, this, &TaskOrderCommands::onDragCompleted);
}

void TaskOrderCommands::PromoteTask() {
    move(TaskOrder::promoted(m_parts.grid.rowCount(), m_parts.grid.currentRow()));
}

void TaskOrderCommands::DemoteTask() {
    move(TaskOrder::demoted(m_parts.grid.rowCount(), m_parts.grid.currentRow()));
}

bool TaskOrderCommands::move(const QVector<int>& order) {
    // The archived list's projects are finished: their order stays as it was.
    if (order.isEmpty() || m_ctx.ShowingArchived)
        return false;
    m_ctx.sounds->playClick();
    const BusyGuard busy;
    return RewriteProjectOrder(order);
}

bool TaskOrderCommands::RewriteProjectOrder(const QVector<int>& order) {
    TaskGrid& grid = m_parts.grid;
    if (order.size() != grid.rowCount())
        return false;
    // `order` counts from 0 and the grid's rows from 1, hence oldIndex + 1. For three rows and
    // order {1, 0, 2}, `shown` holds the TaskIDs of rows 2, 1 and 3, which is the project's new
    // sequence.
    QList<qint64> shown;
    shown.reserve(order.size());
    for (int oldIndex : order) {
        const std::optional<TaskId> id = grid.taskAt(oldIndex + 1);
        if (!id)
            return false; // a row that is no task: nothing to rewrite
        shown.append(id->value());
    }
    TaskIdMap newIds;
    // qMax turns an unselected "Tasks To Show" box (index -1) into choice 0.
    const WriteResult written = TaskOrderStore(m_ctx).RewriteProjectOrder(
        m_parts.selectedProject(), TasksToShow(qMax(0, m_parts.whichTasks.currentIndex())), shown, &newIds);
    if (!ReportWriteFailure(m_ctx, written, QStringLiteral("The tasks keep their previous order.")))
        return false;
    // Whatever holds a TaskID follows before the rows move: moving them may already make it act.
    Q_EMIT taskIdsChanged(newIds);
    grid.permuteRows(order);
    for (int row = 1; row <= grid.rowCount(); ++row) {
        if (const std::optional<TaskId> id = grid.taskAt(row))
            grid.setTaskId(row, newIds.value(*id));
    }
    m_parts.numberOrderColumn();
    Q_EMIT rowsMoved();
    return true;
}

// 0 means "no place": a row out of range, the insertion line, or a row whose `#` cell is not a
// whole number. The drag handlers treat a 0 from a body row as a row that cannot be a target.
int TaskOrderCommands::orderAt(int row) const {
    if (row < 1 || row > m_parts.grid.rowCount() || m_parts.grid.rowKey(row) == kInsertLineKey)
        return 0;
    bool isNumber = false;
    const int order = m_parts.grid.value(row, kOrder).toInt(&isNumber);
    return isNumber ? order : 0;
}

bool TaskOrderCommands::ownDrag(const QMimeData* data) const {
    // A drag counts only if it carries the grid's row data and names this grid's objectName as its
    // source, so drags from other controls never reorder.
    const std::optional<RowDragSource> source = ReadRowDragData(data, TaskGrid::kRowMimeType);
    return source && source->control == m_parts.grid.objectName();
}

void TaskOrderCommands::onMouseDown(Qt::MouseButton button, const QPoint& globalPos, int row) {
    // Every press resets the drag. It is armed only by the left button on a row with a readable
    // `#`, and m_source keeps that `#` for the drop.
    m_started = false;
    m_downY = globalPos.y();
    m_source = orderAt(row);
    m_armed = button == Qt::LeftButton && m_source > 0;
    m_target = -1;
    m_atEnd = false;
}

void TaskOrderCommands::onDragStarting(int row, QMimeData* data, bool*) {
    m_listIndex = m_parts.projectList.currentRow();
    const std::optional<TaskId> id = m_parts.grid.taskAt(row);
    data->setText(id ? id->toString() : QString());
}

void TaskOrderCommands::onDragOver(int row, int state, const QPoint& globalPos, const QMimeData* data, bool* accept) {
    if (state == int(TaskGrid::DragState::Leave)) {
        removeInsertLine();
        m_target = -1;
        m_atEnd = false;
        return;
    }
    // Reordering by dragging is for the open tasks only, and only for a drag from this grid.
    if (!m_armed || !ownDrag(data) || m_parts.whichTasks.currentIndex() != kShowIncomplete) {
        *accept = false;
        return;
    }
    // Once the pointer has gone more than kDragThreshold pixels above or below the press,
    // m_started stays set for the rest of the drag.
    if (qAbs(globalPos.y() - m_downY) > kDragThreshold)
        m_started = true;
    TaskGrid& grid = m_parts.grid;
    if (row > 0 && row <= grid.rowCount() && grid.rowKey(row) == kInsertLineKey)
        return; // over the line itself: it stays where it is
    // Row rowCount + 1 means below the last row (target -2, the end). Row 0 means above the first
    // row (target 0, the top).
    const bool below = row == grid.rowCount() + 1;
    const int target = below ? -2 : row == 0 ? 0 : orderAt(row);
    if (row > 0 && !below && target == 0) {
        // A row whose place cannot be read is no target: a drop there moves nothing.
        removeInsertLine();
        m_target = -1;
        m_atEnd = false;
        return;
    }
    if (target == m_target)
        return;
    m_target = target;
    if (below) {
        m_atEnd = true;
        placeInsertLine(0);
        return;
    }
    m_atEnd = false;
    // The line shows where the task lands: right after the row under the pointer, at the top when
    // there is none.
    const int line = grid.rowByKey(kInsertLineKey);
    // The row numbers here include the line's own row. Example: five tasks, the line at row 2, the
    // pointer over row 4. before is 5, less one because the line is removed first, so 4. rowCount
    // 6 minus the line gives 5, so the line goes before row 4, right after the pointed task. Over
    // the last task, before passes the count and the line goes to the end (0).
    int before = target == 0 ? 1 : row + 1;
    if (line > 0 && line < before)
        --before; // the line's own row goes first
    placeInsertLine(before > grid.rowCount() - (line > 0 ? 1 : 0) ? 0 : before);
}

void TaskOrderCommands::placeInsertLine(int beforeRow) {
    TaskGrid& grid = m_parts.grid;
    grid.suspendRedraw();
    removeInsertLine();
    const int row = grid.addRow(beforeRow, kInsertLineKey, kInsertLineHeight);
    for (int c = 1; c <= grid.columnCount(); ++c)
        grid.setBackColor(row, grid.columnKey(c), Look::kAlertRed);
    grid.resumeRedraw();
}

void TaskOrderCommands::removeInsertLine() {
    m_parts.grid.removeRowByKey(kInsertLineKey);
}

// The line is removed before any check, so no drop leaves it behind. The state is copied and reset
// before move, so every drop ends with the drag disarmed.
void TaskOrderCommands::onDropped(int, const QMimeData* data, bool* accept) {
    removeInsertLine();
    const bool own = m_armed && ownDrag(data) && m_parts.whichTasks.currentIndex() == kShowIncomplete;
    const bool started = m_started;
    const int target = m_target;
    const bool atEnd = m_atEnd;
    m_armed = m_started = false;
    m_target = -1;
    m_atEnd = false;
    if (!own) {
        *accept = false;
        return;
    }
    // A drop with no target read (the pointer never settled on a row) moves nothing.
    if (!started || target == -1)
        return;
    // This runs only after the press moved past the threshold. With the line gone, rowCount counts
    // tasks only. The end and the top both pass 0, and atEnd tells them apart.
    move(TaskOrder::dropped(m_parts.grid.rowCount(), m_source, atEnd ? 0 : qMax(target, 0), atEnd));
}

void TaskOrderCommands::onDragCompleted() {
    // Runs after every drag from the grid, whether dropped or not. A project list selection
    // changed during the drag is put back, but only while its index is still in range.
    // dragFinished signals that the current row may have changed.
    removeInsertLine();
    m_armed = m_started = false;
    QListWidget& list = m_parts.projectList;
    if (m_listIndex >= 0 && m_listIndex < list.count() && list.currentRow() != m_listIndex)
        list.setCurrentRow(m_listIndex);
    m_listIndex = -1;
    Q_EMIT dragFinished();
}
