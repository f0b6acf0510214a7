/*
 * Checks ToolbarLayout::LayOut, which takes Picture2's left edge in pixels, the toolbar width and
 * the measured widths of the four hideable controls. It returns an x for every toolbar control and
 * a visible flag for the hideable ones. The task controls sit at fixed twip offsets from Picture2
 * and become pixels at 15 twips per pixel. The project buttons keep fixed places. A hideable
 * control may show only while its right edge stays left of the toolbar width minus 13.
 */
#include "shell/ToolbarLayout.h"

#include <QtTest>

namespace {
// Typical measured widths of the hideable controls, in pixels.
const ToolbarLayout::HideableWidths kWidths{90, 120, 40, 40};
// Picture2 at x 153 in a work area at x 117: b = 270 px + 1815 twips = 5865 twips.
constexpr int kPicture2Left = 270;
} // namespace

class TestToolbarLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void taskControlsFollowPicture2();
    void projectButtonsStay();
    void hiding_data();
    void hiding();
    void hiddenControlsNeverReachTheRightEnd();
};

void TestToolbarLayout::taskControlsFollowPicture2() {
    const ToolbarLayout::Layout l = ToolbarLayout::LayOut(kPicture2Left, 1200, kWidths);
    QCOMPARE(l.cmdNewTask, 391);    // 5865 / 15
    QCOMPARE(l.cmdEditTask, 434);   // + 645
    QCOMPARE(l.cmdDeleteTask, 477); // + 1290
    QCOMPARE(l.cmdMoveUp, 519);     // + 1920
    // Both move buttons are expected at the same x.
    QCOMPARE(l.cmdMoveDown, l.cmdMoveUp);
    QCOMPARE(l.cmdSearch, 553);          // + 2430
    QCOMPARE(l.cmdAlarms, 595);          // + 3060
    QCOMPARE(l.tasksToShowLabel.x, 637); // + 3690
    // The box starts one pixel left of the label, at 3675 twips against 3690.
    QCOMPARE(l.cboWhichTasks.x, 636);    // + 3675
    QCOMPARE(l.cmdPrint.x, 736);         // + 5180 = 11045 twips, 736.3 px
    QCOMPARE(l.cmdPreviewPane.x, 779);   // + 5825 = 11690 twips, 779.3 px

    // 25 px is 375 twips, a whole number of pixels, so every task control must move by exactly 25
    // with no rounding drift.
    const ToolbarLayout::Layout moved = ToolbarLayout::LayOut(kPicture2Left + 25, 1200, kWidths);
    QCOMPARE(moved.cmdNewTask, l.cmdNewTask + 25);
    QCOMPARE(moved.cmdAlarms, l.cmdAlarms + 25);
    QCOMPARE(moved.cmdPreviewPane.x, l.cmdPreviewPane.x + 25);
}

void TestToolbarLayout::projectButtonsStay() {
    // Two Picture2 positions far apart show the project buttons ignore it; they stay 48 px apart
    // from x 120.
    for (int left : {150, 400}) {
        const ToolbarLayout::Layout l = ToolbarLayout::LayOut(left, 1200, kWidths);
        QCOMPARE(l.cmdNewProject, 120);
        QCOMPARE(l.cmdEditProject, 168);
        QCOMPARE(l.cmdDeleteProject, 216);
    }
}

void TestToolbarLayout::hiding_data() {
    QTest::addColumn<int>("toolbarWidth");
    QTest::addColumn<bool>("label");
    QTest::addColumn<bool>("box");
    QTest::addColumn<bool>("print");
    QTest::addColumn<bool>("previewPane");

    // Right edges: label 727, box 756, print 776, preview pane 819; the limit is width - 13.
    QTest::newRow("wide toolbar shows all") << 1200 << true << true << true << true;
    // At 833 the limit is 820 and the pane ends at 819, so it fits; at 832 the limit equals its
    // right edge and it hides, so reaching the limit counts as overlap.
    QTest::newRow("preview pane one pixel short of the limit") << 833 << true << true << true << true;
    QTest::newRow("preview pane right edge reaches the limit") << 832 << true << true << true << false;
    // Each remaining row puts the limit exactly on one right edge: 789 - 13 = 776 for print (736 +
    // 40), 756 for the box, 727 for the label.
    QTest::newRow("print goes next") << 789 << true << true << false << false;
    QTest::newRow("then the box") << 769 << true << false << false << false;
    QTest::newRow("then the label") << 740 << false << false << false << false;
}

void TestToolbarLayout::hiding() {
    QFETCH(int, toolbarWidth);
    const ToolbarLayout::Layout l = ToolbarLayout::LayOut(kPicture2Left, toolbarWidth, kWidths);
    QTEST(l.tasksToShowLabel.visible, "label");
    QTEST(l.cboWhichTasks.visible, "box");
    QTEST(l.cmdPrint.visible, "print");
    QTEST(l.cmdPreviewPane.visible, "previewPane");
}

void TestToolbarLayout::hiddenControlsNeverReachTheRightEnd() {
    // Sweeps Picture2 over 267 to 517 px and widths over 700 to 1400 px. Each control must show
    // exactly when its own right edge is below width - 13.
    for (int left = 117 + 150; left <= 117 + 400; left += 7) {
        for (int toolbarWidth = 700; toolbarWidth <= 1400; toolbarWidth += 3) {
            const ToolbarLayout::Layout l = ToolbarLayout::LayOut(left, toolbarWidth, kWidths);
            const std::pair<ToolbarLayout::Place, int> shown[] = {{l.tasksToShowLabel, kWidths.tasksToShowLabel},
                                                                  {l.cboWhichTasks, kWidths.cboWhichTasks},
                                                                  {l.cmdPrint, kWidths.cmdPrint},
                                                                  {l.cmdPreviewPane, kWidths.cmdPreviewPane}};
            for (const auto& [place, width] : shown) {
                if (place.visible && place.x + width >= toolbarWidth - 13)
                    QFAIL(qPrintable(QStringLiteral("control at %1 overlaps the right end of a %2 px toolbar")
                                         .arg(place.x)
                                         .arg(toolbarWidth)));
                if (!place.visible && place.x + width < toolbarWidth - 13)
                    QFAIL(qPrintable(QStringLiteral("control at %1 hidden on a %2 px toolbar with room for it")
                                         .arg(place.x)
                                         .arg(toolbarWidth)));
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestToolbarLayout)
#include "tst_toolbarlayout.moc"
