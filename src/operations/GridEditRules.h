#pragma once
// What an edit in a task grid's cell, or a tick of its Done box, does to the task and to the view,
// decided without the grid: the column written, the views that regroup, the rows that leave the
// "Tasks To Show" filter and the feedback a completion gives on its row.
#include "app/ViewMode.h"
#include "data/TaskStore.h"

#include <QString>
#include <optional>

// The text column a cell of this column key writes; none for a column that writes no text (the
// Done box, the due date, the `#` column and the hidden data columns).
std::optional<TaskTextField> TextFieldOfColumn(const QString& key);

// Whether changing this column of a task makes the grouped view of `mode` group or choose its rows
// differently, so that it is loaded again: the completion in the next-actions views, the project
// in modes 1 and 2, and each grouped mode's own column.
bool EditRegroupsView(ViewMode mode, const QString& key);

// Whether a task whose completion is now `completed` no longer belongs in a grid filtered by
// "Tasks To Show" (0 Incomplete, 1 Completed, 2 All Tasks).
bool LeavesFilter(int tasksToShow, bool completed);

// The feedback a completion or a reopening gives on its row before the row goes or changes.
struct CompletionFeedback {
    bool clickAndPause = false;        // the click sound first, a short pause after the cells
    bool bold = false;                 // every cell turns bold
    std::optional<bool> strikeThrough; // every cell gets (true) or loses (false) the strike-through
};
// By the "Tasks To Show" filter and the strike-through setting; `reopening` when the task was
// complete before the click.
CompletionFeedback FeedbackFor(int tasksToShow, bool crossOut, bool reopening);

// The window an "Edit List..." or "New Project..." entry of a cell's drop-down opens.
enum class ListWindow { None, Contexts, Assignees, NewProject };
// The windows the drop-downs offer an entry for.
struct OfferedListWindows {
    bool contexts = false;
    bool assignees = false;
    bool newProject = false;
};

// What the commit of a text cell (description, importance, context, assignee, project) comes to.
struct TextEdit {
    enum class Outcome {
        Unchanged,      // the value equals the cell's: nothing is written, the edit is dropped
        RefuseBlank,    // a blank description: refused with a message, the editor stays open
        OpenListWindow, // a list entry was chosen: the edit is dropped and `window` opens
        Write,          // `text` is written to the task
    };
    Outcome outcome = Outcome::Unchanged;
    QString text; // the typed value, trimmed
    ListWindow window = ListWindow::None;
};
// By the column's field, the value the cell holds and the value typed or chosen.
TextEdit DecideTextEdit(TaskTextField field, const QString& shown, const QString& typed, OfferedListWindows offered);

// How a tick of the Done box comes about: a click on the box (or Space) while the grid does not
// edit in its cells, or the commit of the TaskCompleted cell while it does.
enum class CompletionPath { Click, InCell };
struct CompletionInputs {
    CompletionPath path = CompletionPath::Click;
    bool completed = false;    // the task's completion after the tick
    bool wasCompleted = false; // before it
    int tasksToShow = 0;       // "Tasks To Show" (0 Incomplete, 1 Completed, 2 All Tasks)
    bool crossOut = false;     // completed tasks are struck through
    bool nextActions = false;  // the grid shows a next-actions view (the next open task moves up)
};
// What happens to the row once the feedback is over.
enum class RowAfterCompletion {
    Stays,       // the row stays and takes its overdue colour
    Leaves,      // the row leaves the filter and goes, with its group row when it was the last
    ViewReloads, // the view is read again
};
struct CompletionPlan {
    // The completion is dated today and the reminder switched off (always by a click, in the cell
    // only when completing; reopening in the cell keeps the date).
    bool stampToday = false;
    CompletionFeedback feedback;
    RowAfterCompletion row = RowAfterCompletion::Stays;
};
CompletionPlan PlanCompletion(const CompletionInputs& in);
