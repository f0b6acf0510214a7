// The report dialog: its ways in from the main window, the defaults it takes from the current view,
// its panels and options, the printer box with and without printers, and Preview/Print.
#include "DialogAnswers.h"
#include "MainWindowEnv.h"
#include "app/DialogMarkers.h"
#include "app/ui/DatePicker.h"
#include "app/ui/PictureButton.h"
#include "data/DataSession.h"
#include "reports/ui/ReportOptionPanels.h"
#include "reports/ui/frmRPTViewer.h"
#include "reports/ui/frmReports.h"
#include "shell/ui/MainMenus.h"
#include "shell/ui/MainToolbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

namespace {
// The dialog on a copy of the template data file.
struct DialogEnv : TestEnv {
    DialogEnv() {
        ctx.DataFilePath = MakeTemplateFile(dir.path());
        ctx.ContextColName = QStringLiteral("Where");
        ctx.AssigneeColName = QStringLiteral("Who & Why");
    }
    std::unique_ptr<frmReports> open(PrinterList printers = {}, OptionalColumns defaults = {true, true, true, true}) {
        auto dialog = std::make_unique<frmReports>(ctx, frmReports::Setup{printers, defaults, QRect()});
        dialog->show();
        return dialog;
    }
};

// A click on the button's mark (a stretched button takes clicks on its mark and text only).
void clickMark(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

void clickItem(QListWidget* list, int row) {
    QWidget* viewport = list->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// The ticked state of the four optional-column boxes of a panel ("1101"; "-" for no box).
QString ticked(const ReportOptionPanels* panels, int panel) {
    QString states;
    for (int i = 0; i < 4; ++i) {
        auto* box = panels->findChild<QCheckBox*>(QStringLiteral("ckOptCol%1_%2").arg(panel).arg(i));
        states += !box ? QLatin1Char('-') : box->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    }
    return states;
}
} // namespace

class TestReportDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void waysInFromTheMainWindow_data();
    void waysInFromTheMainWindow();
    void defaultsFollowTheCurrentView_data();
    void defaultsFollowTheCurrentView();
    void listAndPanels();
    void nextActionCountStaysWithinOneToThree();
    void archivedBoxFollowsGrouping();
    void printerBox();
    void reversedDatesOpenNothing();
    void previewOpensTheChosenReport();
    void reportWithoutRowsSaysSo();
    void accessKeysAreUnique();
    void helpKey();
};

void TestReportDialog::waysInFromTheMainWindow_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("Ctrl+P") << 0;
    QTest::newRow("toolbar print button") << 1;
    QTest::newRow("File, Print/Preview...") << 2;
}

void TestReportDialog::waysInFromTheMainWindow() {
    QFETCH(int, way);
    WindowEnv env;
    QVERIFY(env.window->toolbar()->cmdPrint->isEnabled());
    QVERIFY(env.window->menus().mnuPrint->isEnabled());
    QString caption;
    answerDialog<frmReports>(env.dialogs, [&](frmReports* d) { caption = d->windowTitle(); });
    if (way == 0)
        QTest::keyClick(env.window.get(), Qt::Key_P, Qt::ControlModifier);
    else if (way == 1)
        QTest::mouseClick(env.window->toolbar()->cmdPrint, Qt::LeftButton);
    else
        env.window->menus().mnuPrint->trigger();
    QCOMPARE(env.recordedDialogs.shown, QStringList{QStringLiteral("frmReports")});
    QCOMPARE(caption, QStringLiteral(" Print/Preview Reports"));
    QVERIFY(env.messages.shown.isEmpty());
}

void TestReportDialog::defaultsFollowTheCurrentView_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("narrowColumn"); // a column the user made narrow, or none
    QTest::addColumn<QString>("expected");
    QTest::newRow("project view, importance made narrow") << 0 << "TaskImportance"
                                                          << "1011";
    QTest::newRow("ungrouped, due date made narrow") << 7 << "TaskDueDateString"
                                                     << "1101";
    // The grouping field's column is hidden in its view: its boxes stay ticked.
    QTest::newRow("by assignee") << 6 << ""
                                 << "1111";
    QTest::newRow("next actions by context, assignee narrow") << 9 << "TaskAssignee"
                                                              << "1110";
}

