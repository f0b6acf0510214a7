/*
 * Tests the splitter geometry in SplitterMath as pure functions of plain numbers. ClampPosition
 * keeps the bar position within the panel limits, and its rows fix which limit wins when they
 * conflict. PercentFromPosition and PositionFromPercent convert between a position and a share of
 * the extent, and ReadablePercent caps the share for display. LayOutPanels turns a position into
 * three rectangles, and Extent picks which side of the client size is split.
 */
#include "app/SplitterMath.h"

#include <QtTest>

#include <limits>

using SplitterMath::PanelLimits;

// PanelLimits must be a registered metatype before it can serve as a QTest data column.
Q_DECLARE_METATYPE(PanelLimits)

class TestSplitterMath : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clampPosition_data();
    void clampPosition();
    void percentFromPosition_data();
    void percentFromPosition();
    void positionFromPercent_data();
    void positionFromPercent();
    void layOutPanels_data();
    void layOutPanels();
    void extent();
};

void TestSplitterMath::clampPosition_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("extent");
    QTest::addColumn<int>("splitterSize");
    QTest::addColumn<PanelLimits>("limits");
    QTest::addColumn<int>("expected");

    // The fields are read here as minimum of panel 1, minimum of panel 2, maximum of panel 1 and
    // maximum of panel 2; 0 means no limit.
    const PanelLimits projectList{150, 408, 0, 0};
    QTest::newRow("list fits untouched") << 300 << 800 << 3 << projectList << 300;
    QTest::newRow("list never narrower than 150") << 40 << 800 << 3 << projectList << 150;
    // Panel 2 needs 408, so the largest position is 800 - 3 - 408 = 389.
    QTest::newRow("tasks never narrower than 408") << 500 << 800 << 3 << projectList << 389;
    QTest::newRow("tasks exactly 408") << 389 << 800 << 3 << projectList << 389;
    // At most 500 - 3 - 408 = 89 would suit panel 2, but panel 1's 150 takes precedence.
    QTest::newRow("both cannot hold: list keeps 150") << 300 << 500 << 3 << projectList << 150;
    QTest::newRow("both cannot hold, dragged left") << 10 << 500 << 3 << projectList << 150;
    QTest::newRow("negative position") << -20 << 800 << 3 << projectList << 150;

    const PanelLimits preview{120, 245, 0, 0};
    // 700 - 3 - 245 = 452.
    QTest::newRow("grid dragged past the pane's minimum") << 600 << 700 << 3 << preview << 452;

    // A minimum of 0 is none: the lower panel may vanish and even the bar may leave the container.
    const PanelLimits hiddenPane{120, 0, 0, 0};
    QTest::newRow("no lower minimum") << 700 << 700 << 3 << hiddenPane << 700;

    // A panel 2 of at most 100 needs a position of at least 600 - 4 - 100 = 496.
    QTest::newRow("maximum of panel 2 pulls the bar down") << 100 << 600 << 4 << PanelLimits{8, 8, 0, 100} << 496;
    QTest::newRow("maximum of panel 1 pushes the bar up") << 300 << 600 << 4 << PanelLimits{8, 8, 200, 0} << 200;
    // Panel 1's maximum gives 550, panel 2's minimum caps the position at 600 - 4 - 100 = 496, and
    // 496 wins.
    QTest::newRow("minimum of panel 2 beats maximum of panel 1")
        << 560 << 600 << 4 << PanelLimits{8, 100, 550, 0} << 496;
    // Panel 2's maximum asks for at least 496 and its minimum allows at most 600 - 4 - 200 = 396,
    // so 396 wins.
    QTest::newRow("minimum of panel 2 beats maximum of panel 2")
        << 50 << 600 << 4 << PanelLimits{8, 200, 0, 100} << 396;
    QTest::newRow("minimum of panel 1 beats maximum of panel 1")
        << 300 << 600 << 4 << PanelLimits{250, 8, 200, 0} << 250;
    // The limits ask for at least 86 and at most 46; panel 1's minimum of 90 overrides both.
    QTest::newRow("minimum of panel 1 beats everything") << 50 << 100 << 4 << PanelLimits{90, 50, 0, 10} << 90;
    QTest::newRow("unset maximums do nothing") << 590 << 600 << 4 << PanelLimits{0, 0, 0, 0} << 590;

    // Positions from a damaged settings file: the extremes of int compare without overflowing.
    constexpr int smallest = std::numeric_limits<int>::min();
    constexpr int largest = std::numeric_limits<int>::max();
    QTest::newRow("smallest int, list minimum") << smallest << 800 << 3 << projectList << 150;
    // The maximum of panel 2 lifts the smallest int to 600 - 3 - 100 = 497.
    QTest::newRow("smallest int, maximum of panel 2") << smallest << 600 << 3 << PanelLimits{0, 0, 0, 100} << 497;
    QTest::newRow("largest int, tasks minimum") << largest << 800 << 3 << projectList << 389;
    // With no limits, even a position far beyond the extent is returned unchanged.
    QTest::newRow("largest int, no limits") << largest << 800 << 3 << PanelLimits{0, 0, 0, 0} << largest;
}

