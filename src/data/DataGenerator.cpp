/*
 * Builds a large data file that depends only on its options. It removes any file at the path,
 * writes the template, empties it, then fills contexts, assignees, projects and tasks inside one
 * DataSession transaction. Every random choice comes from a QRandomGenerator seeded from the
 * options, and the calls are made in a fixed order, so equal options give equal files. Any failed
 * insert makes the work return false, which rolls the whole fill back.
 */
#include "data/DataGenerator.h"

#include "data/DataQueries.h"
#include "data/DataSession.h"
#include "data/DateStrings.h"
#include "data/Names.h"
#include "data/Template.h"

#include <QFile>
#include <QRandomGenerator>
#include <QStringList>

namespace {
const char* const kVerbs[] = {"Call", "Email", "Review", "Draft", "Buy", "Fix", "Plan", "Book", "Ask", "Send",
                              "Prepare", "Clean", "Order", "Check", "Update", "Write", "Schedule", "Pay"};
const char* const kThings[] = {"the budget", "the landlord", "new tyres", "the quarterly numbers", "a dentist visit",
                               "the garden shed", "flight tickets", "the contract", "Mum's present", "the printer",
                               "team notes", "the insurance forms", "a birthday card", "the kitchen tap",
                               "the website copy", "the tax return"};
// The empty first entry gives a task no importance; each of the four entries is drawn with equal
// chance.
const char* const kImportance[] = {"", "1 - High", "2 - Medium", "3 - Low"};

// bounded(size) yields 0 to size-1, so any index into the list is valid.
QString pick(QRandomGenerator& rng, const char* const* list, int size) {
    return QString::fromUtf8(list[rng.bounded(size)]);
}
} // namespace

bool GenerateDataFile(const QString& path, const GeneratorOptions& o) {
    QFile::remove(path);
    // The template's own rows are removed so that only generated data remains.
    if (!WriteTemplate(path) || !DeleteAllData(path).isOk())
        return false;
    // Adding, removing or reordering any rng call below changes every later value and so the whole
    // file.
    QRandomGenerator rng(o.seed);
    DataSession session(path);
    const QString noDate = NoDateString();
    return session.transaction([&] {
        QStringList contexts, assignees, projects;
        for (int i = 1; i <= o.contexts; ++i) {
            contexts << QStringLiteral("@Context %1").arg(i);
            if (!session.exec(QStringLiteral("INSERT INTO tblContexts (ContextName) VALUES (?)"), {contexts.last()}))
                return false;
        }
        for (int i = 1; i <= o.assignees; ++i) {
            assignees << QStringLiteral("Person %1").arg(i);
            if (!session.exec(QStringLiteral("INSERT INTO tblAssignees (AssigneeName) VALUES (?)"), {assignees.last()}))
                return false;
        }
        for (int i = 1; i <= o.projects; ++i) {
            // Projects 7, 57, 107 and so on get a name containing "&".
            projects << (i % 50 == 7 ? QStringLiteral("R&D %1").arg(i) : QStringLiteral("Project %1").arg(i));
            // The first project is never archived; an archived project is stored as -1, otherwise
            // 0.
            const bool archived = i > 1 && static_cast<int>(rng.bounded(100)) < o.archivedPercent;
            if (!session.exec(QStringLiteral("INSERT INTO tblProjects (ProjectName, Archived) VALUES (?, ?)"),
                              {ToStoredName(projects.last()), archived ? -1 : 0}))
                return false;
        }
        QSqlQuery insert(session.db());
        insert.prepare(QStringLiteral(
            "INSERT INTO tblTasks (TaskName, TaskCompleted, TaskContext, TaskAssignee, TaskImportance, TaskNotes, "
            "TaskAttachments, ProjectName, AlarmOnly, AlarmYN, SnoozeInterval, TaskCompleteDateString, "
            "TaskDueDateString, AlarmDateTimeString) VALUES (?, ?, ?, ?, ?, ?, '', ?, 0, ?, 0, ?, ?, ?)"));
        int remindersLeft = o.reminders;
        for (int t = 0; t < o.tasks; ++t) {
            // The first project gets its fixed share; the rest are spread over the other projects in
            // runs, so that each project's tasks are mostly contiguous in key order as they are when
            // people type them in.
            int project = 0;
            // With the defaults (100000 tasks, 255 in the first project, 1000 projects), rest is
            // 99745: t = 255 maps to 1 + 0 = 1 and t = 99999 to 1 + 99744*999/99745 = 999, the
            // last project. The 64-bit product keeps large options from overflowing, and qMax
            // keeps the divisor positive.
            if (t >= o.firstProjectTasks && o.projects > 1) {
                const int rest = o.tasks - o.firstProjectTasks;
                project = 1 + static_cast<int>((static_cast<qint64>(t - o.firstProjectTasks) * (o.projects - 1)) /
                                               qMax(1, rest));
                // About one task in ten moves to a random project other than the first.
                if (rng.bounded(10) == 0)
                    project = 1 + static_cast<int>(rng.bounded(o.projects - 1));
            }
            const bool completed = static_cast<int>(rng.bounded(100)) < o.completedPercent;
            // A day from 120 before to 119 after baseDate.
            const QDate around = o.baseDate.addDays(static_cast<int>(rng.bounded(240)) - 120);
            const bool due = static_cast<int>(rng.bounded(100)) < o.duePercent;
            // Each open task gets a reminder with a chance of one in tasks/reminders (1 in 1000 by
            // default), until the reminders run out.
            const bool reminder = !completed && remindersLeft > 0 && rng.bounded(o.tasks / qMax(1, o.reminders)) == 0;
            if (reminder)
                --remindersLeft;
            const QString name = pick(rng, kVerbs, std::size(kVerbs)) + QLatin1Char(' ') +
                                 pick(rng, kThings, std::size(kThings)) + QStringLiteral(" #%1").arg(t + 1);
            const QString notes = static_cast<int>(rng.bounded(100)) < o.notesPercent
                                      ? QStringLiteral("Notes for task %1.\r\nSecond line with more detail.").arg(t + 1)
                                      : QString();
            insert.addBindValue(name);
            insert.addBindValue(completed ? -1 : 0);
            // A quarter of tasks have no context; qMax keeps bounded's bound at 1 with zero
            // contexts, and value() then gives an empty string.
            insert.addBindValue(rng.bounded(4) == 0 ? QString() : contexts.value(rng.bounded(qMax(1, o.contexts))));
            insert.addBindValue(rng.bounded(3) == 0 ? QString() : assignees.value(rng.bounded(qMax(1, o.assignees))));
            insert.addBindValue(pick(rng, kImportance, std::size(kImportance)));
            insert.addBindValue(notes);
            insert.addBindValue(projects.value(project));
            insert.addBindValue(reminder ? -1 : 0);
            // A completed task is dated three days before its day; every other date field gets the
            // no-date string.
            insert.addBindValue(completed ? EncodeDateString(around.addDays(-3)) : noDate);
            insert.addBindValue(due ? EncodeDateString(around) : noDate);
            // Reminders fall 30 to 89 days after baseDate, at half past the hour from 9:30 to
            // 16:30.
            insert.addBindValue(reminder ? EncodeDateString(o.baseDate.addDays(30 + static_cast<int>(rng.bounded(60))),
                                                            QTime(9 + static_cast<int>(rng.bounded(8)), 30))
                                         : noDate);
            if (!insert.exec())
                return false;
        }
        return true;
    });
}
