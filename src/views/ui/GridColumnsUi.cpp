/*
 * Puts a view's column specs on a task grid and fills the grid's named drop-down lists.
 * SetUpTaskGrid applies the fonts, row height, in-cell-editing setting and shared icon list on
 * every call. It then either keeps the existing columns, emptying only the rows and the sort, when
 * hasColumns finds them identical, or clears everything and adds each column by its kind. cellKind
 * and isHidden turn a spec's kind into what the grid reports, so hasColumns compares like with
 * like.
 */
#include "views/ui/GridColumnsUi.h"

#include "app/AppContext.h"
#include "app/SettingsStore.h"
#include "app/ui/Look.h"
#include "views/ui/GridIcons.h"
#include "views/ui/TaskGrid.h"

void SetGridDropDowns(TaskGrid* grid, const DropDownLists& lists) {
    grid->setDropDownList(QStringLiteral("cboImportance"), lists.importance);
    grid->setDropDownList(QStringLiteral("cboContext"), lists.context);
    grid->setDropDownList(QStringLiteral("cboAssignee"), lists.assignee);
    grid->setDropDownList(QStringLiteral("cboProject"), lists.project);
}

namespace {
// Kinds without a cell kind of their own (Order, Text, Hidden, RowText) fall to Text.
TaskGrid::CellKind cellKind(GridColumnKind kind) {
    switch (kind) {
    case GridColumnKind::Check:
        return TaskGrid::CellKind::CheckBox;
    case GridColumnKind::DropDown:
        return TaskGrid::CellKind::DropDown;
    case GridColumnKind::Date:
        return TaskGrid::CellKind::Date;
    default:
        return TaskGrid::CellKind::Text;
    }
}

// These are the kinds added below with the hidden flag, so hasColumns expects exactly them to be
// hidden.
bool isHidden(GridColumnKind kind) {
    return kind == GridColumnKind::Hidden || kind == GridColumnKind::RowText;
}

// Whether the grid already has exactly these columns (the user may have resized them since).
bool hasColumns(const TaskGrid* grid, const QList<GridColumnSpec>& columns) {
    if (grid->columnCount() != columns.size())
        return false;
    // Grid columns are numbered from 1, so spec i is compared with grid column i + 1.
    for (int i = 0; i < columns.size(); ++i) {
        const GridColumnSpec& c = columns[i];
        // Key, header, cell kind and hidden state must all match; alignment, colours, held widths
        // and maximum lengths are not compared.
        if (grid->columnKey(i + 1) != c.key || grid->headerText(i + 1) != c.header ||
            grid->columnKind(c.key) != cellKind(c.kind) || grid->isColumnHidden(c.key) != isHidden(c.kind))
            return false;
    }
    return true;
}
} // namespace

void SetUpTaskGrid(TaskGrid* grid, const QList<GridColumnSpec>& columns, AppContext& ctx) {
    QFont cells(Look::kFontFamily, 10);
    QFont header = cells;
    header.setBold(true);
    // Changing a widget's font ripples through all of its children: only when it differs.
    if (grid->gridFont() != cells) {
        grid->setGridFont(cells);
        grid->setHeaderFont(header);
    }
    grid->setDefaultRowHeight(20);
    // The setting is read on every call, so a change takes effect at the next load.
    grid->setEditingAllowed(ctx.settings->read(Key::InCellEditing));
    grid->setIconList(GridIconList());
    // The same columns again: emptying the rows and the sort gives the same grid as rebuilding it.
    if (hasColumns(grid, columns)) {
        grid->clear();
        // The empty sort text drops the previous load's sort; LoadNA sets the stored one
        // afterwards.
        grid->setSortLayoutText(QString());
        return;
    }
    // Removes the columns as well, so they are re-added below in spec order.
    grid->clearAll();
    for (const GridColumnSpec& c : columns) {
        switch (c.kind) {
        case GridColumnKind::Order:
            grid->addColumn(c.key, c.header);
            grid->setColumnAlignment(c.key, Qt::AlignCenter);
            grid->setColumnBackColor(c.key, QColor(236, 233, 216));
            // The order column is held at 28 pixels.
            grid->holdColumnWidth(c.key, 28);
            break;
        case GridColumnKind::Check:
            grid->addColumn(c.key, c.header, TaskGrid::CellKind::CheckBox);
            break;
        case GridColumnKind::DropDown:
            grid->addColumn(c.key, c.header, TaskGrid::CellKind::DropDown);
            // The column names its list by c.dropDown; SetGridDropDowns fills the lists
            // themselves.
            grid->setColumnDropDown(c.key, c.dropDown);
            break;
        case GridColumnKind::Date:
            grid->addColumn(c.key, c.header, TaskGrid::CellKind::Date);
            break;
        case GridColumnKind::Hidden:
        case GridColumnKind::RowText:
            // The last argument adds the column hidden.
            grid->addColumn(c.key, c.header, TaskGrid::CellKind::Text, true);
            break;
        case GridColumnKind::Text:
            grid->addColumn(c.key, c.header);
            // Text cells are limited to 80 characters.
            grid->setColumnMaxLength(c.key, 80);
            break;
        }
    }
}
