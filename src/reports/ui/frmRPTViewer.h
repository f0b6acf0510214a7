#pragma once
// The preview window of a report: the pages at a chosen zoom, page by page, with printing on the
// printer chosen in the report dialog and export to a PDF file. The report is laid out in steps
// while the window shows, so its first page appears at once.
#include "reports/ReportLayout.h"
#include "reports/ui/ReportPainting.h"

#include "app/ui/DialogBase.h"
#include <QRect>
#include <QTimer>
#include <memory>

class BalloonTip;
class PictureButton;
class QComboBox;
class QLabel;
class ReportPreview;
struct AppContext;

// The printer chosen in the report dialog; the PDF entry writes a file instead of printing.
struct ViewerPrinter {
    QString name;
    bool isPdfFile = false;
};

class frmRPTViewer : public DialogBase {
    Q_OBJECT
public:
    // Reads the report named by DialogMessage, with the options given, from the data file.
    frmRPTViewer(AppContext& ctx, ReportOptions options, ViewerPrinter printer, const QRect& mainWindowGeometry,
                 QWidget* parent = nullptr);
    ~frmRPTViewer() override;

    // Shows the report modally through the dialog seam; a report without rows says "No matching
    // records." instead. Leaves "DoneDone" in DialogMessage.
    void run();

    // The report name read from DialogMessage.
    QString ViewerReportName;
    bool layoutFinished() const { return !m_layout || m_layout->finished(); }
    const ReportDocument* document() const { return m_layout ? &m_layout->document() : nullptr; }

    PictureButton* cmdPrint = nullptr;
    PictureButton* cmdExport = nullptr;
    PictureButton* cmdZoomOut = nullptr;
    QComboBox* cboZoom = nullptr;
    PictureButton* cmdZoomIn = nullptr;
    PictureButton* cmdPreviousPage = nullptr;
    QLabel* lblPage = nullptr;
    PictureButton* cmdNextPage = nullptr;
    PictureButton* cmdClose = nullptr;
    ReportPreview* ARV = nullptr;

protected:
    void done(int result) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildUi();
    void addBalloon(PictureButton* button, const QString& title, const QString& text);
    void load();
    void layOutStep();
    void finishLayout();
    void zoomChosen(int index);
    // One step of the zoom list as Zoom In (+1) or Zoom Out (-1) takes it, while that button is
    // enabled.
    void zoomStep(int step);
    void showPage(int index);
    void printReport();
    void exportReport();

    AppContext& m_ctx;
    ReportOptions m_options;
    ViewerPrinter m_printer;
    ReportData m_data;
    QtTextMeasure m_measure;
    std::unique_ptr<ReportLayout> m_layout;
    QTimer m_step;
    BalloonTip* m_balloon = nullptr;
    bool m_shownDocument = false;
    bool m_readFailed = false;
};
