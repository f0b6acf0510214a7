#pragma once
// Editing tasks in the cells of the three task grids (grdSplitView, grdNA, grdAllTasksATUG): the
// description, importance, context, assignee, project and due date are written to the task as soon
// as the cell's edit is committed, and the Done box completes or reopens it (TaskCompletion).
//
// Where editing is refused: the project view's `#` column, group rows, and the edit that follows a
// double click on a group row (NoEdit). A value equal to the cell's writes nothing; a blank
// description is refused with a message and the editor stays open; a value whose write fails is
// dropped and the cell keeps the stored value. A project that another window renamed or deleted is
// refused, and the lists are read again, so that it is not offered any more. A change that
// regroups the grouped view reloads it once the grid has finished its commit (tmrResetNA).
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "operations/GridEditRules.h"
#include "views/ui/ViewGrid.h"

class BusyGuard;
class QComboBox;
class QTimer;
class QVariant;
class QWidget;
class TaskCompletion;
class TaskGrid;
struct AppContext;

class GridEditing : public QObject {
    Q_OBJECT
public:
    struct Parts {
        ViewGrids grids;
        QComboBox& whichTasks;                   // "Tasks To Show"
        QWidget& newTaskButton;                  // cmdNewTask, which takes the focus from an emptied row
        QWidget& newProjectButton;               // cmdNewProject, enabled where a project can be added
        QTimer& splitterTimer;                   // tmrHSplit, held while the deferred reload waits
        std::function<void()> numberOrderColumn; // the project view's `#` cells
    };
    GridEditing(AppContext& ctx, Parts parts, QObject* parent);
    ~GridEditing() override;

    // The windows behind the drop-down entries "Edit List..." (contexts, assignees) and
    // "New Project...". An entry is offered only while its window is given, "New Project..." only
    // while a project can be added (cmdNewProject enabled; not in the ungrouped view, nor while
    // archived projects are shown). Choosing an entry ends the edit with the cell's old value, then
    // opens the window.
    struct ListWindows {
        std::function<void()> editContexts;
        std::function<void()> editAssignees;
        std::function<void()> newProject;
    };
    void setListWindows(ListWindows windows);

    TaskCompletion* completion() const { return m_completion; }
    // The deferred reload of the grouped view (10 ms, one shot).
    QTimer* tmrResetNA = nullptr;

Q_SIGNALS:
    // An edit or a completion left the view of the current mode to be read again.
    void tasksChanged();
    // A task of the grid changed in place (its row edited, ticked or gone): the preview pane and
    // the command states follow.
    void rowsChanged();
    // An edit was refused because another window renamed or deleted the project chosen: the
    // drop-down lists, the project list and the view are read again.
    void projectsChangedElsewhere();

private:
    void watch(TaskGrid* grid);
    void beforeEdit(TaskGrid* grid, int row, const QString& key, bool* cancel);
    void validateEdit(TaskGrid* grid, int row, const QString& key, const QVariant& value, bool* refuse);
    void afterEdit(TaskGrid* grid, int row, const QString& key);
    // After a task of the grid changed in place: a current row again when the grid has rows, then
    // rowsChanged.
    void followChangedRow(TaskGrid* grid);
    // The writes of validateEdit; each drops the edit when nothing is to be written or the write
    // failed, and returns whether the value goes into the cell.
    bool commitText(TaskGrid* grid, int row, const QString& key, const QVariant& value, bool* refuse);
    bool commitDueDate(TaskGrid* grid, int row, const QVariant& value);
    bool commitCompleted(TaskGrid* grid, int row, const QVariant& value);
    // Opens a list window after the edit that chose its entry has ended.
    void openListWindow(TaskGrid* grid, ListWindow window);
    // Starts the deferred reload when an edit left RESETNA: busy pointer, window held, splitter
    // timer stopped until the reload has run.
    void startDeferredReload();
    void tickResetNA();

    AppContext& m_ctx;
    Parts m_parts;
    TaskCompletion* m_completion = nullptr;
    ListWindows m_listWindows;
    std::unique_ptr<BusyGuard> m_deferredBusy;
    // The text a committed cell shows: the value as written (trimmed), not as typed.
    std::optional<QString> m_writtenText;
};
