#include "shell/ui/CommandStateUpdate.h"

#include "app/ui/CommandState.h"
#include "app/ui/PictureButton.h"
#include "shell/ui/MainMenus.h"
#include "shell/ui/MainToolbar.h"
#include "shell/ui/ViewButtons.h"

#include <QAction>
#include <QComboBox>

namespace {

template <typename... Commands> void Enable(bool enabled, Commands*... commands) {
    (SetCommandEnabled(commands, enabled), ...);
}

} // namespace

void ApplyCommandStates(const CommandStates& s, const CommandTargets& targets) {
    MainMenus& m = targets.menus;
    MainToolbar& t = targets.toolbar;
    for (int mode : {1, 2, 3, 4, 5, 6, 8, 9})
        Enable(s.otherViews, targets.viewButtons.button(mode));
    for (int mode : {1, 2, 3, 4, 5, 6, 9})
        Enable(s.otherViews, m.mnuViewMode.value(mode));

    m.mnuSwitchToActive->setVisible(s.switchToActive);
    m.mnuSwitchToArchived->setVisible(s.switchToArchived);
    Enable(s.switchToActive, m.mnuSwitchToActive);
    Enable(s.switchToArchived, m.mnuSwitchToArchived);

    Enable(s.newProject, t.cmdNewProject, m.mnuNewProject);
    Enable(s.renameProject, t.cmdEditProject, m.mnuRenameProject);
    Enable(s.deleteProject, t.cmdDeleteProject, m.mnuDeleteProject);
    m.mnuArchiveProject->setVisible(s.archiveShown);
    m.mnuUnarchiveProject->setVisible(s.unarchiveShown);
    Enable(s.archiveProject, m.mnuArchiveProject);
    Enable(s.unarchiveProject, m.mnuUnarchiveProject);

    const TaskPopup& p = targets.taskPopup;
    Enable(s.newTask, t.cmdNewTask, m.mnuNewTask, p.mnuNewTask);
    Enable(s.editTask, t.cmdEditTask, t.cmdDeleteTask, m.mnuEditTask, m.mnuDeleteTask, p.mnuEditTask, p.mnuDeleteTask);
    Enable(s.editLists, m.mnuEditContexts, m.mnuEditAssignees);

    for (QAction* a : {m.mnuPromote, m.mnuDemote, m.mnuPromoteSep})
        a->setVisible(s.promoteDemoteShown);
    t.cmdMoveUp->setVisible(s.promoteDemoteShown);
    t.cmdMoveDown->setVisible(s.promoteDemoteShown);
    Enable(s.tasksToShow, t.cboWhichTasks);
}
