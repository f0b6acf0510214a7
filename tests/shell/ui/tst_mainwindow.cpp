// The main window on a desktop-sized screen: where it opens from the stored bounds, its trips to
// the tray and back, and its splitter bars under the mouse.
#include "DataFixtures.h"
#include "FakeSeams.h"
#include "data/DataFileLifecycle.h"
#include "shell/ui/SingleInstance.h"
#include "shell/ui/TrayController.h"
#include "views/ui/WorkAreas.h"
#include "app/ui/cSplitter.h"
#include "shell/ui/frmMain.h"
#include "views/ui/PreviewPane.h"
#include "views/ui/TaskGrid.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QScreen>
#include <QSettings>
#include <QUuid>
#include <QWindow>
#include <QtTest>

namespace {

// The main window on a copy of the template, started as the program starts it, with settings
// written into the file beforehand exactly as given.
struct WindowEnv : TestEnv {
    std::unique_ptr<frmMain> window;
    explicit WindowEnv(const QList<QPair<QString, QString>>& stored = {}) {
        settings->writeBool(QStringLiteral("TipOfTheDay"), false);
        {
            QSettings raw(settings->path(), QSettings::IniFormat);
            for (const auto& [key, value] : stored)
                raw.setValue(QStringLiteral("Settings/") + key, value);
        }
        settings = std::make_unique<SettingsStore>(settings->path());
        ctx.settings = settings.get();
        SetDataFile(ctx, MakeTemplateFile(dir.path()));
        window = std::make_unique<frmMain>(ctx);
        window->load(nullptr);
        window->show();
        window->firstActivation();
        // The desktop of these tests has a tray.
        window->tray()->desktopHasTray = [] { return true; };
    }
    QRect available() const { return window->screen()->availableGeometry(); }
};

// The part of a widget that shows, in the main window's coordinates.
QRect Shown(const QWidget* widget, const QWidget* window) {
    const QRect r = widget->visibleRegion().boundingRect();
    return QRect(widget->mapTo(window, r.topLeft()), r.size());
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1366, 900));
    }

    void storedBoundsKeepTheFrameOnTheScreen_data() {
        QTest::addColumn<QStringList>("stored"); // Left, Top, Width, Height
        QTest::addColumn<QRect>("frame");        // where the frame ends up; empty: anywhere on the screen
        QTest::newRow("fits") << QStringList{"1500", "750", "12000", "9000"} << QRect(100, 50, 804, 604);
        QTest::newRow("top of -600 pixels") << QStringList{"1500", "-9000", "12000", "9000"} << QRect(100, 0, 804, 604);
        QTest::newRow("beyond the right edge")
            << QStringList{"30000", "1500", "12000", "9000"} << QRect(562, 100, 804, 604);
        QTest::newRow("beyond the bottom edge")
            << QStringList{"1500", "12000", "12000", "9000"} << QRect(100, 296, 804, 604);
        QTest::newRow("larger than the screen") << QStringList{"0", "0", "60000", "60000"} << QRect(0, 0, 1366, 900);
        QTest::newRow("numbers no int holds") << QStringList{"nan", "1e309", "-inf", "-2147483648"} << QRect();
    }

    void storedBoundsKeepTheFrameOnTheScreen() {
        QFETCH(QStringList, stored);
        QFETCH(QRect, frame);
        WindowEnv env({{"Left", stored[0]}, {"Top", stored[1]}, {"Width", stored[2]}, {"Height", stored[3]}});
        frmMain* w = env.window.get();
        QVERIFY(!w->isMaximized());
        QVERIFY2(env.available().contains(w->frameGeometry()), qPrintable(QTest::toString(w->frameGeometry())));
        QVERIFY(w->frameGeometry() != w->geometry()); // the desktop frames its windows
        if (!frame.isEmpty())
            QCOMPARE(w->frameGeometry(), frame);
        // What the exit saves comes back the same way.
        w->menus().mnuExit->trigger();
        const auto twips = [&](const char* key) { return env.settings->readText(QLatin1String(key), QString()); };
        QCOMPARE(twips("Left"), QString::number(w->pos().x() * 15));
        QCOMPARE(twips("Top"), QString::number(w->pos().y() * 15));
        QCOMPARE(twips("Width"), QString::number(w->width() * 15));
        QCOMPARE(twips("Height"), QString::number(w->height() * 15));
    }

    void unreadablePreviewShareGivesItsDefault_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("nan") << QStringLiteral("nan");
        QTest::newRow("1e309") << QStringLiteral("1e309");
        QTest::newRow("smallest int") << QStringLiteral("-2147483648");
        QTest::newRow("no share") << QStringLiteral("-5");
    }

    void unreadablePreviewShareGivesItsDefault() {
        QFETCH(QString, stored);
        WindowEnv env({{"SplitterHProportion", stored}, {"SplitterVPosition", stored}});
        WorkAreas* areas = env.window->workAreas();
        for (cSplitter* s : {areas->m_cSplitRight, areas->m_cSplitNA, areas->m_cSplitATUG})
            QCOMPARE(s->proportion(), 70.0);
        QCOMPARE(areas->m_cSplitMain->position(), 150);
    }

    void toTheTrayAndBack_data() {
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<QString>("away"); // "close box" or "minimise" (with MinToTray on)
        QTest::addColumn<QString>("back"); // "second start" or "Restore" in the tray menu
        for (bool maximised : {false, true}) {
            for (const char* away : {"close box", "minimise"}) {
                for (const char* back : {"second start", "Restore"}) {
                    QTest::addRow("%s, %s, %s", maximised ? "maximised" : "normal", away, back)
                        << maximised << QString::fromLatin1(away) << QString::fromLatin1(back);
                }
            }
        }
    }

    void toTheTrayAndBack() {
        QFETCH(bool, maximised);
        QFETCH(QString, away);
        QFETCH(QString, back);
        const QString minToTray = away == QLatin1String("minimise") ? QStringLiteral("True") : QStringLiteral("False");
        WindowEnv env({{QStringLiteral("MinToTray"), minToTray}});
        frmMain* w = env.window.get();
        if (maximised) {
            w->setWindowState(Qt::WindowMaximized);
            QTRY_VERIFY(w->isMaximized());
        }

        if (away == QLatin1String("close box"))
            w->windowHandle()->close(); // what the window manager does for the close box
        else
            w->showMinimized();
        QTRY_VERIFY(!w->isVisible());
        QVERIFY(w->tray()->isInTray());

        // Withdrawn, the window is reported back as neither minimised nor maximised; the icon stays.
        w->windowHandle()->setWindowStates(Qt::WindowNoState);
        QTRY_COMPARE(w->windowState(), Qt::WindowNoState);
        QVERIFY(w->tray()->isInTray());
        QVERIFY(!w->isVisible());

        if (back == QLatin1String("second start")) {
            const QString name = QStringLiteral("ORVA1-test-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
            SingleInstance running(name);
            QVERIFY(running.tryBecomePrimary());
            connect(&running, &SingleInstance::activateRequested, w, &frmMain::bringBack);
            SingleInstance second(name);
            QVERIFY(!second.tryBecomePrimary());
            QTRY_VERIFY(w->isVisible());
        } else {
            w->tray()->mnuTrayRestore->trigger();
        }
        QVERIFY(w->isVisible());
        QVERIFY(!w->isMinimized());
        QCOMPARE(w->isMaximized(), maximised);
        QVERIFY(!w->tray()->isInTray());
    }

    void wholeSplitterBarTakesTheMouse_data() {
        QTest::addColumn<bool>("projectList"); // the bar beside the project list, else the one above the preview pane
        QTest::newRow("grid and preview pane") << false;
        QTest::newRow("project list and tasks") << true;
    }

    void wholeSplitterBarTakesTheMouse() {
        QFETCH(bool, projectList);
        WindowEnv env;
        frmMain* w = env.window.get();
        WorkAreas* areas = w->workAreas();
        cSplitter* splitter = projectList ? areas->m_cSplitMain : areas->m_cSplitRight;
        const QRect before = Shown(projectList ? static_cast<QWidget*>(areas->DList1) : areas->grdSplitView, w);
        const QRect after = Shown(projectList ? static_cast<QWidget*>(areas->grdSplitView) : areas->picPreviewPane, w);
        // Every pixel between the two controls, across the middle of the bar.
        QList<QPoint> gap;
        if (projectList) {
            for (int x = before.right() + 1; x < after.left(); ++x)
                gap << QPoint(x, before.center().y());
        } else {
            for (int y = before.bottom() + 1; y < after.top(); ++y)
                gap << QPoint(before.center().x(), y);
        }
        QVERIFY(gap.size() > splitter->splitterSize());
        const Qt::CursorShape resize = projectList ? Qt::SplitHCursor : Qt::SplitVCursor;
        const QPoint step = projectList ? QPoint(30, 0) : QPoint(0, -30);
        for (const QPoint& p : gap) {
            const int start = splitter->position();
            QWidget* under = w->childAt(p);
            QVERIFY(under);
            const QPoint local = under->mapFrom(w, p);
            QCOMPARE(under->cursor().shape(), resize);
            // The widget under the mouse keeps it while the button is down; it may move with the bar.
            QTest::mousePress(under, Qt::LeftButton, {}, local);
            QTest::mouseMove(under, under->mapFrom(w, p + step));
            QTest::mouseRelease(under, Qt::LeftButton, {}, under->mapFrom(w, p + step));
            QCOMPARE(splitter->position(), start + (projectList ? step.x() : step.y()));
            splitter->setPosition(start);
        }
        // The handle sits over the bar without changing its thickness.
        QCOMPARE(splitter->splitterSize(), 3);
        QCOMPARE(projectList ? splitter->barRect().width() : splitter->barRect().height(), 3);
    }
};

int main(int argc, char** argv) {
    // A screen of a desktop's size; the platform's own is narrow enough to maximise every window.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ORVANE_FIXTURES_DIR "/desktop-screen.json");
    QApplication app(argc, argv);
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
