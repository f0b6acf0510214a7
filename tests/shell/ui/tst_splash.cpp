// The splash window: its outline follows the picture, its texts and its progress bar.
#include "DataFixtures.h"
#include "FakeSeams.h"
#include "ModalHelpers.h"
#include "data/Maintenance.h"
#include "data/ui/SplashProgress.h"
#include "shell/ui/QtMessages.h"
#include "app/ui/frmSplash.h"

#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class TestSplash : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void noCaptionBarAndOutlineFollowsPicture();
    void showsVersionAndFirstCaption();
    void progress_data();
    void progress();
    void captionChanges();
    void stepsAsideForDialogs();
    void conversionProgressRunsNoTimers();
};

void TestSplash::noCaptionBarAndOutlineFollowsPicture() {
    frmSplash splash;
    QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));

    const QImage picture = frmSplash::splashPicture().toImage();
    QCOMPARE(splash.size(), picture.size());
    const QColor cut = picture.pixelColor(0, 0);
    const QRegion mask = splash.mask();
    QVERIFY(!mask.isEmpty());
    // Every pixel keeps or loses its place by whether it has the top-left pixel's colour.
    int kept = 0;
    for (int y = 0; y < picture.height(); y += 3) {
        for (int x = 0; x < picture.width(); x += 3) {
            const bool cutAway = picture.pixelColor(x, y) == cut;
            QVERIFY2(mask.contains(QPoint(x, y)) != cutAway, qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            kept += cutAway ? 0 : 1;
        }
    }
    QVERIFY(kept > 0);
    QVERIFY(!mask.contains(QPoint(0, 0)));
    QVERIFY(mask.contains(QPoint(picture.width() / 2, picture.height() / 2)));
}

void TestSplash::showsVersionAndFirstCaption() {
    frmSplash splash;
    auto* version = splash.findChild<QLabel*>(QStringLiteral("lblVersion"));
    QVERIFY(version);
    // The project's version, major and minor part ("1.2" of "1.2.0").
    const QString projectVersion = QStringLiteral(ORVANE_PROJECT_VERSION);
    QCOMPARE(version->text(), QStringLiteral("Version ") + projectVersion.section(QLatin1Char('.'), 0, 1));
    QCOMPARE(splash.caption(), QStringLiteral("Initializing..."));
}

void TestSplash::progress_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("expected");
    QTest::newRow("three steps from the start") << 0 << 3 << 3;
    QTest::newRow("eight more") << 3 << 8 << 11;
    QTest::newRow("stops when full") << 95 << 8 << 100;
    QTest::newRow("full stays full") << 100 << 1 << 100;
}

void TestSplash::progress() {
    QFETCH(int, start);
    QFETCH(int, steps);
    QFETCH(int, expected);
    frmSplash splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    auto* bar = splash.findChild<QProgressBar*>(QStringLiteral("prgSplash"));
    QVERIFY(bar);
    splash.setPercent(start);
    QCOMPARE(bar->value(), start);
    splash.advance(steps, 1);
    QCOMPARE(splash.percent(), expected);
    QCOMPARE(bar->value(), expected);
    splash.setPercent(140);
    QCOMPARE(splash.percent(), 100);
    splash.setPercent(-5);
    QCOMPARE(splash.percent(), 0);
}

void TestSplash::captionChanges() {
    frmSplash splash;
    splash.show();
    auto* caption = splash.findChild<QLabel*>(QStringLiteral("lblCaption"));
    QVERIFY(caption);
    splash.setCaption(QStringLiteral("Setting up \"h\" splitter..."));
    QCOMPARE(caption->text(), QStringLiteral("Setting up \"h\" splitter..."));
    QCOMPARE(splash.caption(), caption->text());
}

// The splash stays on top: a question or message shown while it is up (the upgrade question at
// start-up) must not open behind it.
void TestSplash::stepsAsideForDialogs() {
    frmSplash splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    bool splashHidden = false;
    whenModal<QMessageBox>([&](QMessageBox* box) {
        splashHidden = !splash.isVisible();
        box->button(QMessageBox::Yes)->click();
    });
    QtMessages messages;
    QVERIFY(messages.question(QStringLiteral("Would you like to save a backup?"),
                              QStringLiteral("Save copy of original data file?")));
    QVERIFY(splashHidden);
    QVERIFY(splash.isVisible());

    // Closed for good while a dialog is up, it does not come back.
    whenModal<QMessageBox>([&](QMessageBox* box) {
        splash.close();
        box->button(QMessageBox::Ok)->click();
    });
    messages.information(QStringLiteral("Backup Complete."));
    QVERIFY(!splash.isVisible());
}

// An old file's conversion shows its progress inside its write transaction: the splash paints at
// once and lets no timer run there (a timer's handler could read or write the file meanwhile).
void TestSplash::conversionProgressRunsNoTimers() {
    TestEnv env;
    const QString path = MakeFileFromScript(QStringLiteral("olddatafile.sql"), env.path(QStringLiteral("Old.orv")));
    QVERIFY(!path.isEmpty());
    env.ctx.DataFilePath = path;
    env.messages.answers.enqueue(false); // no copy first
    struct WatchedProgress : SplashProgress {
        bool converting = false;
        void setCaption(const QString& caption) override {
            converting = true;
            SplashProgress::setCaption(caption);
        }
        void end() override {
            converting = false;
            SplashProgress::end();
        }
    } progress;
    int fired = 0;
    int firedWhileConverting = 0;
    QTimer timer;
    timer.setInterval(0);
    connect(&timer, &QTimer::timeout, this, [&] {
        ++fired;
        firedWhileConverting += progress.converting ? 1 : 0;
    });
    timer.start();
    QCOMPARE(UpgradeDataFile(env.ctx, path, &progress), MaintenanceOutcome::Maintained);
    QTRY_VERIFY(fired > 0);
    QCOMPARE(firedWhileConverting, 0);
}

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
