#pragma once
// The project view: the project list on the left and the selected project's tasks on the right,
// in the order the user gave them.
#include "data/TaskId.h"

#include <QObject>
#include <QString>
#include <optional>

class QComboBox;
class QMenu;
class QTimer;
class GridColumnLayout;
class TaskGrid;
class WorkAreas;
struct AppContext;

class ProjectView : public QObject {
    Q_OBJECT
public:
    ProjectView(AppContext& ctx, WorkAreas& areas, QComboBox& whichTasks, QObject* parent);

    // Refills the project list for the active or the archived list.
    void LoadProjectsFromDB();
    // Refills the project list as the file holds it now (another window may have renamed or
    // deleted a project) and selects the project called `keep`, else the first one, loading its
    // tasks.
    void reloadProjectsKeeping(const QString& keep);
    // The project list's Click: loads the tasks of a newly selected project.
    void projectListClick();
    // A drag that began with a press on the list has ended (the drag took the button's release):
    // the entry chosen now is clicked.
    void listPressEnded();
    // The header menu of grdSplitView (mnuColumnPopup).
    QMenu* columnMenu() const { return m_columnMenu; }
    // The entries were dragged into a new order: the index remembered for the shown project may
    // now hold another one, so the entry selected when the press ends is loaded whichever it is.
    void listOrderChanged() { m_rememberedIndex = -2; }
    // Reloads grdSplitView for the selected project and "Tasks To Show".
    void LoadSplitView();
    // Writes 1, 2, 3 ... into the `#` cells.
    void NumberOrderColumn();
    // Selects the first project, or the one named, and loads its tasks.
    void selectProject(int index);
    int projectCount() const;
    int selectedIndex() const;
    QString selectedProject() const;
    // The task of the task grid's current row (none on a group row or without a row), and making that task's row the
    // current one again (nothing happens when the grid no longer holds it).
    std::optional<TaskId> currentTaskID() const;
    void selectTask(std::optional<TaskId> taskId);

    // The deferred selection: DialogMessage holds a project name, optionally "¤" and a TaskID.
    QTimer* tmrHack = nullptr;
    void tickHack();

Q_SIGNALS:
    // After a load of the task grid, with the number of rows shown (the project list may have
    // changed with it).
    void tasksLoaded(int rows);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool refusesDeselection(QObject* watched, QEvent* event) const;
    AppContext& m_ctx;
    WorkAreas& m_areas;
    GridColumnLayout* m_layout = nullptr;
    QMenu* m_columnMenu = nullptr;
    QComboBox& m_whichTasks;
    int m_rememberedIndex = -2;         // no load yet
    std::optional<bool> m_listArchived; // which list the names shown were read from, if any
    bool m_listPressed = false;         // the left button went down on the project list
};
