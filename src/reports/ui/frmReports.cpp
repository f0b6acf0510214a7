/*
 * Builds the report dialog and hands the chosen report to the preview window. The constructor
 * builds the widgets, fills the printer box from the Setup's list plus the PDF file entry, and
 * lists the reports. It then connects the list so that the option panels follow the selected
 * report, and sets the completed-date range and column defaults. Preview/Print checks the date
 * range, records the printer, puts the report's name in DialogMessage for the viewer to read and
 * runs the viewer modally. A "DoneDone" left in DialogMessage afterwards is cleared and turns
 * Cancel into Done.
 */
#include "reports/ui/frmReports.h"

#include "app/AppContext.h"
#include "app/DialogMarkers.h"
#include "app/Seams.h"
#include "app/ui/DatePicker.h"
#include "app/ui/FramedPanel.h"
#include "app/ui/PictureButton.h"
#include "data/ProjectStore.h"
#include "reports/ReportKinds.h"
#include "reports/ui/ReportOptionPanels.h"
#include "reports/ui/frmRPTViewer.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPrinterInfo>
#include <QVBoxLayout>

const QString kPdfFilePrinter = QStringLiteral("PDF file");

namespace {
const QString kCaption = QStringLiteral(" Print/Preview Reports");
const QString kNoPrinters = QStringLiteral("No printer(s) installed.");
const QString kNoDefaults = QStringLiteral("Warning 808a - Please contact Velmora Technical Support.");
const QString kDatesReversed = QStringLiteral("\"From Date\" must fall before \"To Date\".");
constexpr int kHelpTopic = 19;
} // namespace

// The names and the default come straight from Qt; with no default printer the default name is
// empty, which fillPrinters treats like a default that is not in the list.
PrinterList SystemPrinters() {
    return {QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName()};
}

frmReports::frmReports(AppContext& ctx, Setup setup, QWidget* parent)
    : DialogBase(ctx, kHelpTopic, parent), m_ctx(ctx), m_setup(std::move(setup)) {
    setObjectName(QStringLiteral("frmReports"));
    setWindowTitle(kCaption);
    setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildUi();
    // Must follow buildUi, which creates the printer box and the no-printer label that
    // fillPrinters fills.
    fillPrinters();
    for (int i = 0; i < kReportCount; ++i)
        lstReports->addItem(ReportListText(reportKindAt(i), ctx.ContextColName, ctx.AssigneeColName));
    // Connected before row 0 is selected, so that selecting it runs reportChosen and shows the
    // first report's panel.
    connect(lstReports, &QListWidget::currentRowChanged, this, &frmReports::reportChosen);
    lstReports->setCurrentRow(0);
    LoadReportProjectList();
    panels->setColumnWords(ctx.ContextColName, ctx.AssigneeColName);
    const QDate today = ctx.clock->today();
    panels->dtpCompletedToDate->setDate(today);
    // The range opens on the last seven days: with today the 10th, From is the 3rd and To the
    // 10th.
    panels->dtpCompletedFromDate->setDate(today.addDays(-7));
    // Without column defaults the panels keep the columns they start with, and the user sees the
    // numbered warning.
    if (m_setup.columnDefaults)
        panels->setColumnDefaults(*m_setup.columnDefaults);
    else
        ctx.messages->information(kNoDefaults);
    connect(cmdPrintPreview, &PictureButton::clicked, this, &frmReports::previewPrint);
    connect(cmdCancel, &PictureButton::clicked, this, &frmReports::reject);
}

