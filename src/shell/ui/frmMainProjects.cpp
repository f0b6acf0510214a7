// The main window's wiring of the project commands, deleting tasks, the project list's drags and
// pop-up, and the context and assignee list windows.
#include "shell/ui/frmMain.h"

#include "app/AppContext.h"
#include "app/ui/PictureButton.h"
#include "operations/ui/GridEditing.h"
#include "operations/ui/ListWindowCommands.h"
#include "operations/ui/ProjectCommands.h"
#include "operations/ui/ProjectListDrop.h"
#include "operations/ui/ProjectListPopup.h"
#include "operations/ui/TaskCommands.h"
#include "operations/ui/TaskDeletion.h"
#include "operations/ui/frmAddEditTask.h"
#include "shell/ui/MainToolbar.h"
#include "shell/ui/ViewRefresher.h"
#include "views/ui/ProjectView.h"
#include "views/ui/WorkAreas.h"

#include <QAction>
#include <QListWidget>

// Creates the project, deletion, drop, pop-up and list-window objects, then wires the menu entries
// and the list's double click to them. updateCommandStates runs last, so the entries start in the
// right state once every handler exists.
void frmMain::connectProjectCommands() {
    m_projectCommands = new ProjectCommands(
        m_ctx, {viewGrids(), *m_areas->DList1, *m_projectView, *m_toolbar->cmdNewProject}, this, this);
    // After deleted tasks leave the grids, the project view's order column is numbered again
    // through this callback.
    m_taskDeletion = new TaskDeletion(m_ctx, {viewGrids(), [this] { m_projectView->NumberOrderColumn(); }}, this);
    // The drop handler is not kept in a member, and nothing in this function calls it after
    // construction.
    new ProjectListDrop(m_ctx, *m_areas->grdSplitView, *m_areas->DList1, *m_projectView, this);
    m_projectListPopup =
        new ProjectListPopup(m_ctx, *m_areas->DList1, *m_projectView,
                             {m_menus.mnuNewProject, m_menus.mnuRenameProject, m_menus.mnuDeleteProject,
                              m_menus.mnuArchiveProject, m_menus.mnuUnarchiveProject},
                             this);

    ProjectCommands* p = m_projectCommands;
    connect(m_menus.mnuNewProject, &QAction::triggered, p, &ProjectCommands::NewProjectCommand);
    connect(m_menus.mnuRenameProject, &QAction::triggered, p, &ProjectCommands::RenameProjectCommand);
    connect(m_menus.mnuDeleteProject, &QAction::triggered, p, &ProjectCommands::DeleteProjectCommand);
    connect(m_menus.mnuArchiveProject, &QAction::triggered, p, &ProjectCommands::ArchiveProjectCommand);
    connect(m_menus.mnuUnarchiveProject, &QAction::triggered, p, &ProjectCommands::UnarchiveProjectCommand);
    // A double click on a project renames it, while renaming is offered.
    connect(m_areas->DList1, &QListWidget::itemDoubleClicked, this, [this] {
        // Follows the menu entry's enabled state, so a double click cannot rename a project that
        // the menu would not let the user rename.
        if (m_menus.mnuRenameProject->isEnabled())
            m_projectCommands->RenameProjectCommand();
    });

    connect(m_menus.mnuDeleteTask, &QAction::triggered, m_taskDeletion, &TaskDeletion::DeleteTaskCommand);

    m_listWindows = new ListWindowCommands(m_ctx, this, this);
    ListWindowCommands* lists = m_listWindows;
    connect(m_menus.mnuEditContexts, &QAction::triggered, lists, &ListWindowCommands::EditContexts);
    connect(m_menus.mnuEditAssignees, &QAction::triggered, lists, &ListWindowCommands::EditAssignees);
    // The grid's in-cell editing reaches the context list, the assignee list and the new-project
    // command through these callbacks rather than through the menu entries.
    m_gridEditing->setListWindows({[lists] { lists->EditContexts(); }, [lists] { lists->EditAssignees(); },
                                   [this] { m_projectCommands->NewProjectCommand(); }});
    m_taskCommands->newProjectCommand = [this] { m_projectCommands->NewProjectCommand(); };
    // The first callback adds a project and answers true only when AddNewProject returns
    // Duplicate. The last one tells the refresher that the lists changed.
    m_taskCommands->setListWindows(
        {[this] { return m_projectCommands->AddNewProject() == ProjectCommands::AddResult::Duplicate; },
         [lists] { lists->EditContexts(); }, [lists] { lists->EditAssignees(); },
         [this] { m_refresher->listsChanged(); }});
    // Runs after all wiring, so the entries enabled here match handlers that already exist.
    updateCommandStates();
}
