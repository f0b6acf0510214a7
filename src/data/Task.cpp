/*
 * Converts between a stored tblTasks row and the typed Task. TaskFromRow reads the columns of
 * kTaskColumns by position, and TaskDate gives each date-string column one of four kinds.
 * fromStored and toStored are paired so that a value read and then written again keeps its kind:
 * Null stays Null, blank text becomes empty text, and the no-date string becomes "no date".
 */
#include "data/Task.h"

#include "data/DateStrings.h"

#include <QSqlQuery>

// TaskFromRow reads these columns by position 0 to 14, so reordering this list means changing
// those indexes too.
const char* const kTaskColumns = "TaskID, TaskName, TaskCompleted, TaskContext, TaskAssignee, TaskImportance, "
                                 "TaskNotes, TaskAttachments, ProjectName, AlarmOnly, AlarmYN, SnoozeInterval, "
                                 "TaskCompleteDateString, TaskDueDateString, AlarmDateTimeString";

TaskDate TaskDate::at(const QDateTime& when) {
    if (!when.isValid())
        return TaskDate();
    const QTime time = when.time();
    TaskDate date(Kind::Set);
    // Milliseconds are dropped so that a set value equals (operator==) the same value read back
    // from its stored form.
    date.m_when = QDateTime(when.date(), QTime(time.hour(), time.minute(), time.second()));
    // This check runs after truncation, so a moment a few milliseconds past the no-date moment
    // also becomes "no date".
    return IsNoDate(date.m_when) ? TaskDate() : date;
}

QVariant TaskDate::toStored() const {
    switch (m_kind) {
    case Kind::Set:
        return EncodeDateString(m_when, QTime(0, 0));
    case Kind::Empty:
        return QStringLiteral("");
    case Kind::Null:
        return QVariant(QMetaType::fromType<QString>());
    case Kind::NoDate:
        break;
    }
    return NoDateString();
}

TaskDate TaskDate::fromStored(const QVariant& stored) {
    if (stored.isNull())
        return null();
    const QString text = stored.toString();
    // Text of spaces only also counts as empty text: "  " reads as Empty and is written back as
    // "".
    if (text.trimmed().isEmpty())
        return emptyText();
    if (IsNoDateString(text))
        return TaskDate();
    // If the decoded moment is invalid, at() turns it into "no date".
    return at(DecodeDateString(text));
}

Task TaskFromRow(const QSqlQuery& q) {
    Task task;
    task.id = q.value(0).toLongLong();
    task.name = q.value(1).toString();
    task.completed = q.value(2).toInt() != 0;
    task.context = q.value(3).toString();
    task.assignee = q.value(4).toString();
    task.importance = q.value(5).toString();
    task.notes = q.value(6).toString();
    task.attachments = q.value(7).toString();
    task.projectName = q.value(8).toString();
    task.alarmOnly = q.value(9).toInt() != 0;
    task.alarmOn = q.value(10).toInt() != 0;
    task.snoozeInterval = q.value(11).toInt();
    task.completedOn = TaskDate::fromStored(q.value(12));
    task.due = TaskDate::fromStored(q.value(13));
    task.alarmAt = TaskDate::fromStored(q.value(14));
    return task;
}
