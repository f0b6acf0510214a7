// The main window's wiring of the brain dump and the task search.
#include "shell/ui/frmMain.h"

#include "app/AppContext.h"
#include "app/ui/PictureButton.h"
#include "capture/ui/CaptureCommands.h"
#include "operations/ui/TaskCommands.h"
#include "shell/ui/ViewButtons.h"
#include "shell/ui/ViewSwitcher.h"

#include <QAction>

void frmMain::connectCaptureCommands() {
    CaptureCommands::Hooks hooks;
    hooks.showTaskDialog = [this] { m_taskCommands->openDialog(); };
    hooks.editTaskCommand = [this] {
        m_taskCommands->setSearchResultsOpen(true);
        m_taskCommands->EditTaskCommand();
        m_taskCommands->setSearchResultsOpen(false);
    };
    m_captureCommands = new CaptureCommands(m_ctx, std::move(hooks), this, this);

    // View button 8 and the menu entry go through the view switch, which shows the brain dump and
    // leaves the view as it is. The button follows the view rules (no brain dump in the archived
    // list); the menu entry stays enabled.
    m_switcher->openBrainDump = [this] { m_captureCommands->BrainDump(); };
    m_viewButtons->button(8)->setEnabled(!m_ctx.ShowingArchived);
    connect(m_menus.mnuBrainDump, &QAction::triggered, this, [this] { SwitchView(8); });
    connect(m_menus.mnuFind, &QAction::triggered, m_captureCommands, &CaptureCommands::SearchCommand);
}
