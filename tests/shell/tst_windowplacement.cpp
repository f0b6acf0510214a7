/*
 * Checks WindowPlacement, which stores a window's bounds in settings as four strings in twips at
 * 15 per pixel and turns them back into pixels on first activation. FirstActivation takes the
 * available screen area, the frame margins, the designed bounds and the stored strings, and
 * returns bounds plus a maximised flag. BoundsToSave produces those strings from a window state,
 * and ReadDefaults produces the strings used when nothing was saved. Returned bounds give the
 * frame's top-left corner but the client size, so the margins enter every fit to the screen.
 */
#include "shell/WindowPlacement.h"

#include <QtTest>

using namespace WindowPlacement;

namespace {
// Its size equals MinimumSize(); rows that maximise on a narrow screen, or whose fields fall back,
// expect these values.
const Bounds kDesigned{QPoint(10, 20), QSize(713, 596)};

// What settings yield when nothing is saved; its left is the "xxx" marker that FirstActivation
// reads as absent.
StoredBounds Absent() {
    return ReadDefaults(kDesigned);
}

StoredBounds Stored(const QString& left, const QString& top, const QString& width, const QString& height) {
    return {left, top, width, height};
}

Bounds At(int x, int y, int width, int height) {
    return {QPoint(x, y), QSize(width, height)};
}

QRect Screen(int width, int height) {
    return QRect(0, 0, width, height);
}
} // namespace

namespace WindowPlacement {
// Found by argument-dependent lookup, so a failing QCOMPARE or QTEST on Bounds prints it as a
// rectangle.
char* toString(const Bounds& b) {
    return QTest::toString(QRect(b.position, b.size));
}
} // namespace WindowPlacement

Q_DECLARE_METATYPE(WindowPlacement::StoredBounds)
Q_DECLARE_METATYPE(WindowPlacement::Bounds)

class TestWindowPlacement : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void conversions();
    void firstActivation_data();
    void firstActivation();
    void readDefaults();
    void boundsToSave();
    void savedBoundsComeBack();
};

void TestWindowPlacement::conversions() {
    QCOMPARE(MinimumSize(), QSize(713, 596));
    QCOMPARE(TwipsToPixels(1500), 100);
    // 1508 / 15 = 100.53 gives 101, so the conversion rounds to nearest; negative twips convert
    // too.
    QCOMPARE(TwipsToPixels(1508), 101); // nearest pixel
    QCOMPARE(TwipsToPixels(-450), -30);
    QCOMPARE(PixelsToTwips(922), 13830);
}

