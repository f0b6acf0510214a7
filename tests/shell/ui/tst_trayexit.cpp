// The tray menu's Exit while a modal window of the program is open: the window is left to finish,
// the program ends once it has closed, and DialogMessage (which may carry that window's mode or
// result) is not touched by the exit. Notes the data file has not taken are never left behind
// without a question. The tray menu opens only while no window of the program shows; Exit from
// the tray saves the layout of the hidden window; a data file that can no longer be read ends
// the program through the same closing as Exit.
#include "DialogAnswers.h"
#include "MainWindowEnv.h"
#include "app/ui/cSplitter.h"
#include "shell/ui/MainMenus.h"
#include "shell/ui/TrayController.h"
#include "views/ui/PreviewPane.h"
#include "views/ui/frmUnsavedNotes.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSystemTrayIcon>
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

    // File > Exit with notes the busy file did not take asks; Cancel keeps the program and the notes,
    // Discard ends it, and the file keeps its old notes.
    void exitWithUnsavedNotesAsks() {
        WindowEnv env;
        env.grid()->setCurrentRow(1);
        auto* notes = env.window->findChild<QPlainTextEdit*>(QStringLiteral("txtPreviewTaskNotes"));
        QVERIFY(notes);
        QTRY_VERIFY(notes->isVisible());
        const QString taskId = env.grid()->value(1, QStringLiteral("TaskID")).toString();
        const QVariant before = QueryValue(env.ctx.DataFilePath,
                                           QStringLiteral("SELECT TaskNotes FROM tblTasks WHERE TaskID = ?"), {taskId});
        FileLock lock(env.ctx.DataFilePath, FileLock::Write);
        notes->setFocus();
        QTest::keyClicks(notes, QStringLiteral("unsaved"));
        QVERIFY(env.areas()->picPreviewPane->hasUnsavedNotes());

        answerDialog<frmUnsavedNotes>(env.dialogs,
                                      [](frmUnsavedNotes* d) { QTest::mouseClick(d->cmdCancel, Qt::LeftButton); });
        env.window->menus().mnuExit->trigger();
        QCOMPARE(env.dialogs.unanswered, 0);
        QVERIFY(env.window->isVisible());
        QVERIFY(notes->toPlainText().contains(QStringLiteral("unsaved")));

        answerDialog<frmUnsavedNotes>(env.dialogs,
                                      [](frmUnsavedNotes* d) { QTest::mouseClick(d->cmdDiscard, Qt::LeftButton); });
        env.window->menus().mnuExit->trigger();
        QCOMPARE(env.dialogs.unanswered, 0);
        QTRY_VERIFY(!env.window->isVisible());
        lock.release();
        QCOMPARE(QueryValue(env.ctx.DataFilePath, QStringLiteral("SELECT TaskNotes FROM tblTasks WHERE TaskID = ?"),
                            {taskId}),
                 before);
    }

    void trayMenuOnlyWhileNoWindowShows() {
        WindowEnv env;
        TrayController* tray = env.window->tray();
        tray->desktopHasTray = [] { return true; };
        env.window->close(); // "ExitToTray": the close box hides the window in the tray
        QVERIFY(tray->isInTray());
        auto* icon = tray->findChild<QSystemTrayIcon*>();
        QVERIFY(icon);
        Q_EMIT icon->activated(QSystemTrayIcon::Context);
        QTRY_VERIFY(tray->menu()->isVisible());
        tray->menu()->close();
        // A dialog opened from the tray (here: any modal window of the program) is on the screen.
        QDialog dialog;
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        Q_EMIT icon->activated(QSystemTrayIcon::Context);
        QCoreApplication::processEvents();
        QVERIFY(!tray->menu()->isVisible());
        Q_EMIT icon->activated(QSystemTrayIcon::DoubleClick);
        QVERIFY(!env.window->isVisible());
    }

    // Minimised to the tray (with "MinToTray"), the window is hidden; Exit from the tray stores the
    // project list's splitter where the user left it.
    void exitFromTheTraySavesTheSplitter() {
        WindowEnv env({}, [](SettingsStore& s) { s.writeText(QStringLiteral("MinToTray"), QStringLiteral("True")); });
        TrayController* tray = env.window->tray();
        tray->desktopHasTray = [] { return true; };
        cSplitter* splitter = env.areas()->m_cSplitMain;
        const int moved = splitter->position() + 60;
        splitter->setPosition(moved);
        QCOMPARE(splitter->position(), moved);
        env.window->showMinimized();
        QTRY_VERIFY(tray->isInTray() && !env.window->isVisible());
        tray->mnuTrayExit->trigger();
        QCOMPARE(env.settings->read(Key::SplitterVPosition), moved);
        QVERIFY(!tray->isInTray());
    }

    // The data file went away under the running program: the next read tells so and ends the
    // program, with the closing of Exit (the search and snooze choices reset), not a trip to the tray.
    void failedReadEndsAsExitDoes() {
        WindowEnv env;
        env.window->tray()->desktopHasTray = [] { return true; };
        env.settings->writeText(QStringLiteral("LastSearch"), QStringLiteral("report"));
        env.settings->write(Key::LastSnoozeInterval, 3);
        QVERIFY(QFile::remove(env.ctx.DataFilePath));
        env.window->viewSwitcher()->ReloadCurrentView();
        QVERIFY(env.endProgramCalls >= 1);
        QVERIFY(env.messages.shown.first().text.contains(QStringLiteral("is no longer available")));
        QCOMPARE(env.settings->readText(QStringLiteral("LastSearch"), QStringLiteral("?")), QString());
        QCOMPARE(env.settings->read(Key::LastSnoozeInterval), 0);
        QVERIFY(!env.window->isVisible());
        QVERIFY(!env.window->tray()->isInTray());
    }
};

QTEST_MAIN(TestTrayExit)
#include "tst_trayexit.moc"
