// The preview window: zoom and paging by its buttons and keys, export to a PDF file (the proposed
// name and folder, the overwrite question, a read-only folder), printing to the PDF entry, its
// balloons and closing.
#include "DataFixtures.h"
#include "DialogAnswers.h"
#include "app/DialogMarkers.h"
#include "app/SettingsStore.h"
#include "app/ui/BalloonTip.h"
#include "app/ui/PictureButton.h"
#include "data/DataFileLifecycle.h"
#include "data/DataSession.h"
#include "data/DateStrings.h"
#include "reports/ui/ReportOutput.h"
#include "reports/ui/ReportPreview.h"
#include "reports/ui/frmRPTViewer.h"

#include <QComboBox>
#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>

namespace {
// Report name handed to the viewer through the context's DialogMessage. With the 150 tasks that
// ViewerEnv adds, it yields the report of several pages that most tests here page and zoom
// through.
const QString kAllTasks = QStringLiteral("All Tasks by Project Report");

// Each test builds its own environment: a fresh data file made from the template and filled with
// tasks. preview() then opens the viewer on that file. The file is set on the context before any
// session opens it, so the viewer and the fixture read the same data.
struct ViewerEnv : TestEnv {
    ViewerEnv() {
        const QString path = MakeTemplateFile(dir.path(), QStringLiteral("Tasks.orv"));
        SetDataFile(ctx, path);
        // Enough tasks for a report of several pages.
        DataSession s(path);
        // All 150 inserts run in one transaction. `ok && s.exec(...)` stops calling exec after the
        // first failure, and the lambda then returns false, so QVERIFY fails instead of leaving a
        // partly filled table.
        QVERIFY(s.transaction([&] {
            bool ok = true;
            // 150 rows in one project is enough for pagingOfAManyPageReport to require at least
            // four pages and for overdueDatesOnOneLine to find more than ten rows on page one.
            for (int i = 0; i < 150; ++i)
                ok = ok && s.exec(QStringLiteral("INSERT INTO tblTasks (TaskName, ProjectName, TaskCompleted, "
                                                 "TaskDueDateString, TaskCompleteDateString, AlarmDateTimeString) "
                                                 "VALUES (?, 'Grocery List', 0, ?, ?, ?)"),
                                  {QStringLiteral("Item %1").arg(i), NoDate(), NoDate(), NoDate()});
            return ok;
        }));
    }
    // The one string written to all three date columns of every inserted task.
    // overdueDatesOnOneLine later overwrites only the due date with an encoded real date.
    static QString NoDate() { return QStringLiteral("72686.0000000000000000000"); }

    // Opens the preview on a report and acts on it while it shows.
    void preview(const QString& reportName, const std::function<void(frmRPTViewer*)>& act,
                 ViewerPrinter printer = {QStringLiteral("PDF file"), true}) {
        // The options fix the project, show all tasks, and take "today" from the environment's
        // clock instead of the system clock.
        ReportOptions options;
        options.projectName = QStringLiteral("Get to know ORVA");
        options.tasksToShow = kShowAll;
        options.today = clock.today();
        // DialogMessage both selects the report going in and carries a result back out;
        // closingAndHelp checks it holds Marker::DoneDone after the viewer closes.
        ctx.DialogMessage = reportName;
        // The handler is registered before run() so it is in place when the viewer window shows.
        // Clicking Close when the action left the window open lets each test end without a manual
        // close.
        answerDialog<frmRPTViewer>(dialogs, [act](frmRPTViewer* v) {
            // QTRY_VERIFY polls until layout has finished, because page counts and page rectangles
            // read earlier could be incomplete.
            QTRY_VERIFY(v->layoutFinished());
            act(v);
            if (v->isVisible())
                QTest::mouseClick(v->cmdClose, Qt::LeftButton);
        });
        frmRPTViewer viewer(ctx, options, printer, QRect());
        viewer.run();
    }
};

// An earlier export standing where the next one goes.
bool writeOldReport(const QString& path) {
    // Returns true only if the file opened and all 10 bytes were written. Later tests compare
    // against exactly "old report" to prove the file was left untouched.
    QFile old(path);
    return old.open(QIODevice::WriteOnly) && old.write("old report") == 10;
}

// Focus first, so the key goes to the combo box and moves its selection. The tests use Home for
// the first entry (50%), End for the last (Whole Page), and Down for the next one: from 100% it
// gives 150%, from 200% it gives Page Width.
void chooseZoom(QComboBox* box, Qt::Key key) {
    box->setFocus();
    QTest::keyClick(box, key);
}

// A turn of the mouse wheel over the preview's pages, in notches (positive away from the user).
void turnWheel(ReportPreview* preview, int notches, Qt::KeyboardModifiers modifiers) {
    QWidget* viewport = preview->viewport();
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    // 120 units of angle delta is one standard wheel notch, so notches = -1 gives (0, -120), one
    // notch toward the user. The pixel delta is left empty so only the angle delta drives the
    // scroll or zoom.
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    // The event goes straight to the viewport, the widget a scroll area takes wheel events on, at
    // its centre so it lands over the pages.
    QCoreApplication::sendEvent(viewport, &wheel);
}

// The page that covers most of the preview's view (the earlier one of two that cover as much).
int pageMostInView(const ReportPreview* preview) {
    // The view's rectangle in viewport coordinates, the same space pageRect() must use for the
    // intersection to mean anything.
    const QRect view = preview->viewport()->rect();
    int best = -1;
    int bestShown = 0;
    for (int i = 0; i < preview->pageCount(); ++i) {
        const int shown = preview->pageRect(i).intersected(view).height();
        // A strict > keeps the earlier page on a tie: if page 0 and page 1 each show 300 px, the
        // result is 0. If no page shows at all, the result stays -1.
        if (shown > bestShown) {
            best = i;
            bestShown = shown;
        }
    }
    return best;
}
} // namespace

