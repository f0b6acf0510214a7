#include "DialogAnswers.h"
#include "MainWindowEnv.h"
#include "app/DialogMarkers.h"
#include "app/SettingsKeys.h"
#include "app/ui/PictureButton.h"
#include "capture/ui/BrainDumpEdit.h"
#include "capture/ui/frmBrainDump.h"
#include "operations/ui/frmAddEditTask.h"
#include "shell/ui/ViewButtons.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {
// Types into the box: "\n" is Enter, "\b" Backspace, "\x01" a pasted line of 100 characters; any
// other character is its key.
void type(QWidget* box, const QString& keys) {
    for (const QChar c : keys) {
        if (c == u'\n') {
            QTest::keyClick(box, Qt::Key_Return);
        } else if (c == u'\b') {
            QTest::keyClick(box, Qt::Key_Backspace);
        } else if (c == u'\x01') {
            QGuiApplication::clipboard()->setText(QString(100, QLatin1Char('p')));
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClick(box, c.toLatin1());
        }
    }
}

void closePopups() {
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

QString x(int count) {
    return QString(count, QLatin1Char('x'));
}

// Answers a brain-dump task dialog: notes what it showed, then saves it under the first project
// or cancels it.
void answerTaskDialog(WindowEnv& env, QStringList& shown, bool save) {
    answerDialog<frmAddEditTask>(env.dialogs, [&shown, save](frmAddEditTask* w) {
        shown << w->txtTaskName->text();
        QTRY_VERIFY(w->cboProject->view()->isVisible());
        closePopups();
        if (save) {
            w->cboProject->setCurrentIndex(1); // the first project, after "New Project..."
            QTest::mouseClick(w->cmdSave, Qt::LeftButton);
        } else {
            QTest::mouseClick(w->cmdCancel, Qt::LeftButton);
        }
    });
}
} // namespace

