// The reports on the generated data file: each report's bare statement, its statement and layout
// beside it, the first preview page after a report is chosen, and the PDF export.
#include "Bench.h"
#include "app/AppContext.h"
#include "data/DataSession.h"
#include "data/SharedRead.h"
#include "reports/ReportGroups.h"
#include "reports/ReportLayout.h"
#include "reports/ui/ReportOutput.h"
#include "reports/ui/ReportPainting.h"
#include "reports/ui/ReportPreview.h"
#include "reports/ui/frmRPTViewer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <malloc.h>

namespace {
// Every report with the options the dialog starts with, but every task (all tasks of active
// projects) where it offers the choice; all optional columns ticked, a date range and a "today"
// that the generated dates fall around.
ReportOptions benchOptions(ReportKind kind) {
    ReportOptions o;
    o.kind = kind;
    o.today = QDate(2026, 6, 1);
    o.projectName = QStringLiteral("Project 1");
    o.tasksToShow = kShowAll;
    o.completedFrom = QDate(2026, 1, 1);
    o.completedTo = QDate(2026, 12, 31);
    o.includeArchived = kind != ReportKind::Overdue;
    return o;
}

double bareStatementSeconds(ReportKind kind, int* rows) {
    const ReportStatement statement = ReportStatementFor(benchOptions(kind));
    QElapsedTimer timer;
    timer.start();
    PopQuery(BenchWindowContext(), statement.sql, statement.values, [&](QSqlQuery& q) { *rows = ReadEveryValue(q); });
    return timer.nsecsElapsed() / 1e9;
}

BenchResult statementAndLayout(ReportKind kind) {
    BenchResult result;
    int rows = 0;
    result.querySeconds = bareStatementSeconds(kind, &rows);
    const QtTextMeasure measure;
    // The heap in use, not the resident size: freed memory that the allocator keeps would hide
    // what a run takes.
    const size_t before = mallinfo2().uordblks;
    QElapsedTimer timer;
    timer.start();
    ReportData data;
    ReadReportData(BenchWindowContext(), benchOptions(kind), &data);
    const ReportDocument document = LayOutReport(benchOptions(kind), data, measure, PageSetup::letter());
    result.seconds = timer.nsecsElapsed() / 1e9;
    result.rows = int(data.rows.size());
    result.note = QStringLiteral("%1 pages, %2 MB more memory while laid out")
                      .arg(document.pages.size())
                      .arg(double(mallinfo2().uordblks - before) / (1024 * 1024), 0, 'f', 0);
    return result;
}

const bool registered = [] {
    for (int i = 0; i < kReportCount; ++i) {
        const ReportKind kind = reportKindAt(i);
        const QString name = ReportListText(kind, QStringLiteral("Context"), QStringLiteral("Assignee")) +
                             (isAllTasksReport(kind) ? QStringLiteral(", All Tasks") : QString());
        benchCases().push_back({QStringLiteral("report statement: ") + name, [kind] {
                                    BenchResult result;
                                    result.seconds = bareStatementSeconds(kind, &result.rows);
                                    return result;
                                }});
        benchCases().push_back(
            {QStringLiteral("report statement + layout: ") + name, [kind] { return statementAndLayout(kind); }});
    }
    return true;
}();

// From Preview/Print to the first page painted in the preview window.
BenchRegistrar firstPage(QStringLiteral("report preview: first page of All Tasks by Project"), [] {
    AppContext& ctx = BenchWindowContext();
    const ReportKind kind = ReportKind::AllTasksByProject;
    QElapsedTimer timer;
    timer.start();
    ctx.DialogMessage = ReportName(kind);
    frmRPTViewer viewer(ctx, benchOptions(kind), {QStringLiteral("PDF file"), true}, QRect(0, 0, 1000, 760));
    viewer.show();
    viewer.ARV->viewport()->repaint();
    BenchResult result{viewer.ARV->pageCount(), timer.nsecsElapsed() / 1e9, 0, QString()};
    result.note = QStringLiteral("pages shown when it appeared: %1").arg(viewer.ARV->pageCount());
    return result;
});

BenchRegistrar exportPdf(QStringLiteral("report export: All Tasks by Project to PDF"), [] {
    const ReportKind kind = ReportKind::AllTasksByProject;
    ReportData data;
    ReadReportData(BenchWindowContext(), benchOptions(kind), &data);
    const QtTextMeasure measure;
    const ReportDocument document = LayOutReport(benchOptions(kind), data, measure, PageSetup::letter());
    QTemporaryDir dir;
    QElapsedTimer timer;
    timer.start();
    const OutputResult written =
        WriteReportPdf(document, dir.filePath(QStringLiteral("report.pdf")), ReportTitle(benchOptions(kind)));
    const double seconds = timer.nsecsElapsed() / 1e9;
    const int pages = int(document.pages.size());
    BenchResult result{pages, seconds, 0, QString()};
    result.note = written.ok ? QStringLiteral("%1 pages per second").arg(pages / seconds, 0, 'f', 0)
                             : QStringLiteral("failed: ") + written.errorText;
    return result;
});
} // namespace
