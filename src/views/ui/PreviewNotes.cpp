/*
 * Runs the save cycle of the notes box. Each user edit goes through saveBox to write, which calls
 * WriteTaskNotes and turns the outcome into a Problem and a reason. These are kept either on the
 * box's own state or on a set-aside Change. m_unsaved and m_problem decide what showProblem shows
 * and whether updateRetry runs the timer that calls retry. Showing another task moves an unwritten
 * change into m_setAside, and takeBack restores it when its task returns. A Changed outcome queues
 * mergeTheirsIntoBox, which folds in the other window's edit when it can and otherwise leaves the
 * choice to the user.
 */
#include "views/ui/PreviewNotes.h"

#include "app/AppContext.h"
#include "data/DataFailures.h"
#include "data/NotesText.h"
#include "views/NotesMerge.h"
#include "views/PreviewText.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTimer>

using namespace PreviewText;

namespace {
const QString kNotesTitle = QStringLiteral("Task Notes:");
const QString kNotesTitleUnsaved = QStringLiteral("Task Notes: (not saved)");
const QString kKeptTrying =
    QStringLiteral("Your notes are not saved yet; Orvane keeps them and saves them as soon as the file takes them.");
const QString kChangedElsewhere =
    QStringLiteral("Another window changed these notes where you changed them. Your notes are not saved yet: keep "
                   "yours (theirs are replaced) or theirs (yours are dropped)?");
const QString kTaskGone =
    QStringLiteral("This task is no longer in the data file: another window deleted or changed it. Your notes "
                   "are kept here but cannot be saved; copy them to keep them.");
// How often a change that the file did not take is tried again.
constexpr int kRetryMs = 3000;

// The notes as the box shows them.
QString boxForm(const QString& stored) {
    // Stored notes pass through NotesBoxText and then NotesForEditing. The same conversion is
    // applied to the base, to the box's text and to theirs before merging, so all three texts are
    // compared in box form.
    return NotesForEditing(NotesBoxText(stored));
}

// The box's text with the line breaks of the task's notes in the file.
QString fileForm(const QString& boxText, bool crlf) {
    QString text = boxText;
    // The box holds only "\n" breaks; notes stored with "\r\n" get them back, so "a\nb" becomes
    // "a\r\nb" when crlf is set.
    if (crlf)
        text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}
} // namespace

