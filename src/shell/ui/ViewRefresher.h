#pragma once
// The one place that brings the main window up to date after a change. The commands announce
// what they changed through their signals (tasksChanged, rowsChanged, projectsChanged,
// projectsChangedElsewhere), connected here once by the main window; the refresher reads the view
// again where the rows on screen do not show the change, and after each change the preview pane
// shows the current task and the command states follow (currentShown), once.
#include "views/KeepCurrent.h"

#include <QList>
#include <QObject>
#include <optional>

class PreviewController;
class ProjectView;
class TaskGrid;
class ViewSwitcher;
struct AppContext;

class ViewRefresher : public QObject {
    Q_OBJECT
public:
    struct Parts {
        ViewSwitcher& switcher;
        ProjectView& projects;
        PreviewController& preview;
        QList<TaskGrid*> grids; // the task grids, whose drop-down lists follow the projects and lists
    };
    ViewRefresher(AppContext& ctx, Parts parts, QObject* parent);

    // Tasks changed in the file in a way the rows on screen do not show: the view of the current
    // mode is read again, keeping its current task or row number, and gets the focus.
    void tasksChanged(KeepCurrent keep = KeepCurrent::Task);
    // The rows on screen show the change already (edited, ticked or removed in place).
    void rowsChanged();
    // Projects or list entries were added, renamed or removed: the grids' drop-down lists are read
    // again.
    void listsChanged();
    // A project command ended: the drop-down lists follow new names, and the view is read again
    // (keeping `reloadView`) or shown as it is.
    void projectsChanged(bool namesChanged, std::optional<KeepCurrent> reloadView);
    // A change was refused because another window renamed or deleted its project: the drop-down
    // lists, the project list (keeping its project by name) and the current view as the file holds
    // them now.
    void projectsChangedElsewhere();
    // The view was shown or read again (a view switch, a project's tasks loaded).
    void viewShown();

Q_SIGNALS:
    // The preview pane shows the current task of the view as it is now: the command states follow.
    void currentShown();

private:
    AppContext& m_ctx;
    Parts m_parts;
};
