/*
 * Lets a task row dragged from the grid be dropped on a project in the project list, which moves
 * the task to that project. It also installs a ListDragOrder so the list's own entries can be
 * reordered. When a grid drag starts, the list's selected index is remembered. While the drag is
 * over the list, the entry under the pointer is highlighted as the target, and the remembered
 * entry is highlighted again when the drag leaves, ends or is dropped. Drops are checked by
 * DecideTaskDrop and written by TaskStore. The outcome then leads to a warning and reload, a
 * follow-the-task handoff or a split-view reload.
 */
#include "operations/ui/ProjectListDrop.h"

#include "app/AppContext.h"
#include "app/DialogMarkers.h"
#include "app/Seams.h"
#include "app/SettingsKeys.h"
#include "app/SettingsStore.h"
#include "app/ui/BusyGuard.h"
#include "app/ui/RowDragData.h"
#include "data/DataFailures.h"
#include "data/ProjectStore.h"
#include "data/TaskStore.h"
#include "operations/TaskMoveRules.h"
#include "operations/ui/ListDragOrder.h"
#include "views/ui/ProjectView.h"
#include "views/ui/TaskGrid.h"

#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QTimer>

ProjectListDrop::ProjectListDrop(AppContext& ctx, TaskGrid& grid, QListWidget& projectList, ProjectView& projects,
                                 QObject* parent)
    : QObject(parent), m_ctx(ctx), m_grid(grid), m_list(projectList), m_projects(projects) {
    grid.setRowDragEnabled(true);
    // The selection from before the drag is what the list shows again afterwards.
    connect(&grid, &TaskGrid::dragStarting, this,
            [this](int, QMimeData*, bool*) { m_remembered = m_projects.selectedIndex(); });
    connect(&grid, &TaskGrid::dragCompleted, this, [this] {
        // A drag given up over the list leaves no leave event behind.
        if (std::exchange(m_overList, false))
            highlight(m_remembered);
    });
    QListWidget* list = &m_list;
    // Returning false from reorderProjects makes ListDragOrder move the entry back.
    auto* order = new ListDragOrder(list, [this](int, int) { return reorderProjects(); });
    order->dragEnded = [this] { m_projects.listPressEnded(); };
    // This filter is installed after ListDragOrder's, so Qt calls it first. Task drags are handled
    // here, and entry drags, which carry other data, fall through to ListDragOrder.
    list->viewport()->installEventFilter(this);
}

std::optional<TaskId> ProjectListDrop::draggedTask(const QMimeData* data) const {
    // Task drops apply only in the project view.
    if (m_ctx.viewMode != ViewMode::Project)
        return std::nullopt;
    const std::optional<RowDragSource> source = ReadRowDragData(data, TaskGrid::kRowMimeType);
    // Only rows from this grid count, matched by its object name.
    if (!source || source->control != m_grid.objectName())
        return std::nullopt;
    return m_grid.taskAt(source->row);
}

void ProjectListDrop::highlight(int index) {
    QListWidget* list = &m_list;
    // Signals are blocked so these selection changes do not trigger the list's connected handlers.
    const QSignalBlocker block(list);
    if (index < 0 || index >= list->count()) {
        // An index outside the list clears the current row.
        list->setCurrentRow(-1);
        return;
    }
    list->setCurrentRow(index);
    list->item(index)->setSelected(true);
}

bool ProjectListDrop::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::DragLeave && type != QEvent::Drop) ||
        watched != m_list.viewport())
        return QObject::eventFilter(watched, event);
    if (type == QEvent::DragLeave) {
        if (std::exchange(m_overList, false))
            highlight(m_remembered);
        return QObject::eventFilter(watched, event);
    }
    auto* drop = static_cast<QDropEvent*>(event);
    const std::optional<TaskId> taskId = draggedTask(drop->mimeData());
    // A drag without a task, or one whose id is not positive, is left to the other filters.
    if (!taskId || taskId->value() <= 0)
        return QObject::eventFilter(watched, event);
    // A copy action is reported to the drag.
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    const QPoint pos = drop->position().toPoint();
    if (type == QEvent::Drop) {
        m_overList = false;
        // Dropping below the entries targets the last project, through rowAt.
        dropTask(*taskId, ListDragOrder::rowAt(&m_list, pos));
        return true;
    }
    // Over the list: the project under the pointer shows as the target; below the entries nothing
    // changes.
    m_overList = true;
    const QModelIndex index = m_list.indexAt(pos);
    if (index.isValid())
        highlight(index.row());
    return true;
}

void ProjectListDrop::dropTask(TaskId taskId, int index) {
    // The task is read again from the file when it is dropped.
    const std::optional<Task> task = TaskStore(m_ctx).task(taskId);
    QListWidget* list = &m_list;
    const std::optional<QString> target =
        index >= 0 && index < list->count() ? std::optional<QString>(list->item(index)->text()) : std::nullopt;
    switch (DecideTaskDrop(task ? std::optional<QString>(task->projectName) : std::nullopt, target)) {
    case TaskDrop::Nothing:
        highlight(m_remembered);
        return;
    case TaskDrop::SameProject:
        m_ctx.sounds->playPop();
        highlight(m_remembered);
        return;
    case TaskDrop::Move:
        MoveTaskToProject(taskId, *target);
        return;
    }
}

void ProjectListDrop::MoveTaskToProject(TaskId taskId, const QString& project) {
    m_ctx.sounds->playClick();
    const WriteResult moved = TaskStore(m_ctx).moveToProject(taskId, project);
    const QString notMoved = QStringLiteral("The task was not moved.");
    // The outcome depends on the write result, the target project and the follow-tasks setting.
    const AfterTaskMove after = AfterMove(moved, project, m_ctx.settings->read(Key::FollowTasks));
    if (after == AfterTaskMove::ProjectGone) {
        // Another window renamed or deleted the project: the list shows the projects as they are.
        m_ctx.messages->warning(moved.errorText() + QStringLiteral("\n\n") + notMoved);
        reloadProjects();
        return;
    }
    // A failed move is told here; a move that went in counts as the file answering again.
    if (!ReportWriteFailure(m_ctx, moved, notMoved)) {
        highlight(m_remembered);
        return;
    }
    if (after == AfterTaskMove::FollowTask) {
        // DialogMessage carries the project, a U+00A4 separator and the new task id for the
        // timer's handler.
        m_ctx.DialogMessage = project + QChar(0x00A4) + QString::number(moved.insertedId());
        m_projects.tmrHack->start();
        return;
    }
    highlight(m_remembered);
    m_projects.LoadSplitView();
}

void ProjectListDrop::reloadProjects() {
    QListWidget* list = &m_list;
    // The list reloads keeping the project that was selected before the drag, or keeps none if
    // that index is gone.
    m_projects.reloadProjectsKeeping(
        m_remembered >= 0 && m_remembered < list->count() ? list->item(m_remembered)->text() : QString());
}

bool ProjectListDrop::reorderProjects() {
    const BusyGuard busy;
    // The names are read after ListDragOrder has moved the entry, so they are in the new order.
    const QStringList names = ListEntries(&m_list);
    // The order is written for whichever list is shown, active or archived.
    if (!ReportWriteFailure(m_ctx, ProjectStore(m_ctx).reorder(m_ctx.ShowingArchived, names),
                            QStringLiteral("The projects keep their order.")))
        return false;
    m_projects.listOrderChanged();
    m_ctx.sounds->playClick();
    return true;
}
