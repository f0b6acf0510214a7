/*
 * Writes in-cell edits of the three task grids straight to the data file, and keeps the grids, the
 * grouped view and the list windows in step. Each grid's beforeEdit, validateEdit and afterEdit
 * signals arrive in that order. beforeEdit refuses cells that hold no task value. validateEdit
 * picks commitText, commitDueDate or commitCompleted by the column key. afterEdit shows the
 * written text and settles the current row, with m_writtenText carrying the text from validateEdit
 * to afterEdit. An edit that regroups grdNA leaves the ResetNA marker, and the single-shot
 * tmrResetNA then reloads the grouped view under a busy guard.
 */
#include "operations/ui/GridEditing.h"

#include "app/AppContext.h"
#include "app/DialogMarkers.h"
#include "app/Seams.h"
#include "app/ui/BusyGuard.h"
#include "data/DataFailures.h"
#include "data/TaskStore.h"
#include "operations/GridEditRules.h"
#include "operations/TaskForm.h"
#include "operations/ui/TaskCompletion.h"
#include "views/GridColumns.h"
#include "views/ui/TaskGrid.h"
#include "views/ui/TaskMarksUi.h"

#include <QComboBox>
#include <QDate>
#include <QTimer>

namespace {
const QString kOrder = QStringLiteral("Order");
const QString kCompleted = QStringLiteral("TaskCompleted");
const QString kDueDate = QStringLiteral("TaskDueDateString");
const QString kBlankName = QStringLiteral("Task Description can't be zero length (or all spaces.)");
const QString kNotSaved = QStringLiteral("The task was not changed.");
} // namespace

