/*
 * Drives the grid of the grouped next-actions modes. LoadNA sets the grid up, fills the task rows,
 * marks them, inserts a group row above each group, applies the stored sort, collapses the stored
 * groups, hides the mode's group column, fits the columns and then lets GridColumnLayout restore
 * its widths. Each group's collapsed state lives in the marker of its row-text cell. Clicks on the
 * marker, double clicks, arrow keys and the Expand/Collapse All entries change it, and each change
 * writes the collapsed labels back to the settings per view mode. The header menu resets columns
 * and, in all-tasks grouped modes, clears the stored sort and reloads.
 */
#include "views/ui/GroupedView.h"

#include "app/AppContext.h"
#include "app/DialogMarkers.h"
#include "app/Seams.h"
#include "app/SettingsStore.h"
#include "app/ui/BusyGuard.h"
#include "app/ui/Look.h"
#include "data/ViewStore.h"
#include "views/CollapsedGroups.h"
#include "views/GridColumns.h"
#include "views/GroupRows.h"
#include "views/ViewTitles.h"
#include "views/ui/GridColumnLayout.h"
#include "views/ui/GridColumnsUi.h"
#include "views/ui/GridIcons.h"
#include "views/ui/GroupRowPainter.h"
#include "views/ui/TaskGrid.h"
#include "views/ui/TaskMarksUi.h"
#include "views/ui/TasksToShowBox.h"
#include "views/ui/ViewReadNotice.h"
#include "views/ui/ViewReminders.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

namespace {
// The column whose value on a group row holds its marker and label.
const QString kRowText = QStringLiteral("RTC");
constexpr int kGroupRowHeight = 22;
constexpr int kMarkerAreaWidth = 24; // the plus/minus picture at the group row's left

// The columns a grouped mode may hide: every load starts with all of them shown.
const QStringList kGroupColumns{QStringLiteral("ProjectName"), QStringLiteral("TaskContext"),
                                QStringLiteral("TaskImportance"), QStringLiteral("TaskDueDateString"),
                                QStringLiteral("TaskAssignee")};
} // namespace

