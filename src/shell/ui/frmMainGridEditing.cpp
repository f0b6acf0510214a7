// frmMain: editing and completing tasks in the grids, and where clicks on the grids lead.
#include "shell/ui/frmMain.h"

#include "app/ui/PictureButton.h"
#include "operations/ui/GridClicks.h"
#include "operations/ui/GridEditing.h"
#include "operations/ui/ProjectListPopup.h"
#include "shell/ui/MainToolbar.h"
#include "views/ui/GroupedView.h"
#include "views/ui/ProjectView.h"
#include "views/ui/UngroupedView.h"
#include "views/ui/WorkAreas.h"

#include <QTimer>

void frmMain::connectGridEditing() {
    // Dereferences the toolbar, tmrHSplit and m_taskCommands below, so these must exist before
    // this runs; the callback renumbers the project view's order column after an edit.
    m_gridEditing =
        new GridEditing(m_ctx,
                        {viewGrids(), *m_toolbar->cboWhichTasks, *m_toolbar->cmdNewTask, *m_toolbar->cmdNewProject,
                         *tmrHSplit, [this] { m_projectView->NumberOrderColumn(); }},
                        this);
    // The project list popup is looked up through a lambda at click time, so it may be created
    // after this runs, unlike the task commands and menus passed directly.
    auto* clicks = new GridClicks(m_ctx,
                                  {viewGrids(), *m_taskCommands, m_groupedView->taskPopup(),
                                   [this] { return m_projectListPopup->preparedForTaskGrid(); },
                                   m_projectView->columnMenu(), m_ungroupedView->columnPopup().menu},
                                  this);
    // Command states are refreshed before a grid's menu shows, so its entries reflect the current
    // selection.
    connect(clicks, &GridClicks::menuOpening, this, &frmMain::updateCommandStates);
}
