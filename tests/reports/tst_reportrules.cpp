// The rules around the reports that need no window: the preview's zoom and page buttons, the
// optional columns ticked from the current view, and where an export goes.
#include "FakeSeams.h"
#include "app/SettingsStore.h"
#include "reports/ReportDefaults.h"
#include "reports/ReportExport.h"
#include "reports/ReportKinds.h"
#include "reports/ViewerRules.h"

#include <QStandardPaths>
#include <QtTest>

// Registering ViewMode as a metatype lets QTest::addColumn<ViewMode> and QFETCH carry the enum
// through the data table of columnDefaults.
Q_DECLARE_METATYPE(ViewMode)

class TestReportRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void zoomSteps_data();
    void zoomSteps();
    void pageButtons_data();
    void pageButtons();
    void columnDefaults_data();
    void columnDefaults();
    void reportNames();
    void exportPlaces();
};

void TestReportRules::zoomSteps_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("out");
    QTest::addColumn<int>("in");
    QTest::addColumn<bool>("outEnabled");
    QTest::addColumn<bool>("inEnabled");
    QTest::addColumn<int>("zoom");
    // Entries: 0 "50%", 1 "75%", 2 "100%", 3 "150%", 4 "200%", 5 "Page Width", 6 "Whole Page".
    QTest::newRow("50%") << 0 << 2 << 1 << false << true << 50;
    QTest::newRow("75%") << 1 << 0 << 2 << true << true << 75;
    QTest::newRow("100%") << 2 << 1 << 3 << true << true << 100;
    QTest::newRow("150%") << 3 << 2 << 4 << true << true << 150;
    // At the top entry, zoom in stays on entry 4 and is disabled.
    QTest::newRow("200%") << 4 << 3 << 4 << true << false << 200;
    // The two fit entries give negative zoom values (-1 and -2), and both zoom directions from
    // either of them lead to entry 2.
    QTest::newRow("Page Width") << 5 << 2 << 2 << true << true << -1;
    QTest::newRow("Whole Page") << 6 << 2 << 2 << true << true << -2;
}

void TestReportRules::zoomSteps() {
    QFETCH(int, from);
    QFETCH(int, out);
    QFETCH(int, in);
    QFETCH(bool, outEnabled);
    QFETCH(bool, inEnabled);
    QFETCH(int, zoom);
    QCOMPARE(ZoomOutFrom(from), out);
    QCOMPARE(ZoomInFrom(from), in);
    QCOMPARE(ZoomOutEnabled(from), outEnabled);
    QCOMPARE(ZoomInEnabled(from), inEnabled);
    QCOMPARE(ZoomValue(from), zoom);
    QCOMPARE(ZoomTexts().size(), 7);
}

void TestReportRules::pageButtons_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("previous");
    QTest::addColumn<bool>("next");
    // The index is zero-based and the label is one-based: index 2 of 3 reads "Page 3 of 3".
    // Previous is enabled only above index 0, and next only below count - 1.
    QTest::newRow("one page") << 0 << 1 << "Page 1 of 1" << false << false;
    QTest::newRow("first of three") << 0 << 3 << "Page 1 of 3" << false << true;
    QTest::newRow("middle") << 1 << 3 << "Page 2 of 3" << true << true;
    QTest::newRow("last") << 2 << 3 << "Page 3 of 3" << true << false;
}

void TestReportRules::pageButtons() {
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(QString, label);
    QFETCH(bool, previous);
    QFETCH(bool, next);
    // The extra parentheses keep the commas of the braced PageButtons from splitting the QCOMPARE
    // macro's arguments.
    QCOMPARE(PageButtonsFor(index, count), (PageButtons{label, previous, next}));
}

