#pragma once
// Completing and reopening tasks by the Done box of the task grids. While the grids edit in their
// cells, a tick of the box is an edit of the TaskCompleted cell and comes here from the in-grid
// editing (completeInCell, then afterInCellCommit); otherwise a left click that hits the box (or
// Space on it) completes the task here and the view is loaded again (ToggleTaskCompleted).
//
// Completing writes TaskCompleted, switches the reminder off and dates the completion today; the
// row then gives its feedback (sounds, bold and struck-through cells, a short pause) and leaves a
// filter it no longer matches. Nothing of that happens when the write fails.
#include <QObject>
#include <QPoint>
#include <functional>

class QComboBox;
class TaskGrid;
struct AppContext;

class TaskCompletion : public QObject {
    Q_OBJECT
public:
    struct Parts {
        QComboBox& whichTasks;                       // "Tasks To Show"
        std::function<void()> reloadCurrentView;     // after a completion by a click
        std::function<void()> numberOrderColumn;     // the project view's `#` cells
        std::function<void(TaskGrid*)> afterRowLeft; // a row left by a click: current row, preview
        TaskGrid* projectGrid = nullptr;             // grdSplitView, which numbers its rows
        TaskGrid* groupedGrid = nullptr;             // grdNA, whose next actions move up on a reload
    };
    TaskCompletion(AppContext& ctx, Parts parts, QObject* parent);

    // Takes the clicks and keys of a grid's Done box while the grid does not edit in its cells.
    void watch(TaskGrid* grid);

    // The in-cell path, while the TaskCompleted cell of `row` is being committed with `completed`:
    // writes the task (the reminder off and today's completion date only when completing), gives
    // the feedback and updates the row's hidden cells. False when the write failed (told to the
    // user); then nothing changed.
    bool completeInCell(TaskGrid* grid, int row, bool completed);
    // Once that edit is in the cell: a row that no longer matches "Tasks To Show" goes, the
    // project view numbers its rows again, a row that stays takes its overdue colour.
    void afterInCellCommit(TaskGrid* grid, int row);

    // The click path: writes the task (the reminder off and today's completion date in both
    // directions), gives the feedback and loads the view again. A row that leaves "Tasks To Show"
    // goes at once instead, as after an edit in its cell, unless the view is a next-actions view
    // (the next open task moves up): what the load would show, without loading every row again.
    void ToggleTaskCompleted(TaskGrid* grid, int row, bool completed);

private:
    // Removes a row that no longer matches "Tasks To Show" (and numbers the project view's rows
    // again); false when the row stays.
    bool removeIfLeft(TaskGrid* grid, int row);
    // Removes a task row, and the group row above it when it was the group's last task; a current
    // row that went leaves the nearest shown task row current.
    void removeTaskRow(TaskGrid* grid, int row);
    bool write(TaskGrid* grid, int row, bool completed, bool stampToday);
    void feedback(TaskGrid* grid, int row, bool reopening);
    void onMouseUp(TaskGrid* grid, Qt::MouseButton button, const QPoint& globalPos, int row, const QString& key);
    void onKeyDown(TaskGrid* grid, int key, Qt::KeyboardModifiers modifiers, bool* handled);

    AppContext& m_ctx;
    Parts m_parts;
};
