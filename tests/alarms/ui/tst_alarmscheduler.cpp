// The reminder timer's tick on the main window, driven tick by tick with the fake clock: due
// reminders in their window and what each answer does to the file and the grid, the re-check of a
// reminder answered meanwhile, the ticks that must not run, the status bar and the overdue colours
// at the change of day.
#include "MainWindowEnv.h"
#include "ReminderAnswers.h"
#include "alarms/ui/AlarmScheduler.h"
#include "app/OperationGuard.h"
#include "app/SettingsKeys.h"
#include "app/SettingsStore.h"
#include "app/ui/BusyGuard.h"
#include "data/AlarmStore.h"
#include "operations/ui/frmAddEditTask.h"
#include "shell/ui/TrayController.h"
#include "shell/ui/ViewSwitcher.h"

#include <QLabel>
#include <QLocale>
#include <QSignalSpy>
#include <QTableView>

namespace {
const QString kProject = QStringLiteral("Fix bathroom shower");

// The main window on the project "Fix bathroom shower", its ticks held.
struct AlarmEnv : WindowEnv {
    AlarmScheduler* alarms = nullptr;
    QString path;
    AlarmEnv() {
        HoldReminderTimer(window.get());
        alarms = window->alarms();
        path = ctx.DataFilePath;
        selectProject(kProject);
        settle();
    }
    qint64 taskId(int row) const { return grid()->value(row, QStringLiteral("TaskID")).toLongLong(); }
    QVariant column(const char* name, qint64 id) const {
        return QueryValue(path, QStringLiteral("SELECT %1 FROM tblTasks WHERE TaskID = ?").arg(QLatin1String(name)),
                          {id});
    }
    int remindersShown() const { return int(recordedDialogs.shown.count(QStringLiteral("frmReminder"))); }
    QString statusText(const char* panel) const {
        return window->findChild<QLabel*>(QString::fromLatin1(panel))->text();
    }
};
} // namespace

