/*
 * Exercises cSplitter, which lays two panels out on either side of a bar inside a container and
 * lets the user move that bar. Most tests build a Fixture that shows the container, installs the
 * splitter on it so that its resize and mouse events reach the splitter, and binds two panels.
 * Position is counted in pixels from the start of the client area, and proportion is that position
 * as a percentage of the client length. Setters clamp the position so each panel keeps its
 * minimum, and when both minimums cannot hold, the first panel's wins. A refused setter value
 * raises error 380 and changes nothing.
 */
#include "app/ui/cSplitter.h"

#include <QFrame>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// A container with two panels, the way the main window builds the project view: the list on the
// left, the tasks on the right, or the grid above the preview pane.
struct Fixture {
    // Declared before the panels because their initializers parent them to it; deleting it deletes
    // both panels.
    std::unique_ptr<QWidget> container = std::make_unique<QWidget>();
    QWidget* panel1 = new QWidget(container.get());
    QWidget* panel2 = new QWidget(container.get());
    cSplitter splitter;

    // Orientation 1 stacks panel 1 above panel 2 and orientation 2 puts it to the left; each
    // minimum is the fewest pixels that panel keeps along that axis.
    Fixture(int orientation, QSize size, int minimum1, int minimum2) {
        container->resize(size);
        container->show(); // a hidden widget gets its resize events only when shown
        QVERIFY(QTest::qWaitForWindowExposed(container.get()));
        splitter.setOrientation(orientation);
        splitter.setSplitterSize(3);
        splitter.setMinimumSize(1, minimum1);
        splitter.setMinimumSize(2, minimum2);
        splitter.setKeepProportion(true);
        // Once installed, the container's resize and mouse events reach the splitter; the resize
        // and drag tests depend on this.
        splitter.installOn(container.get());
        splitter.bind(panel1, panel2);
    }

    // For a 3-pixel bar at 500 in a stacked layout this is row 501, the middle of the bar.
    QPoint onBar() const { return splitter.barRect().center(); }

    // One press, one move and one release, so the drag ends where that single move put the bar.
    void drag(QPoint from, QPoint to) {
        QTest::mousePress(container.get(), Qt::LeftButton, {}, from);
        QTest::mouseMove(container.get(), to);
        QTest::mouseRelease(container.get(), Qt::LeftButton, {}, to);
    }
};

} // namespace

class TestCSplitter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void untouchedSplitterStacksThePanels();
    void bindTakesTheFirstPanelsParent();
    void bindReparentsIntoTheContainer();
    void keepProportionOnResize();
    void fixedPositionWithoutKeepProportion();
    void setPositionClampsAndRecomputesProportion();
    void projectListDrag_data();
    void projectListDrag();
    void previewDragIsClampedAndSaved();
    void dragFollowsTheMouseWhileMoving();
    void dragWithoutFullDragMovesPanelsAtTheEnd();
    void pressOffTheBarDoesNotDrag();
    void rightButtonDoesNotDrag();
    void cancelledDrag();
    void invalidValues_data();
    void invalidValues();
    void hidingAndShowingThePreviewPane();
    void resizeCursorOverTheBar();
    void framedContainerUsesItsClientArea();
    void handleCoversTheBarAndTheFreeMargins();
};

void TestCSplitter::untouchedSplitterStacksThePanels() {
    // Without any setting the bar lies across 128 pixels from the top, 4 pixels high, and neither
    // panel gets lower than 8 pixels.
    QWidget container;
    container.resize(400, 300);
    auto* upper = new QWidget(&container);
    auto* lower = new QWidget(&container);
    cSplitter s;
    // No container was set, so bind uses the panels' parent: the lower panel starts at 128 + 4 =
    // 132 and is 300 - 132 = 168 high.
    s.bind(upper, lower);
    QCOMPARE(upper->geometry(), QRect(0, 0, 400, 128));
    QCOMPARE(lower->geometry(), QRect(0, 132, 400, 168));
    s.setPosition(2);
    QCOMPARE(upper->height(), 8);
    // 299 would leave the lower panel less than 8, so the bar is clamped to 300 - 4 - 8 = 288;
    // clamping raises no error.
    s.setPosition(299);
    QCOMPARE(lower->height(), 8);
    QCOMPARE(s.lastError(), 0);
}

