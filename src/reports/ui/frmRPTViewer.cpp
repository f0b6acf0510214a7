/*
 * The report viewer dialog reads a report's data, lays it out into pages in short timed steps,
 * shows them in a ReportPreview, and prints or exports them. The constructor builds the toolbar
 * and preview, then calls load, which takes the report name from m_ctx.DialogMessage, reads the
 * data and lays out the first pages. run then has three outcomes: it tells of an empty result and
 * closes, stops after a failed read, or starts the zero-interval timer whose layOutStep keeps
 * adding pages while the dialog runs. Print and export first finish the layout. Export lays the
 * report out again when the locale's paper differs from the one shown.
 */
#include "reports/ui/frmRPTViewer.h"

#include "app/AppContext.h"
#include "app/DialogMarkers.h"
#include "app/Seams.h"
#include "app/SettingsStore.h"
#include "app/Twips.h"
#include "app/ui/BalloonTip.h"
#include "app/ui/BusyGuard.h"
#include "app/ui/PictureButton.h"
#include "reports/ReportExport.h"
#include "reports/ViewerRules.h"
#include "reports/ui/ReportOutput.h"
#include "reports/ui/ReportPreview.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace {
constexpr int kHelpTopic = 19;
constexpr int kStepMs = 40; // layout time between two looks at the window's events
const QString kNoRows = QStringLiteral("No matching records.");
const QString kExportFilter = QStringLiteral("Adobe Acrobat Format (*.PDF)|*.pdf");

QString errorText(const OutputResult& result) {
    return QStringLiteral("Error ") + result.errorNumber + QStringLiteral(" -- ") + result.errorText;
}
} // namespace

frmRPTViewer::frmRPTViewer(AppContext& ctx, ReportOptions options, ViewerPrinter printer,
                           const QRect& mainWindowGeometry, QWidget* parent)
    : DialogBase(ctx, kHelpTopic, parent, DialogBase::Placement::OverOwner, HelpKeyModifiers::AnyButShift), m_ctx(ctx),
      m_options(std::move(options)), m_printer(std::move(printer)) {
    setObjectName(QStringLiteral("frmRPTViewer"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));
    setWindowTitle(ViewerCaption(m_printer.name));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setMinimumSize(TwipsToPixels(10125), TwipsToPixels(8250));
    buildUi();
    // A valid geometry puts the viewer where the main window is; otherwise the base class's
    // placement over the owner holds.
    if (mainWindowGeometry.isValid())
        setGeometry(mainWindowGeometry);
    // An interval of 0 fires whenever the event queue is empty, so layout runs between repaints
    // and clicks.
    m_step.setInterval(0);
    connect(&m_step, &QTimer::timeout, this, &frmRPTViewer::layOutStep);
    // load must follow buildUi, since it sets the zoom list and the preview.
    load();
}

frmRPTViewer::~frmRPTViewer() = default;

