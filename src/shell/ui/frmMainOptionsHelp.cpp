// The main window's options and help: File > Options..., the Help menu with the help contents (F1),
// the support mail, the web site and the about box, and the balloons of the toolbar and view
// buttons.
#include "shell/ui/frmMain.h"

#include "alarms/ui/AlarmScheduler.h"
#include "app/AppContext.h"
#include "app/Seams.h"
#include "app/ui/BalloonTip.h"
#include "shell/Addresses.h"
#include "shell/HelpTopics.h"
#include "shell/ui/OpenDocument.h"
#include "shell/ui/ToolbarBalloons.h"
#include "shell/ui/ViewButtons.h"
#include "shell/ui/ViewRefresher.h"
#include "shell/ui/frmAbout.h"
#include "shell/ui/frmOptions.h"
#include "views/ui/PreviewController.h"
#include "views/ui/TaskGrid.h"

#include <QAction>

// Builds the balloons first, because the options and about handlers close them. Each modal dialog
// below lives on the stack only for the length of its exec call.
void frmMain::connectOptionsAndHelp() {
    m_balloons = new ToolbarBalloons(m_ctx, *m_toolbar, *m_viewButtons, this);
    // Closes both the toolbar balloon and the preview's balloons, so that none of them stays over
    // a modal dialog.
    const auto hideBalloons = [this] {
        m_balloons->balloon()->closeBalloon();
        m_preview->hideBalloons();
    };

    connect(m_menus.mnuOptions, &QAction::triggered, this, [this, hideBalloons] {
        hideBalloons();
        // The hooks are built anew for each opening and capture this. They therefore ask about the
        // grid that is current when Save runs, not the one that was current at opening.
        OptionEffects effects;
        effects.currentGridHasRows = [this] {
            // There may be no current grid. The hook then answers that there are no rows, and
            // setInCellEditing does nothing.
            TaskGrid* grid = m_preview->currentGrid();
            return grid && grid->rowCount() > 0;
        };
        effects.setInCellEditing = [this](bool on) {
            if (TaskGrid* grid = m_preview->currentGrid())
                grid->setEditingAllowed(on);
        };
        // The new flag is ignored: the same recolouring runs whether overdue red was turned on or
        // off.
        effects.recolourOverdue = [this](bool) { m_alarms->recolourAtDayChange(); };
        effects.setColumnWords = [this](const QString& contextWord, const QString& assigneeWord) {
            m_viewButtons->setColumnWords(contextWord, assigneeWord);
            m_menus.setColumnWords(contextWord, assigneeWord);
        };
        frmOptions options(m_ctx, std::move(effects), this);
        // The connection ends with the dialog. A saved change to the view reaches the refresher
        // while the dialog is still open.
        connect(&options, &frmOptions::viewChanged, m_refresher, [this] { m_refresher->tasksChanged(); });
        m_ctx.dialogs->exec(options);
    });
    connect(m_menus.mnuViewHelp, &QAction::triggered, this, [this] {
        // Without a help service, F1 and this entry do nothing.
        if (m_ctx.help)
            m_ctx.help->showHelp(HelpTopics::kContents);
    });
    // One mail address is built once and shared by Contact Us and Make a Suggestion.
    const QString supportMail = Addresses::SupportMailTo(QStringLiteral("ORVA"));
    for (QAction* mail : {m_menus.mnuContactUs, m_menus.mnuMakeASuggestion})
        connect(mail, &QAction::triggered, this, [this, supportMail] { OpenDocument(m_ctx, supportMail); });
    connect(m_menus.mnuWebsite, &QAction::triggered, this, [this] { OpenDocument(m_ctx, Addresses::ProductWebSite); });
    connect(m_menus.mnuAbout, &QAction::triggered, this, [this, hideBalloons] {
        hideBalloons();
        frmAbout about(m_ctx, this);
        m_ctx.dialogs->exec(about);
    });
}
