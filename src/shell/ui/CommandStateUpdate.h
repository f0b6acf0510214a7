#pragma once
// Sets every menu entry and button of the main window to the states the command rules give. A
// command whose window or operation is not part of the program yet stays disabled whatever the
// rules say (see MarkImplemented).
#include "shell/CommandRules.h"
#include "views/ui/GridMenus.h"

class MainToolbar;
class ViewButtons;
struct MainMenus;

struct CommandTargets {
    MainMenus& menus;
    MainToolbar& toolbar;
    ViewButtons& viewButtons;
    const TaskPopup& taskPopup; // the grouped grid's pop-up, which follows the current row
};

void ApplyCommandStates(const CommandStates& states, const CommandTargets& targets);
