#pragma once
// The notes box of the preview pane and what becomes of its changes. Every change the user types is
// written at once. One that the file does not take stays in the box, marked "(not saved)" with the
// reason in a line under the box (never a message box: typing goes on and keeps every key), and is
// tried again with the next change, when the box loses the focus, every few seconds, and before
// another task takes the box. A change left behind when another task is shown keeps being tried;
// showing its task again brings it back into the box.
//
// Other windows work on the same file: a change is written only while the stored notes are still
// those the box started from (NotesStore). Another window's change of other parts of the notes is
// merged into the box; one that touches the same part is left to the user ("Keep Mine" or "Keep
// Theirs"). A task that another window wrote again under a new TaskID is found again and followed.
#include "data/NotesStore.h"
#include "data/TaskId.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

struct AppContext;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QWidget;

class PreviewNotes : public QObject {
    Q_OBJECT
public:
    // The controls the pane made: the frame (its title tells "(not saved)"), the box, and the line
    // under the box with its text and the two choices after another window's change.
    struct Controls {
        QGroupBox* frame = nullptr;
        QPlainTextEdit* box = nullptr;
        QWidget* statusLine = nullptr;
        QLabel* statusText = nullptr;
        QPushButton* keepMine = nullptr;
        QPushButton* keepTheirs = nullptr;
    };
    PreviewNotes(AppContext& ctx, const Controls& controls, QObject* parent);

    // A change of notes reached the file: `oldId` is the TaskID the pane knew, `newId` the one it has
    // now (another window may have renumbered it), `text` the notes as the box shows them.
    void setSavedHook(std::function<void(const QString& file, TaskId oldId, TaskId newId, const QString& text)> hook) {
        m_savedHook = std::move(hook);
    }

    // Shows the notes of a task of `file` (`task.shownNotes` as stored). The box keeps an unsaved
    // change of the same task; one of another task is set aside and kept trying.
    void show(const QString& file, const NotesTask& task);
    // The TaskID of the task the box belongs to (0: none yet).
    qint64 taskId() const { return m_task.taskId; }
    // Whether the box or a task shown before holds a change that is not in the data file.
    bool hasUnsaved() const { return m_unsaved || !m_setAside.isEmpty(); }
    bool boxUnsaved() const { return m_unsaved; }
    // Tries every unsaved change once more, waiting for a busy file; true when none is left.
    bool saveAll();
    // Forgets every unsaved change (the user chose to discard them).
    void discardAll();
    // Why the first unsaved change is not saved, for the question on leaving the program.
    QString unsavedReason() const;
    int unsavedCount() const { return (m_unsaved ? 1 : 0) + int(m_setAside.size()); }

    // The tasks of a project were written again under new TaskIDs by this window (old -> new).
    void followNewTaskIds(const TaskIdMap& newIds, const QString& file);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Problem { None, NotWritten, Changed, Gone };
    // A change not in the file: its task, the text as the box shows it, and why.
    struct Change {
        QString file;
        NotesTask task;
        bool crlf = false; // the task's notes break their lines with "\r\n" in the file
        QString text;
        Problem problem = Problem::None;
        QString reason;
        QString theirs; // Changed: the stored notes another window wrote
    };

    void onTextChanged();
    // Writes the box's change; wait: wait for a busy file. False when it is not in the file.
    bool saveBox(bool wait);
    // Writes one change; updates it in place (its problem, or its task after another window's change).
    bool write(Change& change, bool wait);
    void retry();
    // Tries the changes set aside again; those the file takes are done with.
    void retrySetAside(bool wait);
    void mergeTheirsIntoBox();
    void keepMine();
    void keepTheirs();
    void showProblem();
    void setText(const QString& text);
    Change boxChange() const;
    void takeBack(const Change& change);
    void updateRetry();

    AppContext& m_ctx;
    Controls m_c;
    QTimer* m_retry = nullptr;
    std::function<void(const QString&, TaskId, TaskId, const QString&)> m_savedHook;
    QString m_file;
    NotesTask m_task;
    bool m_crlf = false;
    bool m_assigning = false; // the program, not the user, is changing the box's text
    bool m_unsaved = false;
    Problem m_problem = Problem::None;
    QString m_reason;
    QString m_theirs;
    QList<Change> m_setAside; // changes of tasks no longer in the box
};