// QtTest runs the private slots in declaration order, and each test builds its own ViewerEnv, so
// no test depends on another's data.
class TestReportViewer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Test mode points QStandardPaths at test locations. That keeps settings out of the user's
    // own, and it is the Documents path exportWritesThePdf expects as the first proposed folder.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void zoomButtonsAndList();
    void pagingOfAManyPageReport();
    void pageKeysAndThePageInView();
    void zoomByWheelAndKeys();
    void onePageReport();
    void overdueDatesOnOneLine();
    void exportWritesThePdf();
    void exportAsksBeforeReplacing();
    void exportIntoReadOnlyFolderFails();
    void printToThePdfEntryExports();
    void printingPrintsEveryPage();
    void balloonsFollowTheToolTipFlag();
    void closingAndHelp();
};

void TestReportViewer::zoomButtonsAndList() {
    ViewerEnv env;
    QStringList seen;
    env.preview(kAllTasks, [&](frmRPTViewer* v) {
        QCOMPARE(v->cboZoom->currentText(), QStringLiteral("100%"));
        // The scale at 100%; later steps are checked as exact multiples of it.
        const qreal full = v->ARV->scale();
        // Two steps down the zoom list from 100% (75%, then 50%). At the first entry Zoom Out is
        // disabled and the scale is exactly half.
        QTest::mouseClick(v->cmdZoomOut, Qt::LeftButton);
        QTest::mouseClick(v->cmdZoomOut, Qt::LeftButton);
        seen << v->cboZoom->currentText();
        QVERIFY(!v->cmdZoomOut->isEnabled());
        QCOMPARE(v->ARV->scale(), full / 2);
        // From a fitting zoom either button goes to 100%.
        chooseZoom(v->cboZoom, Qt::Key_End); // Whole Page
        seen << v->cboZoom->currentText();
        QVERIFY(v->cmdZoomOut->isEnabled());
        // Whole Page must fit the first page's whole height inside the viewport.
        QVERIFY(v->ARV->pageRect(0).height() <= v->ARV->viewport()->height());
        QTest::mouseClick(v->cmdZoomIn, Qt::LeftButton);
        seen << v->cboZoom->currentText();
        chooseZoom(v->cboZoom, Qt::Key_Down); // 150%
        QTest::mouseClick(v->cmdZoomIn, Qt::LeftButton);
        seen << v->cboZoom->currentText();
        QVERIFY(!v->cmdZoomIn->isEnabled());
        QCOMPARE(v->ARV->scale(), full * 2);
        chooseZoom(v->cboZoom, Qt::Key_Down); // Page Width
        // Page Width leaves the page 24 px narrower than the viewport, which matches the 12 px gap
        // that paging tests find above a page's top.
        QCOMPARE(v->ARV->pageRect(0).width(), v->ARV->viewport()->width() - 24);
        QTest::mouseClick(v->cmdZoomOut, Qt::LeftButton);
        seen << v->cboZoom->currentText();
    });
    // Both zoom buttons leave a fitting zoom (Whole Page or Page Width) for 100%, whichever way
    // they point.
    QCOMPARE(seen, (QStringList{"50%", "Whole Page", "100%", "200%", "100%"}));
}