void TestSplitterMath::clampPosition() {
    QFETCH(int, position);
    QFETCH(int, extent);
    QFETCH(int, splitterSize);
    QFETCH(PanelLimits, limits);
    QFETCH(int, expected);
    QCOMPARE(SplitterMath::ClampPosition(position, extent, splitterSize, limits), expected);
}

void TestSplitterMath::percentFromPosition_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("extent");
    QTest::addColumn<double>("percent");
    QTest::addColumn<double>("readable");

    // 150 of 600 is 25 percent; the raw share is not capped, only its readable form.
    QTest::newRow("quarter") << 150 << 600 << 25.0 << 25.0;
    QTest::newRow("whole") << 600 << 600 << 100.0 << 100.0;
    QTest::newRow("beyond the container reads as 100") << 150 << 100 << 150.0 << 100.0;
    // With an extent of 0 there is nothing to divide by, so the fallback of 42 passed in the test
    // body comes back.
    QTest::newRow("no extent keeps the previous share") << 150 << 0 << 42.0 << 42.0;
}

void TestSplitterMath::percentFromPosition() {
    QFETCH(int, position);
    QFETCH(int, extent);
    QFETCH(double, percent);
    QFETCH(double, readable);
    const double got = SplitterMath::PercentFromPosition(position, extent, 42.0);
    QCOMPARE(got, percent);
    QCOMPARE(SplitterMath::ReadablePercent(got), readable);
}

void TestSplitterMath::positionFromPercent_data() {
    QTest::addColumn<double>("percent");
    QTest::addColumn<int>("extent");
    QTest::addColumn<int>("expected");

    // 50.5 rounds half up to 51.
    QTest::newRow("half of an odd extent rounds up") << 50.0 << 101 << 51;
    QTest::newRow("70 of 335 is 234.5, rounds up") << 70.0 << 335 << 235;
    QTest::newRow("70 of 333 rounds down") << 70.0 << 333 << 233;
    QTest::newRow("100 is the whole extent") << 100.0 << 480 << 480;
    QTest::newRow("0") << 0.0 << 480 << 0;
    // About 69.97 percent of 333 is about 233.0, so a share read from a position turns back into
    // the same position.
    QTest::newRow("share read back from a position") << 100.0 * 233 / 333 << 333 << 233;
}

void TestSplitterMath::positionFromPercent() {
    QFETCH(double, percent);
    QFETCH(int, extent);
    QFETCH(int, expected);
    QCOMPARE(SplitterMath::PositionFromPercent(percent, extent), expected);
}

void TestSplitterMath::layOutPanels_data() {
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("position");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QRect>("panel1");
    QTest::addColumn<QRect>("bar");
    QTest::addColumn<QRect>("panel2");

    // Orientation 1 splits the height: panel 1 takes 100 rows, the bar 3, and panel 2 the
    // remaining 300 - 103 = 197.
    QTest::newRow("horizontal bar") << 1 << QSize(400, 300) << 100 << QPoint() << QRect(0, 0, 400, 100)
                                    << QRect(0, 100, 400, 3) << QRect(0, 103, 400, 197);
    QTest::newRow("vertical bar") << 2 << QSize(400, 300) << 150 << QPoint() << QRect(0, 0, 150, 300)
                                  << QRect(150, 0, 3, 300) << QRect(153, 0, 247, 300);
    // The origin shifts every rectangle by (2, 2) without changing any size.
    QTest::newRow("inside a frame") << 2 << QSize(400, 300) << 150 << QPoint(2, 2) << QRect(2, 2, 150, 300)
                                    << QRect(152, 2, 3, 300) << QRect(155, 2, 247, 300);
    // Panel 2 would be 300 - 300 - 3 = -3 long, and is shown at 0.
    QTest::newRow("bar at the end leaves panel 2 empty")
        << 1 << QSize(400, 300) << 300 << QPoint() << QRect(0, 0, 400, 300) << QRect(0, 300, 400, 3)
        << QRect(0, 303, 400, 0);
    // Panel 1 keeps its 150 even in a 100-wide client, and panel 2 gets 0 width instead of a
    // negative one.
    QTest::newRow("panel 1 longer than the container keeps its length")
        << 2 << QSize(100, 300) << 150 << QPoint() << QRect(0, 0, 150, 300) << QRect(150, 0, 3, 300)
        << QRect(153, 0, 0, 300);
}

void TestSplitterMath::layOutPanels() {
    QFETCH(int, orientation);
    QFETCH(QSize, client);
    QFETCH(int, position);
    QFETCH(QPoint, origin);
    // The third argument is the bar thickness, 3 in every row.
    const SplitterMath::PanelRects r = SplitterMath::LayOutPanels(orientation, client, position, 3, origin);
    QTEST(r.panel1, "panel1");
    QTEST(r.bar, "bar");
    QTEST(r.panel2, "panel2");
}

void TestSplitterMath::extent() {
    // Orientation 1 measures the height and orientation 2 the width, matching the layout rows
    // above.
    QCOMPARE(SplitterMath::Extent(1, QSize(400, 300)), 300);
    QCOMPARE(SplitterMath::Extent(2, QSize(400, 300)), 400);
}

QTEST_GUILESS_MAIN(TestSplitterMath)
#include "tst_splittermath.moc"
