#pragma once
// Adding, renaming, deleting, archiving and restoring projects from the main window: the toolbar,
// the Actions menu, the project list's pop-up, a double click in the list, the keys, and the
// "New Project..." entries of the task dialog and the grids.
//
// The current project of a command depends on the view: the project list's selected entry in the
// project view, the current row's project in the ungrouped view, and in the next-action and
// grouped views the current row's project (or the next row's, on a group header). Every change is
// written to the data file first; one that fails changes nothing on screen and says so once.
#include "views/KeepCurrent.h"
#include "views/ui/ViewGrid.h"

#include <QObject>
#include <QString>
#include <optional>

class ProjectView;
class QWidget;
class TaskGrid;
class QListWidget;
struct AppContext;

class ProjectCommands : public QObject {
    Q_OBJECT
public:
    struct Parts {
        ViewGrids grids;
        QListWidget& projectList; // DList1
        ProjectView& projects;
        QWidget& newProjectButton; // cmdNewProject: while it is disabled there is no new project
    };
    ProjectCommands(AppContext& ctx, Parts parts, QWidget* dialogParent, QObject* parent);

    enum class AddResult { Added, Duplicate, Cancelled, Failed };

    void NewProjectCommand();
    void RenameProjectCommand();
    void DeleteProjectCommand();
    void ArchiveProjectCommand();
    void UnarchiveProjectCommand();
    // Asks for a name and adds the project, as the task dialog's "New Project..." does; Duplicate
    // when the name was refused as one (DialogMessage then holds the duplicate marker).
    AddResult AddNewProject();
    // The duplicate checks and the insert of a project called `name`.
    AddResult AddProject(const QString& name);

    // The project the commands act on; empty when there is none.
    QString currentProject() const;

Q_SIGNALS:
    // A project command ended: with `namesChanged` projects were added, renamed or deleted (the
    // grids' drop-down lists follow); with `reloadView` the view of the current mode is read again,
    // keeping that; otherwise the view shows the change already.
    void projectsChanged(bool namesChanged, std::optional<KeepCurrent> reloadView);

private:
    TaskGrid* currentGrid() const;
    // The name window in "Add" or "Edit" mode; the name as typed, empty when cancelled.
    QString askProjectName(const QString& mode, const QString& current);
    // The project a rename or delete acts on; empty when none (or, in no task view, after the
    // warning with this code).
    QString commandProject(const char* warningCode) const;
    // Selects the last project list entry called `name`, else the first entry (loading its tasks).
    void selectProjectNamed(const QString& name);
    // After a project left its list or came back: the project view's list with its first entry
    // selected (or the emptied grid); for the other modes the view to be read again.
    std::optional<KeepCurrent> reloadProjectsOrView();
    // Archive (true) or restore (false) the current project, after asking.
    void moveProject(bool archive);
    bool isTaskView() const;

    AppContext& m_ctx;
    Parts m_parts;
    QWidget* m_dialogParent;
};
