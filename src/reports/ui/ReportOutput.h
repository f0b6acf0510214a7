#pragma once
// A laid-out report on paper: printed on a printer of the system, or written into a PDF file that
// replaces the old one only once it is complete.
#include "reports/PageModel.h"

#include <QString>

// The paper of a printer: its default page size; the locale's paper for an unknown printer.
PageSetup PageSetupForPrinter(const QString& printerName);

struct OutputResult {
    bool ok = true;
    QString errorNumber;
    QString errorText;
};

// Writes every page into the file at `path`. The pages go into a temporary file beside it, which
// replaces the old file only when it is complete: a failure leaves the old file as it was. A
// read-only folder or file is refused.
OutputResult WriteReportPdf(const ReportDocument& document, const QString& path, const QString& title);

class QPrinter;
// Prints every page on the named printer, without a print dialog.
OutputResult PrintReport(const ReportDocument& document, const QString& printerName, const QString& title);
// Prints every page on a printer set up by the caller (a printer of the system, or a file).
OutputResult PrintReport(const ReportDocument& document, QPrinter& printer);
