#pragma once
// Writes the notes of one task from a box that shows them while other windows may change the same
// file. A TaskID alone does not name a task for long: another window that reorders a project writes
// its tasks again under new TaskIDs, and another window may type notes of the same task. So the
// write knows the task as it was shown (its TaskID, project, description and notes) and, in the
// same transaction as the write:
// - takes the task with that TaskID when it is still in that project; otherwise finds it again as
//   the one task of that project with that description and the notes shown;
// - writes only when the stored notes are still those shown; otherwise it writes nothing and
//   returns the stored notes, so the caller can ask or merge.
#include "data/WriteResult.h"

#include <QString>

// The task whose notes a box shows.
struct NotesTask {
    qint64 taskId = 0;
    QString projectName;
    QString taskName;
    QString shownNotes; // the stored notes the box started from (or last wrote)
};

struct NotesWrite {
    enum class Outcome {
        Written,    // the notes are in the file (taskId is where: it may be a new one)
        Changed,    // the stored notes differ from the notes shown: nothing written (storedNotes)
        Gone,       // the task is no longer in the file, nor found again: nothing written
        NotWritten, // the file did not take the change (busy, read-only, full disk...): see result
    };
    Outcome outcome = Outcome::NotWritten;
    qint64 taskId = 0;
    QString storedNotes;
    WriteResult result = WriteResult::failed(QString());
};

// Writes `notes` (as stored) for the task in the data file at `path`; with waitIfBusy false a busy
// file fails at once instead of being waited for.
NotesWrite WriteTaskNotes(const QString& path, const NotesTask& task, const QString& notes, bool waitIfBusy);
