#pragma once
// A task as the program handles it: one row of tblTasks with typed values.
#include <QDateTime>
#include <QString>
#include <QVariant>

class QSqlQuery;

// "Tasks To Show": 0 "Incomplete", 1 "Completed", 2 "All Tasks".
enum TasksToShow { kShowIncomplete = 0, kShowCompleted = 1, kShowAll = 2 };

// The value of a date-string column (TaskCompleteDateString, TaskDueDateString,
// AlarmDateTimeString). Besides a date and time it may be "no date" (day 72686), and, until the
// next opening of the file fills them with "no date", empty text or Null: a completed task's
// reminder is cleared to empty text, and the reminder check leaves Null reminders alone.
class TaskDate {
public:
    enum class Kind : quint8 { NoDate, Set, Empty, Null };

    TaskDate() = default; // no date
    // A date and time of day to the second (the stored form keeps no milliseconds). An invalid
    // value, or the no-date moment itself, gives "no date".
    static TaskDate at(const QDateTime& when);
    static TaskDate emptyText() { return TaskDate(Kind::Empty); }
    static TaskDate null() { return TaskDate(Kind::Null); }

    Kind kind() const { return m_kind; }
    bool isSet() const { return m_kind == Kind::Set; }
    // The date and time while set; an invalid value otherwise.
    QDateTime dateTime() const { return m_when; }

    // The value written to the column (a null QVariant for Null) and the value read back from it.
    QVariant toStored() const;
    static TaskDate fromStored(const QVariant& stored);

    bool operator==(const TaskDate&) const = default;

private:
    explicit TaskDate(Kind kind) : m_kind(kind) {}
    Kind m_kind = Kind::NoDate;
    QDateTime m_when;
};

// Text columns may be Null: a null QString is written as Null and a Null column reads as a null
// QString (an empty but non-null QString is empty text). Notes are Null for a new task without
// notes and empty text for an edited one whose notes were emptied; a quick alarm has no project.
struct Task {
    qint64 id = 0;          // TaskID; 0 for a task not stored yet
    QString name;           // TaskName
    bool completed = false; // TaskCompleted
    QString context;        // TaskContext, as shown
    QString assignee;       // TaskAssignee, as shown
    QString importance;     // TaskImportance: "1 - High", "2 - Medium", "3 - Low" or empty
    QString notes;          // TaskNotes
    QString attachments;    // TaskAttachments
    QString projectName;    // ProjectName, with single "&"
    bool alarmOnly = false; // AlarmOnly: a quick alarm
    bool alarmOn = false;   // AlarmYN: a reminder is set
    int snoozeInterval = 0; // SnoozeInterval
    TaskDate completedOn;   // TaskCompleteDateString
    TaskDate due;           // TaskDueDateString
    TaskDate alarmAt;       // AlarmDateTimeString

    bool operator==(const Task&) const = default;
};

// Booleans are stored as -1 (true) and 0 (false).
constexpr int StoredBool(bool value) {
    return value ? -1 : 0;
}

// The columns every task read selects, in this order (TaskID first).
extern const char* const kTaskColumns;
// The task on the current row of a query that selects kTaskColumns.
Task TaskFromRow(const QSqlQuery& query);