GroupedView::GroupedView(AppContext& ctx, TaskGrid& grid, QComboBox& whichTasks, QLabel& title, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_grid(grid), m_whichTasks(whichTasks), m_title(title),
      m_taskPopup(MakeTaskPopup(&grid)), m_columnPopup(MakeColumnPopup(&grid)) {
    connect(m_taskPopup.mnuExpandAll, &QAction::triggered, this, &GroupedView::expandAll);
    connect(m_taskPopup.mnuCollapseAll, &QAction::triggered, this, &GroupedView::collapseAll);
    connect(m_columnPopup.mnuClearSort, &QAction::triggered, this, &GroupedView::clearSortSettings);

    // The collapsed icon is handed over as the plus picture and the expanded one as the minus
    // picture.
    connect(&m_grid, &TaskGrid::drawGroupRow, this, [this](QPainter* painter, const QRect& rect, int row) {
        DrawGroupRow(*painter, rect, m_grid.value(row, kRowText).toString(), m_grid.iconAt(kIconGroupCollapsed),
                     m_grid.iconAt(kIconGroupExpanded), row == m_grid.currentRow());
    });
    // A group row is repainted when it becomes current so its label takes the current row's
    // colour.
    connect(&m_grid, &TaskGrid::currentCellChanged, this, [this](int row) {
        if (row > 0 && m_grid.isGroupRow(row))
            m_grid.repaintCell(row, kRowText);
    });
    // The press position is kept for onDoubleClick, which gets no position of its own.
    connect(&m_grid, &TaskGrid::cellMouseDown, this,
            [this](Qt::MouseButton, const QPoint& globalPos, int, const QString&) { m_lastPress = globalPos; });
    connect(&m_grid, &TaskGrid::cellMouseUp, this,
            [this](Qt::MouseButton button, const QPoint& globalPos, int row, const QString&) {
                onMouseUp(button, globalPos, row);
            });
    connect(&m_grid, &TaskGrid::cellDoubleClicked, this, [this](int row, const QString&) { onDoubleClick(row); });
    connect(&m_grid, &TaskGrid::keyDown, this, &GroupedView::onKeyDown);
    connect(&m_grid, &TaskGrid::headerClicked, this, [this](const QString&, bool* cancel) { onHeaderClicked(cancel); });
    // Every sort change is stored under the current view mode's key.
    connect(&m_grid, &TaskGrid::sortChanged, this,
            [this] { m_ctx.settings->writeText(Key::NextActionsSortOrder(m_ctx.viewMode), m_grid.sortLayoutText()); });
    // The next-actions views keep their own order of tasks: their header menu only resets columns.
    const auto prepareColumnPopup = [this] {
        const bool sorts = isAllTasksGrouped(m_ctx.viewMode);
        m_columnPopup.sortSeparator->setVisible(sorts);
        m_columnPopup.mnuClearSort->setVisible(sorts);
    };
    connect(&m_grid, &TaskGrid::headerRightClicked, this,
            [this, prepareColumnPopup](const QString&, const QPoint& globalPos) {
                prepareColumnPopup();
                m_columnPopup.menu->popup(globalPos);
            });
    connect(&m_grid, &TaskGrid::menuKeyPressed, this, [this, prepareColumnPopup](const QPoint& globalPos) {
        prepareColumnPopup();
        // The task menu joins only when there are rows; the header menu always does.
        QMenu* rows = m_grid.rowCount() > 0 ? preparedTaskPopup() : nullptr;
        PopUpKeyMenu(m_grid, {rows, m_columnPopup.menu}, globalPos);
    });
    // The layout keeps the column order and widths per view mode; Reset Columns goes straight to
    // it.
    m_layout = new GridColumnLayout(m_ctx, m_grid, GridColumnLayout::Grid::NextActions, this);
    connect(m_columnPopup.mnuResetColumns, &QAction::triggered, m_layout, &GridColumnLayout::resetColumns);
    // Expanding or collapsing groups brings the vertical scroll bar or takes it away.
    connect(m_grid.view()->verticalScrollBar(), &QScrollBar::rangeChanged, m_layout, &GridColumnLayout::roomChanged);
}

void GroupedView::LoadNA() {
    const ViewMode mode = m_ctx.viewMode;
    // An ungrouped mode only gets a warning; nothing is loaded.
    if (!isGrouped(mode)) {
        m_ctx.messages->information(QStringLiteral("Warning 305d - Expand Select Statement."), QString());
        return;
    }
    const BusyGuard busy(m_grid.window());
    // Redraw stays suspended until the grid is filled, marked, sorted and fitted.
    m_grid.suspendRedraw();
    ChooseIncompleteWhenNone(m_whichTasks);
    const int show = m_whichTasks.currentIndex();
    m_title.setText(NextActionTitle(toInt(mode), show, m_ctx.ContextColName, m_ctx.AssigneeColName));
    // A column hidden by the previous mode would not match its spec and would force SetUpTaskGrid
    // to rebuild every column, so these are shown first; columnIndex is 0 for a column the grid
    // lacks.
    for (const QString& key : kGroupColumns) {
        if (m_grid.columnIndex(key))
            m_grid.setColumnHidden(key, false);
    }
    SetUpTaskGrid(&m_grid, NextActionColumns(m_ctx.ContextColName, m_ctx.AssigneeColName), m_ctx);
    const ViewSelection selection{mode, TasksToShow(show), m_ctx.ShowingArchived, NextActionCount(*m_ctx.settings)};
    // A busy file leaves no rows that look like an empty view: the grid says so until the next load.
    std::optional<TaskRows> rows = ViewStore(m_ctx).viewTaskRows(selection, m_grid.columnKeys());
    QList<GroupStart> groups;
    if (rows) {
        // Group starts are found in the rows before they move into the grid.
        groups = GroupStartsOf(mode, *rows, MissingValueLabel(mode, m_ctx.ContextColName, m_ctx.AssigneeColName));
        m_grid.fill(std::move(*rows));
    }
    SetViewNotRead(&m_grid, !rows);
    // Marks and group rows go in as one bulk change.
    m_grid.beginBulk();
    MarkTaskRows(&m_grid, m_ctx, show);
    addGroupRows(groups);
    m_grid.endBulk();
    // Next Actions by Project keeps its own task order, so no stored sort is applied there.
    if (mode != ViewMode::NextActionsByProject)
        m_grid.setSortLayoutText(m_ctx.settings->readText(Key::NextActionsSortOrder(mode), QString()));
    // Runs after the group rows exist and after the sort, since it finds groups by scanning the
    // rows.
    restoreCollapsedGroups();
    m_grid.setColumnHidden(GroupColumn(mode), true);
    m_grid.autoFitColumns();
    m_grid.resumeRedraw();
    // After fitting, as the layout expects the columns made and the rows filled and fitted.
    m_layout->restoreAfterLoad();
    chooseCurrentRow();
    Q_EMIT loaded();
    remindOfContextsAfterLoad();
}

void GroupedView::remindOfContextsAfterLoad() {
    // Only the by-context mode reminds, and never while a reminder is already open.
    if (m_ctx.viewMode != ViewMode::NextActionsByContext || m_reminderOpen)
        return;
    // A save that reloads the view asks once to skip the reminder.
    if (m_ctx.DialogMessage == Marker::NoNAContextReminder) {
        m_ctx.DialogMessage.clear();
        return;
    }
    // Any value but "0" skips the reminder.
    if (m_ctx.settings->read(Key::SkipNAContextReminder) != QLatin1String("0"))
        return;
    // The flag stays set while the dialog runs, so a reload during it opens no second reminder.
    m_reminderOpen = true;
    frmNAContextReminder reminder(m_ctx, m_grid.window());
    m_ctx.dialogs->exec(reminder);
    m_reminderOpen = false;
}

void GroupedView::addGroupRows(const QList<GroupStart>& starts) {
    // From the last group up, so that the rows still to be headed keep their numbers.
    for (auto it = starts.crbegin(); it != starts.crend(); ++it)
        AddGroupRow(it->firstRow + 1, it->label);
}

void GroupedView::AddGroupRow(int position, const QString& label) {
    // The label is also handed to the grid with the row; the row is 22 pixels high.
    const int row = m_grid.addRow(position, label, kGroupRowHeight, true);
    m_grid.setValue(row, kRowText, GroupRowText(false, label));
    // The row text is 12 point, bold and navy.
    m_grid.setPointSize(row, kRowText, 12);
    m_grid.setBold(row, kRowText, true);
    m_grid.setForeColor(row, kRowText, Look::kNavyText);
}

void GroupedView::SetGroupRowsVisible(int groupRow, bool expand) {
    const bool collapsed = !expand;
    const QString text = m_grid.value(groupRow, kRowText).toString();
    // The marker is only rewritten when it differs from the wanted state.
    if (IsCollapsedText(text) != collapsed)
        m_grid.setValue(groupRow, kRowText, GroupRowText(collapsed, LabelOfRowText(text)));
    // A group's task rows follow its row up to the next group row, also after a sort.
    for (int row = groupRow + 1; row <= m_grid.rowCount() && !m_grid.isGroupRow(row); ++row)
        m_grid.setRowHidden(row, collapsed);
}

void GroupedView::restoreCollapsedGroups() {
    const ViewMode mode = m_ctx.viewMode;
    QList<int> groupRows;
    QStringList labels;
    // Labels are gathered in row order, so the indexes GroupsCollapsedAfterLoad returns point into
    // groupRows.
    for (int row = 1; row <= m_grid.rowCount(); ++row) {
        if (m_grid.isGroupRow(row)) {
            groupRows << row;
            labels << LabelOfRowText(m_grid.value(row, kRowText).toString());
        }
    }
    const QList<int> collapse =
        GroupsCollapsedAfterLoad(labels, ReadCollapsedGroups(*m_ctx.settings, mode),
                                 MissingValueLabel(mode, m_ctx.ContextColName, m_ctx.AssigneeColName));
    for (int index : collapse)
        SetGroupRowsVisible(groupRows.at(index), false);
}

void GroupedView::chooseCurrentRow() {
    const int rows = m_grid.rowCount();
    // With one row that row is current, and with none it is 0. Otherwise the first shown task row
    // wins, or row 1 when none is shown. For example with group 1 collapsed over task 2 and group
    // 3 expanded over task 4, row 4 becomes current.
    int current = rows > 0 ? 1 : 0;
    for (int row = 1; row <= rows && rows > 1; ++row) {
        if (!m_grid.isRowHidden(row) && !m_grid.isGroupRow(row)) {
            current = row;
            break;
        }
    }
    m_grid.setCurrentRow(current);
}

void GroupedView::SaveCollapsedGroups() {
    QStringList collapsed;
    for (int row = 1; row <= m_grid.rowCount(); ++row) {
        if (!m_grid.isGroupRow(row))
            continue;
        const QString text = m_grid.value(row, kRowText).toString();
        if (IsCollapsedText(text))
            collapsed << LabelOfRowText(text);
    }
    // Only the labels of collapsed groups are written, under the current view mode.
    WriteCollapsedGroups(*m_ctx.settings, m_ctx.viewMode, collapsed);
}

void GroupedView::ToggleGroup(int row) {
    // Rows other than group rows are ignored.
    if (!m_grid.isGroupRow(row))
        return;
    m_ctx.sounds->playClick();
    // A collapsed group is expanded and an expanded one collapsed.
    SetGroupRowsVisible(row, IsCollapsedText(m_grid.value(row, kRowText).toString()));
    m_grid.repaintCell(row, kRowText);
    SaveCollapsedGroups();
}

void GroupedView::revealRow(int row) {
    // Only an existing hidden row needs its group opened.
    if (row <= 0 || row > m_grid.rowCount() || !m_grid.isRowHidden(row))
        return;
    int group = row;
    // Walks up to the nearest group row above; 0 means no group heads the row, and nothing
    // changes.
    while (group > 0 && !m_grid.isGroupRow(group))
        --group;
    if (group == 0)
        return;
    SetGroupRowsVisible(group, true);
    m_grid.repaintCell(group, kRowText);
    SaveCollapsedGroups();
}

void GroupedView::setAllCollapsed(bool collapsed) {
    if (m_grid.rowCount() == 0)
        return;
    // One pass over the rows and one write of the setting, however many groups there are.
    for (int row = 1; row <= m_grid.rowCount(); ++row) {
        if (m_grid.isGroupRow(row))
            SetGroupRowsVisible(row, !collapsed);
    }
    // One repaint of the whole viewport instead of one per group row.
    m_grid.view()->viewport()->update();
    SaveCollapsedGroups();
}

void GroupedView::expandAll() {
    setAllCollapsed(false);
}

void GroupedView::collapseAll() {
    setAllCollapsed(true);
}

bool GroupedView::inMarkerArea(const QPoint& globalPos) const {
    // The x position in grid coordinates; under 24 pixels is the marker picture.
    return m_grid.mapFromGlobal(globalPos).x() < kMarkerAreaWidth;
}

void GroupedView::onMouseUp(Qt::MouseButton button, const QPoint& globalPos, int row) {
    // A left release on a group row's marker toggles it; a right release anywhere opens the task
    // menu when there are rows.
    if (button == Qt::LeftButton && row > 0 && m_grid.isGroupRow(row) && inMarkerArea(globalPos))
        ToggleGroup(row);
    if (button == Qt::RightButton && m_grid.rowCount() > 0) {
        m_grid.setFocusToGrid();
        preparedTaskPopup()->popup(globalPos);
    }
}

QMenu* GroupedView::preparedTaskPopup() {
    const bool grouped = isGrouped(m_ctx.viewMode);
    // Expand All, Collapse All and their separator show only in grouped modes.
    m_taskPopup.expandSeparator->setVisible(grouped);
    m_taskPopup.mnuExpandAll->setVisible(grouped);
    m_taskPopup.mnuCollapseAll->setVisible(grouped);
    return m_taskPopup.menu;
}

void GroupedView::onDoubleClick(int row) {
    // On the marker each mouse release already toggles, so a double click there adds nothing.
    if (row <= 0 || !m_grid.isGroupRow(row) || inMarkerArea(m_lastPress))
        return;
    // The edit request that follows a double click is refused on a group row.
    m_ctx.DialogMessage = Marker::NoEdit;
    ToggleGroup(row);
}

void GroupedView::onKeyDown(int key, Qt::KeyboardModifiers, bool* handled) {
    const int row = m_grid.currentRow();
    if (row <= 0 || !m_grid.isGroupRow(row))
        return;
    const bool collapsed = IsCollapsedText(m_grid.value(row, kRowText).toString());
    // Right opens a collapsed group and Left closes an expanded one; other keys go on to the grid.
    if ((key == Qt::Key_Right && collapsed) || (key == Qt::Key_Left && !collapsed)) {
        ToggleGroup(row);
        *handled = true;
    }
}

void GroupedView::onHeaderClicked(bool* cancel) {
    // Sorting by header is refused only in next-actions modes, with an explanation.
    if (!isNextActions(m_ctx.viewMode))
        return;
    *cancel = true;
    m_ctx.messages->information(
        QStringLiteral("This view (\"Next Actions by Project\") is automatically sorted by the order you set by "
                       "dragging tasks in \"Project View\". Because of this, you can't sort tasks by clicking the "
                       "column header in this view or in \"Project View\".\r\n\r\nYou can, however, sort tasks by "
                       "clicking column headers in all of the other views. In fact, you can sort tasks in those other "
                       "views by multiple columns. Just hold down the Control key while clicking on the columns by "
                       "which you want to sort."));
}

void GroupedView::clearSortSettings() {
    // Only all-tasks grouped modes have a stored sort to clear; the others just beep.
    if (!isAllTasksGrouped(m_ctx.viewMode)) {
        m_ctx.sounds->beep();
        return;
    }
    const BusyGuard busy(m_grid.window());
    m_ctx.settings->remove(Key::NextActionsSortOrder(m_ctx.viewMode));
    // The current task is taken before LoadNA, which chooses a new current row, so it can be
    // selected again afterwards.
    const std::optional<TaskId> current = currentTaskID();
    LoadNA();
    selectTask(current);
    m_ctx.sounds->beep();
}

std::optional<TaskId> GroupedView::currentTaskID() const {
    return m_grid.currentTask();
}

void GroupedView::selectTask(std::optional<TaskId> taskId) {
    m_grid.setCurrentTask(taskId);
}
