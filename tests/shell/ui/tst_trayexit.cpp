// The tray menu's Exit while a modal window of the program is open: the window is left to finish,
// the program ends once it has closed, and DialogMessage (which may carry that window's mode or
// result) is not touched by the exit. Notes the data file has not taken are never left behind
// without a question.
#include "DialogAnswers.h"
#include "MainWindowEnv.h"
#include "shell/ui/MainMenus.h"
#include "shell/ui/TrayController.h"
#include "views/ui/PreviewPane.h"
#include "views/ui/frmUnsavedNotes.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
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
        const QVariant before =
            QueryValue(env.ctx.DataFilePath, QStringLiteral("SELECT TaskNotes FROM tblTasks WHERE TaskID = ?"), {taskId});
        FileLock lock(env.ctx.DataFilePath, FileLock::Write);
        notes->setFocus();
        QTest::keyClicks(notes, QStringLiteral("unsaved"));
        QVERIFY(env.areas()->picPreviewPane->hasUnsavedNotes());

        answerDialog<frmUnsavedNotes>(env.dialogs, [](frmUnsavedNotes* d) { QTest::mouseClick(d->cmdCancel, Qt::LeftButton); });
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
        QCOMPARE(QueryValue(env.ctx.DataFilePath, QStringLiteral("SELECT TaskNotes FROM tblTasks WHERE TaskID = ?"), {taskId}),
                 before);
    }
};

QTEST_MAIN(TestTrayExit)
#include "tst_trayexit.moc"
