/*
 * Decides, without the grid, what a cell commit or a Done tick does. Column keys map to text
 * fields and to the view modes they regroup; the filter and strike-through settings give a
 * completion's row feedback; and PlanCompletion combines these with how the tick was made to
 * choose the date stamp and the row's fate.
 */
#include "operations/GridEditRules.h"

#include "data/Task.h"
#include "views/GridColumns.h"

// Any other key, such as "TaskCompleted" or "TaskDueDateString", gives no text field.
std::optional<TaskTextField> TextFieldOfColumn(const QString& key) {
    if (key == QLatin1String("TaskName"))
        return TaskTextField::Name;
    if (key == QLatin1String("TaskContext"))
        return TaskTextField::Context;
    if (key == QLatin1String("TaskAssignee"))
        return TaskTextField::Assignee;
    if (key == QLatin1String("TaskImportance"))
        return TaskTextField::Importance;
    if (key == QLatin1String("ProjectName"))
        return TaskTextField::Project;
    return std::nullopt;
}

bool EditRegroupsView(ViewMode mode, const QString& key) {
    if (key == QLatin1String("TaskCompleted"))
        return isNextActions(mode);
    if (key == QLatin1String("ProjectName"))
        return mode == ViewMode::NextActionsByProject || mode == ViewMode::ByProject;
    if (key == QLatin1String("TaskContext"))
        return mode == ViewMode::ByContext;
    if (key == QLatin1String("TaskImportance"))
        return mode == ViewMode::ByImportance;
    if (key == QLatin1String("TaskDueDateString"))
        return mode == ViewMode::ByDueDate;
    if (key == QLatin1String("TaskAssignee"))
        return mode == ViewMode::ByAssignee;
    return false;
}

bool LeavesFilter(int tasksToShow, bool completed) {
    // With "All Tasks" (2), no task ever leaves; e.g. the Incomplete filter (0) with completed
    // true gives true.
    return (tasksToShow == kShowIncomplete && completed) || (tasksToShow == kShowCompleted && !completed);
}

CompletionFeedback FeedbackFor(int tasksToShow, bool crossOut, bool reopening) {
    CompletionFeedback f;
    // Under Incomplete, the strike-through is always set; under Completed, it is cleared only when
    // crossOut is on; under All, it is set or cleared by reopening, but only when crossOut is on.
    if (tasksToShow == kShowIncomplete) {
        f.clickAndPause = true;
        f.bold = true;
        f.strikeThrough = true;
    } else if (tasksToShow == kShowCompleted) {
        f.clickAndPause = true;
        f.bold = true;
        if (crossOut)
            f.strikeThrough = false;
    } else if (crossOut) {
        f.strikeThrough = !reopening;
    }
    return f;
}

TextEdit DecideTextEdit(TaskTextField field, const QString& shown, const QString& typed, OfferedListWindows offered) {
    TextEdit edit;
    // The check runs on the trimmed text, so typing "  Call  " over "Call" gives Unchanged.
    edit.text = typed.trimmed();
    if (edit.text == shown)
        return edit;
    if (field == TaskTextField::Name && edit.text.isEmpty()) {
        edit.outcome = TextEdit::Outcome::RefuseBlank;
        return edit;
    }
    // An entry's text opens its window only when that drop-down offers it; otherwise the same text
    // is written as a plain value.
    if (field == TaskTextField::Project && edit.text == kNewProjectEntry && offered.newProject)
        edit.window = ListWindow::NewProject;
    else if (field == TaskTextField::Context && edit.text == kEditListEntry && offered.contexts)
        edit.window = ListWindow::Contexts;
    else if (field == TaskTextField::Assignee && edit.text == kEditListEntry && offered.assignees)
        edit.window = ListWindow::Assignees;
    edit.outcome = edit.window == ListWindow::None ? TextEdit::Outcome::Write : TextEdit::Outcome::OpenListWindow;
    return edit;
}

CompletionPlan PlanCompletion(const CompletionInputs& in) {
    CompletionPlan plan;
    const bool byClick = in.path == CompletionPath::Click;
    // A click always stamps today's date; a cell commit stamps it only when completing.
    plan.stampToday = byClick || in.completed;
    plan.feedback = FeedbackFor(in.tasksToShow, in.crossOut, in.wasCompleted);
    const bool leaves = LeavesFilter(in.tasksToShow, in.completed);
    // For example, a click completing a task under the Incomplete filter gives Leaves, but in a
    // next-actions view it gives ViewReloads; any click whose row stays also reloads the view.
    if (!byClick)
        plan.row = leaves ? RowAfterCompletion::Leaves : RowAfterCompletion::Stays;
    else
        plan.row = leaves && !in.nextActions ? RowAfterCompletion::Leaves : RowAfterCompletion::ViewReloads;
    return plan;
}
