/*
 * Opens the add/edit task dialog from the main window and puts the grid right after a save.
 * NewTaskCommand and EditTaskCommand check the view, then set the shared DialogMessage marker to
 * Add or Edit before openDialog. The dialog gets that context and a TaskDialogView snapshot of the
 * project list and the current grid row. On a save, the dialog's callback runs ReloadAfterSave. It
 * emits tasksChanged so the view reloads, then finds the saved task's row, calling revealTask to
 * switch project or widen "Tasks To Show" when the reload hid it.
 */
#include "operations/ui/TaskCommands.h"

#include "app/AppContext.h"
#include "app/DialogMarkers.h"
#include "app/Seams.h"
#include "data/ProjectStore.h"
#include "data/TaskStore.h"
#include "operations/ui/frmAddEditTask.h"
#include "views/ui/GroupedView.h"
#include "views/ui/ProjectView.h"
#include "views/ui/TaskGrid.h"
#include "views/ui/ViewGrid.h"

#include <QComboBox>
#include <QListWidget>

namespace {
const QString kNoProject =
    QStringLiteral("You need to add a project before adding a task.  Would you like to add one now?");
const QString kNoProjectTitle = QStringLiteral("Add a Project?");
const QString kProjectKey = QStringLiteral("ProjectName");

// These modes have a task grid to work in; any other mode gets a warning instead.
bool isTaskView(ViewMode mode) {
    return mode == ViewMode::Project || mode == ViewMode::Ungrouped || isGrouped(mode);
}
} // namespace

