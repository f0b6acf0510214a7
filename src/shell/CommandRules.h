#pragma once
// Which commands of the main window are enabled and shown, worked out in one place from what the
// window shows: the view mode, the project list (active or archived), the selection and the
// "Tasks To Show" choice. The window applies the result to its menus and buttons after every
// change of these inputs.
#include "app/ViewMode.h"

struct CommandInputs {
    ViewMode mode = ViewMode::Project;
    bool archived = false;        // the archived project list is shown
    bool projectsListed = false;  // the project view's list holds projects
    bool taskRows = false;        // the current view's grid holds task rows
    bool groupRowCurrent = false; // grouped views: the current row is a group header
    int tasksToShow = -1;         // the "Tasks To Show" choice; -1 before the first
};

struct CommandStates {
    bool otherViews = false;       // view buttons and View entries other than the project and ungrouped views
    bool switchToActive = false;   // shown and enabled
    bool switchToArchived = false; // shown and enabled
    bool newProject = false;
    bool renameProject = false;
    bool deleteProject = false;
    bool archiveShown = false;
    bool archiveProject = false;
    bool unarchiveShown = false;
    bool unarchiveProject = false;
    bool newTask = false;
    bool editTask = false; // edit and delete act on the same task
    bool editLists = false; // the context and assignee lists
    bool promoteDemoteShown = false;
    bool tasksToShow = false; // the box takes choices

    bool operator==(const CommandStates&) const = default;
};

CommandStates CommandStatesFor(const CommandInputs& in);
