#pragma once
// The ungrouped view (mode 7) in grdAllTasksATUG: every task of the project list in one list, which
// the user sorts by header clicks (Ctrl+click adds a column); the sort lasts across loads.
#include "data/TaskId.h"
#include "views/ui/GridMenus.h"

#include <QObject>
#include <QString>

class QComboBox;
class TaskGrid;
class GridColumnLayout;
struct AppContext;

class UngroupedView : public QObject {
    Q_OBJECT
public:
    UngroupedView(AppContext& ctx, TaskGrid& grid, QComboBox& whichTasks, QObject* parent);

    // Reloads the grid for "Tasks To Show" and the project list, sorted by the stored sort, with
    // the first row current.
    void LoadAllTasksATUG();
    // Forgets the sort and reloads, keeping the same task current.
    void clearSortSettings();
    // Whether the grid was filled since the program started (it is filled when first shown).
    bool loadedOnce() const { return m_loadedOnce; }

    std::optional<TaskId> currentTaskID() const;
    void selectTask(std::optional<TaskId> taskId);
    const ColumnPopup& columnPopup() const { return m_columnPopup; }

Q_SIGNALS:
    void loaded();

private:
    AppContext& m_ctx;
    TaskGrid& m_grid;
    QComboBox& m_whichTasks;
    ColumnPopup m_columnPopup;
    GridColumnLayout* m_layout = nullptr;
    bool m_loadedOnce = false;
};