void TestReportDialog::defaultsFollowTheCurrentView() {
    QFETCH(int, mode);
    QFETCH(QString, narrowColumn);
    QFETCH(QString, expected);
    WindowEnv env;
    env.window->SwitchView(mode);
    QTRY_COMPARE(toInt(env.ctx.viewMode), mode);
    TaskGrid* grid = mode == 0   ? env.areas()->grdSplitView
                     : mode == 7 ? env.areas()->grdAllTasksATUG
                                 : env.areas()->grdNA;
    if (!narrowColumn.isEmpty())
        grid->setColumnWidth(narrowColumn, 4);
    env.recordedDialogs.shown.clear();
    QStringList states;
    answerDialog<frmReports>(env.dialogs, [&](frmReports* d) {
        for (int panel : {0, 1, 2, 5})
            states << ticked(d->panels, panel);
    });
    QTest::keyClick(env.window.get(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(env.recordedDialogs.shown.contains(QStringLiteral("frmReports")));
    // Every group of optional columns takes the same defaults (the overdue panel has no due date box).
    QString overdue = expected;
    overdue[2] = QLatin1Char('-');
    QCOMPARE(states, (QStringList{expected, expected, expected, overdue}));
    QVERIFY2(env.messages.texts().filter(QStringLiteral("808a")).isEmpty(), qPrintable(env.messages.texts().join('|')));
}

void TestReportDialog::listAndPanels() {
    DialogEnv env;
    auto d = env.open();
    QCOMPARE(d->lstReports->count(), 10);
    QCOMPARE(d->lstReports->item(3)->text(), QStringLiteral("All Tasks by \"Where\""));
    QCOMPARE(d->lstReports->item(6)->text(), QStringLiteral("All Tasks by \"Who & Why\""));
    QCOMPARE(d->lstReports->currentRow(), 0);
    auto* contextBox = d->panels->findChild<QCheckBox*>(QStringLiteral("ckOptCol2_0"));
    auto* importanceBox = d->panels->findChild<QCheckBox*>(QStringLiteral("ckOptCol2_1"));
    QCOMPARE(contextBox->text(), QStringLiteral("\"Where\""));
    // A word with "&" shows as typed, not as an access key.
    QCOMPARE(d->panels->findChild<QCheckBox*>(QStringLiteral("ckOptCol5_3"))->text(), QStringLiteral("\"Who && Why\""));
    // The project box lists the active projects only, the first chosen.
    QCOMPARE(d->panels->cboWhichProject->count(), 6);
    QCOMPARE(d->panels->cboWhichProject->currentText(), QStringLiteral("Get to know ORVA"));
    QVERIFY(d->panels->cboWhichProject->findText(QStringLiteral("Finish Q2 Report")) < 0);

    clickItem(d->lstReports, 4); // All Tasks by Importance
    QCOMPARE(d->panels->currentIndex(), 2);
    for (int panel = 0; panel < 6; ++panel)
        QCOMPARE(d->panels->widget(panel)->isEnabled(), panel == 2);
    QCOMPARE(d->panels->lblGroupName->text(), QStringLiteral("All Tasks by Importance"));
    QVERIFY(importanceBox->isHidden());
    QVERIFY(!contextBox->isHidden());
    // The remaining boxes stack from the top: the context box stays first, the due date box takes
    // the importance box's place.
    auto* dueBox = d->panels->findChild<QCheckBox*>(QStringLiteral("ckOptCol2_2"));
    QVERIFY(dueBox->y() > contextBox->y());
    QVERIFY(dueBox->y() - contextBox->y() < 2 * contextBox->height() + 10);

    QTest::keyClick(d->lstReports, Qt::Key_Up); // All Tasks by "Where"
    QCOMPARE(d->panels->lblGroupName->text(), QStringLiteral("All Tasks by \"Where\""));
    QVERIFY(contextBox->isHidden());
    QVERIFY(!importanceBox->isHidden());
    clickItem(d->lstReports, 9);
    QCOMPARE(d->panels->currentIndex(), 4);
    QVERIFY(d->panels->widget(4)->isEnabled());
    QVERIFY(!d->panels->widget(2)->isEnabled());
}

void TestReportDialog::nextActionCountStaysWithinOneToThree() {
    DialogEnv env;
    auto d = env.open();
    clickItem(d->lstReports, 1);
    ReportOptionPanels* p = d->panels;
    QCOMPARE(p->lblNumNAs->text(), QStringLiteral("1"));
    QStringList seen;
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(p->cmdNumNAsUp, Qt::LeftButton);
        seen << p->lblNumNAs->text();
    }
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(p->cmdNumNAsDown, Qt::LeftButton);
        seen << p->lblNumNAs->text();
    }
    QCOMPARE(seen, (QStringList{"2", "3", "3", "2", "1", "1"}));
    // The keyboard reaches the arrows too.
    p->cmdNumNAsUp->setFocus();
    QTest::keyClick(p->cmdNumNAsUp, Qt::Key_Space);
    QCOMPARE(p->lblNumNAs->text(), QStringLiteral("2"));
    QCOMPARE(p->optionsFor(ReportKind::NextActions).nextActionCount, 2);
}

