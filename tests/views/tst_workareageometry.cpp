/*
 * Checks the rectangle arithmetic of WorkAreaGeometry against literal sizes: the work area inside
 * a window, the header and body rectangles of three kinds of panel, and the preview pane inside
 * its holder. Because each expected rectangle is a literal, changing any margin or offset makes a
 * comparison fail.
 */
#include "views/WorkAreaGeometry.h"

#include <QtTest>

class TestWorkAreaGeometry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void workArea();
    void panels();
    void previewPane_data();
    void previewPane();
};

void TestWorkAreaGeometry::workArea() {
    // The second argument is taken off the height only: 644 with 0 becomes 622 with 22, while the
    // offsets 117 and 56 stay.
    QCOMPARE(WorkAreaGeometry::WorkArea(QSize(1000, 700), 22), QRect(117, 56, 891, 622));
    QCOMPARE(WorkAreaGeometry::WorkArea(QSize(1000, 700), 0), QRect(117, 56, 891, 644));
    // A window smaller than the margins clamps to an empty size rather than a negative one.
    QCOMPARE(WorkAreaGeometry::WorkArea(QSize(50, 40), 22).size(), QSize(0, 0));
}

void TestWorkAreaGeometry::panels() {
    const WorkAreaGeometry::PanelRects list = WorkAreaGeometry::ProjectListPanel(QSize(150, 500));
    QCOMPARE(list.header, QRect(-3, 0, 154, 19));
    QCOMPARE(list.body, QRect(6, 20, 142, 475));

    const WorkAreaGeometry::PanelRects grid0 = WorkAreaGeometry::ProjectGridPanel(QSize(400, 300));
    QCOMPARE(grid0.header, QRect(-3, 0, 404, 19));
    QCOMPARE(grid0.body, QRect(-1, 19, 390, 277));

    const WorkAreaGeometry::PanelRects grid = WorkAreaGeometry::GridPanel(QSize(600, 400));
    QCOMPARE(grid.header, QRect(0, 0, 596, 19));
    QCOMPARE(grid.body, QRect(0, 19, 589, 376));

    // A panel squeezed to nothing gives empty rectangles, never negative sizes.
    const WorkAreaGeometry::PanelRects tiny = WorkAreaGeometry::GridPanel(QSize(5, 5));
    QCOMPARE(tiny.body.size(), QSize(0, 0));
}

void TestWorkAreaGeometry::previewPane_data() {
    QTest::addColumn<int>("holder");
    QTest::addColumn<QSize>("holderSize");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("holder 0") << 0 << QSize(600, 200) << QRect(4, 4, 582, 186);
    // Holders 1 and 3 move the pane down by 2 and make it 2 taller than holder 0 does: top 4
    // becomes 6, and height 186 becomes 188.
    QTest::newRow("holder 1") << 1 << QSize(600, 200) << QRect(4, 6, 582, 188);
    QTest::newRow("holder 3") << 3 << QSize(600, 200) << QRect(4, 6, 582, 188);
    QTest::newRow("collapsed holder") << 0 << QSize(10, 0) << QRect(4, 4, 0, 0);
}

void TestWorkAreaGeometry::previewPane() {
    QFETCH(int, holder);
    QFETCH(QSize, holderSize);
    QTEST(WorkAreaGeometry::PreviewPane(holder, holderSize), "expected");
}

QTEST_GUILESS_MAIN(TestWorkAreaGeometry)
#include "tst_workareageometry.moc"
