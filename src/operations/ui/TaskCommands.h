#pragma once
// The commands that open the task dialog from the main window: a new task and the selected task
// (or one named by "Open:" + TaskID), and the reload that shows the saved task afterwards.
#include "views/ui/ViewGrid.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

struct AppContext;
struct TaskDialogView;
struct TaskDialogListWindows;
struct SavedTask;
class QWidget;
class GroupedView;
class QComboBox;
class TaskGrid;
class QListWidget;
class ProjectView;

class TaskCommands : public QObject {
    Q_OBJECT
public:
    struct Parts {
        ViewGrids grids;
        QListWidget& projectList; // DList1
        ProjectView& projects;
        GroupedView& grouped;
        QComboBox& whichTasks;  // "Tasks To Show"; choosing an entry reloads the view
        QWidget& newTaskButton; // cmdNewTask: while it is disabled there is no new task
    };
    TaskCommands(AppContext& ctx, Parts parts, QWidget* dialogParent, QObject* parent);
    ~TaskCommands() override;

    void NewTaskCommand();
    // The edit request of a double click: refused once when the click toggled a group (NoEdit).
    void EditTaskCommand();
    // The toolbar button and the menu entry: a NoEdit left by a double click that opened nothing
    // does not refuse them.
    void EditSelectedTask();
    // Reloads the current view after a save and makes the saved task the current row. A task the
    // view hides is brought into sight: its collapsed group is expanded, the project view moves to
    // its project, and "Tasks To Show" widens to "All Tasks" when the task left the chosen filter,
    // unless the save finished it (the filter then stays, as for a task ticked done in the grid).
    // When the view cannot show it at all, the row number current before stays, limited to the
    // last row.
    void ReloadAfterSave(const SavedTask& saved);
    // Opens the task dialog in the mode DialogMessage holds (the brain dump's "AddBD:" lines).
    void openDialog();
    // While the search results are open, a task opened by its TaskID may belong to an archived
    // project: the dialog then offers every project.
    void setSearchResultsOpen(bool open) { m_searchResultsOpen = open; }
    // The new-project command, offered when a new task finds no project at all.
    std::function<void()> newProjectCommand;
    // The windows the task dialog's "New Project..." and "Edit List..." entries open.
    void setListWindows(const TaskDialogListWindows& windows);

Q_SIGNALS:
    // A task was saved: the current view is read again, keeping its current task. Connected
    // directly, so the view is read again once the signal returns; the saved task is made current
    // after.
    void tasksChanged();
    // The task dialog's save was refused because another window renamed or deleted its project:
    // the projects are read again.
    void projectsChangedElsewhere();

private:
    TaskGrid* currentGrid() const;
    TaskDialogView dialogView();
    // Brings a task the reloaded view does not list into it where a choice of the window allows;
    // its row, if it shows.
    std::optional<int> revealTask(const SavedTask& saved);

    AppContext& m_ctx;
    Parts m_parts;
    QWidget* m_dialogParent;
    bool m_searchResultsOpen = false;
    std::unique_ptr<TaskDialogListWindows> m_listWindows;
};