void TestCSplitter::bindTakesTheFirstPanelsParent() {
    QWidget container;
    container.resize(300, 200);
    auto* upper = new QWidget(&container);
    auto* lower = new QWidget(&container);
    cSplitter s;
    s.setSplitterSize(3);
    s.setPosition(80); // no container yet: kept as given
    s.bind(upper, lower);
    QCOMPARE(s.container(), &container);
    QCOMPARE(upper->geometry(), QRect(0, 0, 300, 80));
    QCOMPARE(lower->geometry(), QRect(0, 83, 300, 117));
}

void TestCSplitter::bindReparentsIntoTheContainer() {
    QWidget container;
    container.resize(300, 200);
    QWidget elsewhere;
    auto* left = new QWidget(&elsewhere);
    auto* right = new QWidget(&elsewhere);
    cSplitter s;
    s.setContainer(&container);
    s.setOrientation(2);
    s.setPosition(100);
    // bind moves both panels into the set container and shows them; the right panel starts after
    // the default 4-pixel bar, at 104.
    s.bind(left, right);
    QCOMPARE(left->parentWidget(), &container);
    QCOMPARE(right->parentWidget(), &container);
    QVERIFY(!left->isHidden());
    QCOMPARE(left->geometry(), QRect(0, 0, 100, 200));
    QCOMPARE(right->geometry(), QRect(104, 0, 196, 200));
}

void TestCSplitter::keepProportionOnResize() {
    Fixture f(2, QSize(600, 400), 150, 408);
    f.splitter.setPosition(150);
    // The share is the position over the whole length: 150 / 600 = 25 %.
    QCOMPARE(f.splitter.proportion(), 25.0);

    f.container->resize(1200, 500); // the filter forwards the resize
    // 25 % of the new width of 1200 is 300, and panel 2 takes 1200 - 303 = 897.
    QCOMPARE(f.splitter.position(), 300);
    QCOMPARE(f.panel1->geometry(), QRect(0, 0, 300, 500));
    QCOMPARE(f.panel2->geometry(), QRect(303, 0, 897, 500));

    // Shrinking past the limits clamps the bar but keeps the share for the next enlargement.
    f.container->resize(500, 500);
    // 25 % of 500 is 125, below the list's 150; panel 2 would also need the bar at 500 - 3 - 408 =
    // 89 or less, and the first minimum wins.
    QCOMPARE(f.splitter.position(), 150);
    QCOMPARE(f.splitter.proportion(), 25.0);
    f.container->resize(1000, 500);
    QCOMPARE(f.splitter.position(), 250);
}

void TestCSplitter::fixedPositionWithoutKeepProportion() {
    Fixture f(2, QSize(600, 400), 150, 408);
    f.splitter.setKeepProportion(false);
    f.splitter.setPosition(170);
    // With the proportion not kept, the 170 pixels stay fixed and only panel 2 grows.
    f.container->resize(1200, 400);
    QCOMPARE(f.panel1->width(), 170);
    QCOMPARE(f.panel2->geometry(), QRect(173, 0, 1027, 400));
}

void TestCSplitter::setPositionClampsAndRecomputesProportion() {
    Fixture f(2, QSize(800, 400), 150, 408);
    QSignalSpy laidOut(&f.splitter, &cSplitter::positionChanged);
    // 10 is below the minimum of 150; the proportion follows the clamped value, 150 / 800 = 18.75,
    // and a single layout signal is sent.
    f.splitter.setPosition(10);
    QCOMPARE(f.splitter.position(), 150);
    QCOMPARE(f.splitter.proportion(), 18.75);
    QCOMPARE(f.panel1->width(), 150);
    QCOMPARE(laidOut.count(), 1);

    // The largest position that leaves panel 2 its 408 pixels is 800 - 3 - 408 = 389.
    f.splitter.setPosition(600);
    QCOMPARE(f.splitter.position(), 389); // tasks keep 408
    QCOMPARE(f.panel2->width(), 408);
}

