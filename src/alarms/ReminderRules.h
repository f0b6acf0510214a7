#pragma once
// The rules of reminders and quick alarms that need no window: when a reminder is due, the snooze
// choices and the one a reminder offers first, the moment a snooze moves a reminder to, and the
// reminder window's title.
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>
#include <array>
#include <optional>

struct PendingAlarm;

// The twenty snooze choices of the reminder window, in order; a reminder's SnoozeInterval is the
// index of the choice last used for it.
struct SnoozeChoice {
    const char* text;
    int seconds;
};
inline constexpr std::array<SnoozeChoice, 20> kSnoozeChoices = {{
    {"5 Minutes", 300}, {"10 Minutes", 600}, {"15 Minutes", 900}, {"30 Minutes", 1800}, {"45 Minutes", 2700},
    {"1 Hour", 3600},   {"2 Hours", 7200},   {"3 Hours", 10800},  {"4 Hours", 14400},   {"5 Hours", 18000},
    {"6 Hours", 21600}, {"7 Hours", 25200},  {"8 Hours", 28800},  {"1 Day", 86400},     {"2 Days", 172800},
    {"3 Days", 259200}, {"4 Days", 345600},  {"5 Days", 432000},  {"6 Days", 518400},   {"1 Week", 604800},
}};
// "15 Minutes": offered when nothing else says which choice to offer.
inline constexpr int kDefaultSnoozeIndex = 2;

// The index of the choice of that many seconds; none for any other length.
std::optional<int> SnoozeIndexOfSeconds(int seconds);

// The choice a reminder offers first. `storedInterval` is the row's SnoozeInterval (null when the
// row has none, or when no row was found: then `rowFound` is false); `lastSnoozeInterval` the index
// last chosen in this run ("LastSnoozeInterval", 0 when none). A row snoozed before offers its own
// choice again; a stored index outside the table offers the default.
int DefaultSnoozeIndex(bool rowFound, const QVariant& storedInterval, int lastSnoozeInterval);

// Whether a reminder stored as this date string is due at `now`: its moment, to the second, is not
// later than the wall-clock time of now. A text that holds no moment (empty, not a number) is never due.
bool IsReminderDue(const QString& stored, const QDateTime& now);

// The moment a snooze of `seconds` from `now` moves a reminder to: that much real time later, so a
// change of the clocks in between (daylight saving) neither shortens nor lengthens it. Seconds of
// `now` are kept, its milliseconds dropped.
QDateTime SnoozedUntil(const QDateTime& now, int seconds);

// "Orvane Alarm" for a quick alarm, "Project: " and the project's name for a task's reminder.
QString ReminderTitle(bool alarmOnly, const QString& projectName);

// What the reminder window shows of one reminder. The scheduler also leaves them in DialogMessage
// joined by "¤" (joined()), but a "¤" in a name would shift them there: the window takes them from
// this value.
struct ReminderFields {
    qint64 taskId = 0;
    QString name;      // the description; "-" for a quick alarm without a message
    QString timeOfDay; // the due moment's time of day, as text
    QString title;     // ReminderTitle

    QString joined() const;
};

// The reminders snoozed in this run, with the real moment each was moved to. A stored moment is
// wall-clock time without its offset from UTC: in the hour that repeats when the clocks go back it
// names two moments, and the wall clock alone would ring a reminder snoozed into the second one an
// hour early. While a reminder still holds the moment its snooze stored, that real moment decides.
class SnoozedReminders {
public:
    void remember(qint64 taskId, const QString& stored, const QDateTime& until);
    // Due by the remembered moment when the row still holds what the snooze stored; otherwise by
    // IsReminderDue.
    bool isDue(qint64 taskId, const QString& stored, const QDateTime& now) const;
    // The same for a pending reminder as read; one whose moment is Null never falls due.
    bool isDue(const PendingAlarm& alarm, const QDateTime& now) const;

private:
    struct Snoozed {
        QString stored;
        QDateTime until;
    };
    QHash<qint64, Snoozed> m_snoozed;
};