class TestAlarmScheduler : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // A reminder due exactly now shows with its sound, title and description; Dismiss ends it in the
    // file and takes the bell off its row. The tick also writes the status bar's clock.
    void dueExactlyNowThenDismissed() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        AlarmEnv env;
        env.clock.fixed = QDateTime(QDate(2026, 3, 14), QTime(14, 3, 27));
        const qint64 id = env.taskId(2);
        SetReminder(env.path, id, env.clock.fixed.addSecs(1));
        env.alarms->tick();
        QCOMPARE(env.remindersShown(), 0);
        QCOMPARE(env.statusText("stTime"), QStringLiteral("02:03 PM"));
        QCOMPARE(env.statusText("stDate"), QStringLiteral("Saturday, March 14, 2026"));

        env.window->viewSwitcher()->ReloadCurrentView();
        QVERIFY(env.grid()->icon(2, QStringLiteral("TaskName"), 0) != -1);
        env.clock.fixed = env.clock.fixed.addSecs(1);
        QList<ShownReminder> shown;
        AnswerReminder(env.dialogs, ReminderAnswer::Dismiss, &shown);
        env.alarms->tick();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].title, QStringLiteral("Project: ") + kProject);
        QCOMPARE(shown[0].description, env.grid()->value(2, QStringLiteral("TaskName")).toString());
        QVERIFY(shown[0].openTaskShown);
        QCOMPARE(shown[0].snoozeChoice, QStringLiteral("5 Minutes"));
        QCOMPARE(env.sounds.played, QStringList{QStringLiteral("alarm")});
        QCOMPARE(env.column("AlarmYN", id).toInt(), 0);
        QCOMPARE(env.column("AlarmDateTimeString", id), QVariant(QStringLiteral("")));
        QCOMPARE(env.grid()->icon(2, QStringLiteral("TaskName"), 0), -1);
        QVERIFY(env.ctx.DialogMessage.isEmpty());

        env.alarms->tick();
        QCOMPARE(env.remindersShown(), 1);
    }

    // Two reminders due in one tick come one after the other; a completed task's reminder is
    // cleared without a window.
    void severalDueInOneTick() {
        AlarmEnv env;
        const qint64 first = env.taskId(1), second = env.taskId(3), done = env.taskId(4);
        for (qint64 id : {first, second, done})
            SetReminder(env.path, id, env.clock.fixed.addSecs(-60));
        QVERIFY(DataSession(env.path).exec(QStringLiteral("UPDATE tblTasks SET TaskCompleted = -1 WHERE TaskID = ?"),
                                           {done}));
        QList<ShownReminder> shown;
        AnswerReminder(env.dialogs, ReminderAnswer::Snooze, &shown);
        AnswerReminder(env.dialogs, ReminderAnswer::Dismiss, &shown);
        env.alarms->tick();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0].description, env.grid()->value(1, QStringLiteral("TaskName")).toString());
        QCOMPARE(shown[1].description, env.grid()->value(3, QStringLiteral("TaskName")).toString());
        QCOMPARE(env.column("AlarmYN", first).toInt(), -1);
        QCOMPARE(env.column("AlarmYN", second).toInt(), 0);
        QCOMPARE(env.column("AlarmYN", done).toInt(), 0);
        QCOMPARE(env.column("AlarmDateTimeString", done), QVariant(QStringLiteral("")));
        QCOMPARE(env.dialogs.unanswered, 0);
    }

    // "2 Hours" at 14:03:27 moves the reminder to 16:03:27 with index 6, remembered for the next
    // reminder; the grid's cell follows; the reminder comes back then offering "2 Hours" again.
    void snoozeTwoHours() {
        AlarmEnv env;
        env.clock.fixed = QDateTime(QDate(2026, 3, 14), QTime(14, 3, 27));
        const qint64 id = env.taskId(2);
        SetReminder(env.path, id, QDateTime(QDate(2026, 3, 14), QTime(14, 0)));
        env.window->viewSwitcher()->ReloadCurrentView();
        AnswerReminder(env.dialogs, ReminderAnswer::Snooze, nullptr, [](frmReminder* w) {
            w->cboSnooze->setFocus();
            for (int i = 0; i < 6; ++i)
                QTest::keyClick(w->cboSnooze, Qt::Key_Down);
            QCOMPARE(w->cboSnooze->currentText(), QStringLiteral("2 Hours"));
        });
        env.alarms->tick();
        const QString until = EncodeDateString(QDateTime(QDate(2026, 3, 14), QTime(16, 3, 27)));
        QCOMPARE(env.column("AlarmDateTimeString", id).toString(), until);
        QCOMPARE(env.column("SnoozeInterval", id).toInt(), 6);
        QCOMPARE(env.column("AlarmYN", id).toInt(), -1);
        QCOMPARE(env.settings->read(Key::LastSnoozeInterval), 6);
        QCOMPARE(env.grid()->value(2, QStringLiteral("AlarmDateTimeString")).toString(), until);

        env.clock.fixed = QDateTime(QDate(2026, 3, 14), QTime(16, 3, 26));
        env.alarms->tick();
        QCOMPARE(env.remindersShown(), 1);
        env.clock.fixed = env.clock.fixed.addSecs(1);
        QList<ShownReminder> shown;
        AnswerReminder(env.dialogs, ReminderAnswer::Dismiss, &shown);
        env.alarms->tick();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].snoozeChoice, QStringLiteral("2 Hours"));
    }

    // Closing the window any other way than its buttons snoozes by the interval shown, never by 0.
    void forcedCloseSnoozesByTheIntervalShown_data() {
        QTest::addColumn<int>("how"); // a ReminderAnswer, or -1: the window went unanswered
        QTest::newRow("Esc") << int(ReminderAnswer::Escape);
        QTest::newRow("closed by the desktop") << int(ReminderAnswer::CloseBox);
        QTest::newRow("gone without an answer") << -1;
    }
    void forcedCloseSnoozesByTheIntervalShown() {
        QFETCH(int, how);
        AlarmEnv env;
        const qint64 id = env.taskId(2);
        SetReminder(env.path, id, env.clock.fixed);
        QVERIFY(DataSession(env.path).exec(QStringLiteral("UPDATE tblTasks SET SnoozeInterval = 13 WHERE TaskID = ?"),
                                           {id}));
        if (how >= 0)
            AnswerReminder(env.dialogs, ReminderAnswer(how));
        env.alarms->tick();
        QCOMPARE(env.remindersShown(), 1);
        QCOMPARE(env.column("AlarmDateTimeString", id).toString(), EncodeDateString(env.clock.fixed.addDays(1)));
        QCOMPARE(env.column("AlarmYN", id).toInt(), -1);
        env.alarms->tick();
        QCOMPARE(env.remindersShown(), 1);
    }

    // Open Task opens the task dialog on the reminder's task; a tick inside it shows the same
    // reminder again without Open Task. A reminder answered by that inner tick is not shown again
    // when the outer one goes on.
    void openTaskThenTheReminderOverTheTaskDialog() {
        AlarmEnv env;
        const qint64 opened = env.taskId(2), other = env.taskId(3);
        SetReminder(env.path, opened, env.clock.fixed.addSecs(-120));
        SetReminder(env.path, other, env.clock.fixed.addSecs(-60));
        QList<ShownReminder> shown;
        std::optional<TaskId> dialogTask;
        AnswerReminder(env.dialogs, ReminderAnswer::OpenTask, &shown);
        answerDialog<frmAddEditTask>(env.dialogs, [&](frmAddEditTask* dialog) {
            dialogTask = dialog->editedTaskId();
            AnswerReminder(env.dialogs, ReminderAnswer::Dismiss, &shown);
            AnswerReminder(env.dialogs, ReminderAnswer::Snooze, &shown);
            env.alarms->tick();
            QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);
        });
        env.alarms->tick();
        QCOMPARE(dialogTask, std::optional<TaskId>(TaskId(opened)));
        QCOMPARE(shown.size(), 3);
        QVERIFY(shown[0].openTaskShown);
        QCOMPARE(shown[1].description, shown[0].description);
        QVERIFY(!shown[1].openTaskShown);
        QCOMPARE(env.column("AlarmYN", opened).toInt(), 0);
        QCOMPARE(env.column("AlarmYN", other).toInt(), -1);
        QCOMPARE(env.column("AlarmDateTimeString", other).toString(), EncodeDateString(env.clock.fixed.addSecs(300)));
        QCOMPARE(env.dialogs.unanswered, 0);
    }

    // No tick inside another operation, nor while the project view lists projects without one
    // selected; a Ctrl+click on the selected project keeps it selected.
    void ticksThatDoNotRun() {
        AlarmEnv env;
        SetReminder(env.path, env.taskId(1), env.clock.fixed);
        QLabel* time = env.window->findChild<QLabel*>(QStringLiteral("stTime"));
        time->setText(QStringLiteral("unchanged"));
        {
            const OperationGuard underWay;
            env.alarms->tick();
        }
        {
            const BusyGuard busy;
            env.alarms->tick();
        }
        QCOMPARE(env.remindersShown(), 0);
        QCOMPARE(time->text(), QStringLiteral("unchanged"));

        QListWidget* list = env.areas()->DList1;
        QListWidgetItem* selected = env.project(kProject);
        QVERIFY(selected->isSelected());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list->visualItemRect(selected).center());
        QVERIFY(selected->isSelected());
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(selected->isSelected());

        list->clearSelection();
        env.alarms->tick();
        QCOMPARE(env.remindersShown(), 0);
        QCOMPARE(time->text(), QStringLiteral("unchanged"));

        selected->setSelected(true);
        AnswerReminder(env.dialogs, ReminderAnswer::Dismiss);
        env.alarms->tick();
        QCOMPARE(env.remindersShown(), 1);
        QVERIFY(time->text() != QStringLiteral("unchanged"));
    }

    // A data file that cannot be read skips the tick quietly; the reminder comes at the next one.
    void failingReadSkipsTheTick() {
        AlarmEnv env;
        SetReminder(env.path, env.taskId(1), env.clock.fixed);
        {
            FileLock lock(env.path, FileLock::Exclusive);
            QVERIFY(lock.isHeld());
            env.alarms->tick();
        }
        QCOMPARE(env.remindersShown(), 0);
        QVERIFY(env.messages.shown.isEmpty());
        QCOMPARE(env.endProgramCalls, 0);
        AnswerReminder(env.dialogs, ReminderAnswer::Dismiss);
        env.alarms->tick();
        QCOMPARE(env.remindersShown(), 1);
    }

    // A quick alarm: "Orvane Alarm", no Open Task, no description (and no empty band) for "-";
    // dismissing deletes it.
    // A name holding "¤" reaches the window whole.
    void quickAlarmsAndSeparatorsInNames() {
        AlarmEnv env;
        const qint64 untitled =
            AlarmStore(env.ctx).addQuickAlarm(QStringLiteral("-"), env.clock.today(), QTime(9, 0)).insertedId();
        const qint64 task = env.taskId(1);
        QVERIFY(DataSession(env.path).exec(QStringLiteral("UPDATE tblTasks SET TaskName = ? WHERE TaskID = ?"),
                                           {QStringLiteral("Call ¤ R&D ¤ 5"), task}));
        SetReminder(env.path, task, env.clock.fixed.addSecs(-30));
        QList<ShownReminder> shown;
        AnswerReminder(env.dialogs, ReminderAnswer::Snooze, &shown);
        // Without a message the inner panel has no header band: its top shows the panel's body.
        QStringList bandTop;
        AnswerReminder(env.dialogs, ReminderAnswer::Dismiss, &shown, [&bandTop](frmReminder* w) {
            QVERIFY(QTest::qWaitForWindowExposed(w));
            const QImage image = w->frameDescription->grab().toImage();
            for (int y = 3; y < 14; y += 5)
                bandTop << image.pixelColor(image.width() / 2, y).name();
            QVERIFY(w->lblSnooze->geometry().top() < 20);
        });
        env.alarms->tick();
        QCOMPARE(bandTop, QStringList(3, FramedPanel::defaultBodyColor().name()));
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0].description, QStringLiteral("Call ¤ R&D ¤ 5"));
        QCOMPARE(shown[0].title, QStringLiteral("Project: ") + kProject);
        QCOMPARE(shown[1].title, QStringLiteral("Orvane Alarm"));
        QCOMPARE(shown[1].description, QString());
        QVERIFY(!shown[1].openTaskShown);
        QCOMPARE(
            QueryValue(env.path, QStringLiteral("SELECT COUNT(*) FROM tblTasks WHERE TaskID = ?"), {untitled}).toInt(),
            0);
    }

    // While the window is hidden in the tray a due reminder is also a desktop notification.
    void notificationWhileInTheTray() {
        AlarmEnv env;
        TrayController* tray = env.window->tray();
        tray->desktopHasTray = [] { return true; };
        tray->desktopShowsMessages = [] { return true; };
        QSignalSpy notified(tray, &TrayController::notified);
        SetReminder(env.path, env.taskId(1), env.clock.fixed);
        AnswerReminder(env.dialogs, ReminderAnswer::Snooze);
        env.alarms->tick();
        QCOMPARE(notified.size(), 0);

        QVERIFY(tray->sendToTray(Qt::WindowNoState));
        env.clock.fixed = env.clock.fixed.addSecs(600);
        AnswerReminder(env.dialogs, ReminderAnswer::Dismiss);
        env.alarms->tick();
        QCOMPARE(env.remindersShown(), 2);
        QCOMPARE(notified.size(), 1);
        QCOMPARE(notified[0][0].toString(), QStringLiteral("Project: ") + kProject);
        QCOMPARE(notified[0][1].toString(), env.grid()->value(1, QStringLiteral("TaskName")).toString());
        tray->restore();
    }

    // At the first tick of a new day the overdue tasks of the visible grid turn red without a
    // reload: from the second column in the project view, from the first in the others; with
    // "OverdueRed" off the colours go back to the text colour.
    void overdueColoursAtTheChangeOfDay() {
        AlarmEnv env;
        const qint64 id = env.taskId(2);
        QVERIFY(DataSession(env.path).exec(QStringLiteral("UPDATE tblTasks SET TaskDueDateString = ? WHERE TaskID = ?"),
                                           {EncodeDateString(env.clock.today()), id}));
        env.window->viewSwitcher()->ReloadCurrentView();
        const QColor red(255, 0, 0);
        env.alarms->tick();
        QVERIFY(!env.grid()->foreColor(2, QStringLiteral("TaskName")).isValid());

        env.clock.fixed = QDateTime(env.clock.today().addDays(1), QTime(0, 0, 5));
        env.alarms->tick();
        QCOMPARE(env.grid()->foreColor(2, QStringLiteral("TaskName")), red);
        QCOMPARE(env.grid()->foreColor(2, QStringLiteral("TaskDueDateString")), red);
        QVERIFY(!env.grid()->foreColor(2, env.grid()->columnKey(1)).isValid());
        QVERIFY(!env.grid()->foreColor(1, QStringLiteral("TaskName")).isValid());

        env.settings->write(Key::OverdueRed, false);
        env.clock.fixed = env.clock.fixed.addDays(1);
        env.alarms->tick();
        QVERIFY(!env.grid()->foreColor(2, QStringLiteral("TaskName")).isValid());

        // The grouped view by project colours from its first column.
        env.settings->write(Key::OverdueRed, true);
        env.window->SwitchView(2);
        TaskGrid* grouped = env.areas()->grdNA;
        const int row = grouped->rowOf(TaskId(id)).value_or(0);
        QVERIFY(row > 0);
        for (int col = 1; col <= grouped->columnCount(); ++col)
            grouped->setForeColor(row, grouped->columnKey(col), QColor());
        env.clock.fixed = env.clock.fixed.addDays(1);
        env.alarms->tick();
        QCOMPARE(grouped->foreColor(row, grouped->columnKey(1)), red);
    }
};

QTEST_MAIN(TestAlarmScheduler)
#include "tst_alarmscheduler.moc"