PreviewNotes::PreviewNotes(AppContext& ctx, const Controls& controls, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_c(controls) {
    // The timer is not started here: updateRetry starts it only while something waits to be
    // written again, and stops it otherwise.
    m_retry = new QTimer(this);
    m_retry->setInterval(kRetryMs);
    connect(m_retry, &QTimer::timeout, this, &PreviewNotes::retry);
    connect(m_c.box, &QPlainTextEdit::textChanged, this, &PreviewNotes::onTextChanged);
    connect(m_c.keepMine, &QPushButton::clicked, this, &PreviewNotes::keepMine);
    connect(m_c.keepTheirs, &QPushButton::clicked, this, &PreviewNotes::keepTheirs);
    // The filter lets a loss of focus start a waiting write of a change the file did not take (see
    // eventFilter).
    m_c.box->installEventFilter(this);
    // m_unsaved is still false here, so this hides the status line and both choices from the
    // start.
    showProblem();
}

void PreviewNotes::show(const QString& file, const NotesTask& task) {
    const bool sameTask = file == m_file && task.taskId == m_task.taskId;
    // Returning keeps the user's unsaved text in the box instead of overwriting it with stored
    // notes that lack the change.
    if (m_unsaved && sameTask)
        return; // the box keeps its change
    if (m_unsaved) {
        // One more try, without waiting again; what the file still refuses is set aside and kept trying.
        if (m_problem == Problem::NotWritten)
            saveBox(false);
        if (m_unsaved)
            m_setAside.append(boxChange());
        m_unsaved = false;
    }
    m_file = file;
    m_task = task;
    // The problem is reset before the set-aside search; takeBack sets it again from the restored
    // change.
    m_problem = Problem::None;
    // The first set-aside change of this file and task is taken out of the list and put back in
    // the box in place of the stored notes.
    for (qsizetype i = 0; i < m_setAside.size(); ++i) {
        if (m_setAside.at(i).file == file && m_setAside.at(i).task.taskId == task.taskId) {
            takeBack(m_setAside.takeAt(i));
            return;
        }
    }
    // The line-break form is read from the stored notes before conversion, so that fileForm can
    // write them back the same way.
    m_crlf = task.shownNotes.contains(QLatin1String("\r\n"));
    // setText raises m_assigning, so loading the notes is not taken as a user edit and writes
    // nothing.
    setText(boxForm(task.shownNotes));
    showProblem();
    updateRetry();
}

void PreviewNotes::takeBack(const Change& change) {
    m_file = change.file;
    m_task = change.task;
    m_crlf = change.crlf;
    setText(change.text);
    m_unsaved = true;
    m_problem = change.problem;
    m_reason = change.reason;
    m_theirs = change.theirs;
    showProblem();
    updateRetry();
    // A restored conflict is merged again on the next turn of the event loop, once the caller is
    // done.
    if (m_problem == Problem::Changed)
        QTimer::singleShot(0, this, &PreviewNotes::mergeTheirsIntoBox);
}

void PreviewNotes::setText(const QString& text) {
    // Equal text is left alone, so the box's caret and undo steps are not reset by setPlainText.
    if (text == m_c.box->toPlainText())
        return;
    // m_assigning is raised around setPlainText so that onTextChanged ignores the textChanged
    // signal it causes.
    m_assigning = true;
    m_c.box->setPlainText(text);
    m_assigning = false;
}

PreviewNotes::Change PreviewNotes::boxChange() const {
    return {m_file, m_task, m_crlf, m_c.box->toPlainText(), m_problem, m_reason, m_theirs};
}

// Runs for each change of the box's text. Only the first failing edit waits for a busy file; once
// m_unsaved is set, later keys try without waiting.
void PreviewNotes::onTextChanged() {
    if (m_assigning)
        return;
    // After a failure, typing goes on without waiting again for a busy file at every key.
    saveBox(!m_unsaved);
}

bool PreviewNotes::write(Change& change, bool wait) {
    // The text is converted back to the file's line breaks and then to stored form. On success
    // that stored text becomes the task's new base.
    const QString text = fileForm(change.text, change.crlf);
    const QString stored = StoredNotes(text);
    const NotesWrite written = WriteTaskNotes(change.file, change.task, stored, wait);
    switch (written.outcome) {
    case NotesWrite::Outcome::Written: {
        // The write may return another TaskID; the old one is kept so that the hook can tell the
        // pane and the grid which task changed.
        const qint64 oldId = change.task.taskId;
        change.task.taskId = written.taskId;
        change.task.shownNotes = stored;
        change.problem = Problem::None;
        change.reason.clear();
        if (m_savedHook)
            m_savedHook(change.file, TaskId(oldId), TaskId(written.taskId), text);
        return true;
    }
    case NotesWrite::Outcome::Changed:
        change.problem = Problem::Changed;
        change.reason = kChangedElsewhere;
        // theirs keeps the other window's stored notes; they become the base only after a merge or
        // after the user's choice.
        change.theirs = written.storedNotes;
        return false;
    case NotesWrite::Outcome::Gone:
        change.problem = Problem::Gone;
        change.reason = kTaskGone;
        return false;
    // NotWritten goes on after the switch. The reason joins WriteFailureReason for the file and
    // result with the note that the change keeps being tried.
    case NotesWrite::Outcome::NotWritten:
        break;
    }
    change.problem = Problem::NotWritten;
    change.reason = WriteFailureReason(change.file, written.result) + QLatin1Char(' ') + kKeptTrying;
    return false;
}

bool PreviewNotes::saveBox(bool wait) {
    // A TaskID of 0 means no task is in the box, so there is nothing to write and the box counts
    // as saved.
    if (!m_task.taskId) {
        m_unsaved = false;
        m_problem = Problem::None;
        showProblem();
        return true;
    }
    // The box's state is copied into a Change so write can serve the box and the set-aside changes
    // alike; the result is then copied back.
    Change change = boxChange();
    const bool saved = write(change, wait);
    m_task = change.task;
    m_problem = change.problem;
    m_reason = change.reason;
    m_theirs = change.theirs;
    m_unsaved = !saved;
    showProblem();
    updateRetry();
    // The merge is queued rather than called, so it runs after saveBox and its caller, such as a
    // textChanged handler, have returned.
    if (m_problem == Problem::Changed)
        QTimer::singleShot(0, this, &PreviewNotes::mergeTheirsIntoBox);
    return saved;
}

void PreviewNotes::mergeTheirsIntoBox() {
    if (!m_unsaved || m_problem != Problem::Changed)
        return;
    // Base is the notes the box started from, mine the box's text, theirs the other window's
    // notes. No result means the two edits touch the same part.
    const auto theirs = TheirChangeInMine(boxForm(m_task.shownNotes), m_c.box->toPlainText(), boxForm(m_theirs));
    if (!theirs)
        return; // the choice stays with the user
    // Edited in place, so the caret, the selection and the undo steps of the user's typing stay.
    m_assigning = true;
    QTextCursor cursor(m_c.box->document());
    // start and end are offsets in the box's text: the span of mine that their change replaces.
    cursor.setPosition(int(theirs->start));
    cursor.setPosition(int(theirs->end), QTextCursor::KeepAnchor);
    cursor.insertText(theirs->text);
    m_assigning = false;
    // Their notes become the base, so the next write is checked against what the file now holds;
    // it is made without waiting.
    m_task.shownNotes = m_theirs;
    saveBox(false);
}

void PreviewNotes::keepMine() {
    if (m_problem != Problem::Changed)
        return;
    // With theirs as the base, the waiting write accepts the box's text and replaces their notes.
    m_task.shownNotes = m_theirs;
    saveBox(true);
}

void PreviewNotes::keepTheirs() {
    if (m_problem != Problem::Changed)
        return;
    m_task.shownNotes = m_theirs;
    // The line-break form now follows their notes, and the box shows them in box form.
    m_crlf = m_theirs.contains(QLatin1String("\r\n"));
    setText(boxForm(m_theirs));
    m_unsaved = false;
    m_problem = Problem::None;
    // Nothing is written because the file already holds theirs, but the hook still passes the text
    // to the pane so the grid row matches it.
    if (m_savedHook)
        m_savedHook(m_file, TaskId(m_task.taskId), TaskId(m_task.taskId), m_theirs);
    showProblem();
    updateRetry();
}

void PreviewNotes::retry() {
    // Only a box that the file did not take is tried here; a Changed box waits for a merge or the
    // user, and a Gone box is never written.
    if (m_unsaved && m_problem == Problem::NotWritten)
        saveBox(false);
    retrySetAside(false);
}

void PreviewNotes::retrySetAside(bool wait) {
    // The index advances only when a change stays, because removeAt moves the next change into
    // slot i.
    for (qsizetype i = 0; i < m_setAside.size();) {
        Change& change = m_setAside[i];
        bool saved = false;
        if (change.problem == Problem::NotWritten) {
            saved = write(change, wait);
        } else if (change.problem == Problem::Changed) {
            const auto theirs = TheirChangeInMine(boxForm(change.task.shownNotes), change.text, boxForm(change.theirs));
            if (theirs) {
                // replace takes a start and a length, so end - start is the span's length; for
                // example start 4 and end 9 replace five characters.
                change.text.replace(theirs->start, theirs->end - theirs->start, theirs->text);
                change.task.shownNotes = change.theirs;
                saved = write(change, wait);
            }
        }
        if (saved)
            m_setAside.removeAt(i);
        else
            ++i;
    }
    updateRetry();
}

bool PreviewNotes::saveAll() {
    // A Gone box cannot be written, so it is left as it is and still counts as unsaved.
    if (m_unsaved && m_problem != Problem::Gone) {
        saveBox(true);
        // A conflict found by this waiting write is merged at once, not through the queued call,
        // because the caller needs the answer now.
        if (m_problem == Problem::Changed)
            mergeTheirsIntoBox();
    }
    retrySetAside(true);
    return !hasUnsaved();
}

void PreviewNotes::discardAll() {
    // Nothing is written; the box keeps the typed text but is no longer marked as unsaved.
    m_setAside.clear();
    m_unsaved = false;
    m_problem = Problem::None;
    showProblem();
    updateRetry();
}

QString PreviewNotes::unsavedReason() const {
    if (m_unsaved)
        return m_reason;
    // With the box saved, the first set-aside change gives the reason; an empty string means
    // nothing is unsaved.
    return m_setAside.isEmpty() ? QString() : m_setAside.first().reason;
}

void PreviewNotes::followNewTaskIds(const TaskIdMap& newIds, const QString& file) {
    // Only tasks of the given file whose old TaskID is in the map are renumbered; the lambda is
    // applied to the box's task and to each set-aside change.
    const auto follow = [&](QString& taskFile, NotesTask& task) {
        if (taskFile == file && newIds.contains(TaskId(task.taskId)))
            task.taskId = newIds.value(TaskId(task.taskId)).value();
    };
    follow(m_file, m_task);
    for (Change& change : m_setAside)
        follow(change.file, change.task);
}

void PreviewNotes::showProblem() {
    // Every label and choice follows m_unsaved. The two choices show only for a Changed problem in
    // the box.
    m_c.frame->setTitle(m_unsaved ? kNotesTitleUnsaved : kNotesTitle);
    m_c.statusText->setText(m_unsaved ? m_reason : QString());
    m_c.statusLine->setVisible(m_unsaved);
    const bool choose = m_unsaved && m_problem == Problem::Changed;
    m_c.keepMine->setVisible(choose);
    m_c.keepTheirs->setVisible(choose);
}

void PreviewNotes::updateRetry() {
    // The timer runs while the box holds a NotWritten change or while any change is set aside,
    // whatever its problem.
    const bool toTry = (m_unsaved && m_problem == Problem::NotWritten) || !m_setAside.isEmpty();
    if (toTry && !m_retry->isActive())
        m_retry->start();
    else if (!toTry)
        m_retry->stop();
}

bool PreviewNotes::eventFilter(QObject* watched, QEvent* event) {
    // A loss of focus makes a waiting try for a box the file did not take; the event is still
    // passed on.
    if (event->type() == QEvent::FocusOut && watched == m_c.box && m_unsaved && m_problem == Problem::NotWritten)
        saveBox(true);
    return QObject::eventFilter(watched, event);
}
