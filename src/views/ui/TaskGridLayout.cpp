// TaskGrid: layout texts, sorting, column fitting and scroll bar state.
#include "views/ui/TaskGrid.h"

#include "views/ui/TaskGridDelegate.h"
#include "views/ui/TaskGridShownRows.h"
#include "views/ui/TaskGridView.h"

#include <QDate>
#include <QHeaderView>
#include <QLocale>
#include <QScrollBar>
#include <QStyle>

using namespace GridLayoutText;

// Walks the header in visual order and maps each slot back to its logical column, so the text
// records columns as they stand on screen, each with its current width.
QString TaskGrid::columnLayoutText() const {
    const QHeaderView* header = m_view->horizontalHeader();
    QList<ColumnLayoutItem> items;
    for (int v = 0; v < header->count(); ++v) {
        const QString key = m_model->column(header->logicalIndex(v)).key;
        items.append({key, columnWidth(key)});
    }
    return formatColumnLayout(items);
}

// Moves each listed column into the next visual slot in list order. Keys that name no column are
// skipped and take no slot, and unlisted columns end up after the listed ones. Example: on screen
// a,b,c and text "b,a": b moves from slot 1 to 0, giving b,a,c; a is already in slot 1. A negative
// width leaves that column's width as it is. m_programmaticLayout is true only while the moves
// run.
void TaskGrid::setColumnLayoutText(const QString& text) {
    const QList<ColumnLayoutItem> items = parseColumnLayout(text);
    QHeaderView* header = m_view->horizontalHeader();
    m_programmaticLayout = true;
    int target = 0;
    for (const ColumnLayoutItem& item : items) {
        const int c = col0(item.key);
        if (c < 0 || c >= header->count())
            continue;
        const int from = header->visualIndex(c);
        if (from != target)
            header->moveSection(from, target);
        ++target;
        if (item.width >= 0)
            setColumnWidth(item.key, item.width);
    }
    m_programmaticLayout = false;
}

QString TaskGrid::sortLayoutText() const {
    return formatSortLayout(m_sort);
}

// Keys that no longer name a column are dropped, then the sort runs without scrolling to the
// current cell.
void TaskGrid::setSortLayoutText(const QString& text) {
    m_sort.clear();
    for (const SortColumn& column : parseSortLayout(text))
        if (col0(column.key) >= 0)
            m_sort.append(column);
    applySort(false);
}

