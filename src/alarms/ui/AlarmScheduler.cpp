/*
 * Runs the reminder timer's work against the shared AppContext. tick checks the skip conditions,
 * refreshes the status bar, recolours the overdue rows when the date has changed, and then runs
 * CheckDueAlarms. CheckDueAlarms re-reads each due alarm before showing it in ShowAlarmDialog, and
 * the answer leads to ClearAlarm, SnoozeAlarm or the editTask hook. Snoozes are also recorded in
 * m_snoozed, so the next due check can use the real moment. Snoozes and clears update the visible
 * grid row so it matches the stored row without a reload.
 */
#include "alarms/ui/AlarmScheduler.h"

#include "alarms/ui/frmReminder.h"
#include "alarms/ui/frmShowAlarms.h"
#include "app/AppContext.h"
#include "app/OperationGuard.h"
#include "app/Seams.h"
#include "app/SettingsKeys.h"
#include "app/SettingsStore.h"
#include "data/AlarmStore.h"
#include "data/DataFailures.h"
#include "data/DateStrings.h"
#include "views/ui/TaskGrid.h"
#include "views/ui/TaskMarksUi.h"
#include "views/ui/ViewGrid.h"

#include <QListWidget>
#include <QTimer>

namespace {
const QString kRecolourWarning = QStringLiteral("Warning 623tm - Expand Select Statement.");
const QString kSnoozeError = QStringLiteral("Error 116m - Please contact Velmora Technical Support.");
const QString kClearWarning = QStringLiteral("Warning 623l - Expand Select Statement.");
} // namespace