void TestCSplitter::projectListDrag_data() {
    QTest::addColumn<int>("containerWidth");
    QTest::addColumn<int>("moveTo");
    QTest::addColumn<int>("expected");

    // Each row presses one pixel past the position, so the unclamped target is moveTo - 1, which
    // is then clamped to the minimums.
    QTest::newRow("list never narrower than 150") << 800 << 20 << 150;
    QTest::newRow("tasks never narrower than 408") << 800 << 700 << 389;
    QTest::newRow("mouse far outside the container") << 800 << 5000 << 389;
    QTest::newRow("free drag") << 800 << 250 << 249; // pressed at 201, moved by 49
    // At a width of 500 the bar may go no further than 89, below the list's 150, so 150 wins here,
    // just as when setPosition(200) was clamped.
    QTest::newRow("both cannot hold: list keeps 150") << 500 << 400 << 150;
}

void TestCSplitter::projectListDrag() {
    QFETCH(int, containerWidth);
    QFETCH(int, moveTo);
    Fixture f(2, QSize(containerWidth, 400), 150, 408);
    f.splitter.setPosition(200);
    // One pixel past the position lies on the bar, which spans position to position + 2.
    const QPoint press(f.splitter.position() + 1, 100);
    f.drag(press, QPoint(moveTo, 100));
    QVERIFY(!f.splitter.isDragging());
    QTEST(f.splitter.position(), "expected");
    QTEST(f.panel1->width(), "expected");
    // The proportion is recomputed from the final position, e.g. 249 / 800 = 31.125 %.
    QCOMPARE(f.splitter.proportion(), std::min(100.0, 100.0 * f.splitter.position() / containerWidth));
}

void TestCSplitter::previewDragIsClampedAndSaved() {
    Fixture f(1, QSize(400, 1000), 120, 245);
    // 70 % of 1000 is 700; setProportion reports whether it accepted the value.
    QVERIFY(f.splitter.setProportion(70));
    QCOMPARE(f.splitter.position(), 700);

    // Dragged so the grid would take 95 %: the pane keeps its 245 pixels.
    f.drag(f.onBar(), f.onBar() + QPoint(0, 250));
    // 950 would leave the pane only 47 pixels, so the bar stops at 1000 - 3 - 245 = 752, and the
    // saved proportion is 75.2.
    QCOMPARE(f.splitter.position(), 752);
    QCOMPARE(f.panel1->geometry(), QRect(0, 0, 400, 752));
    QCOMPARE(f.panel2->geometry(), QRect(0, 755, 400, 245));
    QCOMPARE(f.splitter.proportion(), 75.2);
}

void TestCSplitter::dragFollowsTheMouseWhileMoving() {
    Fixture f(1, QSize(400, 1000), 120, 245);
    f.splitter.setProportion(50);
    QSignalSpy laidOut(&f.splitter, &cSplitter::positionChanged);
    const QPoint start = f.onBar();
    QTest::mousePress(f.container.get(), Qt::LeftButton, {}, start);
    QVERIFY(f.splitter.isDragging());
    QTest::mouseMove(f.container.get(), start - QPoint(0, 100));
    // With full drag, the panels follow each move: 500 - 100 = 400, and the share of 40 % is
    // updated before the release.
    QCOMPARE(f.panel1->height(), 400);
    QCOMPARE(f.splitter.proportion(), 40.0);
    QTest::mouseMove(f.container.get(), start - QPoint(0, 450));
    // 500 - 450 = 50 is clamped to the minimum of 120.
    QCOMPARE(f.panel1->height(), 120);
    QVERIFY(laidOut.count() >= 2);
    QTest::mouseRelease(f.container.get(), Qt::LeftButton, {}, start - QPoint(0, 450));
    QCOMPARE(f.splitter.position(), 120);
    QCOMPARE(f.splitter.proportion(), 12.0);
}