void TestReportRules::columnDefaults_data() {
    QTest::addColumn<ViewMode>("mode");
    QTest::addColumn<QString>("shown"); // context, importance, due date, assignee as 0/1
    QTest::addColumn<QString>("ticked");
    QTest::newRow("project view") << ViewMode::Project << "0110"
                                  << "0110";
    QTest::newRow("next actions by project") << ViewMode::NextActionsByProject << "1001"
                                             << "1001";
    // A grouped view starts from the shown columns and also ticks its own grouping field's box: by
    // context turns "0000" into "1000".
    QTest::newRow("by context keeps context") << ViewMode::ByContext << "0000"
                                              << "1000";
    QTest::newRow("by importance") << ViewMode::ByImportance << "1000"
                                   << "1100";
    QTest::newRow("by due date") << ViewMode::ByDueDate << "0000"
                                 << "0010";
    QTest::newRow("by assignee keeps every assignee box") << ViewMode::ByAssignee << "0000"
                                                          << "0001";
    QTest::newRow("ungrouped") << ViewMode::Ungrouped << "1111"
                               << "1111";
    // Next actions by context hides its context column like the grouped views.
    QTest::newRow("next actions by context") << ViewMode::NextActionsByContext << "0100"
                                             << "1100";
    // Brain dump returns no defaults at all, so result stays empty and matches the empty expected
    // string.
    QTest::newRow("brain dump: no grid") << ViewMode::BrainDump << "1111"
                                         << "";
}

void TestReportRules::columnDefaults() {
    QFETCH(ViewMode, mode);
    QFETCH(QString, shown);
    QFETCH(QString, ticked);
    // The four flags are read from the row's string in the order context, importance, due date,
    // assignee, so every shown string needs at least four characters.
    OptionalColumns columns{};
    for (int i = 0; i < 4; ++i)
        columns[i] = shown.at(i) == QLatin1Char('1');
    const std::optional<OptionalColumns> defaults = OptionalColumnDefaults(mode, columns);
    QString result;
    if (defaults) {
        for (bool on : *defaults)
            result += on ? QLatin1Char('1') : QLatin1Char('0');
    }
    QCOMPARE(result, ticked);
}

void TestReportRules::reportNames() {
    QCOMPARE(ReportListText(ReportKind::ByContext, QStringLiteral("Where"), QStringLiteral("Who")),
             QStringLiteral("All Tasks by \"Where\""));
    QCOMPARE(ReportListText(ReportKind::NextActions, {}, {}), QStringLiteral("\"Next Actions\" Report"));
    // Every kind must survive the round trip from its name back to the same kind.
    for (int i = 0; i < kReportCount; ++i)
        QCOMPARE(ReportKindNamed(ReportName(reportKindAt(i))), std::optional<ReportKind>(reportKindAt(i)));
    // A name that matches no report kind gives std::nullopt rather than a fallback kind.
    QCOMPARE(ReportKindNamed(QStringLiteral("All Tasks by Project")), std::nullopt);
    // The expected caption starts with a space.
    QCOMPARE(ViewerCaption(QStringLiteral("Laser")), QStringLiteral(" Report Preview (Ready to print to Laser)"));
}

void TestReportRules::exportPlaces() {
    // Test mode points QStandardPaths at test folders, so the documents location checked below is
    // not the user's own.
    QStandardPaths::setTestModeEnabled(true);
    TestEnv env;
    // The proposal drops the folder and the last suffix, then appends the date as month-day-year
    // without leading zeros.
    QCOMPARE(ProposedExportName(QStringLiteral("/home/u/Tasks.orv"), QDate(2026, 3, 7)),
             QStringLiteral("Tasks_3-7-2026"));
    // Only the final suffix is removed, so inner dots in the base name stay.
    QCOMPARE(ProposedExportName(QStringLiteral("/x/My.Data.orv"), QDate(2026, 12, 25)),
             QStringLiteral("My.Data_12-25-2026"));
    // Nothing stored yet: the documents folder.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QCOMPARE(ExportFolder(*env.settings), documents + QLatin1Char('/'));
    // Remembering a file path stores its folder with a trailing slash, not the file name.
    RememberExportFolder(*env.settings, QStringLiteral("/srv/out/report.pdf"));
    QCOMPARE(env.settings->read(Key::ReportOutDir), QStringLiteral("/srv/out/"));
    QCOMPARE(ExportFolder(*env.settings), QStringLiteral("/srv/out/"));
    // A stored folder without a trailing slash gains one when it is read back through
    // ExportFolder.
    env.settings->write(Key::ReportOutDir, QStringLiteral("/srv/plain"));
    QCOMPARE(ExportFolder(*env.settings), QStringLiteral("/srv/plain/"));
}

// The tests run without a GUI application object, since none of these rules opens a window.
QTEST_GUILESS_MAIN(TestReportRules)
#include "tst_reportrules.moc"
