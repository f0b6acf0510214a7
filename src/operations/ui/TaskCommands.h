#pragma once
// The commands that open the task dialog from the main window: a new task and the selected task
// (or one named by "Open:" + TaskID), and the reload that shows the saved task afterwards.
#include <QObject>
#include <functional>
#include <optional>

struct AppContext;
struct TaskDialogView;
class QWidget;
class TaskGrid;
class WorkAreas;
class ProjectView;

class TaskCommands : public QObject {
    Q_OBJECT
public:
    struct Parts {
        WorkAreas& areas;
        ProjectView& projects;
        QWidget& newTaskButton;              // cmdNewTask: while it is disabled there is no new task
        std::function<void()> reloadCurrentView; // reloads the current view, keeping its current task
    };
    TaskCommands(AppContext& ctx, Parts parts, QWidget* dialogParent, QObject* parent);

    void NewTaskCommand();
    // The edit request of a double click: refused once when the click toggled a group (NoEdit).
    void EditTaskCommand();
    // The toolbar button and the menu entry: a NoEdit left by a double click that opened nothing
    // does not refuse them.
    void EditSelectedTask();
    // Reloads the current view after a save and makes the saved task the current row; when the view
    // does not show it, the row number current before stays, limited to the last row.
    void ReloadAfterSave(std::optional<qint64> savedTaskId, bool inserted);

private:
    TaskGrid* currentGrid() const;
    TaskDialogView dialogView() const;
    void openDialog();

    AppContext& m_ctx;
    Parts m_parts;
    QWidget* m_dialogParent;
    std::optional<qint64> m_openedTaskId; // the task an edit was opened for
};