void TestCSplitter::dragWithoutFullDragMovesPanelsAtTheEnd() {
    Fixture f(1, QSize(400, 1000), 120, 245);
    // With full drag off, moves shift only a separate tracking bar; the panels and the position
    // change once, at the release.
    f.splitter.setFullDrag(false);
    f.splitter.setProportion(50);
    const QPoint start = f.onBar();
    QTest::mousePress(f.container.get(), Qt::LeftButton, {}, start);
    QTest::mouseMove(f.container.get(), start + QPoint(0, 100));

    QCOMPARE(f.panel1->height(), 500); // the panels wait
    QCOMPARE(f.splitter.position(), 500);
    auto* bar = f.container->findChild<QWidget*>(QStringLiteral("cSplitterDragBar"));
    QVERIFY(bar);
    QVERIFY(bar->isVisible());
    // The tracking bar sits at 500 + 100 = 600 and has the splitter's 3-pixel thickness.
    QCOMPARE(bar->geometry(), QRect(0, 600, 400, 3));

    // The bar is dotted and inverts what lies beneath: over a white panel every other pixel of it
    // turns black and the rest stays white.
    f.panel2->setAutoFillBackground(true);
    QPalette white = f.panel2->palette();
    white.setColor(QPalette::Window, Qt::white);
    f.panel2->setPalette(white);
    // Rows 598 to 604; the bar covers rows 600 to 602, and panel 2 still starts at 503, so row 601
    // lies over the white panel.
    const QImage shot = f.container->grab(QRect(0, 598, 400, 7)).toImage();
    int inverted = 0;
    int kept = 0;
    for (int x = 0; x < 400; ++x) {
        const QRgb pixel = shot.pixel(x, 3); // bar row 601, over panel 2
        // Near-black and near-white pixels are counted separately; more than 100 of each shows a
        // mixed pattern rather than a solid bar.
        inverted += qGray(pixel) < 20;
        kept += qGray(pixel) > 235;
    }
    QVERIFY2(inverted > 100 && kept > 100, qPrintable(QStringLiteral("%1 inverted, %2 kept").arg(inverted).arg(kept)));
    for (int x = 0; x < 400; x += 7)
        QCOMPARE(qGray(shot.pixel(x, 0)), 255); // row 598, just above the bar

    QTest::mouseRelease(f.container.get(), Qt::LeftButton, {}, start + QPoint(0, 100));
    QVERIFY(!bar->isVisible());
    QCOMPARE(f.panel1->height(), 600);
    // The release applies the tracked position: 600 / 1000 = 60 %.
    QCOMPARE(f.splitter.proportion(), 60.0);
}

void TestCSplitter::pressOffTheBarDoesNotDrag() {
    Fixture f(1, QSize(400, 1000), 120, 245);
    f.splitter.setProportion(50);
    // mouseDown returns whether it began a drag; y 300 is far from the bar at 500, so the move and
    // release that follow change nothing.
    QVERIFY(!f.splitter.mouseDown(Qt::LeftButton, QPoint(200, 300)));
    QVERIFY(!f.splitter.isDragging());
    f.splitter.mouseMove(Qt::LeftButton, QPoint(200, 200));
    f.splitter.mouseUp(Qt::LeftButton, QPoint(200, 200));
    QCOMPARE(f.splitter.position(), 500);
}

void TestCSplitter::rightButtonDoesNotDrag() {
    Fixture f(1, QSize(400, 1000), 120, 245);
    f.splitter.setProportion(50);
    // Only the left button starts a drag, so this press, move and release leave the bar at 500.
    QTest::mousePress(f.container.get(), Qt::RightButton, {}, f.onBar());
    QVERIFY(!f.splitter.isDragging());
    QTest::mouseMove(f.container.get(), f.onBar() + QPoint(0, 100));
    QTest::mouseRelease(f.container.get(), Qt::RightButton, {}, f.onBar() + QPoint(0, 100));
    QCOMPARE(f.splitter.position(), 500);
}

void TestCSplitter::cancelledDrag() {
    Fixture f(1, QSize(400, 1000), 120, 245);
    f.splitter.setProportion(50);
    int asked = 0;
    // beforeDrag hands over a flag that the receiver may set to refuse the drag; sender and
    // receiver share a thread, so the call is direct and the flag is set before the splitter reads
    // it.
    connect(&f.splitter, &cSplitter::beforeDrag, &f.splitter, [&asked](bool* cancel) {
        ++asked;
        *cancel = true;
    });
    f.drag(f.onBar(), f.onBar() + QPoint(0, 100));
    QCOMPARE(asked, 1);
    QVERIFY(!f.splitter.isDragging());
    QCOMPARE(f.splitter.position(), 500);
    QCOMPARE(f.panel1->height(), 500);
    QCOMPARE(f.splitter.proportion(), 50.0);
}

