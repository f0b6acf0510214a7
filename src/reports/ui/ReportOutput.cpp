/*
 * Puts a laid-out report on paper, either through a system QPrinter or into a PDF file written
 * through QSaveFile. Both paths turn the document's PageSetup into a QPageSize with zero margins,
 * start a QPainter on the device and hand it to paintPages, which calls PaintReportPage for each
 * page. The PDF writer's resolution is set to one dot per twip, so its painter needs no scale. The
 * printer path scales the painter by the printer's resolution over kTwipsPerInch instead. Failures
 * come back as an OutputResult holding the error number as text and a message; a default
 * OutputResult means success.
 */
#include "reports/ui/ReportOutput.h"

#include "data/DataSession.h"
#include "reports/ui/ReportPainting.h"

#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

namespace {
// The two standard setups map to the named Qt sizes, so the device sees A4 or Letter rather than a
// custom size. Any other setup becomes a custom size in inches, each side in twips divided by
// kTwipsPerInch.
QPageSize pageSizeOf(const PageSetup& setup) {
    if (setup == PageSetup::a4())
        return QPageSize(QPageSize::A4);
    if (setup == PageSetup::letter())
        return QPageSize(QPageSize::Letter);
    return QPageSize(QSizeF(setup.paperWidth / double(kTwipsPerInch), setup.paperHeight / double(kTwipsPerInch)),
                     QPageSize::Inch);
}

// Paints the pages one after another; `newPage` moves the device on to the next sheet.
template <typename Device> void paintPages(QPainter& painter, Device& device, const ReportDocument& document) {
    const int count = int(document.pages.size());
    for (int i = 0; i < count; ++i) {
        // There is no newPage before the first page, because the device already holds a first
        // sheet; calling it first would leave an empty leading page.
        if (i > 0)
            device.newPage();
        PaintReportPage(painter, document.pages.at(i), i, count);
    }
}

// The error number travels as text in OutputResult; 0 stands where no file error code applies.
OutputResult failure(int number, const QString& text) {
    return {false, QString::number(number), text};
}
} // namespace

PageSetup PageSetupForPrinter(const QString& printerName) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    // An unknown printer falls back to the locale's paper, and so does a printer that reports an
    // empty default size.
    if (info.isNull())
        return PageSetupForLocale(QLocale());
    const QSizeF points = info.defaultPageSize().size(QPageSize::Point);
    if (points.isEmpty())
        return PageSetupForLocale(QLocale());
    // Points convert to twips by kTwipsPerPoint and are rounded; at 20 twips to the point, a 612 ×
    // 792 point page gives 12240 × 15840 twips.
    return {qRound(points.width() * kTwipsPerPoint), qRound(points.height() * kTwipsPerPoint)};
}

OutputResult WriteReportPdf(const ReportDocument& document, const QString& path, const QString& title) {
    // A folder or file that its owner made read-only stays as it is, even where the system would
    // let this user write (the program's rule for the data file too).
    const QFileInfo target(path);
    for (const QString& place : {target.absolutePath(), target.absoluteFilePath()}) {
        // Only places that exist are checked, so a new file in a writable folder passes. The
        // folder comes first in the list, so its message is the one reported.
        if (QFileInfo::exists(place) && !PathWritable(place))
            return failure(QFileDevice::OpenError, QStringLiteral("Permission denied: %1 is read-only.").arg(place));
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(file.error(), file.errorString());
    {
        // The writer and painter live in this block, so nothing refers to the file any more when
        // it is committed below.
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Orvane"));
        writer.setPageLayout(QPageLayout(pageSizeOf(document.setup), QPageLayout::Portrait, QMarginsF()));
        writer.setResolution(kTwipsPerInch); // the painter works in twips
        QPainter painter;
        if (!painter.begin(&writer)) {
            // Drops the temporary file, so the old file at the path stays as it was.
            file.cancelWriting();
            return failure(QFileDevice::WriteError, QStringLiteral("The PDF file could not be started."));
        }
        paintPages(painter, writer, document);
        painter.end();
    }
    // The commit puts the finished temporary file in place of the target; if that fails, its error
    // is passed on.
    if (!file.commit())
        return failure(file.error(), file.errorString());
    return {};
}

OutputResult PrintReport(const ReportDocument& document, const QString& printerName, const QString& title) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(printerName);
    // The name read back must match the one asked for, so an unknown name is refused rather than
    // printed on some other printer.
    if (!printer.isValid() || printer.printerName() != printerName)
        return failure(0, QStringLiteral("The printer \"%1\" is not available.").arg(printerName));
    printer.setDocName(title);
    return PrintReport(document, printer);
}

OutputResult PrintReport(const ReportDocument& document, QPrinter& printer) {
    // Full page with no margins puts the painter's origin at the paper's corner, matching the
    // coordinates the layout used.
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(pageSizeOf(document.setup), QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&printer))
        return failure(0, QStringLiteral("The printer \"%1\" could not be started.").arg(printer.printerName()));
    // Twips to device dots: at 600 dpi and 1440 twips to the inch, 600 / 1440 ≈ 0.417 dots per
    // twip.
    const qreal scale = printer.resolution() / qreal(kTwipsPerInch);
    painter.scale(scale, scale);
    paintPages(painter, printer, document);
    // A false end means the printer did not take the pages, which is reported as a failure.
    if (!painter.end())
        return failure(0, QStringLiteral("The printer \"%1\" did not take the report.").arg(printer.printerName()));
    return {};
}
