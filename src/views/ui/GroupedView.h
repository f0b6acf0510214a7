#pragma once
// The next-actions and grouped views (modes 1 to 6 and 9) in grdNA: loading the tasks of the mode
// with a group row before each group, sorting within the groups, and expanding and collapsing
// groups, which last across loads through the mode's setting.
#include "data/TaskId.h"
#include "views/GroupRows.h"
#include "views/ui/GridMenus.h"

#include <QObject>
#include <QPoint>
#include <QString>

class QComboBox;
class QLabel;
class TaskGrid;
class GridColumnLayout;
class QMenu;
struct AppContext;

class GroupedView : public QObject {
    Q_OBJECT
public:
    // `title` is the label above the grid that names the view.
    GroupedView(AppContext& ctx, TaskGrid& grid, QComboBox& whichTasks, QLabel& title, QObject* parent);

    // Reloads the grid and its title for the current mode, "Tasks To Show" and project list:
    // filled, marked, grouped, sorted by the mode's stored sort (not mode 1), the stored groups
    // collapsed, and the first shown task row current. In mode 9 the reminder that tasks without a
    // context do not show follows (unless the user turned it off or a save asked to skip it).
    void LoadNA();
    // Flips the group of a group row, with the click sound, and stores the collapsed groups.
    void ToggleGroup(int row);
    void expandAll();
    void collapseAll();
    // Forgets the mode's sort and reloads, keeping the same task current (modes 2 to 6).
    void clearSortSettings();

    // Expands the collapsed group that hides a task row (stored like a click on its marker, without
    // the sound); a shown row is left as it is.
    void revealRow(int row);

    std::optional<TaskId> currentTaskID() const;
    void selectTask(std::optional<TaskId> taskId);
    const TaskPopup& taskPopup() const { return m_taskPopup; }
    const ColumnPopup& columnPopup() const { return m_columnPopup; }

Q_SIGNALS:
    void loaded();

private:
    // Inserts the group rows of a load (GroupStartsOf its rows).
    void addGroupRows(const QList<GroupStart>& starts);
    // Inserts a group row for `label` before row `position`, expanded.
    void AddGroupRow(int position, const QString& label);
    void restoreCollapsedGroups();
    void chooseCurrentRow();
    // Shows (expand) or hides the task rows under a group row and sets its marker; no setting is
    // written.
    void SetGroupRowsVisible(int groupRow, bool expand);
    void setAllCollapsed(bool collapsed);
    void SaveCollapsedGroups();
    void onMouseUp(Qt::MouseButton button, const QPoint& globalPos, int row);
    void onDoubleClick(int row);
    void onKeyDown(int key, Qt::KeyboardModifiers modifiers, bool* handled);
    void onHeaderClicked(bool* cancel);
    bool inMarkerArea(const QPoint& globalPos) const;
    // The task pop-up with the group entries of the mode.
    QMenu* preparedTaskPopup();
    void remindOfContextsAfterLoad();

    AppContext& m_ctx;
    TaskGrid& m_grid;
    QComboBox& m_whichTasks;
    QLabel& m_title;
    TaskPopup m_taskPopup;
    ColumnPopup m_columnPopup;
    GridColumnLayout* m_layout = nullptr;
    QPoint m_lastPress; // global position of the last button press on the grid
    bool m_reminderOpen = false;
};
