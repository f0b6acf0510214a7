#pragma once
// Reads and writes of reminders and quick alarms (tblTasks), under the rules of every store
// (TaskStore.h). The reminder check runs by itself every few seconds: its reads are quiet, so a
// data file that cannot be read just now costs that check and nothing else (logged in lcData; no
// message, and the program goes on). The quick alarm list's read is the user's own and follows the
// shared read's contract (PopRS).
#include "data/TaskRows.h"
#include "data/WriteResult.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>
#include <QVariant>
#include <functional>
#include <optional>

class QSqlQuery;
struct AppContext;

// A task or quick alarm whose reminder is set (AlarmYN true).
struct PendingAlarm {
    qint64 id = 0;          // TaskID
    QString name;           // TaskName
    QString projectName;    // ProjectName; empty for a quick alarm
    bool completed = false; // TaskCompleted
    bool alarmOnly = false; // AlarmOnly: a quick alarm
    QVariant alarmAt;       // AlarmDateTimeString as stored (a null value for Null)

    bool operator==(const PendingAlarm&) const = default;
};

// A row's SnoozeInterval, for the choice its reminder offers first.
struct StoredSnooze {
    bool rowFound = false;
    QVariant interval; // null for Null
};

class AlarmStore {
public:
    explicit AlarmStore(AppContext& ctx);

    // Every pending reminder, in the file's order; none when the file could not be read.
    std::optional<QList<PendingAlarm>> pending() const;
    // The reminder of this task while it is still pending; none when it is not (answered, cleared,
    // deleted) or the file could not be read.
    std::optional<PendingAlarm> pendingAlarm(qint64 taskId) const;
    // The SnoozeInterval of a task; no row found when there is no such task or the file could not
    // be read.
    StoredSnooze storedSnooze(qint64 taskId) const;

    // Moves a reminder to `until` (date and time of day, to the second); the snooze index, when
    // given, becomes its SnoozeInterval. The reminder stays set. A row gone meanwhile is no failure:
    // there is nothing left to move.
    WriteResult snooze(qint64 taskId, const QDateTime& until, std::optional<int> snoozeIndex);
    // Ends a reminder: a quick alarm's row is deleted; a task keeps its row with the reminder
    // switched off (AlarmYN false, AlarmDateTimeString empty text). A row already gone is no failure.
    WriteResult clear(qint64 taskId);

    // The quick alarms for their list: `read` gets the active query (TaskID, TaskName,
    // AlarmDateTimeString) before its first row. False when the read failed.
    bool readQuickAlarms(const std::function<void(QSqlQuery&)>& read) const;
    // The same quick alarms as rows of `fields` (see ReadTaskRows); none when the read failed.
    std::optional<TaskRows> quickAlarmRows(const QStringList& fields) const;
    // Adds a quick alarm with this message at the date and the time of day (seconds dropped); the
    // result carries its TaskID.
    WriteResult addQuickAlarm(const QString& message, const QDate& date, const QTime& time);

private:
    AppContext& m_ctx;
};
