#pragma once
// The project list's part in drag and drop (project view only): a task row dragged from the task
// grid and dropped on a project moves the task to that project; a project dragged to another place
// in the list changes the order of the projects.
//
// While a task is dragged over the list, the project under the pointer is highlighted without
// loading its tasks; leaving the list highlights the project the drag began in again.
#include "data/TaskId.h"

#include <QObject>
#include <optional>

class ProjectView;
class QListWidget;
class QMimeData;
class TaskGrid;
struct AppContext;

class ProjectListDrop : public QObject {
    Q_OBJECT
public:
    // `grid` is the project view's grdSplitView, `projectList` its DList1.
    ProjectListDrop(AppContext& ctx, TaskGrid& grid, QListWidget& projectList, ProjectView& projects, QObject* parent);

    // Moves the task to the project; with "FollowTasks" the project and the task are shown
    // afterwards, otherwise the project shown before, without the task.
    void MoveTaskToProject(TaskId taskId, const QString& project);
    // Stores the order of the shown project list after an entry moved; false when it could not.
    bool reorderProjects();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The task a task drag from the project view's grid carries; none for any other data.
    std::optional<TaskId> draggedTask(const QMimeData* data) const;
    // Highlights a list entry without loading its tasks.
    void highlight(int index);
    void dropTask(TaskId taskId, int index);
    // Refills the project list from the file and shows the project the drag began in again (the
    // first one when it is gone as well).
    void reloadProjects();

    AppContext& m_ctx;
    TaskGrid& m_grid;
    QListWidget& m_list;
    ProjectView& m_projects;
    int m_remembered = -1; // the selected entry when the task drag began
    bool m_overList = false;
};
