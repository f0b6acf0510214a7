#pragma once
// The preview pane below the task grids: the current task's description, project, importance,
// context, due date and assignee, and an editable notes box whose every change is written to the
// data file at once. The main window owns one pane and moves it between the holders of its work
// areas.
//
// The pane works on "the current grid": the grid last given to UpdatePreviewPane,
// LayOutPreviewNotes or setCurrentGrid. Notes edits go to that grid's current row.
//
// Only what the user types or pastes is written; showing a task never writes. What becomes of a
// change that the file does not take, or that another window's change meets, is PreviewNotes'.
#include "data/TaskId.h"

#include <QFrame>
#include <QHash>
#include <QPointer>
#include <optional>

struct AppContext;
class TaskGrid;
class QLabel;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class PreviewNotes;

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

    // The previewed task; none before the first preview (kept by ClearPreviewPane).
    std::optional<TaskId> previewedTaskId() const;
    // The tasks of a project were written again under new TaskIDs (old -> new): the previewed task
    // and a change of notes not saved yet follow their task.
    void followNewTaskIds(const TaskIdMap& newIds);
    // Whether the pane shows a task (false after ClearPreviewPane).
    bool isShowingTask() const { return m_showingTask; }
    // Whether the notes box, or a task shown before, holds a change that is not in the data file yet.
    bool hasUnsavedNotes() const;
    // Before the program ends: tries the changes not saved yet once more and, when some are still
    // not in the file, asks whether to save them again, discard them or cancel. False: cancelled,
    // the program goes on.
    bool settleUnsavedNotes();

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
    // Notes of a task reached the file: its row in the grid follows.
    void notesSaved(const QString& file, TaskId oldId, TaskId newId, const QString& notes);
    void placeNotesStatus();

    AppContext& m_ctx;
    QPointer<TaskGrid> m_grid;
    int m_rememberedRow = 0;
    bool m_showingTask = false;
    QString m_fullDescription;
    QString m_previewedFile; // the data file of the previewed task
    std::optional<TaskId> m_previewedTask;
    PreviewNotes* m_notes = nullptr;

    QLabel* lblPreviewTaskName = nullptr;
    QFrame* Line1 = nullptr;
    QLabel* lblPreviewProjectName = nullptr;
    QLabel* lblPreviewTaskImportance = nullptr;
    QLabel* lblPreviewTaskContext = nullptr;
    QLabel* lblPreviewTaskDueDate = nullptr;
    QLabel* lblPreviewTaskAssignee = nullptr;
    QGroupBox* framePreviewTaskNotes = nullptr;
    QPlainTextEdit* txtPreviewTaskNotes = nullptr;
    // Under the notes box while its text is not saved: why, and the choice after another window's change.
    QWidget* picNotesStatus = nullptr;
    QLabel* lblNotesStatus = nullptr;
    QPushButton* cmdNotesKeepMine = nullptr;
    QPushButton* cmdNotesKeepTheirs = nullptr;
};
