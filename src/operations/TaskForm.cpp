/*
 * Turns the task dialog's fields into the Task written to the data file, and builds the time
 * stamps that go into the notes. NewTaskFromForm and EditedTaskFromForm both run
 * applyCommonFields, then part ways. For blank notes, a new task gets Null and an edited one gets
 * empty text. Only the edit keeps a stored completion date. ReminderMoment and DayDate shape the
 * stored moments, and TimeStampText makes the stamp that InsertTimeStamp places in the notes.
 */
#include "operations/TaskForm.h"

#include "app/TextLength.h"

#include <QLocale>

QDateTime ReminderMoment(const QDate& date, const QTime& time) {
    if (!date.isValid() || !time.isValid())
        return {};
    // A time of day inside a gap does not exist on that day: walk on a minute at a time to the
    // first local time that does (a gap lasts an hour or two; the day ends before that anyway).
    for (QTime minute(time.hour(), time.minute()); minute.isValid();) {
        const QDateTime candidate(date, minute);
        // A local time in a gap may come back invalid or moved to another time. A candidate counts
        // only when it keeps both the date and the minute asked for.
        if (candidate.isValid() && candidate.date() == date && candidate.time() == minute)
            return candidate;
        const QTime next = minute.addSecs(60);
        // addSecs wraps past midnight: 23:59 plus 60 seconds gives 00:00, which is smaller. The
        // walk then stops at the day's end and the result is an invalid QDateTime.
        if (next < minute)
            break;
        minute = next;
    }
    return {};
}

namespace {
// A box left blank is stored as empty text, not Null.
QString storedText(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

// The fields every save writes from the form.
void applyCommonFields(Task& task, const TaskForm& form) {
    task.name = form.name;
    task.projectName = form.projectName;
    task.importance = storedText(form.importance);
    task.context = storedText(form.context);
    task.assignee = storedText(form.assignee);
    // An unset due date stores no date. A set one is stored as that day at midnight through
    // DayDate.
    task.due = form.due ? DayDate(*form.due) : TaskDate();
    task.alarmOnly = false;
    if (form.reminderChanged) {
        task.alarmOn = form.reminder;
        task.alarmAt = form.reminder ? TaskDate::at(ReminderMoment(form.reminderDate, form.reminderTime)) : TaskDate();
    }
    task.completed = form.completed;
    // Completing takes effect even when reminderChanged is false, so a task saved as done keeps no
    // alarm, whatever the form or the file held.
    if (form.completed) {
        task.alarmOn = false;
        // Here the alarm moment is stored as TaskDate::emptyText(), not as the TaskDate() that an
        // unset reminder gets above.
        task.alarmAt = TaskDate::emptyText();
    }
}

} // namespace

TaskDate DayDate(const QDate& day) {
    return day.isValid() ? TaskDate::at(QDateTime(day, QTime(0, 0))) : TaskDate();
}

Task NewTaskFromForm(const TaskForm& form, const QDate& today) {
    Task task;
    applyCommonFields(task, form);
    const QString notes = NotesForStoring(form.notes);
    // For a new task, blank notes (empty or only spaces) are stored as Null. For an edited task
    // they are stored as empty text.
    task.notes = notes.trimmed().isEmpty() ? QString() : notes;
    task.completedOn = form.completed ? DayDate(today) : TaskDate();
    return task;
}

Task EditedTaskFromForm(const Task& stored, const TaskForm& form, const QDate& today) {
    Task task = stored;
    applyCommonFields(task, form);
    const QString notes = NotesForStoring(form.notes);
    task.notes = notes.trimmed().isEmpty() ? QStringLiteral("") : notes;
    // The date is set only when the task goes from open to done. Saving a task that was already
    // done keeps its first completion date, and reopening one leaves the stored date as it was.
    if (form.completed && !stored.completed)
        task.completedOn = DayDate(today);
    return task;
}

CapturedTask TaskFromCapturedLine(const QString& line) {
    // A line of exactly 80 characters stays whole as the name, with Null notes. A line of 81
    // characters gives an 80-character name from CutToLength, and the whole line goes into the
    // notes.
    if (line.size() <= kTaskNameMaxLength)
        return {line, QString()};
    return {CutToLength(line, kTaskNameMaxLength), line};
}

QString TimeStampText(const QDateTime& now, bool use24Hour) {
    // The 24-hour form uses a fixed "H:mm" pattern. The 12-hour form goes through the locale, so
    // the AM/PM text follows the locale.
    const QLocale locale;
    const QString time = use24Hour ? now.time().toString(QStringLiteral("H:mm"))
                                   : locale.toString(now.time(), QStringLiteral("h:mm AP"));
    // The result is the short local date, a space, for example "14:05", and then " - ".
    return locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') + time + QStringLiteral(" - ");
}

StampedNotes InsertTimeStamp(const QString& notes, int caret, bool notesUsed, const QString& stamp) {
    QString text = notes;
    int at = 0;
    if (notesUsed) {
        // The caret is clamped into the text: caret 50 in a 20-character text puts the stamp at
        // 20.
        at = qBound(0, caret, int(text.size()));
    } else if (!text.isEmpty()) {
        // "abc" becomes "abc\n\n" and takes the stamp at 5. "abc\n" takes it at 4 with no breaks
        // added. An empty text takes it at 0.
        if (!text.endsWith(QLatin1Char('\n')))
            text += QStringLiteral("\n\n");
        at = int(text.size());
    }
    text.insert(at, stamp);
    // The returned caret sits right after the stamp: a stamp of 12 characters inserted at 5 gives
    // caret 17.
    return {text, at + int(stamp.size())};
}
