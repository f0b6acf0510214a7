#include "shell/WindowPlacement.h"

#include <QtTest>

using namespace WindowPlacement;

namespace {
const QRect kDesigned(10, 20, 713, 596);

StoredBounds Absent() {
    return ReadDefaults(kDesigned);
}

StoredBounds Stored(const QString& left, const QString& top, const QString& width, const QString& height) {
    return {left, top, width, height};
}
} // namespace

Q_DECLARE_METATYPE(WindowPlacement::StoredBounds)

class tst_WindowPlacement : public QObject {
    Q_OBJECT
private slots:
    void conversions();
    void firstActivation_data();
    void firstActivation();
    void readDefaults();
    void boundsToSave();
    void savedBoundsComeBack();
};

void tst_WindowPlacement::conversions() {
    QCOMPARE(MinimumSize(), QSize(713, 596));
    QCOMPARE(TwipsToPixels(1500), 100);
    QCOMPARE(TwipsToPixels(1508), 101); // nearest pixel
    QCOMPARE(TwipsToPixels(-450), -30);
    QCOMPARE(PixelsToTwips(922), 13830);
}

void tst_WindowPlacement::firstActivation_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<StoredBounds>("stored");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("maximised");

    // Absent bounds: 13830 x 10365 twips = 922 x 691 px, 270 twips = 18 px above the middle;
    // 10800 x 8100 twips = 720 x 540 px, 240 twips = 16 px above the middle.
    QTest::newRow("absent, wide screen") << QSize(1920, 1080) << Absent() << QRect(499, 176, 922, 691) << false;
    QTest::newRow("absent, just over 14000 twips") << QSize(934, 768) << Absent() << QRect(6, 20, 922, 691) << false;
    QTest::newRow("absent, 14000 twips or less") << QSize(933, 768) << Absent() << QRect(106, 98, 720, 540) << false;
    QTest::newRow("absent, narrow screen maximises") << QSize(899, 600) << Absent() << kDesigned << true;
    QTest::newRow("absent, 900 pixels is not narrow")
        << QSize(900, 700) << Absent() << QRect(90, 64, 720, 540) << false;
    QTest::newRow("absent spelled in capitals")
        << QSize(1920, 1080) << Stored("XXX", "0", "0", "0") << QRect(499, 176, 922, 691) << false;

    QTest::newRow("stored, fits") << QSize(1280, 800) << Stored("1500", "750", "12000", "9000")
                                  << QRect(100, 50, 800, 600) << false;
    QTest::newRow("stored, right edge beyond a smaller screen")
        << QSize(1280, 800) << Stored("30000", "1500", "15000", "9000") << QRect(280, 100, 1000, 600) << false;
    QTest::newRow("stored, negative top")
        << QSize(1280, 800) << Stored("1500", "-450", "12000", "9000") << QRect(100, 0, 800, 600) << false;
    QTest::newRow("stored, negative left")
        << QSize(1280, 800) << Stored("-3000", "750", "12000", "9000") << QRect(0, 50, 800, 600) << false;
    QTest::newRow("stored, bottom beyond the screen")
        << QSize(1280, 800) << Stored("1500", "6000", "12000", "9000") << QRect(100, 200, 800, 600) << false;
    QTest::newRow("stored, smaller than the minimum size")
        << QSize(1280, 800) << Stored("1500", "750", "3000", "3000") << QRect(100, 50, 713, 596) << false;
    QTest::newRow("stored, larger than the screen keeps its corner on it")
        << QSize(1280, 800) << Stored("1500", "750", "30000", "15000") << QRect(0, 0, 2000, 1000) << false;
    QTest::newRow("stored, unreadable numbers fall back to the designed bounds")
        << QSize(1280, 800) << Stored("abc", "750", "", "9000") << QRect(10, 50, 713, 600) << false;
    QTest::newRow("stored on a narrow screen still maximises")
        << QSize(800, 600) << Stored("1500", "750", "12000", "9000") << kDesigned << true;

    const StoredBounds maximised = Stored("-999", "-999", "-999", "-999");
    QTest::newRow("closed maximised, wide screen")
        << QSize(1920, 1080) << maximised << QRect(499, 176, 922, 691) << true;
    QTest::newRow("closed maximised, medium screen")
        << QSize(920, 700) << maximised << QRect(100, 64, 720, 540) << true;
    QTest::newRow("closed maximised, narrow screen") << QSize(640, 480) << maximised << kDesigned << true;
}

void tst_WindowPlacement::firstActivation() {
    QFETCH(QSize, screen);
    QFETCH(StoredBounds, stored);
    const Placement p = FirstActivation(screen, kDesigned, stored);
    QTEST(p.geometry, "geometry");
    QTEST(p.maximised, "maximised");
}

void tst_WindowPlacement::readDefaults() {
    const StoredBounds d = ReadDefaults(QRect(100, 50, 800, 600));
    QCOMPARE(d.left, QStringLiteral("xxx"));
    QCOMPARE(d.top, QStringLiteral("750"));
    QCOMPARE(d.width, QStringLiteral("12000"));
    QCOMPARE(d.height, QStringLiteral("9000"));
}

void tst_WindowPlacement::boundsToSave() {
    const QRect bounds(100, 50, 800, 600);
    const auto normal = BoundsToSave(WindowState::Normal, bounds);
    QVERIFY(normal);
    QCOMPARE(normal->left, QStringLiteral("1500"));
    QCOMPARE(normal->top, QStringLiteral("750"));
    QCOMPARE(normal->width, QStringLiteral("12000"));
    QCOMPARE(normal->height, QStringLiteral("9000"));

    const auto maximised = BoundsToSave(WindowState::Maximised, bounds);
    QVERIFY(maximised);
    for (const QString& text : {maximised->left, maximised->top, maximised->width, maximised->height})
        QCOMPARE(text, QStringLiteral("-999"));

    QVERIFY(!BoundsToSave(WindowState::Minimised, bounds));
}

void tst_WindowPlacement::savedBoundsComeBack() {
    const QRect bounds(37, 41, 777, 613);
    const Placement p = FirstActivation(QSize(1920, 1080), kDesigned, *BoundsToSave(WindowState::Normal, bounds));
    QCOMPARE(p.geometry, bounds);
    QVERIFY(!p.maximised);
}

QTEST_GUILESS_MAIN(tst_WindowPlacement)
#include "tst_windowplacement.moc"
