#pragma once
// Moving a task to another project by dropping its row on the project list, decided without the
// list: whether the drop moves anything, and what the window shows once the move was written.
#include "data/WriteResult.h"

#include <QString>
#include <optional>

enum class TaskDrop {
    Nothing,     // dropped below the entries, or the task is gone from the file: the list shows its project again
    SameProject, // dropped on the task's own project: a pop, nothing moves
    Move,        // the task moves to the project dropped on
};
// `taskProject`: the project the file holds the task in (none when the task is gone); `target`:
// the entry dropped on (none below the entries).
TaskDrop DecideTaskDrop(const std::optional<QString>& taskProject, const std::optional<QString>& target);

enum class AfterTaskMove {
    ProjectGone,   // another window renamed or deleted the project: said so, the list read again
    NotMoved,      // the write failed (said so): the list shows the project of the drag again
    FollowTask,    // "FollowTasks": the project moved to shows, with the task current
    StayOnProject, // the project of the drag shows again, without the task
};
// By the result of the move to `project` and the "FollowTasks" setting.
AfterTaskMove AfterMove(const WriteResult& moved, const QString& project, bool followTasks);