// The header shows only the first sort column. With no sort, or a first key naming no column, c is
// -1 and the indicator is hidden.
void TaskGrid::updateSortIndicator() {
    QHeaderView* header = m_view->horizontalHeader();
    const int c = m_sort.isEmpty() ? -1 : col0(m_sort.first().key);
    header->setSortIndicatorShown(c >= 0);
    header->setSortIndicator(c, c >= 0 && m_sort.first().descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// The indicator and the shown rows are brought up to date even when nothing is sorted. With an
// empty sort or fewer than two rows there is nothing to order.
void TaskGrid::applySort(bool keepCurrentVisible) {
    updateSortIndicator();
    flushShown();
    const int n = m_model->rowCount();
    if (m_sort.isEmpty() || n < 2)
        return;
    // One key list per sort column, one SortValue per model row; sort columns whose key has gone
    // are skipped, keeping keys and descending in step.
    QVector<QVector<SortValue>> keys;
    QVector<bool> descending;
    for (const SortColumn& column : std::as_const(m_sort)) {
        const int c = col0(column.key);
        if (c < 0)
            continue;
        QVector<SortValue> values(n);
        for (int r = 0; r < n; ++r)
            values[r] = makeSortValue(m_model->value(r, c));
        keys.append(std::move(values));
        descending.append(column.descending);
    }
    QVector<bool> groupRows(n);
    for (int r = 0; r < n; ++r)
        groupRows[r] = m_model->row(r).group;
    const QVector<int> order = sortedRowOrder(keys, descending, groupRows);
    // When the computed order is the identity, the rows are left alone and no layout change is
    // signalled.
    bool moved = false;
    for (int i = 0; i < n && !moved; ++i)
        moved = order.at(i) != i;
    if (!moved)
        return;
    // The rows, and any heights of their own, now sit at other positions, so syncHeights follows
    // the move.
    m_model->permuteRows(order);
    syncHeights();
    if (keepCurrentVisible && m_view->currentIndex().isValid())
        m_view->scrollTo(m_view->currentIndex());
    m_view->viewport()->update();
}

void TaskGrid::permuteRows(const QVector<int>& order) {
    flushShown();
    // An order whose size differs from the row count is ignored without a signal.
    if (order.size() != m_model->rowCount())
        return;
    m_model->permuteRows(order);
    syncHeights();
    if (m_view->currentIndex().isValid())
        m_view->scrollTo(m_view->currentIndex());
    m_view->viewport()->update();
}

void TaskGrid::onHeaderClicked(int logical, Qt::KeyboardModifiers modifiers) {
    if (logical < 0 || logical >= m_model->columnCount())
        return;
    const QString key = m_model->column(logical).key;
    // A listener to headerClicked can set cancel to keep the current sort.
    bool cancel = false;
    Q_EMIT headerClicked(key, &cancel);
    if (cancel) {
        updateSortIndicator(); // the header flipped its arrow on its own
        return;
    }
    // Ctrl held when clicking is passed on to sortAfterHeaderClick, and sortChanged is emitted
    // only for a click that was not cancelled.
    m_sort = sortAfterHeaderClick(m_sort, key, modifiers & Qt::ControlModifier);
    applySort(true);
    Q_EMIT sortChanged();
}

void TaskGrid::autoFitColumn(const QString& key) {
    const int c = col0(key);
    // Nothing is fitted while a model reset is pending or when the column's width is held.
    if (c < 0 || m_model->resetPending() || m_model->column(c).widthHeld)
        return;
    flushShown();
    QStyleOptionViewItem option = m_view->itemOption();
    const int n = m_shown->rowCount();
    // Only the rows from the first visible one onward are measured, until their heights fill the
    // viewport's height, so large grids are not scanned whole. If the viewport is shorter than one
    // row, the budget becomes 40 default rows: with a default height of 20, that is 800 pixels.
    // Group rows use up budget but add no width.
    int first = m_view->rowAt(0);
    if (first < 0)
        first = 0;
    int budget = m_view->viewport()->height();
    if (budget < m_defaultRowHeight)
        budget = 40 * m_defaultRowHeight;
    int width = 0;
    for (int v = first, used = 0; v < n && used < budget; ++v) {
        const TaskGridRow& row = m_model->row(m_shown->toSource(v));
        used += row.height >= 0 ? row.height : m_defaultRowHeight;
        if (row.group)
            continue;
        const QModelIndex index = m_shown->index(v, c);
        option.rect = QRect(0, 0, 0, row.height >= 0 ? row.height : m_defaultRowHeight);
        width = qMax(width, m_delegate->sizeHint(option, index).width());
    }
    // One extra pixel leaves room for the grid line.
    if (m_view->showGrid())
        width += 1;
    setColumnWidth(key, qMax(width, leastColumnWidth(key)));
}

int TaskGrid::leastColumnWidth(const QString& key) const {
    const int c = col0(key);
    if (c < 0)
        return 0;
    const QHeaderView* header = m_view->horizontalHeader();
    int width = 0;
    // A shown column takes the header's own size hint. A hidden one has no usable hint, so the
    // width comes from its header text plus two header margins and 4 pixels.
    if (!m_model->column(c).hidden && c < header->count()) {
        width = header->sectionSizeHint(c);
    } else {
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        width = QFontMetrics(header->font()).horizontalAdvance(m_model->column(c).header) + 2 * margin + 4;
    }
    // Date columns must fit the widest short date of the current locale. Day 28 of each of the
    // twelve months is measured, since month names differ in length and that day exists in every
    // month.
    if (m_model->column(c).kind == TaskGridCellKind::Date) {
        const QStyleOptionViewItem option = m_view->itemOption();
        const QLocale locale;
        int date = 0;
        for (int month = 1; month <= 12; ++month)
            date = qMax(date,
                        m_delegate->textWidth(option, locale.toString(QDate(2028, month, 28), QLocale::ShortFormat)));
        width = qMax(width, date + (m_view->showGrid() ? 1 : 0));
    }
    return width;
}

int TaskGrid::cellContentWidth(int row, const QString& key) const {
    const int c = col0(key);
    // row is the grid's 1-based number. An unknown key, a row out of range, or a row not shown
    // (shownRow gives -1) yields 0.
    if (c < 0 || row < 1 || row > m_model->rowCount())
        return 0;
    const int v = shownRow(row - 1);
    if (v < 0)
        return 0;
    QStyleOptionViewItem option = m_view->itemOption();
    option.rect = QRect(0, 0, 0, rowHeight(row));
    return m_delegate->sizeHint(option, m_shown->index(v, c)).width() + (m_view->showGrid() ? 1 : 0);
}

void TaskGrid::autoFitColumns() {
    for (int c = 0; c < m_model->columnCount(); ++c)
        if (!m_model->column(c).hidden)
            autoFitColumn(m_model->column(c).key);
}

bool TaskGrid::horizontalScrollBarVisible() const {
    // Worked out from the sizes, not read from the scroll bar: the bar catches up with column width
    // changes only once events run, and callers narrow columns in a loop until it goes away.
    if (m_view->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        return false;
    if (m_view->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        return true;
    return m_view->horizontalHeader()->length() > columnRoom();
}

int TaskGrid::columnRoom() const {
    // From the sizes too: right after a fill or a resize the vertical bar has not caught up yet.
    flushShown();
    const QSize room = m_view->maximumViewportSize();
    const int contentHeight = m_view->verticalHeader()->length();
    const QStyle* style = m_view->style();
    const int barExtent = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_view->verticalScrollBar());
    // Transient scroll bars draw over the content and take no room, so their extent is not
    // subtracted.
    const bool transient = style->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, m_view->verticalScrollBar());
    const bool verticalShown =
        m_view->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ||
        (m_view->verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded && contentHeight > room.height());
    return room.width() - (verticalShown && !transient ? barExtent : 0);
}
