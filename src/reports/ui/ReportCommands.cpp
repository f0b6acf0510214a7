/*
 * Opens the report dialog for the main window's print command. It passes the printers of the
 * system, the optional columns the current view's grid shows, and the main window's geometry, and
 * runs the dialog through the context's dialog runner.
 */
#include "reports/ui/ReportCommands.h"

#include "app/AppContext.h"
#include "app/Seams.h"
#include "reports/ReportDefaults.h"
#include "views/ui/TaskGrid.h"
#include "views/ui/ViewGrid.h"

#include <QWidget>

namespace {
constexpr int kShownWidth = 5; // pixels; a narrower column counts as not shown
} // namespace

OptionalColumns ShownOptionalColumns(const TaskGrid& grid) {
    static const std::array<QString, 4> kKeys = {QStringLiteral("TaskContext"), QStringLiteral("TaskImportance"),
                                                 QStringLiteral("TaskDueDateString"), QStringLiteral("TaskAssignee")};
    OptionalColumns shown{};
    for (int i = 0; i < 4; ++i) {
        const QString& key = kKeys.at(i);
        // A column counts as shown only with an index above 0, not hidden, and wider than
        // kShownWidth; a column exactly 5 pixels wide counts as not shown.
        shown[i] = grid.columnIndex(key) > 0 && !grid.isColumnHidden(key) && grid.columnWidth(key) > kShownWidth;
    }
    return shown;
}

ReportCommands::ReportCommands(AppContext& ctx, Parts parts, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_parts(std::move(parts)) {}

std::optional<OptionalColumns> ReportCommands::columnDefaults() const {
    const TaskGrid* grid = GridOfView(m_parts.areas, m_ctx.viewMode);
    // With no grid for the current view mode, the dialog gets no column defaults.
    if (!grid)
        return std::nullopt;
    return OptionalColumnDefaults(m_ctx.viewMode, ShownOptionalColumns(*grid));
}

void ReportCommands::PrintCommand() {
    if (m_parts.hideBalloons)
        m_parts.hideBalloons();
    frmReports dialog(m_ctx, {SystemPrinters(), columnDefaults(), m_parts.mainWindow.geometry()}, &m_parts.mainWindow);
    m_ctx.dialogs->exec(dialog);
}