void frmRPTViewer::buildUi() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    auto* bar = new QHBoxLayout;
    const auto button = [this](const char* name, const char* icon, const QString& caption) {
        auto* b = new PictureButton(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(icon))), caption, this);
        b->setObjectName(QString::fromLatin1(name));
        // Not auto-default, so focus on a toolbar button does not make it the button Enter
        // presses.
        b->setAutoDefault(false);
        return b;
    };
    cmdPrint = button("cmdPrint", "print", QStringLiteral("&Print"));
    cmdExport = button("cmdExport", "export_pdf", QStringLiteral("&Export"));
    cmdZoomOut = button("cmdZoomOut", "zoom_out", QString());
    cmdZoomOut->setAccessibleName(QStringLiteral("Zoom Out"));
    cboZoom = new QComboBox(this);
    cboZoom->setObjectName(QStringLiteral("cboZoom"));
    cboZoom->addItems(ZoomTexts());
    cmdZoomIn = button("cmdZoomIn", "zoom_in", QString());
    cmdZoomIn->setAccessibleName(QStringLiteral("Zoom In"));
    cmdPreviousPage = button("cmdPreviousPage", "page_previous", QString());
    cmdPreviousPage->setAccessibleName(QStringLiteral("Previous Page"));
    // The page buttons start disabled until showPage knows how many pages there are.
    cmdPreviousPage->setEnabled(false);
    lblPage = new QLabel(QStringLiteral("Counting..."), this);
    lblPage->setObjectName(QStringLiteral("lblPage"));
    lblPage->setAlignment(Qt::AlignCenter);
    lblPage->setMinimumWidth(130);
    cmdNextPage = button("cmdNextPage", "page_next", QString());
    cmdNextPage->setAccessibleName(QStringLiteral("Next Page"));
    cmdNextPage->setEnabled(false);
    cmdClose = new PictureButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);
    bar->addWidget(cmdPrint);
    bar->addWidget(cmdExport);
    bar->addSpacing(16);
    bar->addWidget(cmdZoomOut);
    bar->addWidget(cboZoom);
    bar->addWidget(cmdZoomIn);
    bar->addSpacing(16);
    bar->addWidget(cmdPreviousPage);
    bar->addWidget(lblPage);
    bar->addWidget(cmdNextPage);
    bar->addStretch();
    bar->addWidget(cmdClose);
    outer->addLayout(bar);
    ARV = new ReportPreview(this);
    ARV->setObjectName(QStringLiteral("ARV"));
    outer->addWidget(ARV, 1);

    m_balloon = new BalloonTip(this);
    const QString newline = QStringLiteral("\n");
    addBalloon(cmdPrint, QStringLiteral("Print"),
               QStringLiteral("Click to print this report to") + newline + m_printer.name + QLatin1Char('.'));
    addBalloon(cmdExport, QStringLiteral("Export to PDF"),
               QStringLiteral("Click to export this report to a PDF file."));
    addBalloon(cmdZoomOut, QStringLiteral("Zoom Out"),
               QStringLiteral("Click to zoom the view out (and") + newline +
                   QStringLiteral("make the report smaller on screen.)"));
    addBalloon(cmdZoomIn, QStringLiteral("Zoom In"),
               QStringLiteral("Click to zoom the view in (and") + newline +
                   QStringLiteral("make the report larger on screen.)"));
    addBalloon(cmdNextPage, QStringLiteral("Next Page"),
               QStringLiteral("Click to go forward one page in") + newline + QStringLiteral("the report."));
    addBalloon(cmdPreviousPage, QStringLiteral("Previous Page"),
               QStringLiteral("Click to go back one page in") + newline + QStringLiteral("the report."));
    addBalloon(cmdClose, QStringLiteral("Close"),
               QStringLiteral("Click to close the Print") + newline + QStringLiteral("Preview window."));

    connect(cboZoom, &QComboBox::activated, this, &frmRPTViewer::zoomChosen);
    connect(cmdZoomOut, &PictureButton::clicked, this, [this] { zoomStep(-1); });
    connect(cmdZoomIn, &PictureButton::clicked, this, [this] { zoomStep(1); });
    connect(ARV, &ReportPreview::zoomStepRequested, this, &frmRPTViewer::zoomStep);
    // The bounds checks keep a click on the first or last page from scrolling that page back to
    // its top.
    connect(cmdPreviousPage, &PictureButton::clicked, this, [this] {
        if (ARV->currentPage() > 0)
            ARV->setCurrentPage(ARV->currentPage() - 1);
    });
    connect(cmdNextPage, &PictureButton::clicked, this, [this] {
        if (ARV->currentPage() < ARV->pageCount() - 1)
            ARV->setCurrentPage(ARV->currentPage() + 1);
    });
    // Every page change, by button, key or scroll bar, comes through currentPageChanged, which
    // updates the label and the buttons.
    connect(ARV, &ReportPreview::currentPageChanged, this, &frmRPTViewer::showPage);
    connect(cmdPrint, &PictureButton::clicked, this, &frmRPTViewer::printReport);
    connect(cmdExport, &PictureButton::clicked, this, &frmRPTViewer::exportReport);
    connect(cmdClose, &PictureButton::clicked, this, &frmRPTViewer::reject);
}