class TestBrainDump : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { closePopups(); }

    // Typing into the box: the 80-character limit with its beep, Enter and Backspace always pass,
    // a paste may go past it (the counter goes negative), Next only for more than blanks.
    void typing_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<bool>("next");
        QTest::newRow("nothing") << ""
                                 << ""
                                 << "80" << 0 << false;
        QTest::newRow("80 characters") << x(80) << x(80) << "0" << 0 << true;
        QTest::newRow("81st character beeps") << x(81) << x(80) << "0" << 1 << true;
        QTest::newRow("Enter at 80") << x(80) + "\nab" << x(80) + "\nab"
                                     << "78" << 0 << true;
        QTest::newRow("Backspace at 80") << x(80) + "\b" << x(79) << "1" << 0 << true;
        QTest::newRow("caret on an empty line") << "abc\n"
                                                << "abc\n"
                                                << "80" << 0 << true;
        QTest::newRow("blanks only") << "   "
                                     << "   "
                                     << "77" << 0 << false;
        QTest::newRow("blanks and breaks") << " \n \n"
                                           << " \n \n"
                                           << "80" << 0 << true;
        QTest::newRow("leading blanks kept") << "  lead"
                                             << "  lead"
                                             << "74" << 0 << true;
        QTest::newRow("pasted line") << QStringLiteral("\x01") << QString(100, QLatin1Char('p')) << "-20" << 0 << true;
        QTest::newRow("typing into a pasted line")
            << QStringLiteral("\x01y") << QString(100, QLatin1Char('p')) << "-20" << 1 << true;
    }
    void typing() {
        QFETCH(QString, keys);
        TestEnv env;
        frmBrainDump w(env.ctx, {});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTRY_VERIFY(w.txtBrainDump->hasFocus());
        type(w.txtBrainDump, keys);
        QTEST(w.txtBrainDump->toPlainText(), "text");
        QTEST(w.lblNumChars->text(), "counter");
        QTEST(int(env.sounds.played.count(QStringLiteral("beep"))), "beeps");
        QTEST(w.cmdOK->isEnabled(), "next");
    }

    // Text committed by an input method (or a dead key) obeys the limit like a key.
    void inputMethodCommit() {
        TestEnv env;
        frmBrainDump w(env.ctx, {});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        type(w.txtBrainDump, x(79));
        QInputMethodEvent accent;
        accent.setCommitString(QStringLiteral("\u00E9"));
        QApplication::sendEvent(w.txtBrainDump, &accent);
        QInputMethodEvent tooMuch;
        tooMuch.setCommitString(QStringLiteral("\u00E8"));
        QApplication::sendEvent(w.txtBrainDump, &tooMuch);
        QCOMPARE(w.txtBrainDump->toPlainText(), x(79) + QStringLiteral("\u00E9"));
        QCOMPARE(env.sounds.played, QStringList{"beep"});
        QCOMPARE(w.lblNumChars->text(), QStringLiteral("0"));
    }

    // Next with only blanks and line breaks clicks, empties the box and stays open.
    void nextWithoutLines() {
        TestEnv env;
        int opened = 0;
        frmBrainDump w(env.ctx, [&] { ++opened; });
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        type(w.txtBrainDump, QStringLiteral("  \n  "));
        QTest::mouseClick(w.cmdOK, Qt::LeftButton);
        QCOMPARE(env.sounds.played, QStringList{"click"});
        QVERIFY(w.isVisible());
        QCOMPARE(w.txtBrainDump->toPlainText(), QString());
        QCOMPARE(opened, 0);
        QCOMPARE(env.dialogs.unanswered, 0); // no explanation window either
        QTest::keyClick(&w, Qt::Key_F1);
        QCOMPARE(env.help.topics, QList<int>{16});
    }

    // View button 8: the lines go to the task dialog one by one, in order, the blank one skipped;
    // cancelling a task asks first and the walk goes on; the explanation shows until it is told not to.
    void walkThroughTheLines() {
        WindowEnv env;
        const int tasksBefore =
            QueryValue(env.ctx.DataFilePath, QStringLiteral("SELECT COUNT(*) FROM tblTasks")).toInt();
        QStringList shown;
        answerDialog<frmBrainDump>(env.dialogs, [](frmBrainDump* w) {
            type(w->txtBrainDump, QStringLiteral("first\n\nsecond\n  third  "));
            QTest::mouseClick(w->cmdOK, Qt::LeftButton);
        });
        answerDialog<frmBrainDumpReminder>(env.dialogs, [](frmBrainDumpReminder* w) {
            QTest::mouseClick(w->ckDontShow, Qt::LeftButton);
            QTest::keyClick(w, Qt::Key_Return);
        });
        answerTaskDialog(env, shown, true);
        answerTaskDialog(env, shown, false);
        answerTaskDialog(env, shown, true);
        env.messages.answers.enqueue(true); // yes, cancel the second task
        QTest::mouseClick(env.window->viewButtons()->button(8), Qt::LeftButton);

        QCOMPARE(env.dialogs.answers.size(), 0);
        QCOMPARE(shown, (QStringList{"first", "second", "  third  "}));
        QCOMPARE(env.messages.texts(),
                 QStringList{"If you cancel out of this dialog, this brain dump task won't be added to your task "
                             "list. Are you sure you want to cancel?"});
        QCOMPARE(QueryColumn(env.ctx.DataFilePath,
                             QStringLiteral("SELECT TaskName FROM tblTasks WHERE TaskID > (SELECT MAX(TaskID) - 2 FROM "
                                            "tblTasks) ORDER BY TaskID")),
                 (QVariantList{"first", "  third  "}));
        QCOMPARE(QueryValue(env.ctx.DataFilePath, QStringLiteral("SELECT COUNT(*) FROM tblTasks")).toInt(),
                 tasksBefore + 2);
        QCOMPARE(env.settings->read(Key::NoBDReminder), QStringLiteral("1"));
        QCOMPARE(env.ctx.viewMode, ViewMode::Project);

        // Ctrl+F9 opens it again; the explanation is not shown any more.
        answerDialog<frmBrainDump>(env.dialogs, [](frmBrainDump* w) {
            type(w->txtBrainDump, QStringLiteral("again"));
            QTest::mouseClick(w->cmdOK, Qt::LeftButton);
        });
        answerTaskDialog(env, shown, false);
        env.messages.answers.enqueue(true);
        env.window->activateWindow(); // the main window's keys work while it is the active one
        QVERIFY(QTest::qWaitForWindowActive(env.window.get()));
        QTest::keyClick(env.window.get(), Qt::Key_F9, Qt::ControlModifier);
        QCOMPARE(env.dialogs.answers.size(), 0);
        QCOMPARE(shown.last(), QStringLiteral("again"));
        QCOMPARE(env.recordedDialogs.shown.count(QStringLiteral("frmBrainDumpReminder")), 1);
        QCOMPARE(env.dialogs.unanswered, 0);
    }

    // Cancel stores nothing; the archived list disables view button 8.
    void cancelAndArchivedList() {
        WindowEnv env;
        answerDialog<frmBrainDump>(env.dialogs, [](frmBrainDump* w) {
            type(w->txtBrainDump, QStringLiteral("never stored"));
            QTest::keyClick(w, Qt::Key_Escape);
        });
        env.window->menus().mnuBrainDump->trigger();
        QCOMPARE(env.dialogs.answers.size(), 0);
        QCOMPARE(QueryValue(env.ctx.DataFilePath, QStringLiteral("SELECT COUNT(*) FROM tblTasks WHERE TaskName = ?"),
                            {QStringLiteral("never stored")})
                     .toInt(),
                 0);
        QVERIFY(env.window->viewButtons()->button(8)->isEnabled());
        answerDialog<QDialog>(env.dialogs, [](QDialog* w) { w->accept(); }); // the archive reminder
        env.window->menus().mnuSwitchToArchived->trigger();
        QVERIFY(!env.window->viewButtons()->button(8)->isEnabled());
    }
};

QTEST_MAIN(TestBrainDump)
#include "tst_braindump.moc"
