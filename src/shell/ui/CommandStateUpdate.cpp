/*
 * Links the toolbar buttons, the grouped grid's pop-up entries and the tray entries to the menu
 * bar's QActions, then sets enabled and visible states on those actions from a CommandStates.
 * Because the other surfaces follow the actions, ApplyCommandStates needs to touch only the
 * actions, the view buttons and the tasks combo.
 */
#include "shell/ui/CommandStateUpdate.h"

#include "app/ui/CommandSurfaces.h"
#include "app/ui/PictureButton.h"
#include "shell/ui/MainMenus.h"
#include "shell/ui/MainToolbar.h"
#include "shell/ui/TrayController.h"
#include "shell/ui/ViewButtons.h"

#include <QAction>
#include <QComboBox>

namespace {

// Folds over the arguments, calling setEnabled on each pointer in turn; none may be null.
template <typename... Commands> void Enable(bool enabled, Commands*... commands) {
    (commands->setEnabled(enabled), ...);
}

} // namespace

void ConnectCommandSurfaces(const CommandTargets& targets) {
    MainMenus& m = targets.menus;
    MainToolbar& t = targets.toolbar;
    // Some buttons follow a command of another name: cmdEditProject follows mnuRenameProject,
    // cmdMoveUp and cmdMoveDown follow mnuPromote and mnuDemote, and cmdSearch follows mnuFind.
    const std::pair<QAbstractButton*, QAction*> buttons[] = {
        {t.cmdNewProject, m.mnuNewProject},
        {t.cmdEditProject, m.mnuRenameProject},
        {t.cmdDeleteProject, m.mnuDeleteProject},
        {t.cmdNewTask, m.mnuNewTask},
        {t.cmdEditTask, m.mnuEditTask},
        {t.cmdDeleteTask, m.mnuDeleteTask},
        {t.cmdMoveUp, m.mnuPromote},
        {t.cmdMoveDown, m.mnuDemote},
        {t.cmdSearch, m.mnuFind},
        {t.cmdAlarms, m.mnuQuickAlarms},
        {t.cmdPrint, m.mnuPrint},
        {t.cmdPreviewPane, m.mnuPreviewPane},
    };
    for (const auto& [button, command] : buttons)
        FollowCommand(button, command);
    const TaskPopup& p = targets.taskPopup;
    // A command may have several followers: the pop-up's and the tray's new-task entries both
    // follow mnuNewTask.
    const std::pair<QAction*, QAction*> entries[] = {
        {p.mnuNewTask, m.mnuNewTask},
        {p.mnuEditTask, m.mnuEditTask},
        {p.mnuDeleteTask, m.mnuDeleteTask},
        {targets.tray.mnuTrayNewTask, m.mnuNewTask},
        {targets.tray.mnuTrayQuickAlarms, m.mnuQuickAlarms},
    };
    for (const auto& [entry, command] : entries)
        FollowCommand(entry, command);
}

void ApplyCommandStates(const CommandStates& s, const CommandTargets& targets) {
    MainMenus& m = targets.menus;
    // The buttons include mode 8 but the menu list does not, because mnuViewMode has nothing in
    // slot 8 and value(8) would give null; modes 0 and 7 are not touched here.
    for (int mode : {1, 2, 3, 4, 5, 6, 8, 9})
        Enable(s.otherViews, targets.viewButtons.button(mode));
    for (int mode : {1, 2, 3, 4, 5, 6, 9})
        Enable(s.otherViews, m.mnuViewMode.value(mode));

    m.mnuSwitchToActive->setVisible(s.switchToActive);
    m.mnuSwitchToArchived->setVisible(s.switchToArchived);
    Enable(s.switchToActive, m.mnuSwitchToActive);
    Enable(s.switchToArchived, m.mnuSwitchToArchived);

    Enable(s.newProject, m.mnuNewProject);
    Enable(s.renameProject, m.mnuRenameProject);
    Enable(s.deleteProject, m.mnuDeleteProject);
    m.mnuArchiveProject->setVisible(s.archiveShown);
    m.mnuUnarchiveProject->setVisible(s.unarchiveShown);
    Enable(s.archiveProject, m.mnuArchiveProject);
    Enable(s.unarchiveProject, m.mnuUnarchiveProject);

    Enable(s.newTask, m.mnuNewTask);
    Enable(s.editTask, m.mnuEditTask, m.mnuDeleteTask);
    Enable(s.editLists, m.mnuEditContexts, m.mnuEditAssignees);

    // Promote, demote and their separator are only shown or hidden; their enabled state is not set
    // here.
    for (QAction* a : {m.mnuPromote, m.mnuDemote, m.mnuPromoteSep})
        a->setVisible(s.promoteDemoteShown);
    Enable(s.tasksToShow, targets.toolbar.cboWhichTasks);
}