TaskCommands::TaskCommands(AppContext& ctx, Parts parts, QWidget* dialogParent, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_parts(std::move(parts)), m_dialogParent(dialogParent) {}

TaskCommands::~TaskCommands() = default;

void TaskCommands::setListWindows(const TaskDialogListWindows& windows) {
    m_listWindows = std::make_unique<TaskDialogListWindows>(windows);
}

TaskGrid* TaskCommands::currentGrid() const {
    return GridOfView(m_parts.grids, m_ctx.viewMode);
}

// Project names are copied in list order. With no grid or no current row (0), the task and project
// stay empty. A group row gives only its name, for example "+ Home" gives "Home".
TaskDialogView TaskCommands::dialogView() {
    TaskDialogView view;
    QListWidget* list = &m_parts.projectList;
    for (int i = 0; i < list->count(); ++i)
        view.projectList << list->item(i)->text();
    view.projectListIndex = m_parts.projects.selectedIndex();
    view.searchResultsOpen = m_searchResultsOpen;
    // Lets the dialog ask for the projects to be read again through projectsChangedElsewhere.
    view.reloadProjects = [this] { Q_EMIT projectsChangedElsewhere(); };
    if (m_listWindows)
        view.listWindows = *m_listWindows;
    TaskGrid* grid = currentGrid();
    const int row = grid ? grid->currentRow() : 0;
    if (row > 0 && grid->isGroupRow(row)) {
        view.currentProjectName = grid->groupRowText(row).mid(2); // without "+ " or "- "
    } else if (row > 0) {
        view.currentTaskId = grid->taskAt(row);
        view.currentProjectName = grid->value(row, kProjectKey).toString();
    }
    return view;
}

void TaskCommands::NewTaskCommand() {
    if (!m_parts.newTaskButton.isEnabled())
        return;
    if (!isTaskView(m_ctx.viewMode)) {
        m_ctx.messages->information(QStringLiteral("Warning 623d - Expand Select Statement."));
        return;
    }
    // Declining, or having no newProjectCommand set, ends here. The names are read again after the
    // command, because it may leave no project.
    if (ProjectStore(m_ctx).allNames().isEmpty()) {
        if (!m_ctx.messages->question(kNoProject, kNoProjectTitle) || !newProjectCommand)
            return;
        newProjectCommand();
        if (ProjectStore(m_ctx).allNames().isEmpty())
            return;
        if (m_ctx.viewMode == ViewMode::Project)
            m_ctx.sounds->beep();
    }
    m_ctx.DialogMessage = Marker::Add;
    openDialog();
}

void TaskCommands::EditTaskCommand() {
    // A DialogMessage starting with Marker::Open keeps only what follows the prefix and opens the
    // dialog. The view and row checks are skipped.
    if (m_ctx.DialogMessage.startsWith(Marker::Open)) {
        m_ctx.DialogMessage = m_ctx.DialogMessage.mid(Marker::Open.size());
        openDialog();
        return;
    }
    // NoEdit is used up once: this call opens nothing and clears it, so the next request edits.
    if (m_ctx.DialogMessage == Marker::NoEdit) {
        m_ctx.DialogMessage.clear();
        return;
    }
    if (!isTaskView(m_ctx.viewMode)) {
        m_ctx.messages->information(QStringLiteral("Warning 623c - Expand Select Statement."));
        return;
    }
    TaskGrid* grid = currentGrid();
    const int row = grid->currentRow();
    // No current row, or a group row, opens nothing.
    if (row <= 0 || grid->isGroupRow(row))
        return;
    m_ctx.DialogMessage = Marker::Edit;
    openDialog();
}

void TaskCommands::EditSelectedTask() {
    // Clearing NoEdit first means a marker left by an earlier double click never refuses the
    // toolbar or the menu.
    if (m_ctx.DialogMessage == Marker::NoEdit)
        m_ctx.DialogMessage.clear();
    EditTaskCommand();
}

void TaskCommands::openDialog() {
    frmAddEditTask dialog(
        m_ctx, dialogView(), [this](const SavedTask& saved) { ReloadAfterSave(saved); }, m_dialogParent);
    // When the dialog refuses at construction, it is never shown.
    if (!dialog.refused())
        m_ctx.dialogs->exec(dialog);
}

void TaskCommands::ReloadAfterSave(const SavedTask& saved) {
    TaskGrid* grid = currentGrid();
    if (!grid)
        return;
    // Read before tasksChanged, because the reload can change the current row.
    const int remembered = grid->currentRow();
    if (!saved.inserted && isGrouped(m_ctx.viewMode))
        m_ctx.DialogMessage = Marker::NoNAContextReminder;
    Q_EMIT tasksChanged();
    std::optional<int> found;
    if (saved.id.isValid()) {
        found = grid->rowOf(saved.id);
        if (!found)
            found = revealTask(saved);
        // The current grid is asked for again after revealTask, which may have changed what is
        // shown.
        grid = currentGrid();
    }
    if (found) {
        if (isGrouped(m_ctx.viewMode))
            m_parts.grouped.revealRow(*found);
        grid->setCurrentRow(*found);
    } else if (remembered > 0 && grid->rowCount() > 0) {
        grid->setCurrentRow(qMin(remembered, grid->rowCount()));
    }
}

std::optional<int> TaskCommands::revealTask(const SavedTask& saved) {
    const TaskId taskId = saved.id;
    const std::optional<Task> task = TaskStore(m_ctx).task(taskId);
    if (!task)
        return std::nullopt;
    if (m_ctx.viewMode == ViewMode::Project) {
        const QList<QListWidgetItem*> named = m_parts.projectList.findItems(task->projectName, Qt::MatchExactly);
        const int index = named.isEmpty() ? -1 : m_parts.projectList.row(named.first());
        // Selects the task's project only when it is listed and not already shown. If the task
        // still has no row, this falls through to the filter check.
        if (index >= 0 && index != m_parts.projects.selectedIndex()) {
            m_parts.projects.selectProject(index);
            if (const std::optional<int> row = currentGrid()->rowOf(taskId))
                return row;
        }
    }
    QComboBox& box = m_parts.whichTasks;
    const int shownBy = task->completed ? kShowCompleted : kShowIncomplete;
    // Example: the task is now completed, the box shows Incomplete and the save did not finish the
    // task, so the box goes to All.
    if (!saved.finished && box.isEnabled() && box.currentIndex() != kShowAll && box.currentIndex() != shownBy) {
        box.setCurrentIndex(kShowAll); // its own Click reloads the view
        return currentGrid()->rowOf(taskId);
    }
    return std::nullopt;
}