void TestCSplitter::invalidValues_data() {
    QTest::addColumn<QString>("property");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("accepted");

    // Proportion must lie within 0 to 100 inclusive and must not be NaN; sizes must not be
    // negative; orientation 3 is refused.
    QTest::newRow("proportion below 0") << "Proportion" << -0.5 << false;
    QTest::newRow("proportion above 100") << "Proportion" << 100.5 << false;
    QTest::newRow("proportion not a number") << "Proportion" << std::nan("") << false;
    QTest::newRow("proportion 0") << "Proportion" << 0.0 << true;
    QTest::newRow("proportion 100") << "Proportion" << 100.0 << true;
    QTest::newRow("splitter size below 0") << "SplitterSize" << -1.0 << false;
    QTest::newRow("splitter size 0") << "SplitterSize" << 0.0 << true;
    QTest::newRow("orientation 3") << "Orientation" << 3.0 << false;
    QTest::newRow("negative minimum") << "MinimumSize" << -5.0 << false;
}

void TestCSplitter::invalidValues() {
    QFETCH(QString, property);
    QFETCH(double, value);
    QFETCH(bool, accepted);
    Fixture f(1, QSize(400, 1000), 120, 245);
    // Every refused value must leave this 30 % layout, the 3-pixel bar, orientation 1 and panel
    // 1's minimum of 120 untouched.
    f.splitter.setProportion(30);
    const QRect before = f.panel1->geometry();

    bool ok = false;
    if (property == QLatin1String("Proportion"))
        ok = f.splitter.setProportion(value);
    else if (property == QLatin1String("SplitterSize"))
        ok = f.splitter.setSplitterSize(static_cast<int>(value));
    else if (property == QLatin1String("Orientation"))
        ok = f.splitter.setOrientation(static_cast<int>(value));
    else
        ok = f.splitter.setMinimumSize(1, static_cast<int>(value));

    QCOMPARE(ok, accepted);
    // A refused value sets error 380, whose text errorText returns; an accepted one leaves the
    // error at 0.
    QCOMPARE(f.splitter.lastError(), accepted ? 0 : 380);
    if (!accepted) {
        QCOMPARE(cSplitter::errorText(f.splitter.lastError()), QStringLiteral("Invalid property value"));
        QCOMPARE(f.splitter.proportion(), 30.0);
        QCOMPARE(f.splitter.splitterSize(), 3);
        QCOMPARE(f.splitter.orientation(), 1);
        QCOMPARE(f.splitter.minimumSize(1), 120);
        QCOMPARE(f.panel1->geometry(), before);
    }
}

void TestCSplitter::hidingAndShowingThePreviewPane() {
    Fixture f(1, QSize(400, 1000), 120, 245);
    f.splitter.setProportion(70);

    // Hidden: no minimum for the pane and the grid takes all.
    f.splitter.setMinimumSize(2, 0);
    // With panel 2's minimum at 0, 100 % puts the bar at the container's end: panel 1 takes all
    // 1000 pixels and panel 2 takes none.
    f.splitter.setProportion(100);
    QCOMPARE(f.panel1->geometry(), QRect(0, 0, 400, 1000));
    QCOMPARE(f.panel2->height(), 0);
    QCOMPARE(f.splitter.proportion(), 100.0);

    // Shown again with the stored share.
    f.splitter.setMinimumSize(2, 245);
    // Restoring the minimum and the 70 % share gives back 700, with panel 2 taking the remaining
    // 297 from 703.
    f.splitter.setProportion(70);
    QCOMPARE(f.panel1->height(), 700);
    QCOMPARE(f.panel2->geometry(), QRect(0, 703, 400, 297));
}

