// The tray menu's Exit while a modal window of the program is open: the window is left to finish,
// the program ends once it has closed, and DialogMessage (which may carry that window's mode or
// result) is not touched by the exit.
#include "MainWindowEnv.h"
#include "shell/ui/TrayController.h"

#include <QAction>
#include <QtTest>

class TestTrayExit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void exitWaitsForTheModalWindow() {
        WindowEnv env;
        env.settings->write(Key::LastSnoozeInterval, 3);
        QDialog modal(env.window.get());
        env.ctx.DialogMessage = QStringLiteral("Edit"); // the open window's mode
        bool leftOpen = false;
        QTimer::singleShot(0, &modal, [&] {
            QVERIFY(QApplication::activeModalWidget() == &modal);
            env.window->tray()->mnuTrayExit->trigger();
            QCoreApplication::processEvents();
            leftOpen = modal.isVisible() && env.window->isVisible();
            modal.accept();
        });
        modal.exec();
        QVERIFY(leftOpen);
        QCOMPARE(env.ctx.DialogMessage, QStringLiteral("Edit"));
        // Once the window has closed the program ends as File > Exit ends it.
        QTRY_VERIFY(!env.window->isVisible());
        QCOMPARE(env.settings->read(Key::LastSnoozeInterval), 0);
    }

    void exitWithoutModalWindowEndsAtOnce() {
        WindowEnv env;
        env.settings->write(Key::LastSnoozeInterval, 3);
        env.window->tray()->mnuTrayExit->trigger();
        QVERIFY(!env.window->isVisible());
        QCOMPARE(env.settings->read(Key::LastSnoozeInterval), 0);
    }
};

QTEST_MAIN(TestTrayExit)
#include "tst_trayexit.moc"
