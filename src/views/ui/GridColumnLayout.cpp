#include "views/ui/GridColumnLayout.h"

#include "app/AppContext.h"
#include "app/Seams.h"
#include "app/SettingsStore.h"
#include "app/ui/BusyGuard.h"
#include "views/ColumnWidths.h"
#include "views/ui/TaskGrid.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>

using namespace ColumnWidths;

namespace {
const QString kOrder = QStringLiteral("Order");
const QString kDescription = QStringLiteral("TaskName");
// Less room than this, and a grid is not worth saving or applying widths for: it is being made,
// hidden or squeezed for a moment.
constexpr int kLeastRoom = 100;

// The width that would make the description column fill the grid: the room less the other shown
// columns and the grid line after the last one.
int descriptionRoom(const TaskGrid* grid) {
    int others = 0;
    for (int c = 1; c <= grid->columnCount(); ++c) {
        const QString k = grid->columnKey(c);
        if (k != kDescription && !grid->isColumnHidden(k))
            others += grid->columnWidth(k);
    }
    // One pixel is the grid line after the last column.
    return grid->columnRoom() - others - 1;
}
} // namespace

GridColumnLayout::GridColumnLayout(AppContext& ctx, TaskGrid& grid, Grid which, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_grid(grid), m_which(which) {
    connect(&m_grid, &TaskGrid::columnOrderChanged, this,
            [this] { m_ctx.settings->writeText(layoutKey(), m_grid.columnLayoutText()); });
    connect(&m_grid, &TaskGrid::columnWidthChanged, this, [this](const QString& key) {
        if (!usable())
            return;
        // The `#` column's width is held: what the user gave it goes to the description.
        if (key == kOrder)
            FixOrderColumnWidth();
        SaveColumnWidths();
        m_ctx.settings->writeBool(scrollBarKey(), m_grid.horizontalScrollBarVisible());
    });
    connect(&m_grid, &TaskGrid::gridResized, this, &GridColumnLayout::onResized);
    connect(&m_grid, &TaskGrid::afterEdit, this, &GridColumnLayout::fitEditedCell);
    m_grid.installEventFilter(this);
}

GridColumnLayout::Keys GridColumnLayout::keys() const {
    switch (m_which) {
    case Grid::SplitView:
        return {Key::SplitViewColOrder.name, Key::SplitViewColWidths.name, Key::SplitViewOrigColOrder.name,
                Key::SplitViewScrollBarShowing.name};
    case Grid::NextActions:
        return {Key::NextActionsColOrder(m_ctx.viewMode), Key::NextActionsColWidths(m_ctx.viewMode),
                Key::NextActionsOrigColOrder.name, Key::NextActionsScrollBarShowing.name};
    case Grid::AllTasks:
        break;
    }
    return {Key::AllTasksColOrder.name, Key::AllTasksColWidths.name, Key::AllTasksOrigColOrder.name,
            Key::AllTasksScrollBarShowing.name};
}

bool GridColumnLayout::usable() const {
    return m_grid.isVisible() && m_grid.columnCount() > 0 && m_grid.columnRoom() >= kLeastRoom;
}

int GridColumnLayout::shareBase() const {
    // The room less the grid line after the last column and, in the project view, the `#` column,
    // which keeps its own 28 pixels: shares of what is left fill it again exactly at any width.
    const int order = m_which == Grid::SplitView && columnIndex(kOrder) ? kOrderWidth : 0;
    return qMax(1, m_grid.columnRoom() - 1 - order);
}

int GridColumnLayout::columnIndex(const QString& key) const {
    return m_grid.columnIndex(key);
}

QList<QString> GridColumnLayout::shownColumns(int first, int last) const {
    QList<QString> keys;
    for (int c = first; c <= last && c <= m_grid.columnCount(); ++c) {
        const QString key = m_grid.columnKey(c);
        if (!m_grid.isColumnHidden(key))
            keys << key;
    }
    return keys;
}

void GridColumnLayout::restoreAfterLoad() {
    const QString original = m_ctx.settings->readText(originalKey(), QStringLiteral("XYZ"));
    if (original == QLatin1String("XYZ"))
        m_ctx.settings->writeText(originalKey(), m_grid.columnLayoutText());
    // Without a layout of its own the grid shows the columns as first made: it keeps its columns
    // from load to load, and grdNA from mode to mode.
    const QString layout = m_ctx.settings->readText(layoutKey(), QString());
    if (!layout.isEmpty())
        m_grid.setColumnLayoutText(layout);
    else if (original != QLatin1String("XYZ"))
        m_grid.setColumnLayoutText(original);
    m_pending = true;
    restoreWidths();
}

void GridColumnLayout::restoreWidths() {
    if (!m_pending || !usable())
        return;
    m_pending = false;
    const QString widths = m_ctx.settings->readText(widthsKey(), kAbsent);
    if (widths != kAbsent) {
        ApplyColumnWidths(widths);
        FixOrderColumnWidth();
        return;
    }
    SetDefaultColumnWidths();
    SaveColumnWidths();
}

void GridColumnLayout::SaveColumnWidths() {
    if (!usable())
        return;
    const double base = shareBase();
    QList<Share> shares;
    for (int c = 1; c <= m_grid.columnCount(); ++c) {
        const QString key = m_grid.columnKey(c);
        if (!m_grid.isColumnHidden(key))
            shares.append({key, m_grid.columnWidth(key) / base});
    }
    m_ctx.settings->writeText(widthsKey(), formatShares(shares));
}

void GridColumnLayout::ApplyColumnWidths(const QString& text) {
    if (!usable())
        return;
    QList<QString> keys;
    QVector<double> shares;
    for (const Share& s : parseShares(text)) {
        // The `#` column keeps its own width; a key naming no column is passed over.
        if ((m_which == Grid::SplitView && s.key == kOrder) || !columnIndex(s.key))
            continue;
        keys << s.key;
        shares << s.share;
    }
    const QVector<int> widths = sharesToWidths(shares, shareBase());
    const bool suspend = m_which == Grid::NextActions;
    if (suspend)
        m_grid.suspendRedraw();
    for (qsizetype i = 0; i < keys.size(); ++i)
        m_grid.setColumnWidth(keys.at(i), widths.at(i));
    if (suspend)
        m_grid.resumeRedraw();
}

void GridColumnLayout::FixOrderColumnWidth() {
    if (m_which != Grid::SplitView || !columnIndex(kOrder))
        return;
    const OrderFix fix = fixOrderWidth(m_grid.columnWidth(kOrder), m_grid.columnWidth(kDescription));
    m_grid.setColumnWidth(kDescription, fix.description);
    m_grid.setColumnWidth(kOrder, fix.order);
}

void GridColumnLayout::fillWithDescription() {
    const int fill = descriptionRoom(&m_grid);
    if (fill > m_grid.columnWidth(kDescription))
        m_grid.setColumnWidth(kDescription, fill);
}

void GridColumnLayout::narrow(const QList<QString>& keys, int threshold, int step, int descriptionStep) {
    // Worked out once on the widths, then set: the grid's least width can stop a column earlier.
    const QList<QString> shown = shownColumns(1, m_grid.columnCount());
    QVector<int> widths;
    for (const QString& key : shown)
        widths << m_grid.columnWidth(key);
    // The description gives up its room first; the others keep room for their header's text and,
    // a date column, for any date.
    QList<Narrowing> columns;
    const QHeaderView* header = m_grid.view()->horizontalHeader();
    for (const QString& key : keys) {
        const bool description = key == kDescription;
        columns.append({int(shown.indexOf(key)), description ? descriptionStep : step,
                        description ? 0 : m_grid.leastColumnWidth(key)});
    }
    const int least = header->minimumSectionSize();
    if (!narrowToFit(widths, columns, qMax(threshold, least), m_grid.columnRoom()))
        return;
    for (qsizetype i = 0; i < shown.size(); ++i)
        m_grid.setColumnWidth(shown.at(i), widths.at(i));
}

void GridColumnLayout::SetDefaultColumnWidths() {
    if (!usable())
        return;
    m_grid.autoFitColumns();
    switch (m_which) {
    case Grid::SplitView:
    case Grid::AllTasks:
        if (m_grid.columnWidth(kDescription) > 150)
            m_grid.setColumnWidth(kDescription, m_grid.columnWidth(kDescription) - 100);
        if (m_grid.horizontalScrollBarVisible())
            narrow(shownColumns(2, 7), 20, 1, 10);
        // What the narrowing left over beyond the last column goes to the description too.
        fillWithDescription();
        FixOrderColumnWidth();
        break;
    case Grid::NextActions: {
        if (!m_grid.horizontalScrollBarVisible()) {
            fillWithDescription();
            break;
        }
        const QList<QString> columns = shownColumns(2, 7);
        if (m_grid.columnWidth(kDescription) > 300) {
            m_grid.setColumnWidth(kDescription, m_grid.columnWidth(kDescription) - 100);
            for (const QString& key : shownColumns(3, 7))
                m_grid.setColumnWidth(key, m_grid.columnWidth(key) + 25);
        }
        narrow(columns, 20, 2, 5);
        fillWithDescription();
        break;
    }
    }
}

void GridColumnLayout::onResized() {
    if (m_pending) {
        restoreWidths();
        return;
    }
    if (!usable())
        return;
    const QList<QString> whole = wholeColumns();
    ApplyColumnWidths(m_ctx.settings->readText(widthsKey(), kAbsent));
    FixOrderColumnWidth();
    // Widths that had to keep columns whole are the layout from now on: a wider grid widens what
    // shows in proportion.
    if (keepWhole(whole))
        SaveColumnWidths();
    // A grid whose columns fitted keeps fitting: the columns after the first few give up a pixel at
    // a time. The ungrouped grid only takes its shares back.
    if (m_which == Grid::AllTasks || m_ctx.settings->readBool(scrollBarKey(), false) ||
        !m_grid.horizontalScrollBarVisible())
        return;
    narrow(shownColumns(m_which == Grid::SplitView ? 3 : 2, 7), 1, 1, 1);
}

QList<QString> GridColumnLayout::wholeColumns() const {
    QList<QString> keys;
    for (const QString& key : shownColumns(1, m_grid.columnCount()))
        if (key != kDescription && key != kOrder && m_grid.columnWidth(key) >= m_grid.leastColumnWidth(key))
            keys << key;
    return keys;
}

bool GridColumnLayout::keepWhole(const QList<QString>& keys) {
    if (!columnIndex(kDescription) || m_grid.isColumnHidden(kDescription))
        return false;
    // The description pays, as far as it keeps its header's text.
    int spare = m_grid.columnWidth(kDescription) - m_grid.leastColumnWidth(kDescription);
    int given = 0;
    for (const QString& key : keys) {
        const int width = m_grid.columnWidth(key);
        const int wider = qBound(0, m_grid.leastColumnWidth(key) - width, qMax(0, spare - given));
        if (wider > 0) {
            m_grid.setColumnWidth(key, width + wider);
            given += wider;
        }
    }
    if (given > 0)
        m_grid.setColumnWidth(kDescription, m_grid.columnWidth(kDescription) - given);
    return given > 0;
}

void GridColumnLayout::roomChanged() {
    onResized();
}

void GridColumnLayout::fitEditedCell(int row, const QString& key) {
    if (key == kDescription || !usable() || m_grid.isColumnHidden(key) || !columnIndex(kDescription))
        return;
    const int width = m_grid.columnWidth(key);
    const int needed = m_grid.cellContentWidth(row, key);
    if (needed <= width)
        return;
    // The room left beside the last column is taken first, then the description gives up the
    // rest, as far as it keeps its header's text.
    const int free = qMax(0, m_grid.columnRoom() - 1 - m_grid.view()->horizontalHeader()->length());
    const int description = m_grid.columnWidth(kDescription);
    const int given = qBound(0, needed - width - free, qMax(0, description - m_grid.leastColumnWidth(kDescription)));
    m_grid.setColumnWidth(key, needed);
    m_grid.setColumnWidth(kDescription, description - given);
    SaveColumnWidths();
    m_ctx.settings->writeBool(scrollBarKey(), m_grid.horizontalScrollBarVisible());
}

void GridColumnLayout::resetColumns() {
    const BusyGuard busy(m_grid.window());
    const QString original = m_ctx.settings->readText(originalKey(), QStringLiteral("XYZ"));
    if (original != QLatin1String("XYZ"))
        m_grid.setColumnLayoutText(original);
    m_ctx.settings->writeText(layoutKey(), m_grid.columnLayoutText());
    SetDefaultColumnWidths();
    SaveColumnWidths();
    m_ctx.settings->writeBool(scrollBarKey(), m_grid.horizontalScrollBarVisible());
    m_ctx.sounds->beep();
}

bool GridColumnLayout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_grid && event->type() == QEvent::Show && m_pending)
        restoreWidths();
    return QObject::eventFilter(watched, event);
}
