#pragma once
// The report dialog: a printer, one of the ten reports, the options of its panel, and
// Preview/Print, which opens the preview window on the report.
#include "reports/ReportOptions.h"

#include "app/ui/DialogBase.h"
#include <QRect>
#include <QStringList>
#include <optional>

class PictureButton;
class QComboBox;
class QLabel;
class QListWidget;
class ReportOptionPanels;
struct AppContext;

// The printers of the system and its default one.
struct PrinterList {
    QStringList names;
    QString defaultName;
};
PrinterList SystemPrinters();

// The entry of the printer box that writes a PDF file instead of printing; always offered, so that
// a machine without a printer can still preview and export.
extern const QString kPdfFilePrinter;

class frmReports : public DialogBase {
    Q_OBJECT
public:
    struct Setup {
        PrinterList printers;
        // The optional columns the current view shows; none for a mode without a task grid.
        std::optional<OptionalColumns> columnDefaults;
        QRect mainWindowGeometry; // where the preview window opens
    };
    frmReports(AppContext& ctx, Setup setup, QWidget* parent = nullptr);

    // Fills the project box with the active projects, in list order, and selects the first.
    void LoadReportProjectList();
    // The printer the reports print on: the printer box's choice when Preview/Print was last clicked.
    QString ReportPrinterName;

    QComboBox* cboPrinters = nullptr;
    QLabel* lblNoPrinters = nullptr;
    QListWidget* lstReports = nullptr;
    ReportOptionPanels* panels = nullptr;
    PictureButton* cmdPrintPreview = nullptr;
    PictureButton* cmdCancel = nullptr;

private:
    void buildUi();
    void fillPrinters();
    void reportChosen(int index);
    void previewPrint();

    AppContext& m_ctx;
    Setup m_setup;
};
