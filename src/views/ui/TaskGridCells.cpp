// TaskGrid: cells, the current row, finding rows, redrawing and the edit path.
#include "views/ui/TaskGrid.h"

#include "views/ui/TaskGridShownRows.h"
#include "views/ui/TaskGridView.h"

#include <QHeaderView>
#include <utility>

// ---- Cells

bool TaskGrid::validCell(int row, int c) const {
    // Rows are 1-based and columns 0-based here, so callers pass a 1-based row with a 0-based
    // column index. Row 1 is model row 0, and a grid with 5 rows accepts rows 1 to 5.
    return row >= 1 && row <= m_model->rowCount() && c >= 0 && c < m_model->columnCount();
}

QVariant TaskGrid::value(int row, const QString& key) const {
    // col0 gives the 0-based column of the key, and the +1 turns it into the 1-based column the
    // overload below expects. A key that col0 does not resolve to a valid index fails validCell
    // and yields an empty QVariant.
    return value(row, col0(key) + 1);
}

QVariant TaskGrid::value(int row, int col) const {
    // Both row and col are 1-based in this overload, so each is lowered by one for the model. Any
    // cell outside the grid reads as an empty QVariant.
    return validCell(row, col - 1) ? m_model->value(row - 1, col - 1) : QVariant();
}

void TaskGrid::setValue(int row, const QString& key, const QVariant& value) {
    setValue(row, col0(key) + 1, value);
}

void TaskGrid::setValue(int row, int col, const QVariant& value) {
    if (validCell(row, col - 1))
        m_model->setValue(row - 1, col - 1, value);
}

QString TaskGrid::displayText(int row, const QString& key) const {
    return displayText(row, col0(key) + 1);
}

QString TaskGrid::displayText(int row, int col) const {
    return validCell(row, col - 1) ? m_model->displayText(row - 1, col - 1) : QString();
}

void TaskGrid::setDisplayText(int row, const QString& key, const QString& text) {
    // Unlike setValue, this works on the 0-based column from col0 directly, so there is no +1 and
    // −1 round trip.
    const int c = col0(key);
    if (validCell(row, c))
        m_model->setDisplayText(row - 1, c, text);
}

TaskGridCellStyle TaskGrid::styleOf(int row, const QString& key) const {
    const int c = col0(key);
    return validCell(row, c) ? m_model->style(row - 1, c) : TaskGridCellStyle();
}

void TaskGrid::changeStyle(int row, const QString& key, const std::function<void(TaskGridCellStyle&)>& change) {
    const int c = col0(key);
    if (!validCell(row, c))
        return;
    // The style is read, changed and written back whole, so the setters below change only the flag
    // or field they touch. A row or key outside the grid returns before the callback runs.
    TaskGridCellStyle style = m_model->style(row - 1, c);
    change(style);
    m_model->setStyle(row - 1, c, style);
}

QColor TaskGrid::foreColor(int row, const QString& key) const {
    const TaskGridCellStyle s = styleOf(row, key);
    return s.has(TaskGridCellStyle::HasFore) ? QColor::fromRgb(s.fore) : QColor();
}

void TaskGrid::setForeColor(int row, const QString& key, const QColor& color) {
    changeStyle(row, key, [&](TaskGridCellStyle& s) {
        // An invalid colour clears the flag and zeroes the stored rgb. The matching getter then
        // returns an invalid QColor again.
        s.set(TaskGridCellStyle::HasFore, color.isValid());
        s.fore = color.isValid() ? color.rgb() : 0;
    });
}

QColor TaskGrid::backColor(int row, const QString& key) const {
    const TaskGridCellStyle s = styleOf(row, key);
    return s.has(TaskGridCellStyle::HasBack) ? QColor::fromRgb(s.back) : QColor();
}

void TaskGrid::setBackColor(int row, const QString& key, const QColor& color) {
    changeStyle(row, key, [&](TaskGridCellStyle& s) {
        s.set(TaskGridCellStyle::HasBack, color.isValid());
        s.back = color.isValid() ? color.rgb() : 0;
    });
}

bool TaskGrid::isBold(int row, const QString& key) const {
    return styleOf(row, key).has(TaskGridCellStyle::Bold);
}

void TaskGrid::setBold(int row, const QString& key, bool bold) {
    changeStyle(row, key, [&](TaskGridCellStyle& s) { s.set(TaskGridCellStyle::Bold, bold); });
}

bool TaskGrid::isStrikeThrough(int row, const QString& key) const {
    return styleOf(row, key).has(TaskGridCellStyle::StrikeThrough);
}

void TaskGrid::setStrikeThrough(int row, const QString& key, bool strikeThrough) {
    changeStyle(row, key, [&](TaskGridCellStyle& s) { s.set(TaskGridCellStyle::StrikeThrough, strikeThrough); });
}

int TaskGrid::pointSize(int row, const QString& key) const {
    return styleOf(row, key).pointSize;
}

void TaskGrid::setPointSize(int row, const QString& key, int pointSize) {
    // The value is clamped into a byte, so 300 becomes 255 and −5 becomes 0. The painter applies
    // pointSize only when it is above 0, so 0 keeps the base font size.
    changeStyle(row, key, [&](TaskGridCellStyle& s) { s.pointSize = quint8(qBound(0, pointSize, 255)); });
}

