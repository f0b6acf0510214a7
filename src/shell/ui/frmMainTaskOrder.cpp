// frmMain: promoting, demoting and dragging tasks into order in the project view.
#include "shell/ui/frmMain.h"

#include "app/AppContext.h"
#include "operations/ui/TaskOrderCommands.h"
#include "shell/ui/MainToolbar.h"
#include "views/ui/PreviewPane.h"
#include "views/ui/ProjectView.h"
#include "views/ui/TaskGrid.h"
#include "views/ui/WorkAreas.h"

#include <QAction>
#include <QComboBox>

void frmMain::connectTaskOrderCommands() {
    m_taskOrderCommands = new TaskOrderCommands(m_ctx,
                                                {*m_areas->grdSplitView, *m_areas->DList1, *m_toolbar->cboWhichTasks,
                                                 [this] { return m_projectView->selectedProject(); },
                                                 [this] { m_projectView->NumberOrderColumn(); }},
                                                this);
    // The order is the project view's: elsewhere the keys and entries do nothing.
    const auto promote = [this] {
        if (m_ctx.viewMode == ViewMode::Project)
            m_taskOrderCommands->PromoteTask();
    };
    const auto demote = [this] {
        if (m_ctx.viewMode == ViewMode::Project)
            m_taskOrderCommands->DemoteTask();
    };
    connect(m_menus.mnuPromote, &QAction::triggered, this, promote);
    connect(m_menus.mnuDemote, &QAction::triggered, this, demote);

    // F11 and F12 work under every "Tasks To Show" choice, also while the entries are hidden (a
    // hidden entry takes no keys): the window's own keys stand in for them then.
    const auto standIn = [this](QAction* entry, const auto& run) {
        auto* key = new QAction(this);
        key->setObjectName(entry->objectName() + QStringLiteral("Key"));
        key->setShortcut(entry->shortcut());
        key->setShortcutContext(Qt::WindowShortcut);
        addAction(key);
        connect(key, &QAction::triggered, this, run);
        const auto follow = [key, entry] { key->setEnabled(!entry->isVisible()); };
        connect(entry, &QAction::visibleChanged, key, follow);
        follow();
    };
    standIn(m_menus.mnuPromote, promote);
    standIn(m_menus.mnuDemote, demote);

    // Everything that holds a TaskID of the project follows the new ones; the preview pane first,
    // so that notes typed next reach the task.
    connect(m_taskOrderCommands, &TaskOrderCommands::taskIdsChanged, m_areas->picPreviewPane,
            &PreviewPane::followNewTaskIds);
}
