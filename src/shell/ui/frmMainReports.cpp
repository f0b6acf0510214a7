// The main window's way into the reports: File > Print/Preview... (Ctrl+P), which the toolbar's
// print button runs too.
#include "shell/ui/frmMain.h"

#include "reports/ui/ReportCommands.h"
#include "views/ui/PreviewController.h"

#include <QAction>

void frmMain::connectReportCommands() {
    auto* reports = new ReportCommands(m_ctx, {*m_areas, *this, [this] { m_preview->hideBalloons(); }}, this);
    connect(m_menus.mnuPrint, &QAction::triggered, reports, &ReportCommands::PrintCommand);
}
