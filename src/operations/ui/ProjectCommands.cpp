/*
 * Carries out the project commands against the data file through ProjectStore and then tells the
 * main window what to refresh through projectsChanged. Each command first finds the project it
 * acts on from the view mode, the project list or the current grid's row. It may ask for a name or
 * a confirmation, and then writes. A failed write is reported by ReportWriteFailure and ends the
 * command with nothing else changed. AppContext's DialogMessage also passes markers and names to
 * and from the dialogs.
 */
#include "operations/ui/ProjectCommands.h"

#include "app/AppContext.h"
#include "app/DialogMarkers.h"
#include "app/Seams.h"
#include "data/DataFailures.h"
#include "data/ProjectStore.h"
#include "operations/ui/frmAddEditProject.h"
#include "views/ui/ProjectView.h"
#include "views/ui/TaskGrid.h"
#include "views/ui/ViewGrid.h"

#include <QListWidget>

namespace {
const QString kProjectKey = QStringLiteral("ProjectName");
const QString kNotChanged = QStringLiteral("The project was not changed.");
const QString kNotAdded = QStringLiteral("The project was not added.");

// The code is inserted into a fixed message shown when a command is used in a view it does not
// support.
QString warning(const char* code) {
    return QStringLiteral("Warning %1 - Expand Select Statement.").arg(QLatin1String(code));
}
} // namespace

ProjectCommands::ProjectCommands(AppContext& ctx, Parts parts, QWidget* dialogParent, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_parts(std::move(parts)), m_dialogParent(dialogParent) {}

bool ProjectCommands::isTaskView() const {
    const ViewMode mode = m_ctx.viewMode;
    // The project view, the ungrouped view and the grouped modes count as task views.
    return mode == ViewMode::Project || mode == ViewMode::Ungrouped || isGrouped(mode);
}

TaskGrid* ProjectCommands::currentGrid() const {
    return GridOfView(m_parts.grids, m_ctx.viewMode);
}

QString ProjectCommands::currentProject() const {
    if (m_ctx.viewMode == ViewMode::Project)
        return m_parts.projects.selectedProject();
    TaskGrid* grid = currentGrid();
    if (!grid || grid->rowCount() == 0)
        return QString();
    int row = grid->currentRow();
    // On a group header the project is read from the row below it.
    if (row > 0 && grid->isGroupRow(row) && row < grid->rowCount())
        ++row;
    // Row 0 and below never name a project, and neither does a header followed by another header.
    if (row <= 0 || grid->isGroupRow(row))
        return QString();
    return grid->value(row, kProjectKey).toString();
}

void ProjectCommands::selectProjectNamed(const QString& name) {
    QListWidget* list = &m_parts.projectList;
    // Defaults to the first entry, or to -1 on an empty list. Since the loop does not stop at the
    // first match, the last entry with the name wins.
    int index = list->count() > 0 ? 0 : -1;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text() == name)
            index = i;
    }
    m_parts.projects.selectProject(index);
}

ProjectCommands::AddResult ProjectCommands::AddProject(const QString& name) {
    const QString trimmed = name.trimmed();
    ProjectStore store(m_ctx);
    bool readOk = false;
    // The archived list is checked first, and a read failure stops the add before anything is
    // written.
    const std::optional<Project> archived = store.findByName(trimmed, true, &readOk);
    if (!readOk)
        return AddResult::Failed;
    if (archived) {
        frmDupeArchivedProjectName dialog(m_ctx, name, m_dialogParent);
        m_ctx.dialogs->exec(dialog);
        switch (dialog.choice()) {
        case frmDupeArchivedProjectName::Choice::Cancel:
            m_ctx.DialogMessage.clear();
            return AddResult::Cancelled;
        // Restoring the archived project ends the add as Cancelled, even when the restore was
        // written; the lists are reloaded only on success.
        case frmDupeArchivedProjectName::Choice::Unarchive:
            m_ctx.DialogMessage.clear();
            if (ReportWriteFailure(m_ctx, store.setArchived(archived->name, false), kNotChanged))
                reloadProjectsOrView();
            return AddResult::Cancelled;
        case frmDupeArchivedProjectName::Choice::DeleteArchived:
            // Once the archived project is deleted, the add goes on to the active-name check
            // below.
            if (!ReportWriteFailure(m_ctx, store.remove(archived->name), kNotAdded))
                return AddResult::Failed;
            break;
        }
    }
    // readOk is reused here, so a failure of this second read is caught on its own.
    const bool active = store.findByName(trimmed, false, &readOk).has_value();
    if (!readOk)
        return AddResult::Failed;
    if (active) {
        m_ctx.messages->information(QStringLiteral("There's already an active project named \"") + name +
                                    QStringLiteral(".\" Please select another name."));
        // The duplicate marker tells the caller that the name was refused as a duplicate.
        m_ctx.DialogMessage = Marker::Dupe;
        return AddResult::Duplicate;
    }
    if (!ReportWriteFailure(m_ctx, store.add(trimmed), kNotAdded))
        return AddResult::Failed;
    // The new name is appended to the list only when the list shows active projects in the project
    // view; other views pick it up from the reload signal.
    if (m_ctx.viewMode == ViewMode::Project && !m_ctx.ShowingArchived)
        m_parts.projectList.addItem(trimmed);
    return AddResult::Added;
}

QString ProjectCommands::askProjectName(const QString& mode, const QString& current) {
    // DialogMessage holds the mode only while the name window is open and is cleared afterwards,
    // whatever the outcome.
    m_ctx.DialogMessage = mode;
    frmAddEditProject dialog(m_ctx, current, m_dialogParent);
    m_ctx.dialogs->exec(dialog);
    m_ctx.DialogMessage.clear();
    return dialog.name();
}

