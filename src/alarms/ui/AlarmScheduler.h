#pragma once
// The reminder timer's work: every tick refreshes the status bar's clock, re-colours the overdue
// tasks of the visible grid once the day has changed, and shows every due reminder and quick alarm
// in its reminder window, one after the other; the answers clear, snooze or open them. It also
// opens the quick alarm list.
//
// The tick never runs inside another operation (OperationGuard), nor while the project view lists
// projects without one selected. It reads the due reminders first and closes the read, and checks
// each one again just before it shows it: a tick that ran meanwhile (inside a task opened from a
// reminder) may have answered it already. A read that fails skips the tick quietly.
#include "alarms/ReminderRules.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <functional>

struct AppContext;
struct PendingAlarm;
class QTimer;
class QWidget;
class TaskGrid;
class WorkAreas;
class frmShowAlarms;

class AlarmScheduler : public QObject {
    Q_OBJECT
public:
    struct Parts {
        QTimer& timer;    // tmrAlarms
        WorkAreas& areas; // the grids of the views and the project list
        QWidget* window;  // the main window: parent of the quick alarm list
        std::function<void()> refreshStatusBar;
        std::function<void()> editTask; // the edit command; DialogMessage then holds "Open:" and a TaskID
        std::function<bool()> taskDialogOpen;
        std::function<void()> hideBalloons;
        // Shows a desktop notification while the main window is hidden in the tray (title, text).
        std::function<void(const QString&, const QString&)> notifyWhileHidden;
    };
    AlarmScheduler(AppContext& ctx, Parts parts, QObject* parent);

    // One tick of tmrAlarms.
    void tick();
    // Shows every due reminder once, handling each answer.
    void CheckDueAlarms();
    // Shows the reminder window modally; -1 (dismiss), -2 (open the task) or the snooze length in seconds.
    int ShowAlarmDialog(qint64 taskId, const QString& taskName, const QString& dueText, const QString& title);
    // Moves the reminder `seconds` of real time from now.
    void SnoozeAlarm(qint64 taskId, int seconds, bool alarmOnly);
    // Ends the reminder (a quick alarm's row goes with it).
    void ClearAlarm(qint64 taskId);

    // The quick alarm list (the Quick Alarms command: the toolbar, the Actions menu and F9, the
    // tray), the window's balloons hidden first.
    void ShowQuickAlarms();
    // Colours the current view's overdue rows red, or every row in the text colour, as "OverdueRed"
    // says (at the change of day, and when the option changed).
    void recolourAtDayChange();

private:
    bool skipsTick() const;
    bool isDue(const PendingAlarm& alarm) const;
    // The grid of the current view; none (after the message `code`) for any other mode.
    TaskGrid* currentGrid(const QString& message) const;

    AppContext& m_ctx;
    Parts m_parts;
    QDate m_lastTickDate;
    SnoozedReminders m_snoozed;
    QPointer<frmShowAlarms> m_quickAlarmList;
};