void frmRPTViewer::addBalloon(PictureButton* button, const QString& title, const QString& text) {
    // The balloon shows only while m_ctx.ToolTips is on, but leaving the button closes it whatever
    // the setting.
    connect(button, &PictureButton::hoverEntered, this, [this, button, title, text] {
        if (m_ctx.ToolTips)
            m_balloon->showFor(button, title, text);
    });
    connect(button, &PictureButton::hoverLeft, m_balloon, &BalloonTip::closeBalloon);
}

void frmRPTViewer::load() {
    ViewerReportName = m_ctx.DialogMessage;
    // The zoom is set to 100% before anything else, so the preview has a scale even when no report
    // follows.
    cboZoom->setCurrentIndex(kZoom100);
    zoomChosen(kZoom100);
    const std::optional<ReportKind> kind = ReportKindNamed(ViewerReportName);
    if (!kind)
        return; // an unknown name shows no report
    m_options.kind = *kind;
    if (!ReadReportData(m_ctx, m_options, &m_data)) {
        m_readFailed = true; // the user has been told
        m_ctx.DialogMessage.clear();
        return;
    }
    // NoData stays in DialogMessage for run to report, since the dialog is not shown yet.
    if (m_data.rows.isEmpty()) {
        m_ctx.DialogMessage = Marker::NoData;
        return;
    }
    // A PDF-file target lays out on the locale's paper, and a printer on its own default paper.
    const PageSetup setup = m_printer.isPdfFile ? PageSetupForLocale(QLocale()) : PageSetupForPrinter(m_printer.name);
    m_layout = std::make_unique<ReportLayout>(m_options, m_data, m_measure, setup);
    layOutStep(); // the first page shows as the window opens
}

void frmRPTViewer::run() {
    // An empty result shows its message and closes without the dialog ever appearing.
    if (m_ctx.DialogMessage == Marker::NoData) {
        m_ctx.messages->information(kNoRows);
        m_ctx.DialogMessage.clear();
        done(QDialog::Rejected);
        return;
    }
    // After a failed read the dialog is not shown at all.
    if (m_readFailed)
        return;
    // The timer starts only while pages remain, before exec enters the dialog's event loop.
    if (m_layout && !m_layout->finished())
        m_step.start();
    ARV->setFocus();
    m_ctx.dialogs->exec(*this);
}

void frmRPTViewer::layOutStep() {
    if (!m_layout)
        return;
    QElapsedTimer timer;
    timer.start();
    // layOutMore(1) is called at least once, then again until it returns false or kStepMs has
    // passed, which keeps the window responsive.
    bool more = m_layout->layOutMore(1);
    while (more && timer.elapsed() < kStepMs)
        more = m_layout->layOutMore(1);
    // setDocument sends the view back to the first page, so it is used only the first time; later
    // steps only raise the page count and keep the user's place.
    if (!m_shownDocument) {
        ARV->setDocument(&m_layout->document(), m_layout->completePages());
        m_shownDocument = true;
    } else {
        ARV->setPageCount(m_layout->completePages());
    }
    if (!more)
        m_step.stop();
    // The label is refreshed every step, because the total grows even when the current page stays.
    showPage(ARV->currentPage());
}

// Printing and export need every page, so the rest of the layout runs here in one go under
// BusyGuard, and the timer stops.
void frmRPTViewer::finishLayout() {
    if (!m_layout || m_layout->finished())
        return;
    BusyGuard busy;
    while (m_layout->layOutMore(1000)) {
    }
    m_step.stop();
    ARV->setPageCount(m_layout->completePages());
    showPage(ARV->currentPage());
}

void frmRPTViewer::showPage(int index) {
    // PageButtonsFor picks the label text and the enabled buttons from the index and the pages
    // laid out so far.
    const PageButtons buttons = PageButtonsFor(index, ARV->pageCount());
    lblPage->setText(buttons.label);
    cmdPreviousPage->setEnabled(buttons.previous);
    cmdNextPage->setEnabled(buttons.next);
}

