#pragma once
// Reads and writes of tasks (tblTasks).
//
// Rules of every store:
// - Each operation opens its own connection and closes it before it returns; nothing is cached.
// - A read is finished and closed before the same operation writes: an open read holds a shared
//   lock on the file, and a write on another connection would then wait out the busy timeout and
//   fail. Reads hand their rows to a callback and close when it returns; writes never read through
//   a second connection while their transaction is open.
// - Every value reaches SQL as a bound parameter.
// - A blank importance, context or assignee is written as empty text, never as Null; readers take
//   Null (left by older versions and other tools) and empty text alike.
// - Reads follow the shared read's contract (PopRS): a missing file or a failing statement shows
//   its message and ends the program. Writes return a WriteResult that the caller must use; each
//   write is one transaction.
#include "data/Task.h"
#include "data/TaskId.h"
#include "data/TaskRows.h"
#include "data/WriteResult.h"

#include <functional>
#include <optional>

class QSqlQuery;
struct AppContext;

// The text columns a grid cell edits one at a time.
enum class TaskTextField { Name, Context, Assignee, Importance, Project };

class TaskStore {
public:
    explicit TaskStore(AppContext& ctx);

    // The tasks of one project for the project view, as "Tasks To Show" filters them: the open
    // tasks or the completed ones in task order, or all with the open ones first, each part in task
    // order. `read` gets the active query before its first row; its fields are kTaskColumns, so
    // TaskFromRow reads them and grids can fill from it by field name. False when the read failed.
    bool readProjectTasks(const QString& projectName, TasksToShow show,
                          const std::function<void(QSqlQuery&)>& read) const;
    // The same tasks as rows of `fields` (see ReadTaskRows); none when the read failed.
    std::optional<TaskRows> projectTaskRows(const QString& projectName, TasksToShow show,
                                            const QStringList& fields) const;
    // The task with this TaskID; none when there is no such task.
    std::optional<Task> task(TaskId id) const;
    // The same, telling a file that could not be read (busy: the user was told) from a task that
    // is not there.
    struct Lookup {
        std::optional<Task> task;
        bool unread = false;
    };
    Lookup lookUp(TaskId id) const;

    // Every write that puts a task into a project (insert, update, the Project field, a move)
    // checks in the same step that the project exists: another window may have renamed or deleted
    // it, and a task under a name that matches no project would show in no view. Such a write is
    // refused (Failed) with MissingProjectText as its reason. A quick alarm belongs to no project.
    static QString MissingProjectText(const QString& projectName);
    // Whether the write was refused because no project is called `projectName` (any more).
    static bool IsMissingProject(const WriteResult& result, const QString& projectName);

    // Adds the task (its id is ignored); the result carries the new TaskID.
    WriteResult insert(const Task& task);
    // Rewrites every column of the task with its id; Failed when no task has that id.
    WriteResult update(const Task& task);
    // Rewrites the task that was read as `read`, in one transaction: the row with its TaskID or,
    // when that TaskID is gone because another window gave the project's tasks new TaskIDs (task
    // order), the one row whose stored values all equal those read. `edit` makes the task written
    // from the row as it is stored at that moment. `writtenId` gets the TaskID written. Failed,
    // with the reason and no engine error, when no such row is found.
    WriteResult rewrite(const Task& read, const std::function<Task(const Task& stored)>& edit,
                        qint64* writtenId = nullptr);
    // Writes TaskNotes of one task as given (a null text writes Null), in `file` (the open data
    // file when empty). With waitIfBusy false a busy file fails at once instead of being waited for.
    WriteResult updateNotes(qint64 id, const QString& notes, const QString& file = QString(), bool waitIfBusy = true);
    // One text column of the task (TaskName, TaskContext, TaskAssignee, TaskImportance or, moving
    // the task to another project, ProjectName); Failed when no task has that id.
    WriteResult updateText(TaskId id, TaskTextField field, const QString& value);
    // TaskDueDateString; Failed when no task has that id.
    WriteResult updateDue(TaskId id, const TaskDate& due);
    // Completes or reopens the task. Given a completion date, the task's reminder is switched off
    // as well (AlarmYN and AlarmOnly false, AlarmDateTimeString empty text) and the date written
    // to TaskCompleteDateString. Failed when no task has that id.
    WriteResult setCompleted(TaskId id, bool completed, const std::optional<TaskDate>& completedOn);
    // Deletes the task (or quick alarm) with this TaskID, its reminder with it. A task that is no
    // longer there is no failure: nothing is left to delete.
    WriteResult DeleteTaskByTaskID(TaskId id);
    // Moves the task to the end of another project: its stored row is copied with the new project
    // name (so it gets a new, highest TaskID) and the old row deleted, in one transaction. The
    // result carries the new TaskID; Failed when no task has that id.
    WriteResult moveToProject(TaskId id, const QString& projectName);

private:
    // Sets the columns of one task in one statement; Failed when no task has that id, or, given
    // `intoProject`, when no project has that name.
    WriteResult updateColumns(TaskId id, const char* operation, const QStringList& columns, QVariantList values,
                              const std::optional<QString>& intoProject = std::nullopt);

    AppContext& m_ctx;
};
