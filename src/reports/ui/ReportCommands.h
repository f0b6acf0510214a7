#pragma once
// The print command of the main window (the toolbar's print button, File > Print/Preview..., Ctrl+P):
// the report dialog, with the optional columns the current view shows ticked.
#include "reports/ReportOptions.h"
#include "reports/ui/frmReports.h"

#include <QObject>
#include <functional>
#include <optional>

class QWidget;
class TaskGrid;
class WorkAreas;
struct AppContext;

// Whether the grid shows each optional column (context, importance, due date, assignee) wider than
// 5 pixels.
OptionalColumns ShownOptionalColumns(const TaskGrid& grid);

class ReportCommands : public QObject {
    Q_OBJECT
public:
    struct Parts {
        WorkAreas& areas;
        QWidget& mainWindow;                // the dialogs' owner; the preview opens over it
        std::function<void()> hideBalloons; // any balloon of the main window
    };
    ReportCommands(AppContext& ctx, Parts parts, QObject* parent);

    // Shows the report dialog modally, offering the printers of the system.
    void PrintCommand();

private:
    std::optional<OptionalColumns> columnDefaults() const;

    AppContext& m_ctx;
    Parts m_parts;
};
