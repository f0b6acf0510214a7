#include "operations/ui/GridClicks.h"

#include "app/AppContext.h"
#include "app/DialogMarkers.h"
#include "app/SettingsStore.h"
#include "operations/ui/TaskCommands.h"
#include "views/ui/GridMenus.h"
#include "views/ui/TaskGrid.h"
#include "views/ui/WorkAreas.h"

#include <QAction>
#include <QMenu>

namespace {
constexpr int kGroupPictureWidth = 24; // grdNA: the plus/minus picture at the left of group rows
}

GridClicks::GridClicks(AppContext& ctx, Parts parts, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_parts(std::move(parts)) {
    WorkAreas& areas = m_parts.areas;
    for (TaskGrid* grid : {areas.grdSplitView, areas.grdNA, areas.grdAllTasksATUG}) {
        connect(grid, &TaskGrid::cellDoubleClicked, this,
                [this, grid](int row, const QString& key) { onDoubleClick(grid, row, key); });
        if (grid == areas.grdNA)
            continue; // its right clicks belong to the grouped view
        connect(grid, &TaskGrid::cellMouseUp, this,
                [this, grid](Qt::MouseButton button, const QPoint& globalPos, int row, const QString&) {
                    if (button == Qt::RightButton)
                        onRightClick(grid, globalPos, row);
                });
        QMenu* columns = grid == areas.grdSplitView ? m_parts.splitViewColumnMenu : m_parts.ungroupedColumnMenu;
        connect(grid, &TaskGrid::menuKeyPressed, this, [this, grid, columns](const QPoint& globalPos) {
            PopUpKeyMenu(*grid, {rowMenu(grid), columns}, globalPos);
        });
    }
    connect(areas.grdNA, &TaskGrid::cellMouseDown, this,
            [this](Qt::MouseButton, const QPoint& globalPos, int, const QString&) { m_lastPress = globalPos; });
}

void GridClicks::onDoubleClick(TaskGrid* grid, int row, const QString& key) {
    if (grid == m_parts.areas.grdNA) {
        if (grid->mapFromGlobal(m_lastPress).x() < kGroupPictureWidth)
            return;
        if (row > 0 && grid->isGroupRow(row)) {
            // The group was toggled; the edit this double click asks for is refused.
            if (m_ctx.DialogMessage == Marker::NoEdit)
                m_ctx.DialogMessage.clear();
            return;
        }
    }
    if (row <= 0) {
        m_parts.commands.NewTaskCommand();
        return;
    }
    const bool inCell = m_ctx.settings->read(Key::InCellEditing);
    if (!inCell || (grid == m_parts.areas.grdSplitView && key == QLatin1String("Order")))
        m_parts.commands.EditTaskCommand();
}

void GridClicks::onRightClick(TaskGrid* grid, const QPoint& globalPos, int row) {
    const bool projectView = grid == m_parts.areas.grdSplitView;
    if (!projectView && grid->rowCount() == 0)
        return;
    grid->setFocusToGrid();
    if (row > 0)
        grid->setCurrentRow(row);
    if (QMenu* menu = rowMenu(grid))
        menu->popup(globalPos);
}

QMenu* GridClicks::rowMenu(TaskGrid* grid) {
    const bool projectView = grid == m_parts.areas.grdSplitView;
    if (!projectView && grid->rowCount() == 0)
        return nullptr;
    Q_EMIT menuOpening();
    if (m_ctx.ShowingArchived)
        return projectView ? nullptr : m_parts.projectMenu();
    const TaskPopup& popup = m_parts.taskPopup;
    for (QAction* groupEntry : {popup.expandSeparator, popup.mnuExpandAll, popup.mnuCollapseAll})
        groupEntry->setVisible(false);
    return popup.menu;
}
