#pragma once
// The task dialog: creates a task or changes every field of one. It opens in the mode that
// AppContext::DialogMessage holds ("Add", "Edit", "AddBD:" + a captured line, or a TaskID), reads
// an existing task from the data file by its TaskID, writes through TaskStore and hands the saved
// task to the main window's reload.
#include "data/Task.h"
#include "data/TaskId.h"
#include "operations/TaskForm.h"

#include "app/ui/DialogBase.h"
#include <QStringList>
#include <functional>
#include <optional>
#include <tuple>

struct AppContext;
class WriteResult;
class DatePicker;
class FramedPanel;
class PictureButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimeEdit;

// The windows behind the boxes' "New Project..." and "Edit List..." entries; an entry is offered
// only while its window is given.
struct TaskDialogListWindows {
    // Asks for a new project and adds it; true when the name was refused as a duplicate, so that
    // the user is asked again.
    std::function<bool()> newProject;
    std::function<void()> editContexts;
    std::function<void()> editAssignees;
    std::function<void()> projectsChanged; // the main window's grid drop-down lists follow
};

// What the main window's current view tells the dialog when it opens.
struct TaskDialogView {
    QStringList projectList;             // project view: the entries of the project list
    int projectListIndex = -1;           // and the one selected there
    std::optional<TaskId> currentTaskId; // the task on the grid's current row
    QString currentProjectName;          // that row's project, or the title of the current group row
    bool searchResultsOpen = false;      // a task opened by TaskID may then sit in an archived project
    TaskDialogListWindows listWindows;
    // A save was refused because another window renamed or deleted the chosen project: the main
    // window reads the projects again, as the dialog does for its project box.
    std::function<void()> reloadProjects;
};

// What a save hands to the main window's reload.
struct SavedTask {
    TaskId id;             // the TaskID written
    bool inserted = false; // a new task
    bool finished = false; // the save completed the task (added it completed, or ticked it done)
};

class frmAddEditTask : public DialogBase {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 32;

    // `reloadAfterSave` shows the saved task in the main window.
    frmAddEditTask(AppContext& ctx, const TaskDialogView& view, std::function<void(const SavedTask&)> reloadAfterSave,
                   QWidget* parent = nullptr);

    // The mode after initialisation: "Add", "Edit" or a TaskID.
    QString mode() const { return m_mode; }
    // The task being changed, taken when the dialog opened; none for a new task.
    std::optional<TaskId> editedTaskId() const { return m_taskId; }
    // The task to change could not be read (the file was busy; the user was told): the dialog is
    // not to be shown, for it would open without the task and save in place of it.
    bool refused() const { return m_refused; }

    FramedPanel* fraTask = nullptr;
    QLineEdit* txtTaskName = nullptr;
    QComboBox* cboProject = nullptr;
    QComboBox* cboImportance = nullptr;
    QLabel* lblContext = nullptr;
    QComboBox* cboContext = nullptr;
    QLabel* lblAssignee = nullptr;
    QComboBox* cboAssignee = nullptr;
    DatePicker* dtpDueDate = nullptr;
    QCheckBox* ckReminder = nullptr;
    DatePicker* dtpReminderDate = nullptr;
    QTimeEdit* dtpReminderTime = nullptr;
    QPlainTextEdit* txtNotes = nullptr;
    PictureButton* cmdTimeStamp = nullptr;
    QCheckBox* ckCompleted = nullptr;
    PictureButton* cmdSave = nullptr;
    PictureButton* cmdCancel = nullptr;

public Q_SLOTS:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildUi();
    void initialise();
    void initialiseNew(const QString& caption);
    // Puts "New Project..." and "Edit List..." at the head of their boxes, selections kept.
    void offerListEntries();
    // The entries' windows, when the user chose one from a box's list (not by browsing it closed).
    void entryChosen(QComboBox* box, int index);
    void projectChosen(int index);
    void listChosen(QComboBox* box, int index);
    void fillFromTask(const Task& task, bool trimNotes);
    void fillProjectFromList(bool selectListed);
    // Where the project box's entries come from: the main window's project list (the project
    // view), the active projects, or every project.
    enum class ProjectSource { ShownList, Active, All };
    // Fills the project box from the file, "New Project..." at its head where offered, and selects
    // nothing.
    void refillProjectBox(ProjectSource source);
    void clearReminder();
    void showReminder(bool on);
    std::tuple<bool, QDate, QTime> reminderShown() const;
    // A box's selected text; none for a command entry.
    QString chosenText(const QComboBox* box) const;
    TaskForm form() const;
    void save();
    bool insertNewTask();
    bool saveEditedTask();
    // After a failed save into `projectName`: when the project is not in the file any more, the
    // project box and the main window read the projects again and the user picks one; the rest of
    // the input stays.
    void offerProjectsAgainIfGone(const WriteResult& result, const QString& projectName);
    void insertTimeStamp();
    void limitNotes();
    void close(int result);

    AppContext& m_ctx;
    TaskDialogView m_view;
    std::function<void(const SavedTask&)> m_reloadAfterSave;
    QString m_mode;
    std::optional<TaskId> m_taskId;
    std::optional<Task> m_read; // the task as read when the dialog opened
    ProjectSource m_projectSource = ProjectSource::Active;
    bool m_refused = false;
    // The reminder as shown when the dialog opened: on, date, time.
    std::tuple<bool, QDate, QTime> m_shownReminder;
    bool m_brainDump = false;
    bool m_saving = false;
    bool m_notesUsed = false;
    bool m_dropDownOnShow = false;
    bool m_browsing = false; // a key or the wheel on a closed drop-down is under way
};
