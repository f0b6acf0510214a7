// The quick alarm list and the new-alarm dialog: every way in, setting an alarm (also near
// midnight), the list's columns and time texts, deleting, and a dismissal while the list is open.
#include "MainWindowEnv.h"
#include "ReminderAnswers.h"
#include "alarms/ui/AlarmScheduler.h"
#include "alarms/ui/frmSetAlarm.h"
#include "alarms/ui/frmShowAlarms.h"
#include "app/SettingsKeys.h"
#include "app/SettingsStore.h"
#include "app/ui/DatePicker.h"
#include "data/AlarmStore.h"
#include "shell/ui/MainToolbar.h"
#include "shell/ui/TrayController.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QTimeEdit>

namespace {
const QString kWhen = QStringLiteral("AlarmDateTime");
const QString kMessage = QStringLiteral("TaskName");

struct QuickAlarmEnv : WindowEnv {
    QuickAlarmEnv() { HoldReminderTimer(window.get()); }
    qint64 addAlarm(const QString& message, const QDateTime& when) {
        return AlarmStore(ctx).addQuickAlarm(message, when.date(), when.time()).insertedId();
    }
    int quickAlarmCount() const {
        return QueryValue(ctx.DataFilePath, QStringLiteral("SELECT COUNT(*) FROM tblTasks WHERE AlarmOnly <> 0"))
            .toInt();
    }
    // Opens the list from the toolbar and runs `act` on it.
    void withList(std::function<void(frmShowAlarms*)> act) {
        answerDialog<frmShowAlarms>(dialogs, [act](frmShowAlarms* list) {
            QVERIFY(QTest::qWaitForWindowActive(list));
            act(list);
            QTest::mouseClick(list->cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(window->toolbar()->cmdAlarms, Qt::LeftButton);
        QCOMPARE(dialogs.answers.size(), 0);
    }
};

QStringList column(const TaskGrid* grid, const QString& key) {
    QStringList out;
    for (int row = 1; row <= grid->rowCount(); ++row)
        out << grid->value(row, key).toString();
    return out;
}
} // namespace

class TestQuickAlarms : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // The toolbar button, the Actions menu, F9 and the tray menu all open the list.
    void waysIn() {
        QuickAlarmEnv env;
        QVERIFY(env.window->toolbar()->cmdAlarms->isEnabled());
        QVERIFY(env.window->menus().mnuQuickAlarms->isEnabled());
        QVERIFY(env.window->tray()->mnuTrayQuickAlarms->isEnabled());
        QTest::mouseClick(env.window->toolbar()->cmdAlarms, Qt::LeftButton);
        env.window->menus().mnuQuickAlarms->trigger();
        QTest::keyClick(env.window.get(), Qt::Key_F9);
        env.window->tray()->mnuTrayQuickAlarms->trigger();
        QCOMPARE(env.recordedDialogs.shown, QStringList(4, QStringLiteral("frmShowAlarms")));
    }

    // The list: hidden TaskID and stored moment, "Date/Time" and "Message" sharing the width, the
    // time without a leading zero in the 12- and the 24-hour form, row 1 current.
    void listColumnsAndTimes_data() {
        QTest::addColumn<bool>("use24Hour");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("12-hour") << false << QStringList{"3/14/26 9:05 AM", "3/15/26 10:30 PM"};
        QTest::newRow("24-hour") << true << QStringList{"3/14/26 9:05", "3/15/26 22:30"};
    }
    void listColumnsAndTimes() {
        QFETCH(bool, use24Hour);
        QFETCH(QStringList, texts);
        QuickAlarmEnv env;
        env.settings->write(Key::Use24HourFormat, use24Hour);
        env.addAlarm(QStringLiteral("Tea"), QDateTime(QDate(2026, 3, 14), QTime(9, 5)));
        env.addAlarm(QStringLiteral("-"), QDateTime(QDate(2026, 3, 15), QTime(22, 30)));
        env.withList([&](frmShowAlarms* list) {
            TaskGrid* grid = list->grdAlarms;
            QCOMPARE(list->windowTitle(), QStringLiteral(" Quick Alarms"));
            QCOMPARE(column(grid, kWhen), texts);
            QCOMPARE(column(grid, kMessage), (QStringList{"Tea", "-"}));
            QVERIFY(grid->isColumnHidden(QStringLiteral("TaskID")));
            QVERIFY(grid->isColumnHidden(QStringLiteral("AlarmDateTimeString")));
            QCOMPARE(grid->headerText(grid->columnIndex(kWhen)), QStringLiteral("Date/Time"));
            QCOMPARE(grid->headerText(grid->columnIndex(kMessage)), QStringLiteral("Message"));
            const int room = grid->columnRoom();
            QVERIFY(qAbs(grid->columnWidth(kWhen) - room * 0.46) <= 1);
            QVERIFY(qAbs(grid->columnWidth(kMessage) - room * 0.52) <= 1);
            QCOMPARE(grid->currentRow(), 1);
            QVERIFY(!grid->editCell(1, kMessage));
        });
    }

    // Set New Alarm at 23:50 proposes 0:05 of the next day; a blank message is stored as "-", with
    // the system beep, and the list shows the new alarm.
    void setNewAlarmNearMidnight() {
        QuickAlarmEnv env;
        env.clock.fixed = QDateTime(QDate(2026, 3, 14), QTime(23, 50, 40));
        QDate proposedDate;
        QTime proposedTime;
        env.withList([&](frmShowAlarms* list) {
            QCOMPARE(list->grdAlarms->rowCount(), 0);
            answerDialog<frmSetAlarm>(env.dialogs, [&](frmSetAlarm* w) {
                proposedDate = w->dtpAlarmDate->date().value_or(QDate());
                proposedTime = w->dtpAlarmTime->time();
                QCOMPARE(w->dtpAlarmTime->displayFormat(), QStringLiteral("h:mm AP"));
                QTest::keyClicks(w->txtAlarmMessage, QStringLiteral("   "));
                QTest::mouseClick(w->cmdSet, Qt::LeftButton);
                QCOMPARE(w->txtAlarmMessage->text(), QStringLiteral("-"));
            });
            QTest::mouseClick(list->cmdAddAlarm, Qt::LeftButton);
            QCOMPARE(column(list->grdAlarms, kWhen), QStringList{"3/15/26 12:05 AM"});
            QCOMPARE(list->grdAlarms->currentRow(), 1);
        });
        QCOMPARE(proposedDate, QDate(2026, 3, 15));
        QCOMPARE(proposedTime, QTime(0, 5));
        QCOMPARE(env.sounds.played, QStringList{QStringLiteral("beep")});
        QCOMPARE(QueryValue(env.ctx.DataFilePath,
                            QStringLiteral("SELECT TaskName || '|' || AlarmDateTimeString FROM tblTasks "
                                           "WHERE AlarmOnly <> 0"))
                     .toString(),
                 QStringLiteral("-|") + EncodeDateString(QDateTime(QDate(2026, 3, 15), QTime(0, 5))));
    }

    // The message takes at most 60 characters, typed; Cancel stores nothing; the 24-hour setting
    // shows the time picker in 24-hour form.
    void messageAndCancel() {
        QuickAlarmEnv env;
        env.settings->write(Key::Use24HourFormat, true);
        const QString typed = QStringLiteral("Call the garage about the car, and ask for the winter tyres too");
        env.withList([&](frmShowAlarms* list) {
            answerDialog<frmSetAlarm>(env.dialogs, [&](frmSetAlarm* w) {
                QCOMPARE(w->dtpAlarmTime->displayFormat(), QStringLiteral("H:mm"));
                QTest::mouseClick(w->cmdCancel, Qt::LeftButton);
            });
            QTest::mouseClick(list->cmdAddAlarm, Qt::LeftButton);
            QCOMPARE(list->grdAlarms->rowCount(), 0);
            answerDialog<frmSetAlarm>(env.dialogs, [&](frmSetAlarm* w) {
                w->txtAlarmMessage->setFocus();
                QTest::keyClicks(w->txtAlarmMessage, typed);
                QTest::keyClick(w->txtAlarmMessage, Qt::Key_Return);
            });
            QTest::mouseClick(list->cmdAddAlarm, Qt::LeftButton);
            QCOMPARE(column(list->grdAlarms, kMessage), QStringList{typed.left(60)});
        });
        QCOMPARE(env.quickAlarmCount(), 1);
    }

    // Delete Alarm: nothing to delete; the question by message or, untitled, by date and time; No
    // keeps the alarm, Yes deletes it; the last one leaves an empty list without a current row.
    void deleteAlarm() {
        QuickAlarmEnv env;
        env.withList([&](frmShowAlarms* list) { QTest::mouseClick(list->cmdDeleteAlarm, Qt::LeftButton); });
        QCOMPARE(env.messages.texts(), QStringList{"There are no alarms to delete."});

        env.addAlarm(QStringLiteral("Tea \"now\""), QDateTime(QDate(2026, 3, 14), QTime(9, 5)));
        env.addAlarm(QStringLiteral("-"), QDateTime(QDate(2026, 3, 14), QTime(21, 7)));
        env.messages.shown.clear();
        env.messages.answers << false << true << true;
        env.withList([&](frmShowAlarms* list) {
            TaskGrid* grid = list->grdAlarms;
            QTest::mouseClick(list->cmdDeleteAlarm, Qt::LeftButton);
            QCOMPARE(grid->rowCount(), 2);
            QTest::mouseClick(list->cmdDeleteAlarm, Qt::LeftButton);
            QCOMPARE(column(grid, kMessage), QStringList{"-"});
            QCOMPARE(grid->currentRow(), 1);
            QTest::mouseClick(list->cmdDeleteAlarm, Qt::LeftButton);
            QCOMPARE(grid->rowCount(), 0);
            QCOMPARE(grid->currentRow(), 0);
        });
        const QString named = QStringLiteral("Are you sure you want to delete the alarm called \"Tea \"now\"\"?");
        QCOMPARE(env.messages.texts(),
                 (QStringList{named, named,
                              "Are you sure you want to delete the (untitled) alarm set to go off on 3/14/26 at "
                              "09:07 PM?"}));
        QCOMPARE(env.messages.shown.first().title, QStringLiteral("Delete Alarm?"));
        QCOMPARE(env.quickAlarmCount(), 0);
    }

    // A quick alarm dismissed from its reminder window while the list is open leaves the list at
    // once; one snoozed there shows its new time.
    void remindersOverTheList() {
        QuickAlarmEnv env;
        env.addAlarm(QStringLiteral("Stretch"), env.clock.fixed.addSecs(-60));
        env.addAlarm(QStringLiteral("Water"), env.clock.fixed.addSecs(-30));
        env.withList([&](frmShowAlarms* list) {
            QCOMPARE(list->grdAlarms->rowCount(), 2);
            AnswerReminder(env.dialogs, ReminderAnswer::Dismiss);
            AnswerReminder(env.dialogs, ReminderAnswer::Snooze);
            env.window->alarms()->tick();
            QCOMPARE(column(list->grdAlarms, kMessage), QStringList{"Water"});
            QCOMPARE(column(list->grdAlarms, kWhen), QStringList{"3/14/26 9:35 AM"});
            QVERIFY(!list->tag());
        });
        QCOMPARE(env.quickAlarmCount(), 1);
    }
};

QTEST_MAIN(TestQuickAlarms)
#include "tst_quickalarms.moc"