int TaskGrid::icon(int row, const QString& key, int slot) const {
    // Only slots 0 and 1 exist, and any other slot reads as −1.
    return slot == 0 || slot == 1 ? styleOf(row, key).icons[slot] : -1;
}

void TaskGrid::setIcon(int row, const QString& key, int slot, int iconIndex) {
    if (slot != 0 && slot != 1)
        return;
    // Every negative index is stored as −1, which the painter skips as "no icon".
    changeStyle(row, key, [&](TaskGridCellStyle& s) { s.icons[slot] = qint16(iconIndex < 0 ? -1 : iconIndex); });
}

QRect TaskGrid::cellRect(int row, const QString& key) const {
    const int c = col0(key);
    if (!validCell(row, c))
        return {};
    // shownRow maps a model row to its position among the shown rows. A negative result means the
    // row is hidden, so it has no rect.
    const int v = shownRow(row - 1);
    const QRect rect = v >= 0 ? m_view->visualRect(m_shown->index(v, c)) : QRect();
    if (rect.isEmpty())
        return {};
    // The viewport-local rect is moved to screen coordinates, with its size unchanged.
    return QRect(m_view->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

void TaskGrid::repaintCell(int row, const QString& key) {
    const int c = col0(key);
    if (!validCell(row, c))
        return;
    const int v = shownRow(row - 1);
    if (v < 0)
        return;
    // A group row is painted across the whole row by the view, so the whole row rect is repainted
    // rather than the single cell.
    const QRect rect = m_model->row(row - 1).group ? m_view->rowRect(v) : m_view->visualRect(m_shown->index(v, c));
    if (!rect.isEmpty())
        m_view->viewport()->repaint(rect);
}

bool TaskGrid::editCell(int row, const QString& key) {
    const int c = col0(key);
    if (!validCell(row, c))
        return false;
    const int v = shownRow(row - 1);
    if (v < 0)
        return false;
    const QModelIndex index = m_shown->index(v, c);
    // The cell is made current first, so the edit opens on it. The result is whatever startEdit
    // reports.
    m_view->setCurrentIndex(index);
    return m_view->startEdit(index);
}

void TaskGrid::setDropDownEntryOffered(const QString& listName, const QString& entry, bool offered) {
    // operator[] creates the list on first use. Removing the entry before a possible append keeps
    // each entry at most once, so offering an entry again simply takes it out.
    QStringList& hidden = m_entriesNotOffered[listName];
    hidden.removeAll(entry);
    if (!offered)
        hidden.append(entry);
}

QStringList TaskGrid::offeredDropDownList(const QString& name) const {
    // An unknown list name gives an empty list. Hidden entries are removed by exact text, and all
    // duplicates of an entry go.
    QStringList entries = m_dropDownLists.value(name);
    for (const QString& entry : m_entriesNotOffered.value(name))
        entries.removeAll(entry);
    return entries;
}

// ---- Current row

int TaskGrid::currentRow() const {
    // Pending changes to the shown rows are applied first, so the view's current index maps to the
    // right model row.
    flushShown();
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? m_shown->toSource(current.row()) + 1 : 0;
}

QString TaskGrid::currentColumnKey() const {
    flushShown();
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? m_model->column(current.column()).key : QString();
}

void TaskGrid::setCurrentRow(int row) {
    // A row outside 1..rowCount clears both the current cell and the selection instead of moving
    // it.
    if (row < 1 || row > m_model->rowCount()) {
        m_view->selectionModel()->clearCurrentIndex();
        m_view->selectionModel()->clearSelection();
        return;
    }
    int c = m_view->currentIndex().isValid() ? m_view->currentIndex().column() : -1;
    // The current column is kept unless there is none or it is hidden. In that case the first
    // visible section in the header's visual order is used, and if every section is hidden it
    // falls back to column 0.
    if (c < 0 || m_model->column(c).hidden) {
        c = 0;
        const QHeaderView* header = m_view->horizontalHeader();
        for (int v = 0; v < header->count(); ++v) {
            const int logical = header->logicalIndex(v);
            if (!header->isSectionHidden(logical)) {
                c = logical;
                break;
            }
        }
    }
    setCurrentCell(row, m_model->column(c).key);
}

void TaskGrid::setCurrentCell(int row, const QString& key) {
    const int c = col0(key);
    if (!validCell(row, c))
        return;
    const int v = shownRow(row - 1);
    if (v < 0)
        return; // a hidden row cannot be current
    const QModelIndex index = m_shown->index(v, c);
    // ClearAndSelect with Rows selects the whole row in place of any earlier selection.
    m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_view->scrollTo(index);
}

void TaskGrid::onCurrentChanged(const QModelIndex& current) {
    // The signal carries a 1-based row and the column key. When the current cell is cleared it
    // carries 0 and an empty key.
    Q_EMIT currentCellChanged(current.isValid() ? m_shown->toSource(current.row()) + 1 : 0,
                              current.isValid() ? m_model->column(current.column()).key : QString());
}

// ---- Other operations

std::optional<TaskId> TaskGrid::taskAt(int row) const {
    const int c = col0(kTaskIdKey);
    // Group rows and a grid without the task-id column have no task.
    if (c < 0 || row < 1 || row > m_model->rowCount() || m_model->row(row - 1).group)
        return std::nullopt;
    return TaskId::fromVariant(m_model->value(row - 1, c));
}

std::optional<int> TaskGrid::rowOf(TaskId id) const {
    const int c = col0(kTaskIdKey);
    // This is a linear scan over model rows in which the first non-group row with a matching id
    // wins. Without the id column the loop never runs.
    for (int r = 0; c >= 0 && r < m_model->rowCount(); ++r) {
        if (!m_model->row(r).group && TaskId::fromVariant(m_model->value(r, c)) == id)
            return r + 1;
    }
    return std::nullopt;
}

void TaskGrid::setCurrentTask(std::optional<TaskId> id) {
    // An empty id or an id found in no row leaves the current row as it is.
    if (const std::optional<int> row = id ? rowOf(*id) : std::nullopt)
        setCurrentRow(*row);
}

TaskRow TaskGrid::taskRowAt(int row) const {
    if (row < 1 || row > m_model->rowCount() || m_model->row(row - 1).group)
        return {};
    return TaskRow::of([&](const QString& field) { return value(row, field); });
}

void TaskGrid::setTaskId(int row, TaskId id) {
    // Only a row that already holds a task gets a new id, so group rows and empty rows are left
    // untouched.
    if (taskAt(row))
        setValue(row, kTaskIdKey, id.value());
}

int TaskGrid::rowAtGlobal(const QPoint& globalPos) const {
    flushShown();
    const QPoint pos = m_view->viewport()->mapFromGlobal(globalPos);
    if (!m_view->viewport()->rect().contains(pos))
        return 0;
    // The viewport position is mapped to a shown row by its y coordinate, and then to the 1-based
    // model row.
    return m_shown->toSource(m_view->rowAt(pos.y())) + 1;
}

QString TaskGrid::columnKeyAtGlobal(const QPoint& globalPos) const {
    const QPoint pos = m_view->viewport()->mapFromGlobal(globalPos);
    const int c = m_view->viewport()->rect().contains(pos) ? m_view->columnAt(pos.x()) : -1;
    return c >= 0 ? m_model->column(c).key : QString();
}

void TaskGrid::suspendRedraw() {
    // Calls nest through a counter, and only the first one turns updates off.
    if (m_suspendCount++ == 0)
        m_view->setUpdatesEnabled(false);
}

void TaskGrid::resumeRedraw() {
    // A resume without a matching suspend is ignored. Only the last resume turns updates back on
    // and repaints the whole viewport.
    if (m_suspendCount == 0 || --m_suspendCount > 0)
        return;
    m_view->setUpdatesEnabled(true);
    m_view->viewport()->update();
}

void TaskGrid::setFocusToGrid() {
    m_view->setFocus();
}

QTableView* TaskGrid::view() const {
    // Pending shown-row changes are applied before the view is handed out, so its rows match the
    // model.
    flushShown();
    return m_view;
}

// ---- Edit path

bool TaskGrid::askBeforeEdit(int r, int c) {
    bool cancel = false;
    // A handler may set cancel to veto the edit. The row is passed 1-based.
    Q_EMIT beforeEdit(r + 1, m_model->column(c).key, &cancel);
    return !cancel;
}

bool TaskGrid::commitEdit(int r, int c, const QVariant& newValue) {
    if (r < 0 || r >= m_model->rowCount() || c < 0 || c >= m_model->columnCount())
        return true; // the cell is gone; nothing to keep open
    const QString key = m_model->column(c).key;
    bool refuse = false;
    // The flag is cleared before validateEdit, so only a handler of this emission can set it.
    // std::exchange reads it and clears it again, and a dropped edit closes without storing
    // anything.
    m_dropEdit = false;
    Q_EMIT validateEdit(r + 1, key, newValue, &refuse);
    if (std::exchange(m_dropEdit, false))
        return true;
    // Returning false tells the delegate to keep its editor open on the refused value.
    if (refuse)
        return false;
    // The bounds are checked again because validateEdit handlers may have removed rows or columns.
    if (r < m_model->rowCount() && c < m_model->columnCount()) {
        m_model->setValue(r, c, newValue);
        Q_EMIT afterEdit(r + 1, key);
    }
    return true;
}

void TaskGrid::toggleCheckBox(int r, int c) {
    // A checkbox toggles without an editor. Nothing happens when editing is off, on a group row,
    // or when beforeEdit is vetoed.
    if (!m_editingAllowed || m_model->row(r).group || !askBeforeEdit(r, c))
        return;
    // After the bounds are rechecked following beforeEdit, the negation of the stored boolean is
    // committed, so an empty cell, which reads as false, becomes true.
    if (r < m_model->rowCount() && c < m_model->columnCount())
        commitEdit(r, c, !m_model->value(r, c).toBool());
}
