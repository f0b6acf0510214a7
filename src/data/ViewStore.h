#pragma once
// Reads of the next-actions views (modes 1 and 9), the grouped views (2 to 6) and the ungrouped
// view (7). The rules of every store hold (see TaskStore.h): one connection per read, every value
// bound, the shared read's contract on failure.
#include "app/ViewMode.h"
#include "data/Task.h"
#include "data/TaskRows.h"

#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

class QSqlQuery;
struct AppContext;

// What a view shows.
struct ViewSelection {
    ViewMode mode = ViewMode::NextActionsByProject;
    TasksToShow show = kShowIncomplete;
    bool showingArchived = false; // the archived project list instead of the active one (modes 2 to 7)
    int nextActionCount = 2;      // the first open tasks taken per project or context (modes 1 and 9)
};

// One statement with its values, bound in order.
struct ViewStatement {
    QString sql;
    QVariantList values;
};

// The statement of a view; none for a mode that shows no such view (0, 8, 10).
//
// Every row carries the columns of tblTasks under their own names (ProjectName with single "&", as
// tasks carry it), so a grid fills from it by field name. Modes 2 to 7 add Archived and ProjectID;
// mode 9 starts with ContextName, the context as the context list spells it first.
//
// - Mode 1: per active project in ProjectID order, its first N tasks in TaskID order: the open ones
//   under "Incomplete", the first N of all its tasks under the other choices.
// - Mode 9: the same per context of the context list, over the tasks of active projects, contexts in
//   name order. Context entries that differ only in letter case (any alphabet) count as one, so a
//   task shows once; tasks with an empty context or one missing from the list never show.
// - Modes 2 to 6: the tasks of the shown project list, ordered by ProjectID, TaskContext,
//   TaskImportance, TaskDueDateString or TaskAssignee, then TaskID; under "All Tasks" the open tasks
//   of a group come before its completed ones. Contexts and assignees order without regard to letter
//   case in every alphabet, so that the spellings of one name come together.
// - Mode 7: the same tasks ordered by ProjectName, then TaskID (open first under "All Tasks").
std::optional<ViewStatement> ViewTasksStatement(const ViewSelection& selection);

class ViewStore {
public:
    explicit ViewStore(AppContext& ctx);

    // Runs the view's statement on the open data file; `read` gets the active query before its
    // first row. False when the mode shows no such view or the read failed.
    bool readViewTasks(const ViewSelection& selection, const std::function<void(QSqlQuery&)>& read) const;
    // The view's tasks as rows of `fields` (see ReadTaskRows); none when the mode shows no such
    // view or the read failed.
    std::optional<TaskRows> viewTaskRows(const ViewSelection& selection, const QStringList& fields) const;

private:
    AppContext& m_ctx;
};