QString ProjectCommands::commandProject(const char* warningCode) const {
    if (!isTaskView()) {
        m_ctx.messages->information(warning(warningCode));
        return QString();
    }
    return currentProject();
}

ProjectCommands::AddResult ProjectCommands::AddNewProject() {
    const QString name = askProjectName(Marker::Add, QString());
    // An empty name means the window was cancelled.
    return name.isEmpty() ? AddResult::Cancelled : AddProject(name);
}

void ProjectCommands::NewProjectCommand() {
    // The button's enabled state gates the command.
    if (!m_parts.newProjectButton.isEnabled())
        return;
    const QString name = askProjectName(Marker::Add, QString());
    if (!name.isEmpty()) {
        if (!isTaskView()) {
            m_ctx.messages->information(warning("623g"));
        } else {
            const AddResult result = AddProject(name);
            // In the project view the list selects the new name, or its first entry when the name
            // is not in it; a failed add selects nothing.
            if (m_ctx.viewMode == ViewMode::Project && result != AddResult::Failed)
                selectProjectNamed(name.trimmed());
            else if (result == AddResult::Added)
                m_ctx.messages->information(QStringLiteral("Project \"") + name + QStringLiteral("\" has been added."));
        }
    }
    // The signal fires on every path past the button check, even after a cancel or a refusal.
    Q_EMIT projectsChanged(true, std::nullopt);
}

void ProjectCommands::RenameProjectCommand() {
    const QString oldName = commandProject("623f");
    if (oldName.isEmpty())
        return;
    const QString newName = askProjectName(Marker::Edit, oldName).trimmed();
    // True when the name is taken (said so) or the file could not be read (said so as well).
    const auto exists = [&] {
        bool readOk = false;
        if (!ProjectStore(m_ctx).findByName(newName, std::nullopt, &readOk) && readOk)
            return false;
        if (!readOk)
            return true;
        m_ctx.messages->information(QStringLiteral(
            "There's already an active or archived project using that name. Please choose a different one."));
        return true;
    };
    // The project view looks the name up first, so that confirming the unchanged name is refused
    // with the message; the other views end quietly then.
    const bool projectView = m_ctx.viewMode == ViewMode::Project;
    // Because this check runs before the unchanged-name test, confirming the old name in the
    // project view finds the project itself and shows the message.
    if (projectView && !newName.isEmpty() && exists())
        return;
    if (newName.isEmpty() || newName == oldName)
        return;
    if (!projectView && exists())
        return;
    // Only a written rename changes what is on screen.
    if (!ReportWriteFailure(m_ctx, ProjectStore(m_ctx).rename(oldName, newName), kNotChanged))
        return;
    if (projectView) {
        // The list is reloaded and the renamed entry is selected again.
        m_parts.projects.LoadProjectsFromDB();
        selectProjectNamed(newName);
        Q_EMIT projectsChanged(true, std::nullopt);
    } else {
        // The other views are read again, keeping the current row number.
        Q_EMIT projectsChanged(true, KeepCurrent::RowNumber);
    }
}

void ProjectCommands::DeleteProjectCommand() {
    const QString name = commandProject("623h");
    if (name.isEmpty())
        return;
    if (m_ctx.messages->question(QStringLiteral("Are you sure you want to delete the project \"") + name +
                                     QStringLiteral("\" and ALL of its tasks?"),
                                 QStringLiteral("Delete Project?"))) {
        // When the write fails, the function returns without emitting the signal.
        if (!ReportWriteFailure(m_ctx, ProjectStore(m_ctx).remove(name), kNotChanged))
            return;
        Q_EMIT projectsChanged(true, reloadProjectsOrView());
        return;
    }
    // Declining the question still emits, with no view reload.
    Q_EMIT projectsChanged(true, std::nullopt);
}

std::optional<KeepCurrent> ProjectCommands::reloadProjectsOrView() {
    // Outside the project view, the caller reads the view again and keeps the current task.
    if (m_ctx.viewMode != ViewMode::Project)
        return KeepCurrent::Task;
    m_parts.projects.LoadProjectsFromDB();
    // The first remaining project is selected, or none when the list is empty.
    m_parts.projects.selectProject(m_parts.projectList.count() > 0 ? 0 : -1);
    return std::nullopt;
}

void ProjectCommands::moveProject(bool archive) {
    const ViewMode mode = m_ctx.viewMode;
    // Archiving and restoring work only in the project and ungrouped views; each direction has its
    // own warning code.
    if (mode != ViewMode::Project && mode != ViewMode::Ungrouped) {
        m_ctx.messages->information(warning(archive ? "623k" : "623j"));
        return;
    }
    const QString name = currentProject();
    if (name.isEmpty())
        return;
    const QString question = archive ? QStringLiteral("Are you sure you want to move \"") + name +
                                           QStringLiteral("\" to the Archived/Inactive Projects List?")
                                     : QStringLiteral("Are you sure you want to move \"") + name +
                                           QStringLiteral("\" back to the Active Projects List?");
    if (!m_ctx.messages->question(question, QStringLiteral("Confirm Project Move")))
        return;
    if (!ReportWriteFailure(m_ctx, ProjectStore(m_ctx).setArchived(name, archive), kNotChanged))
        return;
    // Archiving or restoring changes no project names, so namesChanged is false.
    Q_EMIT projectsChanged(false, reloadProjectsOrView());
}

void ProjectCommands::ArchiveProjectCommand() {
    moveProject(true);
}

void ProjectCommands::UnarchiveProjectCommand() {
    moveProject(false);
}
