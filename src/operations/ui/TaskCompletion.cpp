#include "operations/ui/TaskCompletion.h"

#include "app/AppContext.h"
#include "app/OperationGuard.h"
#include "app/Seams.h"
#include "data/DataFailures.h"
#include "data/TaskStore.h"
#include "operations/GridEditRules.h"
#include "operations/TaskForm.h"
#include "views/ui/TaskGrid.h"
#include "views/ui/TaskGridDelegate.h"
#include "views/ui/TaskMarksUi.h"

#include <QComboBox>
#include <QThread>

namespace {
const QString kCompleted = QStringLiteral("TaskCompleted");
const QString kNotSaved = QStringLiteral("The task was not changed.");
constexpr int kFeedbackPauseMs = 175;

// The row shows its new look for a moment. The wait runs no event loop: no timer fires and input
// waits until the completion is over.
void pauseWithoutEvents() {
    QThread::msleep(kFeedbackPauseMs);
}
} // namespace

TaskCompletion::TaskCompletion(AppContext& ctx, Parts parts, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_parts(std::move(parts)) {}

TaskCompletion::~TaskCompletion() = default;

void TaskCompletion::watch(TaskGrid* grid) {
    connect(grid, &TaskGrid::cellMouseUp, this,
            [this, grid](Qt::MouseButton button, const QPoint& globalPos, int row, const QString& key) {
                onMouseUp(grid, button, globalPos, row, key);
            });
    connect(grid, &TaskGrid::keyDown, this, [this, grid](int key, Qt::KeyboardModifiers modifiers, bool* handled) {
        onKeyDown(grid, key, modifiers, handled);
    });
}

CompletionPlan TaskCompletion::planFor(TaskGrid* grid, int row, bool completed, CompletionPath path) const {
    CompletionInputs in;
    in.path = path;
    in.completed = completed;
    in.wasCompleted = grid->value(row, kCompleted).toBool();
    in.tasksToShow = m_parts.whichTasks.currentIndex();
    in.crossOut = m_ctx.CrossOut;
    in.nextActions = grid == m_parts.groupedGrid && isNextActions(m_ctx.viewMode);
    return PlanCompletion(in);
}

bool TaskCompletion::write(TaskGrid* grid, int row, bool completed, bool stampToday) {
    const std::optional<TaskId> id = grid->taskAt(row);
    if (!id)
        return false;
    const std::optional<TaskDate> stamp =
        stampToday ? std::optional<TaskDate>(DayDate(m_ctx.clock->today())) : std::nullopt;
    if (!ReportWriteFailure(m_ctx, TaskStore(m_ctx).setCompleted(*id, completed, stamp), kNotSaved))
        return false;
    if (stamp) {
        grid->setValue(row, QStringLiteral("AlarmYN"), StoredBool(false));
        grid->setValue(row, QStringLiteral("AlarmDateTimeString"), TaskDate::emptyText().toStored());
        grid->setValue(row, QStringLiteral("AlarmOnly"), StoredBool(false));
        grid->setValue(row, QStringLiteral("TaskCompleteDateString"), stamp->toStored());
        SetReminderIcon(grid, row, false);
    }
    return true;
}

bool TaskCompletion::start(TaskGrid* grid, int row, bool completed, const CompletionPlan& plan) {
    const std::optional<TaskId> id = grid->taskAt(row);
    if (!id || !write(grid, row, completed, plan.stampToday))
        return false;
    const CompletionFeedback& f = plan.feedback;
    if (f.clickAndPause)
        m_ctx.sounds->playClick();
    if (f.bold || f.strikeThrough) {
        // Cell by cell, each shown at once.
        for (int col = 2; col <= grid->columnCount(); ++col) {
            const QString key = grid->columnKey(col);
            if (f.bold)
                grid->setBold(row, key, true);
            if (f.strikeThrough)
                grid->setStrikeThrough(row, key, *f.strikeThrough);
            grid->repaintCell(row, key);
        }
    }
    // The reminder check waits until the row has ended: no reminder window lands between the tick
    // and the pause.
    m_pending.reset(new Pending{grid, *id, plan, std::make_unique<OperationGuard>()});
    QMetaObject::invokeMethod(this, &TaskCompletion::finish, Qt::QueuedConnection);
    return true;
}

void TaskCompletion::finish() {
    const std::unique_ptr<Pending> done = std::move(m_pending);
    if (!done)
        return;
    if (done->plan.feedback.clickAndPause)
        pauseWithoutEvents();
    m_ctx.sounds->playPop();
    TaskGrid* grid = done->grid;
    if (!grid)
        return;
    const RowAfterCompletion after = done->plan.row;
    if (after == RowAfterCompletion::ViewReloads) {
        Q_EMIT tasksChanged();
        return;
    }
    // The row as it is now: the rows may have been loaded again since the tick.
    const std::optional<int> row = grid->rowOf(done->id);
    if (!row)
        return;
    if (after == RowAfterCompletion::Leaves) {
        removeTaskRow(grid, *row);
        if (grid == m_parts.projectGrid && m_parts.numberOrderColumn)
            m_parts.numberOrderColumn();
    } else {
        MarkOverdueTaskRow(grid, *row, m_ctx);
    }
    Q_EMIT rowsChanged(grid);
}

bool TaskCompletion::completeInCell(TaskGrid* grid, int row, bool completed) {
    // A tick while the last completion waits for its end is dropped: its end moves the rows.
    if (m_pending)
        return false;
    return start(grid, row, completed, planFor(grid, row, completed, CompletionPath::InCell));
}

void TaskCompletion::removeTaskRow(TaskGrid* grid, int row) {
    // A group row whose last task leaves goes with it, as a load would leave it out.
    const bool lastOfGroup =
        row > 1 && grid->isGroupRow(row - 1) && (row == grid->rowCount() || grid->isGroupRow(row + 1));
    const int first = lastOfGroup ? row - 1 : row;
    for (int r = row; r >= first; --r) {
        if (grid->rowCount() == 1)
            grid->setRowCount(0);
        else
            grid->removeRow(r);
    }
    // Whatever was current, a group row left current after the removal gives way to a task.
    if (grid->rowCount() == 0 || !grid->isGroupRow(grid->currentRow()))
        return;
    // The task row that took the place of the gone one becomes current, else the one before it;
    // never a group row or a task of a collapsed group.
    const auto shownTask = [grid](int r) { return !grid->isGroupRow(r) && !grid->isRowHidden(r); };
    for (int r = first; r <= grid->rowCount(); ++r) {
        if (shownTask(r)) {
            grid->setCurrentRow(r);
            return;
        }
    }
    for (int r = first - 1; r >= 1; --r) {
        if (shownTask(r)) {
            grid->setCurrentRow(r);
            return;
        }
    }
}

void TaskCompletion::ToggleTaskCompleted(TaskGrid* grid, int row, bool completed) {
    if (m_pending) {
        // The last completion ends first; the row is found again after it.
        const std::optional<TaskId> id = grid->taskAt(row);
        finish();
        const std::optional<int> now = id ? grid->rowOf(*id) : std::nullopt;
        if (!now)
            return;
        row = *now;
        completed = !grid->value(row, kCompleted).toBool();
    }
    if (start(grid, row, completed, planFor(grid, row, completed, CompletionPath::Click)))
        grid->setValue(row, kCompleted, completed);
}

void TaskCompletion::onMouseUp(TaskGrid* grid, Qt::MouseButton button, const QPoint& globalPos, int row,
                               const QString& key) {
    // While the grid edits in its cells it ticks the box itself.
    if (grid->editingAllowed() || button != Qt::LeftButton || key != kCompleted || row < 1 || row > grid->rowCount() ||
        grid->isGroupRow(row))
        return;
    // The band around the box is taken from where the cell is now, wherever the user moved or
    // scrolled its column.
    if (!TaskGridDelegate::hitsCheckBox(grid->cellRect(row, key), globalPos))
        return;
    ToggleTaskCompleted(grid, row, !grid->value(row, kCompleted).toBool());
}

void TaskCompletion::onKeyDown(TaskGrid* grid, int key, Qt::KeyboardModifiers modifiers, bool* handled) {
    if (*handled || grid->editingAllowed() || key != Qt::Key_Space || modifiers != Qt::NoModifier ||
        grid->currentColumnKey() != kCompleted)
        return;
    const int row = grid->currentRow();
    if (row < 1 || grid->isGroupRow(row))
        return;
    *handled = true;
    ToggleTaskCompleted(grid, row, !grid->value(row, kCompleted).toBool());
}
