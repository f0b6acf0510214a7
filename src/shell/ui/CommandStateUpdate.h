#pragma once
// The main window's commands and their surfaces. Each command is one QAction, its entry in the menu
// bar (MainMenus); the toolbar's picture buttons, the grouped grid's task pop-up and the tray menu
// run those actions and follow their states. The command rules' states are set here, on the actions.
#include "shell/CommandRules.h"
#include "views/ui/GridMenus.h"

class MainToolbar;
class TrayController;
class ViewButtons;
struct MainMenus;

struct CommandTargets {
    MainMenus& menus;
    MainToolbar& toolbar;
    ViewButtons& viewButtons;
    const TaskPopup& taskPopup; // the grouped grid's pop-up, which follows the current row
    TrayController& tray;
};

// Hands every toolbar button, pop-up entry and tray entry to the command it stands for.
void ConnectCommandSurfaces(const CommandTargets& targets);
void ApplyCommandStates(const CommandStates& states, const CommandTargets& targets);
