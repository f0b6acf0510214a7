/*
 * Holds the window-free rules for reminders. Due checks turn both the stored date string and the
 * current wall-clock time into seconds counted from the same day number and compare them. Snooze
 * indexes are looked up in kSnoozeChoices. The snooze moment is computed as real time.
 * SnoozedReminders remembers that real moment per task, and uses it only while the row still holds
 * the exact string the snooze stored; otherwise the wall-clock rule decides.
 */
#include "alarms/ReminderRules.h"

#include "data/AlarmStore.h"
#include "data/DateStrings.h"

#include <QRegularExpression>

namespace {
constexpr qint64 kSecondsPerDay = 86400;

// Seconds since day zero of a wall-clock date and time, without regard to the clocks' changes.
qint64 wallClockSeconds(const QDate& date, const QTime& time) {
    // Integer division drops the milliseconds. For example, day 10 at 06:00:30.750 gives 864000 +
    // 21630 = 885630.
    return DayNumber(date) * kSecondsPerDay + time.msecsSinceStartOfDay() / 1000;
}

// The same for a stored date string: its day number and its fraction of a day, to the second.
std::optional<qint64> storedSeconds(const QString& stored) {
    // Accepts an optional minus sign, a whole day number and an optional fraction after "." or
    // ",", with blanks around it. Anything else gives no moment. For example "45000.25" gives
    // 45000 × 86400 + round(0.25 × 86400), which is 21600 seconds added.
    static const QRegularExpression number(QStringLiteral("^\\s*(-?\\d+)(?:[.,](\\d*))?\\s*$"));
    const QRegularExpressionMatch m = number.match(stored);
    if (!m.hasMatch())
        return std::nullopt;
    const qint64 day = m.captured(1).toLongLong();
    const QString digits = m.captured(2);
    const double fraction = digits.isEmpty() ? 0.0 : QString(QStringLiteral("0.") + digits).toDouble();
    return day * kSecondsPerDay + qRound64(fraction * kSecondsPerDay);
}
} // namespace

std::optional<int> SnoozeIndexOfSeconds(int seconds) {
    // A linear search that needs an exact number of seconds, so 301 has no index.
    for (size_t i = 0; i < kSnoozeChoices.size(); ++i) {
        if (kSnoozeChoices[i].seconds == seconds)
            return int(i);
    }
    return std::nullopt;
}

int DefaultSnoozeIndex(bool rowFound, const QVariant& storedInterval, int lastSnoozeInterval) {
    // With no row, the index last chosen in this run is offered, else the default. A last index of
    // 0 means none, so choice 0 is never offered this way.
    if (!rowFound)
        return lastSnoozeInterval != 0 ? lastSnoozeInterval : kDefaultSnoozeIndex;
    if (storedInterval.isNull())
        return lastSnoozeInterval != 0 ? lastSnoozeInterval : 5;
    bool isNumber = false;
    const int index = storedInterval.toString().trimmed().toInt(&isNumber);
    // The text is trimmed before parsing. Anything that does not parse, or that falls outside
    // 0–19, offers the default index 2.
    return isNumber && index >= 0 && index < int(kSnoozeChoices.size()) ? index : kDefaultSnoozeIndex;
}

bool IsReminderDue(const QString& stored, const QDateTime& now) {
    const std::optional<qint64> due = storedSeconds(stored);
    // A string that cannot be parsed is never due. A moment equal to now, to the second, counts as
    // due.
    return due && *due <= wallClockSeconds(now.date(), now.time());
}

QDateTime SnoozedUntil(const QDateTime& now, int seconds) {
    // The milliseconds are dropped first and then real seconds are added. For example,
    // 10:00:15.400 plus 300 gives 10:05:15.000.
    return now.addMSecs(-now.time().msec()).addSecs(seconds);
}

QString ReminderTitle(bool alarmOnly, const QString& projectName) {
    return alarmOnly ? QStringLiteral("Orvane Alarm") : QStringLiteral("Project: ") + projectName;
}

QString ReminderFields::joined() const {
    // U+00A4 is the "¤" separator that the reminder text is joined with.
    const QChar separator(0x00A4);
    return QString::number(taskId) + separator + name + separator + timeOfDay + separator + title;
}

void SnoozedReminders::remember(qint64 taskId, const QString& stored, const QDateTime& until) {
    // A later snooze of the same task replaces its earlier entry.
    m_snoozed.insert(taskId, {stored, until});
}

bool SnoozedReminders::isDue(qint64 taskId, const QString& stored, const QDateTime& now) const {
    const auto it = m_snoozed.constFind(taskId);
    // The stored string must match exactly. If the row was changed in any other way since the
    // snooze, the wall-clock rule decides instead.
    if (it != m_snoozed.constEnd() && it->stored == stored)
        return it->until <= now;
    return IsReminderDue(stored, now);
}

bool SnoozedReminders::isDue(const PendingAlarm& alarm, const QDateTime& now) const {
    // The stored moment is compared as text, the same form that remember received.
    return !alarm.alarmAt.isNull() && isDue(alarm.id, alarm.alarmAt.toString(), now);
}
