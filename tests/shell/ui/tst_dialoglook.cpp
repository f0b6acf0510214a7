// The shared dialog look: the framed panel's painting, the picture button's hover signals and
// access keys, and the balloon tool tip's placing and closing.
#include "app/ui/BalloonTip.h"
#include "app/ui/FramedPanel.h"
#include "app/ui/PictureButton.h"

#include <QCheckBox>
#include <QEnterEvent>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

// Each private slot runs as one Qt Test function. A slot ending in _data supplies the rows, and
// the slot of the same name then runs once for each row.
class TestDialogLook : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void panelPaintsHeaderBodyAndRoundedCorners();
    void panelFollowsPaletteAndKeepsContentBelowHeader();
    void pictureButtonHoverSignals();
    void pictureButtonAccessKeyAndSize();
    void balloonPointsAtControl_data();
    void balloonPointsAtControl();
    void balloonCloses_data();
    void balloonCloses();
    void balloonMovesToAnotherControl();
};

namespace {
// Compares only the red, green and blue channels, each within the tolerance, and ignores alpha.
// Small shifts from antialiasing or blending therefore do not fail a check. With the default
// tolerance of 3, rgb(198,31,29) counts as near rgb(200,30,30).
bool near(const QColor& a, const QColor& b, int tolerance = 3) {
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

// Turns a colour into text for QVERIFY2, so that a failure reports the pixel that was actually
// found.
QString describe(const QColor& c) {
    return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// Delivers the enter event straight to the widget instead of moving the real cursor, so hover
// handling is tested apart from where the mouse is. The local point (2,2) lies inside the widget,
// and both global points are mapped from that same point.
void sendEnter(QWidget* w) {
    QEnterEvent enter(QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), w->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(w, &enter);
}

// A bare Leave event carries no position; it pairs with sendEnter.
void sendLeave(QWidget* w) {
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(w, &leave);
}
} // namespace

// The host fills its background with the palette's green Window colour, so pixels outside the
// panel's rounded corners read green. The grab is taken of the host rather than the panel so that
// those pixels are captured.
void TestDialogLook::panelPaintsHeaderBodyAndRoundedCorners() {
    QWidget host;
    QPalette pal = host.palette();
    pal.setColor(QPalette::Window, QColor(10, 200, 10)); // behind the panel
    pal.setColor(QPalette::Highlight, QColor(200, 30, 30));
    host.setPalette(pal);
    host.setAutoFillBackground(true);
    auto* panel = new FramedPanel(QStringLiteral("Caption"), &host);
    panel->setGeometry(0, 0, 300, 160);
    host.resize(300, 160);

    const QImage img = host.grab().toImage();
    // The band is sampled at half the header height and at x=280, near the right edge and away
    // from the caption, which starts at the left.
    const int headerMid = panel->headerHeight() / 2;
    // The header band carries the highlight colour (away from the caption text).
    QVERIFY2(near(img.pixelColor(280, headerMid), QColor(200, 30, 30)),
             qPrintable(describe(img.pixelColor(280, headerMid))));
    // The body is the light panel colour.
    QVERIFY2(near(img.pixelColor(150, 110), QColor(250, 250, 246)), qPrintable(describe(img.pixelColor(150, 110))));
    // Pins the public default to the same value the painted body showed.
    QCOMPARE(FramedPanel::defaultBodyColor(), QColor(250, 250, 246));
    // The corners are rounded: the very corner pixels show what lies behind the panel.
    for (const QPoint corner : {QPoint(0, 0), QPoint(299, 0), QPoint(0, 159), QPoint(299, 159)})
        QVERIFY2(near(img.pixelColor(corner), QColor(10, 200, 10)), qPrintable(describe(img.pixelColor(corner))));
    // A few pixels in along the diagonal the frame has begun.
    QVERIFY(!near(img.pixelColor(5, 5), QColor(10, 200, 10)));
    // The bold caption is drawn on the band: some band pixels near the text differ from the band colour.
    bool captionInk = false;
    // Scans x from 10 to 99 and y from 2 to headerHeight-3, stopping at the first hit. The loose
    // tolerance of 40 counts only pixels clearly unlike the band, so that means caption ink and
    // not edge blending.
    for (int x = 10; x < 100 && !captionInk; ++x)
        for (int y = 2; y < panel->headerHeight() - 2 && !captionInk; ++y)
            captionInk = !near(img.pixelColor(x, y), QColor(200, 30, 30), 40);
    QVERIFY(captionInk);
}

// Here the panel is a top-level window, and its content goes in through contentLayout().
void TestDialogLook::panelFollowsPaletteAndKeepsContentBelowHeader() {
    FramedPanel panel(QStringLiteral("Options"));
    auto* check = new QCheckBox(QStringLiteral("&Something"), &panel);
    panel.contentLayout()->addWidget(check);
    panel.resize(260, 120);
    panel.show();
    // Waits until the window is exposed, so the layout has placed the check box before its
    // geometry is read.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // Content starts below the header band.
    QVERIFY(check->geometry().top() >= panel.headerHeight());
    // Check boxes on the panel take the body's colour as their background.
    QCOMPARE(check->palette().color(QPalette::Window), FramedPanel::defaultBodyColor());

    // A new body colour must reach the children's Window palette role and also the painted body.
    panel.setBodyColor(QColor(240, 240, 255));
    QCOMPARE(check->palette().color(QPalette::Window), QColor(240, 240, 255));
    QVERIFY(near(panel.grab().toImage().pixelColor(250, 110), QColor(240, 240, 255)));

    // The header band follows the panel palette's Highlight role, so changing that role repaints
    // the band in the new colour.
    QPalette pal = panel.palette();
    pal.setColor(QPalette::Highlight, QColor(20, 40, 220));
    panel.setPalette(pal);
    QVERIFY(near(panel.grab().toImage().pixelColor(250, panel.headerHeight() / 2), QColor(20, 40, 220)));
}

void TestDialogLook::pictureButtonHoverSignals() {
    PictureButton button(QStringLiteral("&Next Tip"));
    button.show();
    QSignalSpy entered(&button, &PictureButton::hoverEntered);
    QSignalSpy left(&button, &PictureButton::hoverLeft);
    // The baseline image is taken before any hover event, so later grabs can be compared with it.
    const QImage atRest = button.grab().toImage();

    // One enter event must give exactly one hoverEntered signal and set the hover state.
    sendEnter(&button);
    QCOMPARE(entered.count(), 1);
    QVERIFY(button.isHovered());
    // The face lights up under the mouse.
    QVERIFY(button.grab().toImage() != atRest);

    sendLeave(&button);
    QCOMPARE(left.count(), 1);
    QVERIFY(!button.isHovered());
    // After the leave, the face must match the baseline pixel for pixel, so no hover painting is
    // left behind.
    QCOMPARE(button.grab().toImage(), atRest);
}

// The two buttons have distinct access keys, P and O. The window must be active for Alt+P to act
// as a shortcut.
void TestDialogLook::pictureButtonAccessKeyAndSize() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* button = new PictureButton(QStringLiteral("&Previous Tip"), &window);
    auto* other = new PictureButton(QStringLiteral("&OK"), &window);
    layout->addWidget(button);
    layout->addWidget(other);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy clicked(button, &QPushButton::clicked);
    // The key goes to the window, not the button. QTRY_COMPARE polls, because the click comes only
    // after the visible press.
    QTest::keyClick(&window, Qt::Key_P, Qt::AltModifier);
    // An access key presses the button visibly, then clicks it.
    QTRY_COMPARE(clicked.count(), 1);

    // The caption fits, without its "&", and a picture adds room.
    const int captionWidth = button->fontMetrics().horizontalAdvance(QStringLiteral("Previous Tip"));
    // The size hint must exceed the caption width measured without the "&".
    QVERIFY(button->sizeHint().width() > captionWidth);
    const int before = button->sizeHint().width();
    // A 16×16 picture beside the caption adds at least 16 to the width. Placed above the caption,
    // it makes the height at least 16 plus one text line.
    QPixmap pix(16, 16);
    pix.fill(Qt::red);
    button->setPicture(QIcon(pix));
    QVERIFY(button->sizeHint().width() >= before + 16);
    button->setPictureAbove(true);
    QVERIFY(button->sizeHint().height() >= 16 + button->fontMetrics().height());
}

// One row places the window near the top of the available screen and the other near its bottom.
void TestDialogLook::balloonPointsAtControl_data() {
    QTest::addColumn<bool>("nearBottom");
    QTest::newRow("room below: hangs below") << false;
    QTest::newRow("at the bottom of the screen: stands above") << true;
}

void TestDialogLook::balloonPointsAtControl() {
    QFETCH(bool, nearBottom);
    QWidget window;
    window.resize(300, 60);
    auto* button = new PictureButton(QStringLiteral("Add"), &window);
    button->setGeometry(20, 10, 100, 30);
    const QRect screen = window.screen()->availableGeometry();
    // At top+100 there is room below the window. At bottom-70, a window 60 high leaves only about
    // 10 pixels below it, so the balloon must stand above.
    window.move(screen.left() + 100, nearBottom ? screen.bottom() - 70 : screen.top() + 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    BalloonTip balloon;
    balloon.showFor(
        button, QStringLiteral("Add Project  (CTRL+INS)"),
        QStringLiteral("Click to add a project to the database.\nEach project has it's own list of tasks."));
    QVERIFY(balloon.isShowing());
    QCOMPARE(balloon.title(), QStringLiteral("Add Project  (CTRL+INS)"));
    QCOMPARE(balloon.control(), button);
    QCOMPARE(balloon.pointsUp(), !nearBottom);

    const QRect buttonGlobal(button->mapToGlobal(QPoint(0, 0)), button->size());
    const QRect tipGlobal = balloon.geometry();
    // QRect::center() rounds down, so an even width gets +1. For width 100 at left 0, right is 99
    // and center is 49, so the expected x is 50. For an odd width such as 101, the center is 50 as
    // it is. Either way the pointer sits at left + width/2.
    QCOMPARE(balloon.pointerTip().x(), buttonGlobal.center().x() + (buttonGlobal.width() % 2 ? 0 : 1));
    // QRect::bottom() is inclusive, so bottom()+1 is the first row below. Above the control, the
    // balloon's last row touches the control's top; below it, the balloon starts on the row just
    // past the control.
    if (nearBottom) {
        QCOMPARE(balloon.pointerTip().y(), buttonGlobal.top());
        QCOMPARE(tipGlobal.bottom() + 1, buttonGlobal.top());
    } else {
        QCOMPARE(balloon.pointerTip().y(), buttonGlobal.bottom() + 1);
        QCOMPARE(tipGlobal.top(), buttonGlobal.bottom() + 1);
    }
    // The whole balloon must lie on the available screen, and the pointer must fall within its
    // horizontal extent.
    QVERIFY(screen.contains(tipGlobal));
    QVERIFY(tipGlobal.left() <= balloon.pointerTip().x() && balloon.pointerTip().x() <= tipGlobal.right());
    // Big enough for both text lines.
    QVERIFY(tipGlobal.width() >
            balloon.fontMetrics().horizontalAdvance(QStringLiteral("Click to add a project to the database.")));
    // Three line heights cover the title and the two body lines, so the balloon must be taller
    // than that.
    QVERIFY(tipGlobal.height() > 3 * balloon.fontMetrics().height());
}

// Each row names one way of closing; balloonCloses branches on that name.
void TestDialogLook::balloonCloses_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("by itself after its time") << "timeout";
    QTest::newRow("on demand") << "demand";
    QTest::newRow("the mouse leaves the control") << "leave";
    QTest::newRow("the control is hidden") << "hide";
    QTest::newRow("a click on the balloon") << "click";
}

void TestDialogLook::balloonCloses() {
    QFETCH(QString, how);
    QWidget window;
    window.resize(200, 80);
    auto* button = new PictureButton(QStringLiteral("Delete"), &window);
    button->setGeometry(10, 10, 90, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    BalloonTip balloon;
    QSignalSpy closed(&balloon, &BalloonTip::closed);
    // Only the timeout row shortens the balloon's life, to 50 ms. QTRY then waits up to 3000 ms
    // for it to close.
    const int timeout = how == QLatin1String("timeout") ? 50 : BalloonTip::kDefaultTimeoutMs;
    balloon.showFor(button, QStringLiteral("Delete Task  (DEL)"), QStringLiteral("Click to delete the selected task."),
                    timeout);
    QVERIFY(balloon.isShowing());

    if (how == QLatin1String("timeout"))
        QTRY_VERIFY_WITH_TIMEOUT(!balloon.isShowing(), 3000);
    else if (how == QLatin1String("demand"))
        balloon.closeBalloon();
    else if (how == QLatin1String("leave"))
        sendLeave(button);
    else if (how == QLatin1String("hide"))
        button->hide();
    else
        QTest::mouseClick(&balloon, Qt::LeftButton, {}, balloon.rect().center());
    // Whichever way the balloon closes, it must emit closed exactly once and drop its control to
    // null.
    QVERIFY(!balloon.isShowing());
    QCOMPARE(closed.count(), 1);
    QCOMPARE(balloon.control(), nullptr);
}

// A second showFor while the balloon is up retargets it to the new control.
void TestDialogLook::balloonMovesToAnotherControl() {
    QWidget window;
    window.resize(300, 80);
    auto* first = new PictureButton(QStringLiteral("One"), &window);
    first->setGeometry(10, 10, 80, 30);
    auto* second = new PictureButton(QStringLiteral("Two"), &window);
    second->setGeometry(180, 10, 80, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    BalloonTip balloon;
    balloon.showFor(first, QStringLiteral("One"), QStringLiteral("first"));
    balloon.showFor(second, QStringLiteral("Two"), QStringLiteral("second"));
    QCOMPARE(balloon.control(), second);
    // The second button is 80 wide, so its horizontal middle is local x 40.
    QCOMPARE(balloon.pointerTip().x(), second->mapToGlobal(QPoint(40, 0)).x());
    // Leaving the first control no longer concerns the balloon.
    sendLeave(first);
    QVERIFY(balloon.isShowing());
    sendLeave(second);
    QVERIFY(!balloon.isShowing());
}

QTEST_MAIN(TestDialogLook)
#include "tst_dialoglook.moc"
