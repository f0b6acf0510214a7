/*
 * Dates the template's sample tasks relative to the injected clock, or empties the data file, as
 * the two answers to including sample data. KeepSampleData runs a single write through
 * WriteToDataFile. In it, findTask looks up each task, and refuse turns a missing task into a
 * refusal. The pick-up reminder is read back from the due string just stored before it is written.
 */
#include "data/SampleData.h"

#include "app/AppContext.h"
#include "app/Seams.h"
#include "data/DataQueries.h"
#include "data/DataSession.h"
#include "data/DateStrings.h"

// Names with % are LIKE patterns for the names holding an apostrophe. The numbers are days after
// today, so with today as day D the six tasks fall due on D+2, D+3, D+3, D+7, D+7 and D+14.
const SampleTaskDate kSampleDueDates[6] = {
    {QStringLiteral("Waiting for Dana to send her preferred format"), false, 2},
    {QStringLiteral("%Go through last few quarterly reports to see how%"), true, 3},
    {QStringLiteral("Decide on format for report"), false, 3},
    {QStringLiteral("%Waiting for payroll%"), true, 7},
    {QStringLiteral("Call accounting for the sales numbers"), false, 7},
    {QStringLiteral("[Successful Outcome] - Report is completed and distributed company-wide"), false, 14},
};

namespace {
// The key of the first task found by exact name or LIKE pattern; -1 when there is none.
qint64 findTask(DataSession& session, const QString& name, bool byPattern) {
    // When names repeat, the lowest TaskID wins, so repeated runs date the same row.
    const QString sql =
        byPattern ? QStringLiteral("SELECT TaskID FROM tblTasks WHERE TaskName LIKE ? ORDER BY TaskID LIMIT 1")
                  : QStringLiteral("SELECT TaskID FROM tblTasks WHERE TaskName = ? ORDER BY TaskID LIMIT 1");
    QSqlQuery q = session.query(sql, {name});
    // next() is false both when nothing matches and when the query failed, so either case yields
    // -1.
    return q.next() ? q.value(0).toLongLong() : -1;
}

QString storedDueString(DataSession& session, qint64 id) {
    QSqlQuery q = session.query(QStringLiteral("SELECT TaskDueDateString FROM tblTasks WHERE TaskID = ?"), {id});
    return q.next() ? q.value(0).toString() : QString();
}
// Sets the refusal text and returns false, so a caller can leave the write callback in one
// statement.
bool refuse(QString& refusal) {
    refusal = QStringLiteral("a sample task is missing");
    return false;
}
} // namespace

WriteResult KeepSampleData(AppContext& ctx) {
    const QDateTime now = ctx.clock->now();
    const QDate today = now.date();
    // Any false from this callback, whether after a refusal or a failed exec, makes the result not
    // Ok and leaves the file unchanged.
    return WriteToDataFile(ctx.DataFilePath, "dating the sample tasks", 0, [&](DataSession& session, QString& refusal) {
        // The pick-up: due tomorrow; the reminder is the stored due date plus one hour.
        const qint64 pickUp = findTask(session, kSamplePickUpTask, false);
        if (pickUp < 0)
            return refuse(refusal);
        if (!session.exec(QStringLiteral("UPDATE tblTasks SET TaskDueDateString = ? WHERE TaskID = ?"),
                                        {EncodeDateString(today.addDays(1), QTime(0, 0)), pickUp}))
            return false;
        // The reminder is derived from the stored string rather than from today: a due date at the
        // start of D+1 becomes a reminder at D+1 01:00.
        const QDateTime alarm = DecodeDateString(storedDueString(session, pickUp)).addSecs(3600);
        if (!session.exec(QStringLiteral("UPDATE tblTasks SET AlarmDateTimeString = ?, AlarmYN = -1 WHERE TaskID = ?"),
                          {EncodeDateString(alarm, QTime(0, 0)), pickUp}))
            return false;

        // The tour's reminder task: a reminder seven minutes from now; its due date stays.
        const qint64 reminder = findTask(session, kSampleReminderTask, false);
        if (reminder < 0)
            return refuse(refusal);
        if (!session.exec(QStringLiteral("UPDATE tblTasks SET AlarmDateTimeString = ?, AlarmYN = -1 WHERE TaskID = ?"),
                          {EncodeDateString(now.addSecs(7 * 60), QTime(0, 0)), reminder}))
            return false;

        // Tasks are dated in table order, and the first one missing stops the loop with a refusal.
        for (const SampleTaskDate& task : kSampleDueDates) {
            const qint64 id = findTask(session, task.name, task.byPattern);
            if (id < 0)
                return refuse(refusal);
            if (!session.exec(QStringLiteral("UPDATE tblTasks SET TaskDueDateString = ? WHERE TaskID = ?"),
                                        {EncodeDateString(today.addDays(task.dueInDays), QTime(0, 0)), id}))
                return false;
        }
        return true;
    });
}

WriteResult DiscardSampleData(AppContext& ctx) {
    return DeleteAllData(ctx.DataFilePath);
}
