// frmMain: editing and completing tasks in the grids, and where clicks on the grids lead.
#include "shell/ui/frmMain.h"

#include "app/ui/PictureButton.h"
#include "operations/ui/GridClicks.h"
#include "operations/ui/GridEditing.h"
#include "operations/ui/ProjectListPopup.h"
#include "shell/ui/MainToolbar.h"
#include "shell/ui/ViewSwitcher.h"
#include "views/ui/GroupedView.h"
#include "views/ui/PreviewController.h"
#include "views/ui/ProjectView.h"
#include "views/ui/UngroupedView.h"
#include "views/ui/WorkAreas.h"

#include <QTimer>

void frmMain::connectGridEditing() {
    const auto afterChange = [this] {
        m_preview->updateFromCurrentView();
        updateCommandStates();
    };
    m_gridEditing = new GridEditing(m_ctx,
                                    {*m_areas, *m_toolbar->cboWhichTasks, *m_toolbar->cmdNewTask,
                                     *m_toolbar->cmdNewProject, *tmrHSplit, [this] { m_switcher->ReloadCurrentView(); },
                                     [this] { m_projectView->NumberOrderColumn(); }, afterChange,
                                     [this] { reloadProjectsChangedElsewhere(); }},
                                    this);
    new GridClicks(m_ctx,
                   {*m_areas, *m_taskCommands, m_groupedView->taskPopup(), [this] { updateCommandStates(); },
                    [this] { return m_projectListPopup->preparedForTaskGrid(); }, m_projectView->columnMenu(),
                    m_ungroupedView->columnPopup().menu},
                   this);
}