// Absent bounds are 922 x 691 px on screens wider than 14000 twips (933 px is 13995) and 720 x 596
// px otherwise, and screens under 900 px maximise. Centring halves the spare space, dropping half
// pixels, then lifts the window: on 1920 x 1080, x = 998 / 2 = 499 and y = 389 / 2 = 194 - 18 =
// 176.
void TestWindowPlacement::firstActivation_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<StoredBounds>("stored");
    QTest::addColumn<Bounds>("bounds");
    QTest::addColumn<bool>("maximised");
    const QMargins none;
    // A title bar of 24 pixels and borders of 4.
    const QMargins framed(4, 24, 4, 4);

    // Absent bounds: 13830 x 10365 twips = 922 x 691 px, 270 twips = 18 px above the middle;
    // 10800 x 8100 twips = 720 x 540 px, made as high as the minimum (596 px), 240 twips = 16 px
    // above the middle.
    QTest::newRow("absent, wide screen") << Screen(1920, 1080) << none << Absent() << At(499, 176, 922, 691) << false;
    QTest::newRow("absent, just over 14000 twips")
        << Screen(934, 768) << none << Absent() << At(6, 20, 922, 691) << false;
    QTest::newRow("absent, 14000 twips or less")
        << Screen(933, 768) << none << Absent() << At(106, 70, 720, 596) << false;
    QTest::newRow("absent, narrow screen maximises") << Screen(899, 600) << none << Absent() << kDesigned << true;
    QTest::newRow("absent, 900 pixels is not narrow")
        << Screen(900, 700) << none << Absent() << At(90, 36, 720, 596) << false;
    QTest::newRow("absent spelled in capitals")
        << Screen(1920, 1080) << none << Stored("XXX", "0", "0", "0") << At(499, 176, 922, 691) << false;
    // The frame is 930 x 719, so x = 990 / 2 = 495 and y = 361 / 2 = 180 - 18 = 162, both for the
    // frame's corner.
    QTest::newRow("absent, the frame is centred")
        << Screen(1920, 1080) << framed << Absent() << At(495, 162, 922, 691) << false;
    QTest::newRow("absent, below a top panel")
        << QRect(0, 30, 1920, 1050) << none << Absent() << At(499, 191, 922, 691) << false;
    // 650 - 28 leaves 622 px of client height, so the default height shrinks and the top goes to
    // 0.
    QTest::newRow("absent, default larger than a short screen")
        << Screen(1366, 650) << framed << Absent() << At(218, 0, 922, 622) << false;

    QTest::newRow("stored, fits") << Screen(1280, 800) << none << Stored("1500", "750", "12000", "9000")
                                  << At(100, 50, 800, 600) << false;
    // 30000 twips puts x at 2000 px; the 1000 px width pulls it back to 1280 - 1000 = 280, or to
    // 272 once 8 px of side borders count.
    QTest::newRow("stored, right edge beyond a smaller screen")
        << Screen(1280, 800) << none << Stored("30000", "1500", "15000", "9000") << At(280, 100, 1000, 600) << false;
    QTest::newRow("stored, the frame's right edge stays on the screen")
        << Screen(1280, 800) << framed << Stored("30000", "1500", "15000", "9000") << At(272, 100, 1000, 600) << false;
    QTest::newRow("stored, negative top")
        << Screen(1280, 800) << none << Stored("1500", "-450", "12000", "9000") << At(100, 0, 800, 600) << false;
    QTest::newRow("stored top of -600 pixels keeps the title bar on the screen")
        << Screen(1280, 800) << framed << Stored("1500", "-9000", "12000", "9000") << At(100, 0, 800, 600) << false;
    QTest::newRow("stored, negative left")
        << Screen(1280, 800) << none << Stored("-3000", "750", "12000", "9000") << At(0, 50, 800, 600) << false;
    QTest::newRow("stored, bottom beyond the screen")
        << Screen(1280, 800) << none << Stored("1500", "6000", "12000", "9000") << At(100, 200, 800, 600) << false;
    QTest::newRow("stored, the frame's bottom edge stays on the screen")
        << Screen(1280, 800) << framed << Stored("1500", "6000", "12000", "9000") << At(100, 172, 800, 600) << false;
    QTest::newRow("stored, above a top panel")
        << QRect(0, 30, 1280, 770) << framed << Stored("1500", "0", "12000", "9000") << At(100, 30, 800, 600) << false;
    QTest::newRow("stored, smaller than the minimum size")
        << Screen(1280, 800) << none << Stored("1500", "750", "3000", "3000") << At(100, 50, 713, 596) << false;
    QTest::newRow("stored, larger than the screen is shrunk to it")
        << Screen(1280, 800) << none << Stored("1500", "750", "30000", "15000") << At(0, 0, 1280, 800) << false;
    QTest::newRow("stored, larger than the screen, frame included")
        << Screen(1366, 900) << framed << Stored("0", "0", "300000", "300000") << At(0, 0, 1358, 872) << false;
    // On a 500 px high area the height becomes 500 - 28 = 472, below the 596 minimum, while the
    // width keeps the minimum 713.
    QTest::newRow("stored, a screen lower than the minimum size takes the whole window")
        << QRect(0, 0, 1000, 500) << framed << Stored("1500", "750", "3000", "3000") << At(100, 0, 713, 472) << false;
    QTest::newRow("absent, a screen lower than the minimum size takes the whole window")
        << Screen(910, 580) << framed << Absent() << At(91, 0, 720, 552) << false;
    // Each field falls back on its own: left and width take the designed 10 and 713, while top 750
    // and height 9000 still give 50 and 600.
    QTest::newRow("stored, unreadable numbers fall back to the designed bounds")
        << Screen(1280, 800) << none << Stored("abc", "750", "", "9000") << At(10, 50, 713, 600) << false;
    QTest::newRow("stored, numbers no double holds fall back")
        << Screen(1280, 800) << none << Stored("nan", "1e309", "-inf", "1e12") << At(10, 20, 713, 596) << false;
    // The smallest int gives the designed 10 and 20 rather than being clamped to 0 like other
    // negative values.
    QTest::newRow("stored, the smallest int falls back")
        << Screen(1280, 800) << none << Stored("-2147483648", "-2147483648", "12000", "9000") << At(10, 20, 800, 600)
        << false;
    QTest::newRow("stored on a narrow screen still maximises")
        << Screen(800, 600) << none << Stored("1500", "750", "12000", "9000") << kDesigned << true;

    // All four fields at -999 mean the window closed maximised. It reopens maximised, with the
    // bounds an absent entry would get on that screen.
    const StoredBounds maximised = Stored("-999", "-999", "-999", "-999");
    QTest::newRow("closed maximised, wide screen")
        << Screen(1920, 1080) << none << maximised << At(499, 176, 922, 691) << true;
    QTest::newRow("closed maximised, medium screen")
        << Screen(920, 700) << none << maximised << At(100, 36, 720, 596) << true;
    QTest::newRow("closed maximised, narrow screen") << Screen(640, 480) << none << maximised << kDesigned << true;
}

