/*
 * Decides what dropping a task on the project list does, and what the window shows once the move's
 * write has returned.
 */
#include "operations/TaskMoveRules.h"

#include "data/TaskStore.h"

TaskDrop DecideTaskDrop(const std::optional<QString>& taskProject, const std::optional<QString>& target) {
    if (!taskProject || !target)
        return TaskDrop::Nothing;
    return *target == *taskProject ? TaskDrop::SameProject : TaskDrop::Move;
}

AfterTaskMove AfterMove(const WriteResult& moved, const QString& project, bool followTasks) {
    // This test comes before isOk, so a move to a project that is gone reads as ProjectGone, not
    // NotMoved.
    if (TaskStore::IsMissingProject(moved, project))
        return AfterTaskMove::ProjectGone;
    if (!moved.isOk())
        return AfterTaskMove::NotMoved;
    return followTasks ? AfterTaskMove::FollowTask : AfterTaskMove::StayOnProject;
}
