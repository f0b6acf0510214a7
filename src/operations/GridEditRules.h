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