void TestReportViewer::pagingOfAManyPageReport() {
    ViewerEnv env;
    env.preview(kAllTasks, [&](frmRPTViewer* v) {
        // The document's page list and the preview's page count must agree.
        const int pages = int(v->document()->pages.size());
        QVERIFY(pages >= 4);
        QCOMPARE(v->ARV->pageCount(), pages);
        QCOMPARE(v->lblPage->text(), QStringLiteral("Page 1 of %1").arg(pages));
        QVERIFY(!v->cmdPreviousPage->isEnabled());
        QVERIFY(v->cmdNextPage->isEnabled());
        QTest::mouseClick(v->cmdNextPage, Qt::LeftButton);
        QCOMPARE(v->lblPage->text(), QStringLiteral("Page 2 of %1").arg(pages));
        QVERIFY(v->cmdPreviousPage->isEnabled());
        // After Next Page the preview scrolls so page 2 (index 1) starts 12 px below the top of
        // the view.
        QCOMPARE(v->ARV->pageRect(1).top(), 12); // the page's top at the top of the view
        // Keys in the preview: End to the last page, Page Up back a screen.
        QTest::keyClick(v->ARV, Qt::Key_End);
        QCOMPARE(v->lblPage->text(), QStringLiteral("Page %1 of %1").arg(pages));
        QVERIFY(!v->cmdNextPage->isEnabled());
        QTest::mouseClick(v->cmdPreviousPage, Qt::LeftButton);
        // currentPage() counts from 0, so one step back from the last page of N is index N - 2.
        QCOMPARE(v->ARV->currentPage(), pages - 2);
        QTest::keyClick(v->ARV, Qt::Key_Home);
        QCOMPARE(v->ARV->currentPage(), 0);
        QVERIFY(!v->cmdPreviousPage->isEnabled());
    });
}

void TestReportViewer::pageKeysAndThePageInView() {
    ViewerEnv env;
    env.preview(kAllTasks, [&](frmRPTViewer* v) {
        ReportPreview* preview = v->ARV;
        const int pages = preview->pageCount();
        QVERIFY(pages >= 4);
        // At 100% a page is taller than the view: Page Down and Page Up go from page top to page top.
        QVERIFY(preview->pageRect(0).height() > preview->viewport()->height());
        preview->setFocus();
        QStringList labels;
        for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp}) {
            QTest::keyClick(preview, key);
            QCOMPARE(preview->pageRect(preview->currentPage()).top(), 12);
            // left(6) keeps just "Page N" without " of M". That suffices while the pages checked
            // are single-digit.
            labels << v->lblPage->text().left(6);
        }
        QCOMPARE(labels, (QStringList{"Page 2", "Page 3", "Page 2"}));
        QTest::keyClick(preview, Qt::Key_Home);
        // Page Up on the first page must neither move the index nor shift the page's top off the
        // 12 px margin.
        QTest::keyClick(preview, Qt::Key_PageUp); // nothing before the first page
        QCOMPARE(preview->currentPage(), 0);
        QCOMPARE(preview->pageRect(0).top(), 12);
        // Scrolled line by line through the first pages, the label names the page that fills most of
        // the view.
        for (int i = 0; i < 60 && preview->currentPage() < 2; ++i) {
            QTest::keyClick(preview, Qt::Key_Down);
            const int shown = pageMostInView(preview);
            QCOMPARE(preview->currentPage(), shown);
            QCOMPARE(v->lblPage->text(), QStringLiteral("Page %1 of %2").arg(shown + 1).arg(pages));
        }
        QCOMPARE(preview->currentPage(), 2);
        // The same with the wheel at 50%, where more than one page shows.
        chooseZoom(v->cboZoom, Qt::Key_Home);
        QCOMPARE(v->cboZoom->currentText(), QStringLiteral("50%"));
        // Twelve notches toward the user at 50%, where several pages share the view. After each
        // notch the current page must still be the one showing most.
        for (int i = 0; i < 12; ++i) {
            turnWheel(preview, -1, Qt::NoModifier);
            QCOMPARE(preview->currentPage(), pageMostInView(preview));
        }
        QCOMPARE(v->cboZoom->currentText(), QStringLiteral("50%")); // the wheel alone never zooms
    });
}