void TestReportDialog::archivedBoxFollowsGrouping() {
    DialogEnv env;
    auto d = env.open();
    clickItem(d->lstReports, 8);
    ReportOptionPanels* p = d->panels;
    QVERIFY(p->ckIncludeArchive3->isChecked());
    QVERIFY(!p->ckIncludeArchive3->isEnabled());
    clickMark(p->optSortBy[1]);
    QVERIFY(p->ckIncludeArchive3->isEnabled());
    clickMark(p->ckIncludeArchive3);
    QVERIFY(!p->optionsFor(ReportKind::Completed).includeArchived);
    clickMark(p->optSortBy[0]);
    QVERIFY(p->ckIncludeArchive3->isChecked());
    QVERIFY(!p->ckIncludeArchive3->isEnabled());
    // The overdue panel's archive box is hidden and clear.
    QVERIFY(p->ckIncludeArchive5->isHidden());
    QVERIFY(!p->optionsFor(ReportKind::Overdue).includeArchived);
    // The completed range starts a week before today.
    QCOMPARE(p->dtpCompletedToDate->date(), std::optional<QDate>(env.clock.today()));
    QCOMPARE(p->dtpCompletedFromDate->date(), std::optional<QDate>(env.clock.today().addDays(-7)));
}

void TestReportDialog::printerBox() {
    DialogEnv env;
    {
        auto d = env.open({{QStringLiteral("Laser"), QStringLiteral("Inkjet")}, QStringLiteral("Inkjet")});
        QCOMPARE(d->cboPrinters->count(), 3);
        QCOMPARE(d->cboPrinters->currentText(), QStringLiteral("Inkjet"));
        QCOMPARE(d->cboPrinters->itemText(2), kPdfFilePrinter);
        QVERIFY(d->lblNoPrinters->isHidden());
    }
    // Without a printer the dialog stays open, on the PDF entry, and says why.
    auto d = env.open();
    QVERIFY(d->isVisible());
    QCOMPARE(d->cboPrinters->count(), 1);
    QCOMPARE(d->cboPrinters->currentText(), kPdfFilePrinter);
    QVERIFY(!d->lblNoPrinters->isHidden());
    QCOMPARE(d->lblNoPrinters->text(), QStringLiteral("No printer(s) installed."));
}

void TestReportDialog::reversedDatesOpenNothing() {
    DialogEnv env;
    auto d = env.open();
    clickItem(d->lstReports, 2); // any report: the dates are checked first
    d->panels->dtpCompletedFromDate->setDate(env.clock.today().addDays(1));
    QTest::mouseClick(d->cmdPrintPreview, Qt::LeftButton);
    QCOMPARE(env.messages.texts(), QStringList{QStringLiteral("\"From Date\" must fall before \"To Date\".")});
    QCOMPARE(env.dialogs.unanswered, 0);
    QCOMPARE(d->cmdCancel->text(), QStringLiteral("&Cancel"));
}