void TestWindowPlacement::firstActivation() {
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(StoredBounds, stored);
    const Placement p = FirstActivation(available, frame, kDesigned, stored);
    QTEST(p.bounds, "bounds");
    QTEST(p.maximised, "maximised");
}

// Every field but left is converted to twips; left becomes the absent marker.
void TestWindowPlacement::readDefaults() {
    const StoredBounds d = ReadDefaults(At(100, 50, 800, 600));
    QCOMPARE(d.left, QStringLiteral("xxx"));
    QCOMPARE(d.top, QStringLiteral("750"));
    QCOMPARE(d.width, QStringLiteral("12000"));
    QCOMPARE(d.height, QStringLiteral("9000"));
}

void TestWindowPlacement::boundsToSave() {
    const Bounds bounds = At(100, 50, 800, 600);
    const auto normal = BoundsToSave(WindowState::Normal, bounds);
    QVERIFY(normal);
    QCOMPARE(normal->left, QStringLiteral("1500"));
    QCOMPARE(normal->top, QStringLiteral("750"));
    QCOMPARE(normal->width, QStringLiteral("12000"));
    QCOMPARE(normal->height, QStringLiteral("9000"));

    // A maximised window saves -999 in every field; a minimised one saves nothing.
    const auto maximised = BoundsToSave(WindowState::Maximised, bounds);
    QVERIFY(maximised);
    for (const QString& text : {maximised->left, maximised->top, maximised->width, maximised->height})
        QCOMPARE(text, QStringLiteral("-999"));

    QVERIFY(!BoundsToSave(WindowState::Minimised, bounds));
}

// Whole pixels survive the trip through twips (37 px is 555), and a window that fits is not moved,
// so the bounds return unchanged even with a frame.
void TestWindowPlacement::savedBoundsComeBack() {
    const Bounds bounds = At(37, 41, 777, 613);
    const QMargins frame(3, 20, 3, 3);
    const Placement p =
        FirstActivation(Screen(1920, 1080), frame, kDesigned, *BoundsToSave(WindowState::Normal, bounds));
    QCOMPARE(p.bounds, bounds);
    QVERIFY(!p.maximised);
}

QTEST_GUILESS_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
