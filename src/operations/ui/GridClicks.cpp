/*
 * Routes double clicks, right clicks and Menu-key presses on the three task grids to the task
 * commands and pop-up menus. The constructor connects every grid's double click to onDoubleClick.
 * Right clicks and the Menu key are wired only for the project and ungrouped grids. For grdNA, the
 * constructor records each press position in m_lastPress, which onDoubleClick reads. rowMenu
 * prepares the menu that both a right click and the Menu key show, and emits menuOpening before
 * choosing it.
 */
#include "operations/ui/GridClicks.h"

#include "app/AppContext.h"
#include "app/DialogMarkers.h"
#include "app/SettingsStore.h"
#include "operations/ui/TaskCommands.h"
#include "views/ui/GridMenus.h"
#include "views/ui/TaskGrid.h"

#include <QAction>
#include <QMenu>

namespace {
constexpr int kGroupPictureWidth = 24; // grdNA: the plus/minus picture at the left of group rows
}

GridClicks::GridClicks(AppContext& ctx, Parts parts, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_parts(std::move(parts)) {
    const ViewGrids& grids = m_parts.grids;
    for (TaskGrid* grid : {grids.project, grids.grouped, grids.ungrouped}) {
        connect(grid, &TaskGrid::cellDoubleClicked, this,
                [this, grid](int row, const QString& key) { onDoubleClick(grid, row, key); });
        if (grid == grids.grouped)
            continue; // its right clicks belong to the grouped view
        connect(grid, &TaskGrid::cellMouseUp, this,
                [this, grid](Qt::MouseButton button, const QPoint& globalPos, int row, const QString&) {
                    if (button == Qt::RightButton)
                        onRightClick(grid, globalPos, row);
                });
        // The project grid pairs with the split view's header menu, and the ungrouped grid with
        // its own. The key menu lists the row menu's entries first, then those of the column menu.
        QMenu* columns = grid == grids.project ? m_parts.splitViewColumnMenu : m_parts.ungroupedColumnMenu;
        connect(grid, &TaskGrid::menuKeyPressed, this, [this, grid, columns](const QPoint& globalPos) {
            PopUpKeyMenu(*grid, {rowMenu(grid), columns}, globalPos);
        });
    }
    // A press comes before its double click, so m_lastPress holds the pointer position that
    // onDoubleClick tests against the group picture.
    connect(grids.grouped, &TaskGrid::cellMouseDown, this,
            [this](Qt::MouseButton, const QPoint& globalPos, int, const QString&) { m_lastPress = globalPos; });
}

void GridClicks::onDoubleClick(TaskGrid* grid, int row, const QString& key) {
    if (grid == m_parts.grids.grouped) {
        // The position is mapped into the grid's own coordinates. A press at x 10 lies on the
        // picture (below 24) and the double click does nothing here.
        if (grid->mapFromGlobal(m_lastPress).x() < kGroupPictureWidth)
            return;
        if (row > 0 && grid->isGroupRow(row)) {
            // The group was toggled; the edit this double click asks for is refused.
            if (m_ctx.DialogMessage == Marker::NoEdit)
                m_ctx.DialogMessage.clear();
            return;
        }
    }
    // Row 0 or less (no task row under the pointer) opens a new task, in any grid, whatever the
    // in-cell setting.
    if (row <= 0) {
        m_parts.commands.NewTaskCommand();
        return;
    }
    const bool inCell = m_ctx.settings->read(Key::InCellEditing);
    // With in-cell editing on, the grid's own editor takes the double click. The exception is the
    // project view's Order column, which beforeEdit never lets edit in place, so it opens the
    // dialog.
    if (!inCell || (grid == m_parts.grids.project && key == QLatin1String("Order")))
        m_parts.commands.EditTaskCommand();
}

void GridClicks::onRightClick(TaskGrid* grid, const QPoint& globalPos, int row) {
    const bool projectView = grid == m_parts.grids.project;
    // An empty ungrouped grid opens nothing. An empty project grid goes on, and rowMenu decides.
    if (!projectView && grid->rowCount() == 0)
        return;
    grid->setFocusToGrid();
    // A click outside the task rows (row 0) leaves the current row as it was.
    if (row > 0)
        grid->setCurrentRow(row);
    if (QMenu* menu = rowMenu(grid))
        menu->popup(globalPos);
}

QMenu* GridClicks::rowMenu(TaskGrid* grid) {
    const bool projectView = grid == m_parts.grids.project;
    if (!projectView && grid->rowCount() == 0)
        return nullptr;
    // Emitted before the archived test, so the command states are brought up to date even when the
    // project menu or nothing is shown.
    Q_EMIT menuOpening();
    if (m_ctx.ShowingArchived)
        return projectView ? nullptr : m_parts.projectMenu();
    const TaskPopup& popup = m_parts.taskPopup;
    // These three expand and collapse entries are hidden before every pop-up from these grids.
    for (QAction* groupEntry : {popup.expandSeparator, popup.mnuExpandAll, popup.mnuCollapseAll})
        groupEntry->setVisible(false);
    return popup.menu;
}