void frmRPTViewer::zoomChosen(int index) {
    if (index < 0)
        return;
    // Setting the index again keeps the list showing the zoom when the call comes from zoomStep or
    // load.
    cboZoom->setCurrentIndex(index);
    ARV->setZoom(ZoomValue(index));
    cmdZoomOut->setEnabled(ZoomOutEnabled(index));
    cmdZoomIn->setEnabled(ZoomInEnabled(index));
}

void frmRPTViewer::zoomStep(int step) {
    // The enabled state of the zoom buttons marks the ends of the zoom list, so a step past either
    // end does nothing.
    if (step > 0 && cmdZoomIn->isEnabled())
        zoomChosen(ZoomInFrom(cboZoom->currentIndex()));
    else if (step < 0 && cmdZoomOut->isEnabled())
        zoomChosen(ZoomOutFrom(cboZoom->currentIndex()));
}

void frmRPTViewer::printReport() {
    if (!m_layout)
        return;
    // When the printer is a PDF file, Print exports instead.
    if (m_printer.isPdfFile) {
        exportReport();
        return;
    }
    finishLayout();
    BusyGuard busy;
    // Printing uses the layout shown, which was made on this printer's paper.
    const OutputResult result = PrintReport(m_layout->document(), m_printer.name, ReportTitle(m_options));
    if (!result.ok)
        m_ctx.messages->warning(errorText(result));
}

void frmRPTViewer::exportReport() {
    if (!m_layout)
        return;
    finishLayout();
    // The save dialog proposes a name made from the data file's path and today's date, in the
    // remembered export folder.
    const QString path =
        m_ctx.fileDialogs->saveFile(QStringLiteral("Export to PDF"), ExportFolder(*m_ctx.settings),
                                    ProposedExportName(m_ctx.DataFilePath, m_ctx.clock->today()), kExportFilter);
    if (path.isEmpty())
        return; // cancelled
    // An existing file is overwritten only after the user agrees; declining ends the export.
    if (QFileInfo::exists(path) && !m_ctx.messages->question(path + QStringLiteral(" already exists.  Overwrite?"),
                                                             QStringLiteral("Overwrite File?")))
        return;
    // The folder is remembered once the user has settled on a path, before the file is written.
    RememberExportFolder(*m_ctx.settings, path);
    // The file takes the paper of the user's country, which a printer's paper may not be.
    const PageSetup paper = PageSetupForLocale(QLocale());
    OutputResult result;
    {
        BusyGuard busy;
        // The shown layout is reused when its paper already matches. Otherwise a fresh full layout
        // is made on the locale's paper, and the preview stays as it was.
        if (m_layout->document().setup == paper) {
            result = WriteReportPdf(m_layout->document(), path, ReportTitle(m_options));
        } else {
            const ReportDocument document = LayOutReport(m_options, m_data, m_measure, paper);
            result = WriteReportPdf(document, path, ReportTitle(m_options));
        }
    }
    if (result.ok)
        m_ctx.messages->information(QStringLiteral("Finished exporting report."));
    else
        m_ctx.messages->warning(errorText(result));
}

void frmRPTViewer::done(int result) {
    // The timer and the balloon stop before closing, and DoneDone is left in DialogMessage; run's
    // empty-result path also ends here.
    m_step.stop();
    m_balloon->closeBalloon();
    m_ctx.DialogMessage = Marker::DoneDone;
    QDialog::done(result);
}

void frmRPTViewer::keyPressEvent(QKeyEvent* event) {
    // + and - (also on the keypad, and with Ctrl) zoom wherever the focus is but in the zoom list,
    // which takes its own keys.
    const bool zoomKey = !(event->modifiers() & ~(Qt::ShiftModifier | Qt::ControlModifier | Qt::KeypadModifier));
    if (zoomKey && (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal)) {
        zoomStep(1);
        return;
    }
    if (zoomKey && event->key() == Qt::Key_Minus) {
        zoomStep(-1);
        return;
    }
    QDialog::keyPressEvent(event);
}