void TestReportViewer::zoomByWheelAndKeys() {
    ViewerEnv env;
    QStringList seen;
    env.preview(kAllTasks, [&](frmRPTViewer* v) {
        ReportPreview* preview = v->ARV;
        const qreal full = preview->scale();
        // Ctrl with the wheel steps through the zoom list as the zoom buttons do.
        turnWheel(preview, 1, Qt::ControlModifier);
        seen << v->cboZoom->currentText();
        // One Ctrl notch away from the user moves one entry up the list: 100% to 150%, so the
        // scale is 1.5 times the start. The scroll bar stays at 0, which shows the wheel zoomed
        // instead of scrolling.
        QCOMPARE(preview->scale(), full * 1.5);
        QCOMPARE(preview->verticalScrollBar()->value(), 0); // zoomed, not scrolled
        // From 150%, two notches reach 200%, the last entry. Zoom In is disabled there, so the
        // second notch has nothing to step to.
        turnWheel(preview, 2, Qt::ControlModifier);
        seen << v->cboZoom->currentText();
        QVERIFY(!v->cmdZoomIn->isEnabled());
        turnWheel(preview, -1, Qt::ControlModifier);
        seen << v->cboZoom->currentText();
        // + and - in the preview and on the buttons, with or without Ctrl, also from the keypad.
        preview->setFocus();
        // Minus works in the preview with or without Ctrl, and from the keypad while the Close
        // button has focus: 150% to 100%, 75%, then 50%.
        QTest::keyClick(preview, Qt::Key_Minus);
        seen << v->cboZoom->currentText();
        QTest::keyClick(preview, Qt::Key_Minus, Qt::ControlModifier);
        seen << v->cboZoom->currentText();
        v->cmdClose->setFocus();
        QTest::keyClick(v->cmdClose, Qt::Key_Minus, Qt::KeypadModifier);
        seen << v->cboZoom->currentText();
        QCOMPARE(preview->scale(), full / 2);
        QTest::keyClick(v->cmdClose, Qt::Key_Minus); // Zoom Out is disabled at 50%: nothing changes
        seen << v->cboZoom->currentText();
        // Plus arrives here as Shift with the plus key, and it steps up from 50% to 75%. The check
        // after it shows none of these keys closed the window.
        QTest::keyClick(preview, Qt::Key_Plus, Qt::ShiftModifier);
        seen << v->cboZoom->currentText();
        QVERIFY(v->isVisible());
    });
    QCOMPARE(seen, (QStringList{"150%", "200%", "150%", "100%", "75%", "50%", "50%", "75%"}));
}

void TestReportViewer::onePageReport() {
    ViewerEnv env;
    env.preview(QStringLiteral("Single Project Report"), [&](frmRPTViewer* v) {
        // A one-page report disables both paging buttons.
        QCOMPARE(v->document()->pages.size(), 1);
        QCOMPARE(v->lblPage->text(), QStringLiteral("Page 1 of 1"));
        QVERIFY(!v->cmdPreviousPage->isEnabled());
        QVERIFY(!v->cmdNextPage->isEnabled());
    });
}

void TestReportViewer::overdueDatesOnOneLine() {
    ViewerEnv env;
    // The C locale makes the short date format the same on every machine. It is reset to the
    // system locale before the QVERIFYs below, so a failing check does not leave it changed for
    // later tests.
    QLocale::setDefault(QLocale::c()); // dates such as "10 Dec 2025"
    const QDate due(2025, 12, 10);
    const QString dueText = QLocale().toString(due, QLocale::ShortFormat);
    DataSession s(env.ctx.DataFilePath);
    // Every "Item" task gets the same due date, so every row of the overdue report should show the
    // same date text.
    QVERIFY(s.exec(QStringLiteral("UPDATE tblTasks SET TaskDueDateString = ? WHERE TaskName LIKE 'Item %'"),
                   {EncodeDateString(due)}));
    QStringList dates;
    int rows = 0;
    env.preview(QStringLiteral("Overdue Tasks Report"), [&](frmRPTViewer* v) {
        const ReportPage& page = v->document()->pages.at(0);
        // Only body-font text items on the first page are counted. Row names start with "Item ".
        // Any other text that is part of the full date text counts as a date piece.
        for (const PageItem& item : page.items) {
            if (item.kind != PageItem::Text || item.font != ReportFont::Body)
                continue;
            if (item.text.startsWith(QStringLiteral("Item ")))
                ++rows;
            else if (!item.text.isEmpty() && dueText.contains(item.text))
                dates << item.text;
        }
    });
    QLocale::setDefault(QLocale::system());
    QVERIFY(rows > 10);
    // If the date were split over two lines, both pieces would pass contains(). The list would
    // then hold two shorter strings per row and would not equal one whole date per row.
    QCOMPARE(dates, QStringList(rows, dueText));
}