void TestCSplitter::resizeCursorOverTheBar() {
    Fixture f(2, QSize(800, 400), 150, 408);
    f.splitter.setPosition(200);
    QMouseEvent over(QEvent::MouseMove, QPointF(f.onBar()), QPointF(f.container->mapToGlobal(f.onBar())), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // A move with no button over the bar, sent through the container, sets the split cursor on the
    // container itself.
    QCoreApplication::sendEvent(f.container.get(), &over);
    QVERIFY(f.container->testAttribute(Qt::WA_SetCursor));
    QCOMPARE(f.container->cursor().shape(), Qt::SplitHCursor);

    QMouseEvent away(QEvent::MouseMove, QPointF(500, 100), QPointF(f.container->mapToGlobal(QPoint(500, 100))),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.container.get(), &away);
    QCOMPARE(f.container->cursor().shape(), Qt::ArrowCursor);

    // Leaving the bar straight into a panel: the panel's enter event takes the cursor back.
    f.splitter.mouseMove(Qt::NoButton, f.onBar());
    QCOMPARE(f.container->cursor().shape(), Qt::SplitHCursor);
    QEvent enter(QEvent::Enter);
    // An Enter event on a bound panel resets the container's cursor even without a move off the
    // bar.
    QCoreApplication::sendEvent(f.panel2, &enter);
    QCOMPARE(f.container->cursor().shape(), Qt::ArrowCursor);

    f.splitter.setOrientation(1);
    f.splitter.mouseMove(Qt::NoButton, f.onBar());
    QCOMPARE(f.container->cursor().shape(), Qt::SplitVCursor);
}

void TestCSplitter::framedContainerUsesItsClientArea() {
    QFrame frame;
    frame.setFrameStyle(QFrame::Box | QFrame::Plain);
    frame.setLineWidth(2);
    // A 2-pixel box frame leaves a 400 x 300 client area starting at (2, 2); positions and
    // proportions are counted within it, so 100 / 400 = 25 %.
    frame.resize(404, 304);
    auto* left = new QWidget(&frame);
    auto* right = new QWidget(&frame);
    cSplitter s;
    s.setOrientation(2);
    s.setSplitterSize(3);
    s.installOn(&frame);
    s.bind(left, right);
    s.setPosition(100);
    QCOMPARE(s.proportion(), 25.0);
    QCOMPARE(left->geometry(), QRect(2, 2, 100, 300));
    // Panel 2 starts at 2 + 100 + 3 = 105 and takes 400 - 103 = 297.
    QCOMPARE(right->geometry(), QRect(105, 2, 297, 300));
    QCOMPARE(s.barRect(), QRect(102, 2, 3, 300));
}

void TestCSplitter::handleCoversTheBarAndTheFreeMargins() {
    Fixture f(1, QSize(400, 1000), 120, 245);
    f.splitter.setProportion(70);
    f.splitter.setGrabMargins(4, 6);
    QWidget* handle = f.splitter.handle();
    QVERIFY(handle && handle->isVisible());
    QCOMPARE(f.splitter.barRect(), QRect(0, 700, 400, 3));
    // The handle reaches 4 pixels above the bar and 6 below it: 700 - 4 = 696, and 4 + 3 + 6 = 13
    // rows high.
    QCOMPARE(handle->geometry(), QRect(0, 696, 400, 13));
    QCOMPARE(handle->cursor().shape(), Qt::SplitVCursor);

    // A press on the handle's first row, in panel 1's margin, drags the bar.
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(200, 0));
    // Handle row -100 is container row 596, 100 pixels above the press at 696, so the bar moves
    // from 700 to 600 and the handle follows it.
    QTest::mouseMove(handle, QPoint(200, -100));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->mapFrom(f.container.get(), QPoint(200, 596)));
    QCOMPARE(f.splitter.position(), 600);
    QCOMPARE(handle->geometry(), QRect(0, 596, 400, 13));

    // A hidden lower panel leaves no bar to take.
    f.panel2->hide();
    QVERIFY(!handle->isVisible());
    f.panel2->show();
    QVERIFY(handle->isVisible());
}

QTEST_MAIN(TestCSplitter)
#include "tst_csplitter.moc"