void TestReportDialog::previewOpensTheChosenReport() {
    DialogEnv env;
    auto d = env.open({{QStringLiteral("Laser")}, QStringLiteral("Laser")});
    clickItem(d->lstReports, 1);
    QString name;
    QString caption;
    QString firstTitle;
    answerDialog<frmRPTViewer>(env.dialogs, [&](frmRPTViewer* v) {
        name = v->ViewerReportName;
        caption = v->windowTitle();
        QTRY_VERIFY(v->layoutFinished());
        for (const PageItem& item : v->document()->pages.at(0).items) {
            if (item.font == ReportFont::Title)
                firstTitle = item.text;
        }
        QTest::mouseClick(v->cmdClose, Qt::LeftButton);
    });
    QTest::mouseClick(d->cmdPrintPreview, Qt::LeftButton);
    QCOMPARE(name, QStringLiteral("Next Actions Report"));
    QCOMPARE(caption, QStringLiteral(" Report Preview (Ready to print to Laser)"));
    QCOMPARE(firstTitle, QStringLiteral("Next Actions (NAs) Report"));
    QCOMPARE(d->ReportPrinterName, QStringLiteral("Laser"));
    // Back from the preview, Cancel has become Done and the marker is used up.
    QCOMPARE(d->cmdCancel->text(), QStringLiteral("&Done"));
    QVERIFY(env.ctx.DialogMessage.isEmpty());
    QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
    QVERIFY(!d->isVisible());
}

void TestReportDialog::reportWithoutRowsSaysSo() {
    DialogEnv env;
    auto d = env.open();
    clickItem(d->lstReports, 7); // overdue: no sample task has a due date
    QTest::mouseClick(d->cmdPrintPreview, Qt::LeftButton);
    QCOMPARE(env.messages.texts(), QStringList{QStringLiteral("No matching records.")});
    QCOMPARE(env.dialogs.unanswered, 0); // no preview window opened
    QCOMPARE(d->cmdCancel->text(), QStringLiteral("&Done"));
    QVERIFY(env.ctx.DialogMessage.isEmpty());
}

namespace {
// Every access key the window's captions mark (the letter after a single "&"), one entry per caption.
QStringList accessKeys(const QWidget* window) {
    QStringList keys;
    const auto add = [&keys](const QString& caption) {
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (!key.isEmpty())
            keys << key.toString();
    };
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
        add(b->text());
    for (const QLabel* l : window->findChildren<QLabel*>()) {
        if (l->buddy())
            add(l->text());
    }
    for (const QGroupBox* g : window->findChildren<QGroupBox*>())
        add(g->title());
    return keys;
}
} // namespace

void TestReportDialog::accessKeysAreUnique() {
    DialogEnv env;
    auto d = env.open({{QStringLiteral("Laser")}, QStringLiteral("Laser")});
    QVERIFY(QTest::qWaitForWindowActive(d.get()));
    const QStringList keys = accessKeys(d.get());
    QVERIFY2(QSet<QString>(keys.begin(), keys.end()).size() == keys.size(), qPrintable(keys.join(QLatin1Char(' '))));
    // The list label's key takes the focus to the list.
    QLabel* listLabel = nullptr;
    for (QLabel* l : d->findChildren<QLabel*>()) {
        if (l->buddy() == d->lstReports)
            listLabel = l;
    }
    QVERIFY(listLabel);
    const QKeySequence listKey = QKeySequence::mnemonic(listLabel->text());
    QVERIFY(!listKey.isEmpty());
    d->cboPrinters->setFocus();
    QTest::keyClick(d.get(), Qt::Key(listKey[0].key()), listKey[0].keyboardModifiers());
    QVERIFY(d->lstReports->hasFocus());
    QCOMPARE(env.dialogs.unanswered, 0);
    // Alt+R starts the preview of the chosen report.
    QString shown;
    answerDialog<frmRPTViewer>(env.dialogs, [&](frmRPTViewer* v) {
        shown = v->ViewerReportName;
        QTest::mouseClick(v->cmdClose, Qt::LeftButton);
    });
    QTest::keyClick(d.get(), Qt::Key_R, Qt::AltModifier);
    QTRY_COMPARE(shown, QStringLiteral("Single Project Report")); // a button's key clicks it shortly after
    QCOMPARE(d->cmdCancel->text(), QStringLiteral("&Done"));
}

void TestReportDialog::helpKey() {
    DialogEnv env;
    auto d = env.open();
    QTest::keyClick(d->lstReports, Qt::Key_F1);
    QCOMPARE(env.help.topics, QList<int>{19});
}

QTEST_MAIN(TestReportDialog)
#include "tst_reportdialog.moc"