void TestReportViewer::exportWritesThePdf() {
    ViewerEnv env;
    const QString out = env.path(QStringLiteral("out/first.pdf"));
    QDir().mkpath(env.path(QStringLiteral("out")));
    // Fake file dialog answers: the first export gets a path, the second an empty string, which
    // the test treats as a cancel.
    env.fileDialogs.answers << out << QString();
    int pages = 0;
    env.preview(kAllTasks, [&](frmRPTViewer* v) {
        pages = int(v->document()->pages.size());
        QTest::mouseClick(v->cmdExport, Qt::LeftButton);
        // A second export proposes the folder used the first time; cancelling it says nothing.
        QTest::mouseClick(v->cmdExport, Qt::LeftButton);
    });
    QCOMPARE(env.fileDialogs.asked.size(), 2);
    const FakeFileDialogs::Asked first = env.fileDialogs.asked.at(0);
    // The proposed name starts with the data file's base name, "Tasks".
    QCOMPARE(first.proposedName, QStringLiteral("Tasks_3-14-2026"));
    QCOMPARE(first.filter, QStringLiteral("Adobe Acrobat Format (*.PDF)|*.pdf"));
    // The first export proposes the Documents folder, with a trailing slash.
    QCOMPARE(first.startDir, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/'));
    QCOMPARE(env.fileDialogs.asked.at(1).startDir, env.path(QStringLiteral("out/")));
    // The folder of a completed export, with a trailing slash, is both stored in settings and
    // proposed by the next export.
    QCOMPARE(env.settings->read(Key::ReportOutDir), env.path(QStringLiteral("out/")));
    QCOMPARE(env.messages.texts(), QStringList{QStringLiteral("Finished exporting report.")});
    const QByteArray pdf = FileBytes(out);
    QVERIFY(pdf.startsWith("%PDF"));
    // "/Count N" is the page tree count inside the PDF, so the file must hold exactly as many
    // pages as the preview.
    QVERIFY(pdf.contains("/Count " + QByteArray::number(pages)));
    // Exactly one file is left in the folder, which shows no temporary file stays behind.
    QCOMPARE(QDir(env.path(QStringLiteral("out"))).entryList(QDir::Files), QStringList{"first.pdf"});
}

void TestReportViewer::exportAsksBeforeReplacing() {
    ViewerEnv env;
    const QString out = env.path(QStringLiteral("old.pdf"));
    QVERIFY(writeOldReport(out));
    // Both exports pick the same existing path. The overwrite question is answered No the first
    // time and Yes the second.
    env.fileDialogs.answers << out << out;
    env.messages.answers << false << true;
    env.preview(kAllTasks, [&](frmRPTViewer* v) {
        QTest::mouseClick(v->cmdExport, Qt::LeftButton); // No: the old file stays
        QCOMPARE(FileBytes(out), QByteArray("old report"));
        QTest::mouseClick(v->cmdExport, Qt::LeftButton); // Yes: replaced
    });
    // The question has two spaces after the full stop; the comparison is exact.
    const QString question = out + QStringLiteral(" already exists.  Overwrite?");
    QCOMPARE(env.messages.texts(), (QStringList{question, question, QStringLiteral("Finished exporting report.")}));
    QCOMPARE(env.messages.shown.at(0).title, QStringLiteral("Overwrite File?"));
    QVERIFY(FileBytes(out).startsWith("%PDF"));
}

void TestReportViewer::exportIntoReadOnlyFolderFails() {
    ViewerEnv env;
    const QString folder = env.path(QStringLiteral("locked"));
    QDir().mkpath(folder);
    const QString out = folder + QStringLiteral("/report.pdf");
    QVERIFY(writeOldReport(out));
    // The folder becomes read and execute only. The old file can be read there, but nothing in the
    // folder can be created, renamed or removed.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    env.fileDialogs.answers << out;
    // Yes to the overwrite question, so the export really tries to write into the locked folder.
    env.messages.answers << true; // replace it
    env.preview(kAllTasks, [&](frmRPTViewer* v) { QTest::mouseClick(v->cmdExport, Qt::LeftButton); });
    // Permissions are restored before the checks so the environment can delete its folder even if
    // a check fails.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(env.messages.shown.size(), 2);
    const QString failure = env.messages.shown.at(1).text;
    // The second message is the failure. It reads "Error ", a code, " -- ", and text that mentions
    // read-only.
    QVERIFY2(failure.startsWith(QStringLiteral("Error ")) && failure.contains(QStringLiteral(" -- ")) &&
                 failure.contains(QStringLiteral("read-only")),
             qPrintable(failure));
    QCOMPARE(FileBytes(out), QByteArray("old report"));
    // QDir::Hidden also lists hidden files, so no partly written or temporary file may remain
    // beside the old one.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"report.pdf"});
}

void TestReportViewer::printToThePdfEntryExports() {
    ViewerEnv env;
    // The default printer argument is the PDF entry, so Print goes through export's file dialog.
    // The dialog is asked once and no message follows.
    env.preview(kAllTasks, [&](frmRPTViewer* v) { QTest::mouseClick(v->cmdPrint, Qt::LeftButton); });
    QCOMPARE(env.fileDialogs.asked.size(), 1); // cancelled: no message
    QVERIFY(env.messages.shown.isEmpty());
}

void TestReportViewer::printingPrintsEveryPage() {
    ViewerEnv env;
    // A printer that has gone away is reported, never taken for done.
    env.preview(kAllTasks, [&](frmRPTViewer* v) { QTest::mouseClick(v->cmdPrint, Qt::LeftButton); },
                {QStringLiteral("No Such Printer"), false});
    QCOMPARE(env.messages.texts(),
             QStringList{QStringLiteral("Error 0 -- The printer \"No Such Printer\" is not available.")});
    QVERIFY(env.fileDialogs.asked.isEmpty());
    // The pages as a printer takes them, here a printer that prints into a file.
    int pages = 0;
    const QString out = env.path(QStringLiteral("printed.pdf"));
    env.preview(kAllTasks, [&](frmRPTViewer* v) {
        pages = int(v->document()->pages.size());
        // A high-resolution printer writing PDF to a file lets the printed output be counted page
        // by page, like the exported file.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out);
        // PrintReport is called directly on the viewer's document, outside the Print button.
        QVERIFY(PrintReport(*v->document(), printer).ok);
    });
    QVERIFY(FileBytes(out).contains("/Count " + QByteArray::number(pages)));
}

void TestReportViewer::balloonsFollowTheToolTipFlag() {
    ViewerEnv env;
    for (bool on : {true, false}) {
        // The tooltip flag is set on the context before each viewer opens, and the same
        // environment serves both passes.
        env.ctx.ToolTips = on;
        QString title;
        bool shown = false;
        env.preview(kAllTasks, [&](frmRPTViewer* v) {
            // Sending the enter event directly makes the Zoom In button react as if the pointer
            // had entered it, with no real mouse movement.
            QEnterEvent enter(QPointF(2, 2), v->cmdZoomIn->mapToGlobal(QPointF(2, 2)),
                              v->cmdZoomIn->mapToGlobal(QPointF(2, 2)));
            QCoreApplication::sendEvent(v->cmdZoomIn, &enter);
            // The BalloonTip is found as a child of the viewer in both passes. Only its showing
            // state differs with the flag.
            auto* balloon = v->findChild<BalloonTip*>();
            shown = balloon->isShowing();
            title = balloon->title();
        });
        QCOMPARE(shown, on);
        if (on)
            QCOMPARE(title, QStringLiteral("Zoom In"));
    }
}

void TestReportViewer::closingAndHelp() {
    ViewerEnv env;
    env.preview(kAllTasks, [&](frmRPTViewer* v) {
        // Shift+F1 must not count as a help request, so the help list holds exactly one topic
        // afterwards.
        QTest::keyClick(v->ARV, Qt::Key_F1, Qt::ShiftModifier); // not help
        QTest::keyClick(v->ARV, Qt::Key_F1);
        // Escape on the window closes it. preview() then skips its own Close click, because the
        // window is no longer visible.
        QTest::keyClick(v, Qt::Key_Escape);
        QVERIFY(!v->isVisible());
    });
    QCOMPARE(env.help.topics, QList<int>{19});
    QCOMPARE(env.ctx.DialogMessage, Marker::DoneDone);
}

QTEST_MAIN(TestReportViewer)
#include "tst_reportviewer.moc"
