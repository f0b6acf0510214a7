#pragma once
// Completing and reopening tasks by the Done box of the task grids. While the grids edit in their
// cells, a tick of the box is an edit of the TaskCompleted cell and comes here from the in-grid
// editing (completeInCell); otherwise a left click that hits the box (or Space on it) completes the
// task here (ToggleTaskCompleted). What a tick does is decided by PlanCompletion
// (operations/GridEditRules); this class applies it to the row.
//
// Completing writes TaskCompleted, switches the reminder off and dates the completion today; the
// row then gives its feedback (sounds, bold and struck-through cells, a short pause) and leaves a
// filter it no longer matches. Nothing of that happens when the write fails. The write and the
// look of the row come at once; the pause and what follows it run once the grid has finished with
// the click or the commit, with the reminder check held off until the completion is over.
#include "data/TaskId.h"
#include "operations/GridEditRules.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <memory>

class OperationGuard;
class QComboBox;
class TaskGrid;
struct AppContext;

class TaskCompletion : public QObject {
    Q_OBJECT
public:
    struct Parts {
        QComboBox& whichTasks;                   // "Tasks To Show"
        std::function<void()> numberOrderColumn; // the project view's `#` cells
        TaskGrid* projectGrid = nullptr;         // grdSplitView, which numbers its rows
        TaskGrid* groupedGrid = nullptr;         // grdNA, whose next actions move up on a reload
    };
    TaskCompletion(AppContext& ctx, Parts parts, QObject* parent);
    ~TaskCompletion() override;

    // Takes the clicks and keys of a grid's Done box while the grid does not edit in its cells.
    void watch(TaskGrid* grid);

    // The in-cell path, while the TaskCompleted cell of `row` is being committed with `completed`:
    // writes the task (the reminder off and today's completion date only when completing), shows
    // the feedback on the row and updates its hidden cells; the rest follows once the commit is
    // over. False when the write failed (told to the user); then nothing changed.
    bool completeInCell(TaskGrid* grid, int row, bool completed);

    // The click path: writes the task (the reminder off and today's completion date in both
    // directions) and shows the feedback; once the click is over, a row that leaves "Tasks To Show"
    // goes, as after an edit in its cell, unless the view is a next-actions view (the next open task
    // moves up), and otherwise the view is loaded again.
    void ToggleTaskCompleted(TaskGrid* grid, int row, bool completed);

    // Whether a completion waits for its pause and its row's end.
    bool finishing() const { return bool(m_pending); }

Q_SIGNALS:
    // A completion by a click left the view to be read again.
    void tasksChanged();
    // A completed row stayed (with its overdue colour) or left the grid in place.
    void rowsChanged(TaskGrid* grid);

private:
    struct Pending {
        QPointer<TaskGrid> grid;
        TaskId id;
        CompletionPlan plan;
        std::unique_ptr<OperationGuard> guard;
    };
    CompletionPlan planFor(TaskGrid* grid, int row, bool completed, CompletionPath path) const;
    // Writes the task and shows the feedback's look; false when the write failed.
    bool start(TaskGrid* grid, int row, bool completed, const CompletionPlan& plan);
    // The pause, the pop and the row's end, run once the grid's click or commit is over.
    void finish();
    // Removes a task row, and the group row above it when it was the group's last task; a current
    // row that went leaves the nearest shown task row current.
    void removeTaskRow(TaskGrid* grid, int row);
    bool write(TaskGrid* grid, int row, bool completed, bool stampToday);
    void onMouseUp(TaskGrid* grid, Qt::MouseButton button, const QPoint& globalPos, int row, const QString& key);
    void onKeyDown(TaskGrid* grid, int key, Qt::KeyboardModifiers modifiers, bool* handled);

    AppContext& m_ctx;
    Parts m_parts;
    std::unique_ptr<Pending> m_pending;
};
