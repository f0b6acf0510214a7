#pragma once
// What the task dialog holds, and the rules that turn it into the task written to the data file.
#include "data/NotesText.h"
#include "data/Task.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

inline constexpr int kTaskNameMaxLength = 80;
inline constexpr int kTaskNotesMaxLength = 20000;

// The dialog's fields as the user left them. Texts are the boxes' texts: an empty text for a box
// without a selection, which is stored as empty text (never Null). Notes are in the editor's form (lines end in "\n").
struct TaskForm {
    QString name;
    QString projectName;
    QString importance;
    QString context;
    QString assignee;
    std::optional<QDate> due;
    bool reminder = false;
    QDate reminderDate;
    QTime reminderTime;
    // False when the reminder is shown as it was read: an edited task then keeps the reminder as
    // stored, which a snooze or a dismiss may have changed meanwhile.
    bool reminderChanged = true;
    QString notes;
    bool completed = false;
};

// A due or completion date as stored: the day at midnight; no date for an invalid date.
TaskDate DayDate(const QDate& day);

// The moment of a reminder: the date with the time of day in local time, seconds dropped. A time
// that the clocks skip (the hour a change to summer time leaves out) moves to the next minute that
// exists. Invalid for an invalid date or time.
QDateTime ReminderMoment(const QDate& date, const QTime& time);

// The task a new task's form adds (its id 0). `today` dates the completion of a task added as
// completed.
Task NewTaskFromForm(const TaskForm& form, const QDate& today);
// The stored task with the form's fields. Its completion date stays unless the form completes a
// task that was open; snooze and attachments, and the reminder unless the form changed it, stay as
// they are stored, except that completing clears the reminder.
Task EditedTaskFromForm(const Task& stored, const TaskForm& form, const QDate& today);

// The description and the notes of a new task made from a captured line: the first 80 characters
// describe it; a longer line goes whole into the notes so nothing of it is lost.
struct CapturedTask {
    QString name;
    QString notes;
};
CapturedTask TaskFromCapturedLine(const QString& line);

// The date/time stamp: the date in the short form, the time in the 24-hour "H:mm" or the 12-hour
// "h:mm AM" form, then " - ".
QString TimeStampText(const QDateTime& now, bool use24Hour);

// Where the stamp goes in the notes and what the notes become. With the notes box used, the stamp
// goes at its caret; otherwise at the end, after two line breaks when the text does not already
// end with one (an empty text takes it at once).
struct StampedNotes {
    QString text;
    int caret = 0; // right after the stamp
};
StampedNotes InsertTimeStamp(const QString& notes, int caret, bool notesUsed, const QString& stamp);
