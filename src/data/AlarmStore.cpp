/*
 * Reads and writes the reminder fields of tblTasks in the data file at the context's DataFilePath.
 * The periodic reminder reads go through quietRead, which opens its own read-only session that
 * does not wait on a busy file and only logs a failure. Writes go through WriteToDataFile with a
 * label and the task's ID, and the quick alarm list reads through PopQuery. All pending-reminder
 * reads share one column list, so pendingFromRow can read each row by position.
 */
#include "data/AlarmStore.h"

#include "app/AppContext.h"
#include "data/DataSession.h"
#include "data/DateStrings.h"
#include "data/SharedRead.h"
#include "data/Task.h"

#include <QSqlQuery>

namespace {
// pendingFromRow reads these columns by index 0 to 5, so their order must match it; each caller
// appends its own source after FROM.
const QString kPendingColumns =
    QStringLiteral("SELECT TaskID, TaskName, ProjectName, TaskCompleted, AlarmOnly, AlarmDateTimeString FROM ");

// A read that may not disturb the user: a file that cannot be read gives false, after a line in
// the data layer's log, and nothing else.
bool quietRead(const QString& path, const QString& sql, const QVariantList& values,
               const std::function<void(QSqlQuery&)>& read) {
    DataSession session(path, DataSession::ReadOnly);
    // A wait of zero makes a busy file fail at once instead of blocking.
    session.setBusyWait(0); // the next check comes in a moment
    QSqlQuery q = session.query(sql, values);
    // An inactive query means the statement could not be run.
    if (!q.isActive()) {
        qCWarning(lcData).noquote() << "reminder check could not read the data file:" << session.errorNumber()
                                    << session.errorText();
        return false;
    }
    // `read` gets the query before its first row and steps through it itself.
    read(q);
    return true;
}

PendingAlarm pendingFromRow(const QSqlQuery& q) {
    PendingAlarm a;
    a.id = q.value(0).toLongLong();
    a.name = q.value(1).toString();
    a.projectName = q.value(2).toString();
    a.completed = q.value(3).toInt() != 0;
    a.alarmOnly = q.value(4).toInt() != 0;
    // Kept as a QVariant so a Null alarm time stays distinguishable from an empty text.
    a.alarmAt = q.value(5);
    return a;
}
} // namespace

AlarmStore::AlarmStore(AppContext& ctx) : m_ctx(ctx) {}

std::optional<QList<PendingAlarm>> AlarmStore::pending() const {
    QList<PendingAlarm> rows;
    if (!quietRead(m_ctx.DataFilePath, kPendingColumns + QStringLiteral("qryTaskAlarms"), {}, [&](QSqlQuery& q) {
            while (q.next())
                rows << pendingFromRow(q);
        }))
        return std::nullopt;
    return rows;
}

std::optional<PendingAlarm> AlarmStore::pendingAlarm(qint64 taskId) const {
    std::optional<PendingAlarm> found;
    // AlarmYN <> 0 keeps only set reminders. quietRead's result is ignored, so a failed read and a
    // missing row both return none.
    quietRead(m_ctx.DataFilePath, kPendingColumns + QStringLiteral("tblTasks WHERE TaskID = ? AND AlarmYN <> 0"),
              {taskId}, [&](QSqlQuery& q) {
                  if (q.next())
                      found = pendingFromRow(q);
              });
    return found;
}

StoredSnooze AlarmStore::storedSnooze(qint64 taskId) const {
    StoredSnooze snooze;
    quietRead(m_ctx.DataFilePath, QStringLiteral("SELECT SnoozeInterval FROM tblTasks WHERE TaskID = ?"), {taskId},
              [&](QSqlQuery& q) {
                  if (q.next())
                      snooze = {true, q.value(0)};
              });
    return snooze;
}

WriteResult AlarmStore::snooze(qint64 taskId, const QDateTime& until, std::optional<int> snoozeIndex) {
    const QString moment = EncodeDateString(until.date(), until.time());
    return WriteToDataFile(m_ctx.DataFilePath, "snoozing a reminder", taskId, [&](DataSession& session, QString&) {
        // Only with a snooze index is SnoozeInterval written too; otherwise just the alarm time
        // moves.
        if (snoozeIndex)
            return session.exec(
                QStringLiteral("UPDATE tblTasks SET AlarmDateTimeString = ?, SnoozeInterval = ? WHERE TaskID = ?"),
                {moment, *snoozeIndex, taskId});
        return session.exec(QStringLiteral("UPDATE tblTasks SET AlarmDateTimeString = ? WHERE TaskID = ?"),
                            {moment, taskId});
    });
}

WriteResult AlarmStore::clear(qint64 taskId) {
    return WriteToDataFile(m_ctx.DataFilePath, "clearing a reminder", taskId, [&](DataSession& session, QString&) {
        // Each statement matches only one kind of row: a quick alarm is deleted and the update
        // then matches nothing, while a task's row is untouched by the delete and cleared by the
        // update. The update runs only when the delete succeeded.
        return session.exec(QStringLiteral("DELETE FROM tblTasks WHERE TaskID = ? AND AlarmOnly <> 0"), {taskId}) &&
               session.exec(QStringLiteral("UPDATE tblTasks SET AlarmYN = 0, AlarmDateTimeString = '' "
                                           "WHERE TaskID = ? AND AlarmOnly = 0"),
                            {taskId});
    });
}

bool AlarmStore::readQuickAlarms(const std::function<void(QSqlQuery&)>& read) const {
    // The condition is the one of the partial index on quick alarms, which SQLite then reads alone.
    return PopQuery(m_ctx,
                    QStringLiteral("SELECT TaskID, TaskName, AlarmDateTimeString FROM tblTasks WHERE AlarmOnly <> 0"),
                    {}, read);
}

std::optional<TaskRows> AlarmStore::quickAlarmRows(const QStringList& fields) const {
    return ReadRowsOf(fields, [&](const auto& read) { return readQuickAlarms(read); });
}

WriteResult AlarmStore::addQuickAlarm(const QString& message, const QDate& date, const QTime& time) {
    // Seconds and milliseconds are dropped: 14:37:52 is stored as 14:37.
    const QTime minute(time.hour(), time.minute());
    // The ID passed is 0 because the row does not exist yet.
    return WriteToDataFile(m_ctx.DataFilePath, "adding a quick alarm", 0, [&](DataSession& session, QString&) {
        return session.exec(QStringLiteral("INSERT INTO tblTasks (TaskName, AlarmDateTimeString, AlarmYN, AlarmOnly) "
                                           "VALUES (?, ?, ?, ?)"),
                            {message, EncodeDateString(date, minute), StoredBool(true), StoredBool(true)});
    });
}
