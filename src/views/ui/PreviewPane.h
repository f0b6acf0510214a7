#pragma once
// The preview pane below the task grids: the current task's description, project, importance,
// context, due date and assignee, and an editable notes box whose every change is written to the
// data file at once. The main window owns one pane and moves it between the holders of its work
// areas.
//
// The pane works on "the current grid": the grid last given to UpdatePreviewPane,
// LayOutPreviewNotes or setCurrentGrid. Notes edits go to that grid's current row.
//
// Only what the user types or pastes is written; showing a task never writes. A change keeps the
// line breaks the task's notes had in the file ("\r\n" stays "\r\n"). A change that cannot be
// written stays in the box, marked as not saved, and is tried again with the next change, when the
// box loses the focus and before the pane shows another task; the grid shows it only once it is in
// the file.
#include <QFrame>
#include <QHash>
#include <QPointer>

struct AppContext;
class TaskGrid;
class QLabel;
class QLineEdit;
class QGroupBox;
class QPlainTextEdit;

class PreviewPane : public QFrame {
    Q_OBJECT
public:
    explicit PreviewPane(AppContext& ctx, QWidget* parent = nullptr);

    // Shows the current row of the grid, or clears the pane when no task row has been remembered
    // yet or the grid has no current task row.
    void UpdatePreviewPane(TaskGrid* grid);
    // Hides every label, the rule and the notes frame; the previewed TaskID is kept.
    void ClearPreviewPane();
    // Sizes the notes frame to the pane; hides it when there is too little room or the grid has no
    // current row.
    void LayOutPreviewNotes(TaskGrid* currentGrid);

    // The last grid row made current on a task row (0: none yet). The window sets it on every
    // current-cell change that lands on a task row.
    void setRememberedRow(int row) { m_rememberedRow = row; }
    int rememberedRow() const { return m_rememberedRow; }

    void setCurrentGrid(TaskGrid* grid) { m_grid = grid; }
    TaskGrid* currentGrid() const { return m_grid; }

    // TaskID of the previewed task (the hidden txtTaskID), empty before the first preview.
    QString previewedTaskId() const;
    // The tasks of a project were written again under new TaskIDs (old -> new): the previewed task
    // and a change of notes not saved yet follow their task.
    void followNewTaskIds(const QHash<qint64, qint64>& newIds);
    // Whether the pane shows a task (false after ClearPreviewPane).
    bool isShowingTask() const { return m_showingTask; }
    // Whether the notes box holds a change that is not in the data file yet.
    bool hasUnsavedNotes() const { return m_unsaved; }

Q_SIGNALS:
    // A key was released in the notes box.
    void keyReleased(int key, Qt::KeyboardModifiers modifiers);
    // A double click on a label, the notes frame, the notes box or the background.
    void editRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* makeLabel(const char* name);
    void applyWidths();
    void fitDescription();
    void placeNotesFrame(int topTwips);
    void onNotesChanged();
    // Writes the box's text to the previewed task; wait: wait for a busy data file. False when it
    // could not be written (the box is then marked as not saved).
    bool saveNotes(bool wait);
    void setNotesUnsaved(bool unsaved);

    AppContext& m_ctx;
    QPointer<TaskGrid> m_grid;
    int m_rememberedRow = 0;
    bool m_showingTask = false;
    QString m_fullDescription;
    bool m_assigning = false; // the pane, not the user, is changing the notes text
    bool m_crlf = false;      // the previewed task's notes break their lines with "\r\n" in the file
    bool m_unsaved = false;
    QString m_unsavedTaskId; // the task whose change is not saved
    QString m_previewedFile; // the data file of the previewed task

    QLabel* lblPreviewTaskName = nullptr;
    QFrame* Line1 = nullptr;
    QLabel* lblPreviewProjectName = nullptr;
    QLabel* lblPreviewTaskImportance = nullptr;
    QLabel* lblPreviewTaskContext = nullptr;
    QLabel* lblPreviewTaskDueDate = nullptr;
    QLabel* lblPreviewTaskAssignee = nullptr;
    QGroupBox* framePreviewTaskNotes = nullptr;
    QPlainTextEdit* txtPreviewTaskNotes = nullptr;
    QLineEdit* txtTaskID = nullptr;
};