void frmReports::buildUi() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    auto* frame = new FramedPanel(QStringLiteral("Print/Preview Reports"), this);
    frame->setObjectName(QStringLiteral("fraReports"));
    frame->setBodyColor(FramedPanel::defaultBodyColor());
    outer->addWidget(frame);
    QVBoxLayout* content = frame->contentLayout();

    auto* printerRow = new QHBoxLayout;
    auto* printerLabel = new QLabel(QStringLiteral("&Printer:"), frame);
    cboPrinters = new QComboBox(frame);
    cboPrinters->setObjectName(QStringLiteral("cboPrinters"));
    cboPrinters->setMinimumWidth(260);
    printerLabel->setBuddy(cboPrinters);
    lblNoPrinters = new QLabel(kNoPrinters, frame);
    lblNoPrinters->setObjectName(QStringLiteral("lblNoPrinters"));
    lblNoPrinters->setVisible(false);
    printerRow->addWidget(printerLabel);
    printerRow->addWidget(cboPrinters);
    printerRow->addWidget(lblNoPrinters);
    printerRow->addStretch();
    content->addLayout(printerRow);

    auto* body = new QHBoxLayout;
    auto* listColumn = new QVBoxLayout;
    auto* listLabel = new QLabel(QStringLiteral("R&eports:"), frame);
    lstReports = new QListWidget(frame);
    lstReports->setObjectName(QStringLiteral("lstReports"));
    lstReports->setMinimumWidth(220);
    listLabel->setBuddy(lstReports);
    listColumn->addWidget(listLabel);
    listColumn->addWidget(lstReports);
    body->addLayout(listColumn);
    panels = new ReportOptionPanels(*m_ctx.clock, frame);
    panels->setMinimumSize(440, 250);
    body->addWidget(panels, 1);
    content->addLayout(body, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdPrintPreview =
        new PictureButton(QIcon(QStringLiteral(":/icons/print.svg")), QStringLiteral("P&review/Print"), frame);
    cmdPrintPreview->setObjectName(QStringLiteral("cmdPrintPreview"));
    cmdPrintPreview->setDefault(true);
    cmdCancel = new PictureButton(QStringLiteral("&Cancel"), frame);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(cmdPrintPreview);
    buttons->addWidget(cmdCancel);
    content->addLayout(buttons);
}

void frmReports::fillPrinters() {
    cboPrinters->addItems(m_setup.printers.names);
    cboPrinters->addItem(kPdfFilePrinter);
    // Without a printer the reports can still be previewed and saved as PDF files.
    const bool none = m_setup.printers.names.isEmpty();
    lblNoPrinters->setVisible(none);
    // The system names come first in the box, so an index in the names list is also the box index;
    // the PDF entry is last. For names {A, B} with default B the box holds A, B, PDF file and
    // selects 1; with no names it selects the PDF entry.
    const int chosen = none ? cboPrinters->count() - 1 : m_setup.printers.names.indexOf(m_setup.printers.defaultName);
    // A default that is missing from the list gives -1 here, so the first printer is selected
    // instead.
    cboPrinters->setCurrentIndex(chosen < 0 ? 0 : chosen);
}

void frmReports::LoadReportProjectList() {
    panels->cboWhichProject->clear();
    for (const Project& project : ProjectStore(m_ctx).projects(false))
        panels->cboWhichProject->addItem(project.name);
    // An empty project box is left with no selection rather than index 0.
    panels->cboWhichProject->setCurrentIndex(panels->cboWhichProject->count() > 0 ? 0 : -1);
}

void frmReports::reportChosen(int index) {
    // The list reports -1 when it loses its current row; that and any row past the report kinds
    // show no panel.
    if (index < 0 || index >= kReportCount)
        return;
    panels->showPanelFor(reportKindAt(index), lstReports->item(index)->text());
}

void frmReports::previewPrint() {
    // Either date may be unset; the order is checked only when both are set, and equal dates pass.
    const std::optional<QDate> from = panels->dtpCompletedFromDate->date();
    const std::optional<QDate> to = panels->dtpCompletedToDate->date();
    if (from && to && *from > *to) {
        m_ctx.messages->information(kDatesReversed);
        return;
    }
    const int index = lstReports->currentRow();
    // With no report selected the click does nothing.
    if (index < 0)
        return;
    ReportPrinterName = cboPrinters->currentText();
    const ReportKind kind = reportKindAt(index);
    // The viewer's constructor reads the report name from DialogMessage, so it must be set before
    // the viewer is made.
    m_ctx.DialogMessage = ReportName(kind);
    ReportOptions options = panels->optionsFor(kind);
    options.contextWord = m_ctx.ContextColName;
    options.assigneeWord = m_ctx.AssigneeColName;
    options.today = m_ctx.clock->today();
    frmRPTViewer viewer(m_ctx, options, {ReportPrinterName, ReportPrinterName == kPdfFilePrinter},
                        m_setup.mainWindowGeometry, this);
    // Blocks until the preview window closes.
    viewer.run();
    // Back from the preview: the dialog has done its work once, so Cancel becomes Done.
    if (m_ctx.DialogMessage == Marker::DoneDone) {
        m_ctx.DialogMessage.clear();
        cmdCancel->setText(QStringLiteral("&Done"));
    }
}