AlarmScheduler::AlarmScheduler(AppContext& ctx, Parts parts, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_parts(std::move(parts)) {}

bool AlarmScheduler::skipsTick() const {
    if (OperationGuard::active())
        return true;
    // Projects listed but none chosen: the project view waits for its selection.
    const QListWidget* list = m_parts.areas.DList1;
    // Only the project view is checked: it must have projects listed and none selected.
    return m_ctx.viewMode == ViewMode::Project && list->count() > 0 && list->selectedItems().isEmpty();
}

void AlarmScheduler::tick() {
    if (skipsTick())
        return;
    if (m_parts.refreshStatusBar)
        m_parts.refreshStatusBar();
    const QDate today = m_ctx.clock->today();
    // The first tick only records the date. Recolouring waits for a real change of day.
    if (!m_lastTickDate.isValid()) {
        m_lastTickDate = today;
    } else if (m_lastTickDate != today) {
        m_lastTickDate = today;
        recolourAtDayChange();
    }
    CheckDueAlarms();
}

TaskGrid* AlarmScheduler::currentGrid(const QString& message) const {
    // GridOfView gives no grid for a mode without one, and the warning is then shown to the user.
    TaskGrid* grid = GridOfView(m_parts.areas, m_ctx.viewMode);
    if (!grid)
        m_ctx.messages->information(message);
    return grid;
}

void AlarmScheduler::recolourAtDayChange() {
    TaskGrid* grid = currentGrid(kRecolourWarning);
    if (!grid)
        return;
    // The project view's first column (the order number) keeps its colour.
    const int firstColumn = m_ctx.viewMode == ViewMode::Project ? 2 : 1;
    // The option is read at every change of day, so switching it takes effect at the next
    // recolour.
    if (m_ctx.settings->read(Key::OverdueRed))
        ApplyOverdueColours(grid, m_ctx.clock->today(), firstColumn, OverdueRows::OpenAndDated);
    else
        ClearOverdueColours(grid, firstColumn);
}

bool AlarmScheduler::isDue(const PendingAlarm& alarm) const {
    return m_snoozed.isDue(alarm, m_ctx.clock->now());
}

void AlarmScheduler::CheckDueAlarms() {
    AlarmStore store(m_ctx);
    // A failed read gives no list, and the tick ends without a message.
    const std::optional<QList<PendingAlarm>> pending = store.pending();
    if (!pending)
        return;
    for (const PendingAlarm& listed : *pending) {
        if (!isDue(listed))
            continue;
        // A tick inside a task opened from an earlier reminder may have answered this one already.
        const std::optional<PendingAlarm> alarm = store.pendingAlarm(listed.id);
        if (!alarm || !isDue(*alarm))
            continue;
        // The reminder of a completed task is cleared without being shown.
        if (alarm->completed) {
            ClearAlarm(alarm->id);
            continue;
        }
        // The answer is either frmReminder::kDismissed, frmReminder::kOpenTask, or a snooze length
        // in seconds.
        const int answer = ShowAlarmDialog(alarm->id, alarm->name, alarm->alarmAt.toString(),
                                           ReminderTitle(alarm->alarmOnly, alarm->projectName));
        if (answer == frmReminder::kDismissed) {
            ClearAlarm(alarm->id);
        } else if (answer == frmReminder::kOpenTask) {
            // The reminder stays due: it comes back over the task dialog unless the dialog changes it.
            if (m_parts.editTask)
                m_parts.editTask();
        } else {
            SnoozeAlarm(alarm->id, answer, alarm->alarmOnly);
        }
        // After each reminder, an open quick alarm list is brought back to the front.
        if (m_quickAlarmList)
            m_quickAlarmList->comeToFront();
    }
}

int AlarmScheduler::ShowAlarmDialog(qint64 taskId, const QString& taskName, const QString& dueText,
                                    const QString& title) {
    // The time of day is decoded from the stored string, and the joined fields are also left in
    // DialogMessage.
    const ReminderFields fields{taskId, taskName, DecodeTimeOfDay(dueText).toString(), title};
    m_ctx.DialogMessage = fields.joined();
    // No tick while the reminder is on screen.
    const bool timerWasOn = m_parts.timer.isActive();
    m_parts.timer.stop();
    int answer = 0;
    {
        // The inner scope destroys the reminder window before the timer starts again.
        frmReminder reminder(m_ctx, fields, m_parts.taskDialogOpen && m_parts.taskDialogOpen(), m_quickAlarmList);
        if (m_parts.notifyWhileHidden)
            m_parts.notifyWhileHidden(title, taskName == QLatin1String("-") ? QString() : taskName);
        m_ctx.dialogs->exec(reminder);
        // A window that went without an answer (closed by the desktop) snoozes by the interval shown.
        if (!reminder.answer())
            reminder.reject();
        answer = *reminder.answer();
    }
    if (timerWasOn)
        m_parts.timer.start();
    // After kOpenTask, DialogMessage is kept for the editTask hook, which the header says reads
    // it. Any other answer clears it.
    if (answer != frmReminder::kOpenTask)
        m_ctx.DialogMessage.clear();
    return answer;
}

void AlarmScheduler::SnoozeAlarm(qint64 taskId, int seconds, bool alarmOnly) {
    // The snooze moment is computed from the clock, with milliseconds dropped, for example 300 s
    // after 10:00:15.4 gives 10:05:15.
    const QDateTime until = SnoozedUntil(m_ctx.clock->now(), seconds);
    // A length that is not in kSnoozeChoices passes no index to the store.
    const WriteResult result = AlarmStore(m_ctx).snooze(taskId, until, SnoozeIndexOfSeconds(seconds));
    // When the write fails, nothing is remembered, so the reminder keeps its old stored moment.
    if (!ReportWriteFailure(m_ctx, result, QStringLiteral("The reminder was not snoozed; it will ring again.")))
        return;
    // The remembered string is the encoding of until. isDue later compares it with the text read
    // back from the row.
    const QString stored = EncodeDateString(until.date(), until.time());
    m_snoozed.remember(taskId, stored, until);
    // A quick alarm has no task row, so there is no grid to update.
    if (alarmOnly)
        return;
    if (TaskGrid* grid = currentGrid(kSnoozeError)) {
        // Only the AlarmDateTimeString cell of the matching row changes, so the grid shows the new
        // moment without a reload.
        if (grid->rowCount() > 0) {
            if (const std::optional<int> row = grid->rowOf(TaskId(taskId)))
                grid->setValue(*row, QStringLiteral("AlarmDateTimeString"), stored);
        }
    }
}

void AlarmScheduler::ClearAlarm(qint64 taskId) {
    // As with a snooze, a failed write leaves the grid untouched.
    const WriteResult result = AlarmStore(m_ctx).clear(taskId);
    if (!ReportWriteFailure(m_ctx, result, QStringLiteral("The reminder was not cleared; it will ring again.")))
        return;
    if (TaskGrid* grid = currentGrid(kClearWarning)) {
        // A task that is not in the current grid is skipped. Otherwise the row loses its reminder
        // icon and its AlarmYN flag.
        if (const std::optional<int> row = grid->rowOf(TaskId(taskId))) {
            SetReminderIcon(grid, *row, false);
            grid->setValue(*row, QStringLiteral("AlarmYN"), false);
        }
    }
}

void AlarmScheduler::ShowQuickAlarms() {
    // While the list is open, the QPointer is set, and the window is raised instead of opening a
    // second one.
    if (m_quickAlarmList) {
        m_quickAlarmList->raise();
        m_quickAlarmList->activateWindow();
        return;
    }
    if (m_parts.hideBalloons)
        m_parts.hideBalloons();
    frmShowAlarms list(m_ctx, m_parts.window);
    // The QPointer points at the stack object and becomes null when the list is destroyed at the
    // end of this function. Reminders shown while the list is open can then bring it to the front.
    m_quickAlarmList = &list;
    m_ctx.dialogs->exec(list);
}
