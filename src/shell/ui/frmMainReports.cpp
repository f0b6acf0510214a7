// The main window's ways into the reports: the toolbar's print button and File > Print/Preview...
// (Ctrl+P).
#include "shell/ui/frmMain.h"

#include "app/ui/CommandState.h"
#include "app/ui/PictureButton.h"
#include "reports/ui/ReportCommands.h"
#include "shell/ui/MainToolbar.h"
#include "views/ui/PreviewController.h"

#include <QAction>

void frmMain::connectReportCommands() {
    auto* reports = new ReportCommands(m_ctx, {*m_areas, *this, [this] { m_preview->hideBalloons(); }}, this);
    for (QObject* command : std::initializer_list<QObject*>{m_toolbar->cmdPrint, m_menus.mnuPrint})
        MarkImplemented(command);
    m_toolbar->cmdPrint->setEnabled(true);
    m_menus.mnuPrint->setEnabled(true);
    connect(m_toolbar->cmdPrint, &PictureButton::clicked, reports, &ReportCommands::PrintCommand);
    connect(m_menus.mnuPrint, &QAction::triggered, reports, &ReportCommands::PrintCommand);
}
