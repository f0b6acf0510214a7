#include "shell/CommandRules.h"

#include "data/Task.h"

CommandStates CommandStatesFor(const CommandInputs& in) {
    CommandStates s;
    const bool active = !in.archived;
    const bool projectView = in.mode == ViewMode::Project;
    const bool grouped = isGrouped(in.mode);
    // A task row is what the task commands act on; a group header is none.
    const bool onTask = in.taskRows && !(grouped && in.groupRowCurrent);

    s.otherViews = active;
    s.switchToActive = in.archived;
    s.switchToArchived = active;
    s.newTask = active;
    s.editLists = active;
    s.editTask = active && onTask;

    // The project commands act on the project view's selected project, or on the project of the
    // current task row of the next-action and grouped views. The ungrouped view has none of them
    // but restoring an archived project from its pop-up.
    if (projectView) {
        s.newProject = active;
        s.renameProject = active && in.projectsListed;
        s.deleteProject = in.projectsListed;
        s.archiveProject = active && in.projectsListed;
        s.unarchiveProject = in.archived && in.projectsListed;
    } else if (grouped) {
        s.newProject = active && !in.groupRowCurrent;
        s.renameProject = active && onTask;
        s.deleteProject = active && onTask;
    } else if (in.mode == ViewMode::Ungrouped) {
        s.unarchiveProject = in.archived && in.taskRows;
    }
    s.archiveShown = active;
    s.unarchiveShown = in.archived;

    s.promoteDemoteShown = projectView && active && in.tasksToShow <= kShowIncomplete;
    s.tasksToShow = !isNextActions(in.mode);
    return s;
}
