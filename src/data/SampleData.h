#pragma once
// The two answers to "Include Sample Data?" for a data file just made from the template.
#include "data/WriteResult.h"

#include <QString>

struct AppContext;

// The sample tasks that get dates relative to today, by exact name or, for the names with an
// apostrophe, by a LIKE pattern, and the number of days until each is due.
struct SampleTaskDate {
    QString name;   // exact name, or a LIKE pattern when byPattern is set
    bool byPattern; // true: found with TaskName LIKE name
    int dueInDays;
};
// The six tasks of "Finish Q3 Report" that get due dates only.
extern const SampleTaskDate kSampleDueDates[6];
inline const QString kSamplePickUpTask = QStringLiteral("Pick up Dad at the airport at 3:00 a.m.");
inline const QString kSampleReminderTask =
    QStringLiteral("This task has a reminder set. Hover over the stopwatch icon (left) to see it.");

// "Yes": keeps the sample data and dates eight sample tasks from the clock's today and now: the
// pick-up task is due tomorrow with a reminder one hour into that day; the reminder task gets a
// reminder seven minutes from now and keeps its due date; six report tasks fall due in 2 to 14
// days. All or nothing: not Ok (and the file as it was) when a task is missing or a write fails.
WriteResult KeepSampleData(AppContext& ctx);
// "No": empties the four tables.
WriteResult DiscardSampleData(AppContext& ctx);
