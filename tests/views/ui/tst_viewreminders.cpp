// The reminders a view shows once: their framed look, the check box that stops them, and F1.
#include "FakeSeams.h"
#include "app/SettingsStore.h"
#include "views/ui/ViewReminders.h"

#include <QCheckBox>
#include <QLabel>
#include <QtTest>

class TestViewReminders : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The note stands above the text on the framed panel; the window carries the program's icon.
    void noteAboveTheText() {
        TestEnv env;
        frmNAContextReminder w(env.ctx);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* note = w.findChild<QLabel*>(QStringLiteral("lblNote"));
        auto* text = w.findChild<QLabel*>(QStringLiteral("lblText"));
        QVERIFY(note && text);
        QCOMPARE(note->text(), QStringLiteral("Note:"));
        QVERIFY(note->geometry().bottom() < text->geometry().top());
        QVERIFY(!w.windowIcon().isNull());
        QCOMPARE(env.sounds.played, QStringList{QStringLiteral("beep")});
    }

    // A click on the check box stores it at once.
    void checkBoxStopsTheReminder() {
        TestEnv env;
        frmArchiveReminder w(env.ctx);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.checkBox(), Qt::LeftButton, {}, QPoint(6, w.checkBox()->height() / 2));
        QCOMPARE(env.settings->read(Key::SkipArchiveReminder), QStringLiteral("1"));
    }

    // From the keyboard: Alt+D ticks the box (stored at once), Alt+O closes the window.
    void accessKeys() {
        TestEnv env;
        frmNAContextReminder w(env.ctx);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(w.checkBox()->isChecked());
        QTRY_COMPARE(env.settings->read(Key::SkipNAContextReminder), QStringLiteral("1"));
        QTest::keyClick(&w, Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(!w.isVisible());
    }

    // F1, also with Ctrl, asks for the reminder's help topic; Shift+F1 does not.
    void f1AsksForHelp() {
        TestEnv env;
        frmArchiveReminder archive(env.ctx);
        frmNAContextReminder context(env.ctx);
        for (ViewReminderDialog* w :
             {static_cast<ViewReminderDialog*>(&archive), static_cast<ViewReminderDialog*>(&context)}) {
            w->show();
            QTest::keyClick(w, Qt::Key_F1, Qt::ShiftModifier);
            QTest::keyClick(w, Qt::Key_F1, Qt::ControlModifier);
            QTest::keyClick(w, Qt::Key_F1);
        }
        QCOMPARE(env.help.topics, (QList<int>{10, 10, 15, 15}));
    }
};

QTEST_MAIN(TestViewReminders)
#include "tst_viewreminders.moc"
