#pragma once
// The order of the tasks in the project view: promoting and demoting the current task, and
// dragging a task row to another place in grdSplitView, with a red line where it will land. Every
// change rewrites the project's tasks in the new order (TaskOrderStore); only once that is in the
// file do the rows move and take their new TaskIDs.
//
// Dragging reorders only while "Tasks To Show" is "Incomplete"; promoting and demoting work under
// every choice, the tasks it hides keeping their order. The archived list's projects keep theirs.
#include "data/TaskOrderStore.h"

#include <QObject>
#include <QPoint>
#include <functional>

class QComboBox;
class QListWidget;
class QMimeData;
class TaskGrid;
struct AppContext;

class TaskOrderCommands : public QObject {
    Q_OBJECT
public:
    struct Parts {
        TaskGrid& grid;                           // grdSplitView
        QListWidget& projectList;                 // DList1
        QComboBox& whichTasks;                    // "Tasks To Show"
        std::function<QString()> selectedProject; // the project the grid shows
        std::function<void()> numberOrderColumn;  // the `#` cells
    };
    TaskOrderCommands(AppContext& ctx, Parts parts, QObject* parent);

    // Moves the current task one place up / down. Nothing at the first / last row.
    void PromoteTask();
    void DemoteTask();
    // Rewrites the project in the grid's rows put in `order` (order[new index] = old index, from 0)
    // and, once the file holds it, moves the rows. False when nothing was written.
    bool RewriteProjectOrder(const QVector<int>& order);

    // The key of the insertion line's row while a drag is over the grid.
    static const QString kInsertLineKey;

Q_SIGNALS:
    // A rewrite is in the file: the project's tasks have new TaskIDs (old -> new). The grid's rows
    // still hold the old ones.
    void taskIdsChanged(const TaskIdMap& newIds);
    // Then the grid's rows are in their new order, with their new TaskIDs.
    void rowsMoved();
    // A drag has ended; the grid's current row may be another task now.
    void dragFinished();

private:
    void onMouseDown(Qt::MouseButton button, const QPoint& globalPos, int row);
    void onDragStarting(int row, QMimeData* data, bool* cancel);
    void onDragOver(int row, int state, const QPoint& globalPos, const QMimeData* data, bool* accept);
    void onDropped(int row, const QMimeData* data, bool* accept);
    void onDragCompleted();
    bool ownDrag(const QMimeData* data) const;
    int orderAt(int row) const;          // the `#` value of a task row; 0 for none
    void placeInsertLine(int beforeRow); // 0: at the end
    void removeInsertLine();
    bool move(const QVector<int>& order);

    AppContext& m_ctx;
    Parts m_parts;
    // The drag state: armed by a button press on a row, started once the pointer went more than
    // 10 pixels up or down from there.
    bool m_armed = false;
    bool m_started = false;
    int m_downY = 0;
    int m_source = 0;     // `#` of the pressed row
    int m_target = -1;    // `#` of the row under the pointer, 0 for none; -1 before the first
    bool m_atEnd = false; // the pointer is below the last row
    int m_listIndex = -1; // the project list's selection when the drag began
};
