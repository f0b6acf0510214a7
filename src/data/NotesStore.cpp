#include "data/NotesStore.h"

#include "data/DataSession.h"
#include "data/NotesText.h"

#include <QSqlQuery>

namespace {
const QString kGone = QStringLiteral("The task is no longer in the data file.");
const QString kChanged = QStringLiteral("The task's notes were changed in another window.");

// The TaskID of the task as shown, found again when another window gave it a new one; 0 when it is gone.
qint64 findTask(DataSession& session, const NotesTask& task, bool& failed) {
    QSqlQuery byId = session.query(QStringLiteral("SELECT ProjectName FROM tblTasks WHERE TaskID = ?"), {task.taskId});
    if (!byId.isActive()) {
        failed = true;
        return 0;
    }
    // A task keeps its TaskID while it stays in its project (a move to another project gives it a new one).
    if (byId.next() && (task.projectName.isEmpty() || byId.value(0).toString() == task.projectName))
        return task.taskId;
    QSqlQuery again = session.query(
        QStringLiteral("SELECT TaskID, TaskNotes FROM tblTasks WHERE ProjectName = ? AND TaskName = ? ORDER BY TaskID"),
        {task.projectName, task.taskName});
    if (!again.isActive()) {
        failed = true;
        return 0;
    }
    qint64 found = 0;
    while (again.next()) {
        if (!SameNotes(again.value(1).toString(), task.shownNotes))
            continue;
        if (found)
            return 0; // two alike: neither is surely the one shown
        found = again.value(0).toLongLong();
    }
    return found;
}
} // namespace

NotesWrite WriteTaskNotes(const QString& path, const NotesTask& task, const QString& notes, bool waitIfBusy) {
    NotesWrite write;
    write.taskId = task.taskId;
    write.result = WriteToDataFile(
        path, "writing a task's notes", task.taskId,
        [&](DataSession& session, QString& refusal) {
            bool failed = false;
            const qint64 id = findTask(session, task, failed);
            if (failed)
                return false;
            if (!id) {
                write.outcome = NotesWrite::Outcome::Gone;
                refusal = kGone;
                return false;
            }
            write.taskId = id;
            QSqlQuery stored = session.query(QStringLiteral("SELECT TaskNotes FROM tblTasks WHERE TaskID = ?"), {id});
            if (!stored.isActive() || !stored.next())
                return false;
            const QString storedNotes = stored.value(0).toString();
            stored.finish();
            // Typed the same in both windows: nothing is lost by writing.
            if (!SameNotes(storedNotes, task.shownNotes) && !SameNotes(storedNotes, notes)) {
                write.outcome = NotesWrite::Outcome::Changed;
                write.storedNotes = storedNotes;
                refusal = kChanged;
                return false;
            }
            return session.exec(QStringLiteral("UPDATE tblTasks SET TaskNotes = ? WHERE TaskID = ?"), {notes, id});
        },
        waitIfBusy ? -1 : 0);
    if (write.result.isOk())
        write.outcome = NotesWrite::Outcome::Written;
    return write;
}