GridEditing::GridEditing(AppContext& ctx, Parts parts, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_parts(std::move(parts)) {
    const ViewGrids& grids = m_parts.grids;
    // Completion in the Done column is delegated to TaskCompletion. Its tasksChanged is passed
    // straight on, and its rowsChanged goes through followChangedRow, so a grid whose row vanished
    // still gets a current row.
    m_completion =
        new TaskCompletion(ctx, {m_parts.whichTasks, m_parts.numberOrderColumn, grids.project, grids.grouped}, this);
    connect(m_completion, &TaskCompletion::tasksChanged, this, &GridEditing::tasksChanged);
    connect(m_completion, &TaskCompletion::rowsChanged, this, &GridEditing::followChangedRow);
    tmrResetNA = new QTimer(this);
    tmrResetNA->setObjectName(QStringLiteral("tmrResetNA"));
    // The 10 ms single shot lets the grid finish its own commit before the grouped view is read
    // again.
    tmrResetNA->setInterval(10);
    tmrResetNA->setSingleShot(true);
    connect(tmrResetNA, &QTimer::timeout, this, &GridEditing::tickResetNA);

    grids.project->setDateEditorName(QStringLiteral("dtpFloater0"));
    grids.grouped->setDateEditorName(QStringLiteral("dtpFloater1"));
    grids.ungrouped->setDateEditorName(QStringLiteral("dtpFloater3"));
    for (TaskGrid* grid : {grids.project, grids.grouped, grids.ungrouped}) {
        watch(grid);
        // Both this object and m_completion connect to the same grid signals, each handling its
        // own columns.
        m_completion->watch(grid);
    }
    // The object starts with no list windows, so none of the three drop-down entries is offered
    // until setListWindows supplies them.
    setListWindows({});
}

GridEditing::~GridEditing() = default;

void GridEditing::watch(TaskGrid* grid) {
    connect(grid, &TaskGrid::beforeEdit, this,
            [this, grid](int row, const QString& key, bool* cancel) { beforeEdit(grid, row, key, cancel); });
    connect(grid, &TaskGrid::validateEdit, this,
            [this, grid](int row, const QString& key, const QVariant& value, bool* refuse) {
                validateEdit(grid, row, key, value, refuse);
            });
    connect(grid, &TaskGrid::afterEdit, this, [this, grid](int row, const QString& key) { afterEdit(grid, row, key); });
}

void GridEditing::setListWindows(ListWindows windows) {
    m_listWindows = std::move(windows);
    const ViewGrids& grids = m_parts.grids;
    for (TaskGrid* grid : {grids.project, grids.grouped, grids.ungrouped}) {
        // A std::function converts to true only while it holds a target, so an empty window hides
        // its entry.
        grid->setDropDownEntryOffered(QStringLiteral("cboContext"), kEditListEntry, bool(m_listWindows.editContexts));
        grid->setDropDownEntryOffered(QStringLiteral("cboAssignee"), kEditListEntry, bool(m_listWindows.editAssignees));
        grid->setDropDownEntryOffered(QStringLiteral("cboProject"), kNewProjectEntry, bool(m_listWindows.newProject));
    }
}

void GridEditing::beforeEdit(TaskGrid* grid, int row, const QString& key, bool* cancel) {
    // "New Project..." is decided again at each project edit, since cmdNewProject's enabled state
    // changes with the view and archived listing.
    if (key == QLatin1String("ProjectName"))
        grid->setDropDownEntryOffered(QStringLiteral("cboProject"), kNewProjectEntry,
                                      m_listWindows.newProject && m_parts.newProjectButton.isEnabled());
    if (grid == m_parts.grids.project && key == kOrder) {
        *cancel = true; // the position number is no value of the task
        return;
    }
    if (grid == m_parts.grids.grouped) {
        // Group rows hold no task, so no cell of theirs is edited.
        if (grid->isGroupRow(row)) {
            *cancel = true;
            return;
        }
        // The edit that follows a double click on a group row.
        if (m_ctx.DialogMessage == Marker::NoEdit) {
            m_ctx.DialogMessage.clear();
            *cancel = true;
        }
    }
}

void GridEditing::validateEdit(TaskGrid* grid, int row, const QString& key, const QVariant& value, bool* refuse) {
    // Cleared first, so a text left by an earlier edit never reaches this edit's afterEdit.
    m_writtenText.reset();
    bool written = false;
    // Columns other than these three kinds leave *refuse untouched and skip the ResetNA handling
    // below.
    if (key == kCompleted)
        written = commitCompleted(grid, row, value);
    else if (key == kDueDate)
        written = commitDueDate(grid, row, value);
    else if (TextFieldOfColumn(key))
        written = commitText(grid, row, key, value, refuse);
    else
        return; // a column that writes nothing to the task
    // Only a write that went through, in grdNA, on a column that regroups the current mode, marks
    // the view for reloading.
    if (written && grid == m_parts.grids.grouped && EditRegroupsView(m_ctx.viewMode, key))
        m_ctx.DialogMessage = Marker::ResetNA;
    // Any ResetNA marker present at this point starts the reload, which also clears the marker.
    if (m_ctx.DialogMessage == Marker::ResetNA)
        startDeferredReload();
}

bool GridEditing::commitText(TaskGrid* grid, int row, const QString& key, const QVariant& value, bool* refuse) {
    const TaskTextField field = *TextFieldOfColumn(key);
    const OfferedListWindows offered{bool(m_listWindows.editContexts), bool(m_listWindows.editAssignees),
                                     bool(m_listWindows.newProject)};
    // DecideTextEdit compares the cell's current value with the typed one and picks the outcome.
    // An unchanged value drops the edit without a write.
    const TextEdit edit = DecideTextEdit(field, grid->value(row, key).toString(), value.toString(), offered);
    switch (edit.outcome) {
    case TextEdit::Outcome::Unchanged:
        grid->dropEdit();
        return false;
    // The edit is refused rather than dropped, so the editor stays open with the blank text for
    // the user to correct.
    case TextEdit::Outcome::RefuseBlank:
        *refuse = true;
        m_ctx.messages->information(kBlankName);
        return false;
    case TextEdit::Outcome::OpenListWindow:
        // The chosen entry is a command, not a value, so nothing is written to the task.
        openListWindow(grid, edit.window);
        return false;
    case TextEdit::Outcome::Write:
        break;
    }
    const std::optional<TaskId> id = grid->taskAt(row);
    // The row no longer maps to a task, so the edit is dropped unwritten.
    if (!id) {
        grid->dropEdit();
        return false;
    }
    const WriteResult result = TaskStore(m_ctx).updateText(*id, field, edit.text);
    // ReportWriteFailure reports a failed write with kNotSaved and returns false for it. The cell
    // then keeps the stored value.
    if (!ReportWriteFailure(m_ctx, result, kNotSaved)) {
        grid->dropEdit();
        // The drop-down offered a project that is gone: once the grid has ended the edit, the lists
        // and the view are read again.
        if (field == TaskTextField::Project && TaskStore::IsMissingProject(result, edit.text))
            QMetaObject::invokeMethod(
                this, [this] { Q_EMIT projectsChangedElsewhere(); }, Qt::QueuedConnection);
        return false;
    }
    // Kept so that afterEdit can show the text as written instead of as typed.
    m_writtenText = edit.text;
    return true;
}

void GridEditing::openListWindow(TaskGrid* grid, ListWindow which) {
    // The function is copied, so the queued call runs it even if setListWindows replaces
    // m_listWindows before it runs.
    std::function<void()> window = which == ListWindow::NewProject ? m_listWindows.newProject
                                   : which == ListWindow::Contexts ? m_listWindows.editContexts
                                                                   : m_listWindows.editAssignees;
    // The edit ends first, with the cell's old value; the window opens once the grid is done.
    grid->dropEdit();
    QMetaObject::invokeMethod(this, std::move(window), Qt::QueuedConnection);
}

bool GridEditing::commitDueDate(TaskGrid* grid, int row, const QVariant& value) {
    const QDate date = value.toDate();
    const QDate stored = grid->value(row, kDueDate).toDate();
    // Two empty dates compare equal, so clearing an already blank due date writes nothing.
    if (date == stored) {
        grid->dropEdit();
        return false;
    }
    const std::optional<TaskId> id = grid->taskAt(row);
    // DayDate stores the day at midnight, and an invalid date as no date, so clearing the cell
    // stores an empty due date.
    if (!id || !ReportWriteFailure(m_ctx, TaskStore(m_ctx).updateDue(*id, DayDate(date)), kNotSaved)) {
        grid->dropEdit();
        return false;
    }
    return true;
}

bool GridEditing::commitCompleted(TaskGrid* grid, int row, const QVariant& value) {
    const bool completed = value.toBool();
    // completeInCell runs only when the tick actually changes. A refused completion drops the
    // edit, just as an unchanged value does.
    if (completed == grid->value(row, kCompleted).toBool() || !m_completion->completeInCell(grid, row, completed)) {
        grid->dropEdit();
        return false;
    }
    return true;
}

void GridEditing::afterEdit(TaskGrid* grid, int row, const QString& key) {
    // std::exchange takes the written text and clears the member in one step, so the text is
    // applied once.
    if (const std::optional<QString> text = std::exchange(m_writtenText, std::nullopt))
        grid->setValue(row, key, *text);
    // A completion's row ends once its pause is over, and the grid follows then.
    if (key == kCompleted && m_completion->finishing())
        return;
    // A changed due date can move the task into or out of being overdue, so the row's marking is
    // redone.
    if (key == kDueDate)
        MarkOverdueTaskRow(grid, row, m_ctx);
    followChangedRow(grid);
}

void GridEditing::followChangedRow(TaskGrid* grid) {
    // A grid that still has rows but no current row (0) gets row 1. The focus goes to cmdNewTask
    // only while that button is enabled.
    if (grid->rowCount() > 0 && grid->currentRow() == 0) {
        grid->setCurrentRow(1);
        if (m_parts.newTaskButton.isEnabled())
            m_parts.newTaskButton.setFocus();
    }
    Q_EMIT rowsChanged();
}

void GridEditing::startDeferredReload() {
    m_ctx.DialogMessage.clear();
    // One guard serves every edit that comes in before the tick, so a second edit does not stack
    // another busy pointer.
    if (!m_deferredBusy)
        m_deferredBusy = std::make_unique<BusyGuard>(m_parts.grids.grouped->window());
    // tmrHSplit waits until the tick, which restarts it only when the view is still grouped.
    m_parts.splitterTimer.stop();
    tmrResetNA->start();
}

void GridEditing::tickResetNA() {
    tmrResetNA->stop();
    // If the mode changed away from a grouped view meanwhile, nothing is reloaded and tmrHSplit
    // stays stopped.
    if (isGrouped(m_ctx.viewMode)) {
        m_parts.splitterTimer.start();
        Q_EMIT tasksChanged();
    }
    // Given back whatever the view is now.
    m_deferredBusy.reset();
}
