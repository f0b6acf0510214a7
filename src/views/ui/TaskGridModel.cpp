/*
 * Holds the rows and columns of a TaskGrid and answers Qt's item-model calls from them. Each row
 * is an owned TaskGridRow pointer with its values by column, and an Extra block is created only
 * when a key, a cell style or a separate shown text is set. Structural changes (rows, columns,
 * fill) emit the usual begin/end signals, or, between beginBulk and endBulk, fold into a single
 * reset that endBulk ends. Cell changes go through cellChanged, which emits dataChanged at once or
 * widens a dirty row range in bulk mode. The group-row and special-row counters are kept in step
 * by insertRow, deleteRows and the height and hidden setters.
 */
#include "views/ui/TaskGridModel.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

// The Extra block is made only on first need, so rows without keys, styles or shown texts carry
// nothing beyond their values.
TaskGridRow::Extra& TaskGridRow::ensureExtra() {
    if (!extra)
        extra = std::make_unique<Extra>();
    return *extra;
}

TaskGridModel::TaskGridModel(QObject* parent) : QAbstractTableModel(parent) {}

// Rejects indexes of another model and indexes left past the current row or column count.
bool TaskGridModel::isCell(const QModelIndex& index) const {
    return index.isValid() && index.model() == this && index.row() < m_rows.size() && index.column() < m_columns.size();
}

// m_rows owns its rows, so they are deleted here.
TaskGridModel::~TaskGridModel() {
    qDeleteAll(m_rows);
}

int TaskGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TaskGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant TaskGridModel::data(const QModelIndex& index, int role) const {
    if (!isCell(index))
        return {};
    const int r = index.row();
    const int c = index.column();
    const TaskGridRow& row = *m_rows.at(r);
    const TaskGridColumn& column = m_columns.at(c);
    // In a group row a check-box column shows text like any other; only non-group rows get a check
    // state instead of text.
    const bool checkBox = column.kind == TaskGridCellKind::CheckBox && !row.group;
    switch (role) {
    case Qt::DisplayRole:
        return checkBox ? QVariant() : QVariant(displayText(r, c));
    case Qt::EditRole:
        return value(r, c);
    case Qt::CheckStateRole:
        if (!checkBox)
            return {};
        return value(r, c).toBool() ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        return int(column.alignment);
    case Qt::ForegroundRole: {
        const TaskGridCellStyle s = style(r, c);
        return s.has(TaskGridCellStyle::HasFore) ? QVariant(QColor::fromRgb(s.fore)) : QVariant();
    }
    // A cell's own back colour wins over the column's, and with neither set the view's default is
    // used.
    case Qt::BackgroundRole: {
        const TaskGridCellStyle s = style(r, c);
        if (s.has(TaskGridCellStyle::HasBack))
            return QColor::fromRgb(s.back);
        return column.backColor.isValid() ? QVariant(column.backColor) : QVariant();
    }
    case Qt::FontRole: {
        const TaskGridCellStyle s = style(r, c);
        // A null answer lets the view use its own font. Otherwise the base font is changed: a
        // style with Bold and pointSize 12 gives the base font, bold, at 12 points.
        if (!s.has(TaskGridCellStyle::Bold) && !s.has(TaskGridCellStyle::StrikeThrough) && s.pointSize == 0)
            return {};
        QFont font = m_baseFont;
        font.setBold(s.has(TaskGridCellStyle::Bold));
        font.setStrikeOut(s.has(TaskGridCellStyle::StrikeThrough));
        if (s.pointSize > 0)
            font.setPointSize(s.pointSize);
        return font;
    }
    case GroupRowRole:
        return row.group;
    case RowKeyRole:
        return rowKey(r);
    default:
        return {};
    }
}

bool TaskGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!isCell(index))
        return false;
    if (role == Qt::EditRole) {
        setValue(index.row(), index.column(), value);
        return true;
    }
    // Check states are stored as bools: only Qt::Checked gives true, so a partial check state is
    // stored as false.
    if (role == Qt::CheckStateRole && m_columns.at(index.column()).kind == TaskGridCellKind::CheckBox) {
        setValue(index.row(), index.column(), value.toInt() == Qt::Checked);
        return true;
    }
    return false;
}

QVariant TaskGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || section < 0)
        return {};
    if (orientation == Qt::Horizontal)
        return section < m_columns.size() ? QVariant(m_columns.at(section).header) : QVariant();
    // Vertical header sections are numbered from 1, as the grid numbers its rows.
    return section < m_rows.size() ? QVariant(section + 1) : QVariant();
}

Qt::ItemFlags TaskGridModel::flags(const QModelIndex& index) const {
    if (!isCell(index))
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Check boxes are toggled by the grid itself, not through an editor.
    if (!m_rows.at(index.row())->group && m_columns.at(index.column()).kind != TaskGridCellKind::CheckBox)
        f |= Qt::ItemIsEditable;
    return f;
}

int TaskGridModel::addColumn(const TaskGridColumn& column) {
    const int c = int(m_columns.size());
    // In bulk mode the insert joins the pending reset. A key already in use is mapped to the
    // newest column.
    if (m_bulk)
        structureAboutToChange();
    else
        beginInsertColumns({}, c, c);
    m_columns.append(column);
    m_columnByKey.insert(column.key, c);
    if (!m_bulk)
        endInsertColumns();
    return c;
}

void TaskGridModel::removeAllColumns() {
    if (m_bulk)
        structureAboutToChange();
    else
        beginResetModel();
    // Rows go too, since their values are indexed by column.
    deleteRows(0, int(m_rows.size()));
    m_columns.clear();
    m_columnByKey.clear();
    if (!m_bulk)
        endResetModel();
}

void TaskGridModel::setHeaderText(int c, const QString& text) {
    m_columns[c].header = text;
    // While a reset is pending the views reload everything at its end, so no signal is sent.
    if (!m_resetPending)
        Q_EMIT headerDataChanged(Qt::Horizontal, c, c);
}

void TaskGridModel::setColumnAlignment(int c, Qt::Alignment alignment) {
    m_columns[c].alignment = alignment;
    // One dataChanged spans every row of the column for the alignment role alone; an empty grid
    // sends none.
    if (!m_resetPending && !m_rows.isEmpty())
        Q_EMIT dataChanged(index(0, c), index(int(m_rows.size()) - 1, c), {Qt::TextAlignmentRole});
}

void TaskGridModel::setColumnBackColor(int c, const QColor& color) {
    m_columns[c].backColor = color;
    if (!m_resetPending && !m_rows.isEmpty())
        Q_EMIT dataChanged(index(0, c), index(int(m_rows.size()) - 1, c), {Qt::BackgroundRole});
}

int TaskGridModel::insertRow(int position, const QString& key, int height, bool group) {
    // The position is clamped: -5 becomes 0, and 1000 on a 10-row grid becomes 10, which appends.
    position = qBound(0, position, int(m_rows.size()));
    if (m_bulk)
        structureAboutToChange();
    else
        beginInsertRows({}, position, position);
    auto* row = new TaskGridRow;
    row->height = height;
    row->group = group;
    // An empty key allocates no Extra, keeping keyless rows lean.
    if (!key.isEmpty())
        row->ensureExtra().key = key;
    m_rows.insert(position, row);
    if (group)
        ++m_groupRows;
    if (row->isSpecial())
        ++m_specialRows;
    if (!m_bulk)
        endInsertRows();
    return position;
}

void TaskGridModel::removeRowAt(int r) {
    if (m_bulk)
        structureAboutToChange();
    else
        beginRemoveRows({}, r, r);
    deleteRows(r, 1);
    if (!m_bulk)
        endRemoveRows();
}

void TaskGridModel::removeAllRows() {
    // An empty grid sends no reset.
    if (m_rows.isEmpty())
        return;
    if (m_bulk)
        structureAboutToChange();
    else
        beginResetModel();
    deleteRows(0, int(m_rows.size()));
    if (!m_bulk)
        endResetModel();
}

void TaskGridModel::setRowCountTo(int count) {
    // A negative count is treated as 0. Shrinking drops rows from the end: 5 to 3 removes rows 3
    // and 4. Growing appends blank rows: 3 to 5 adds rows 3 and 4, with no values and the default
    // height. A count of 0 goes through removeAllRows as a reset.
    count = qMax(0, count);
    const int current = int(m_rows.size());
    if (count == current)
        return;
    if (count == 0) {
        removeAllRows();
        return;
    }
    if (m_bulk)
        structureAboutToChange();
    if (count < current) {
        if (!m_bulk)
            beginRemoveRows({}, count, current - 1);
        deleteRows(count, current - count);
        if (!m_bulk)
            endRemoveRows();
    } else {
        if (!m_bulk)
            beginInsertRows({}, current, count - 1);
        m_rows.reserve(count);
        for (int i = current; i < count; ++i)
            m_rows.append(new TaskGridRow);
        if (!m_bulk)
            endInsertRows();
    }
}

void TaskGridModel::fill(const QList<int>& sourceColumns, QList<QList<QVariant>> rows) {
    if (m_bulk)
        structureAboutToChange();
    else
        beginResetModel();
    deleteRows(0, int(m_rows.size()));

    const int columns = int(m_columns.size());
    // When sourceColumns is exactly 0..n-1, each source row is moved in whole without remapping.
    bool identity = sourceColumns.size() == columns;
    for (int i = 0; identity && i < columns; ++i)
        identity = sourceColumns.at(i) == i;
    QList<int> checkBoxes;
    for (int c = 0; c < columns; ++c)
        if (m_columns.at(c).kind == TaskGridCellKind::CheckBox)
            checkBoxes.append(c);

    m_rows.reserve(rows.size());
    for (QList<QVariant>& source : rows) {
        auto* row = new TaskGridRow;
        if (identity) {
            row->values = std::move(source);
        } else {
            // Otherwise items land by sourceColumns: with {2,-1,0} and a source row {x,y,z},
            // values[2] is x, values[0] is z and y is dropped. Items beyond sourceColumns are
            // ignored.
            row->values.resize(columns);
            const qsizetype n = qMin(source.size(), sourceColumns.size());
            for (qsizetype i = 0; i < n; ++i) {
                const int c = sourceColumns.at(i);
                if (c >= 0 && c < columns)
                    row->values[c] = std::move(source[i]);
            }
        }
        // Check-box values become bools so the check state and formatting see a bool; only columns
        // the row actually holds are touched.
        for (int c : checkBoxes)
            if (c < row->values.size() && row->values.at(c).metaType().id() != QMetaType::Bool)
                row->values[c] = QVariant(row->values.at(c).toBool());
        m_rows.append(row);
    }
    // rows was taken by value and its items moved from, so it is cleared here.
    rows.clear();
    if (!m_bulk)
        endResetModel();
}

void TaskGridModel::setRowKey(int r, const QString& key) {
    TaskGridRow& row = *m_rows[r];
    // Clearing the key of a row without Extra allocates nothing. Otherwise the key is stored, and
    // an empty one keeps the Extra block.
    if (key.isEmpty() && !row.extra)
        return;
    row.ensureExtra().key = key;
}

void TaskGridModel::setRowHeightValue(int r, int height) {
    TaskGridRow& row = *m_rows[r];
    // The row is uncounted before the change and counted again after, so m_specialRows stays right
    // whether or not the flag flips. Negative heights become -1.
    m_specialRows -= row.isSpecial();
    row.height = height < 0 ? -1 : height;
    m_specialRows += row.isSpecial();
}

void TaskGridModel::setRowHiddenFlag(int r, bool hidden) {
    TaskGridRow& row = *m_rows[r];
    m_specialRows -= row.isSpecial();
    row.hidden = hidden;
    m_specialRows += row.isSpecial();
}

QString TaskGridModel::rowKey(int r) const {
    const TaskGridRow& row = *m_rows.at(r);
    return row.extra ? row.extra->key : QString();
}

// Linear scan where the first match wins; an empty key never matches.
int TaskGridModel::findRowByKey(const QString& key) const {
    if (key.isEmpty())
        return -1;
    for (int r = 0; r < m_rows.size(); ++r) {
        const TaskGridRow& row = *m_rows.at(r);
        if (row.extra && row.extra->key == key)
            return r;
    }
    return -1;
}

QVariant TaskGridModel::value(int r, int c) const {
    const QList<QVariant>& values = m_rows.at(r)->values;
    return c < values.size() ? values.at(c) : QVariant();
}

void TaskGridModel::setValue(int r, int c, const QVariant& value) {
    TaskGridRow& row = *m_rows[r];
    // A short values list is grown to the column count before the write.
    if (row.values.size() <= c)
        row.values.resize(m_columns.size());
    row.values[c] = m_columns.at(c).kind == TaskGridCellKind::CheckBox && value.metaType().id() != QMetaType::Bool
                        ? QVariant(value.toBool())
                        : value;
    // A separately set shown text is dropped, so the new value shows with its own formatting.
    if (row.extra)
        row.extra->displayTexts.remove(c);
    cellChanged(r, c);
}

QString TaskGridModel::displayText(int r, int c) const {
    const TaskGridRow& row = *m_rows.at(r);
    // A shown text set apart wins over the formatted value.
    if (row.extra) {
        const auto it = row.extra->displayTexts.constFind(c);
        if (it != row.extra->displayTexts.constEnd())
            return *it;
    }
    return formatValue(value(r, c));
}

void TaskGridModel::setDisplayText(int r, int c, const QString& text) {
    m_rows[r]->ensureExtra().displayTexts.insert(c, text);
    cellChanged(r, c);
}

TaskGridCellStyle TaskGridModel::style(int r, int c) const {
    const TaskGridRow& row = *m_rows.at(r);
    if (!row.extra || c >= row.extra->styles.size())
        return {};
    return row.extra->styles.at(c);
}

void TaskGridModel::setStyle(int r, int c, const TaskGridCellStyle& style) {
    TaskGridRow& row = *m_rows[r];
    // A plain style on a row without Extra, or without a styles list, is skipped, so clearing
    // never allocates. The first non-plain style sizes the list to the column count.
    if (!row.extra && style.isPlain())
        return;
    QList<TaskGridCellStyle>& styles = row.ensureExtra().styles;
    if (styles.size() <= c) {
        if (style.isPlain())
            return;
        styles.resize(m_columns.size());
    }
    styles[c] = style;
    cellChanged(r, c);
}

QString TaskGridModel::formatValue(const QVariant& value) {
    // Null or invalid values show as empty. Dates and times use the current locale's short format,
    // bools show as True or False, and other types use QVariant::toString.
    if (value.isNull() || !value.isValid())
        return {};
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QDate:
        return QLocale().toString(value.toDate(), QLocale::ShortFormat);
    case QMetaType::QDateTime:
        return QLocale().toString(value.toDateTime(), QLocale::ShortFormat);
    case QMetaType::QTime:
        return QLocale().toString(value.toTime(), QLocale::ShortFormat);
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return value.toString();
    }
}

void TaskGridModel::beginBulk() {
    ++m_bulk;
}

// Calls nest; only the outermost endBulk flushes, and a call outside any bulk is ignored. The
// dirty range is clipped to the current last row.
void TaskGridModel::endBulk() {
    if (m_bulk == 0 || --m_bulk > 0)
        return;
    const int top = m_dirtyTop;
    const int bottom = qMin(m_dirtyBottom, int(m_rows.size()) - 1);
    m_dirtyTop = m_dirtyBottom = -1;
    // A pending reset covers any cell changes too. Without one, a single dataChanged spans the
    // dirty rows across all columns: changes in rows 7 and 3 give rows 3 to 7.
    if (m_resetPending) {
        m_resetPending = false;
        endResetModel();
    } else if (top >= 0 && top <= bottom && !m_columns.isEmpty()) {
        Q_EMIT dataChanged(index(top, 0), index(bottom, int(m_columns.size()) - 1));
    }
}

void TaskGridModel::permuteRows(const QVector<int>& order) {
    const int n = int(m_rows.size());
    if (order.size() != n || n == 0)
        return;
    QList<TaskGridRow*> rows(n);
    for (int i = 0; i < n; ++i)
        rows[i] = m_rows.at(order.at(i));
    // While a reset is pending, views reload at its end, so the rows are swapped without layout
    // signals.
    if (m_resetPending) {
        m_rows = std::move(rows);
        return;
    }
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // newRow inverts order. With order {2,0,1}, new row 0 is old row 2, so newRow is {1,2,0}, and
    // a persistent index on old row 0 moves to row 1.
    QVector<int> newRow(n);
    for (int i = 0; i < n; ++i)
        newRow[order.at(i)] = i;
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& index : from)
        to.append(this->index(newRow.at(index.row()), index.column()));
    m_rows = std::move(rows);
    changePersistentIndexList(from, to);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void TaskGridModel::structureAboutToChange() {
    // Only the first structural change in a bulk begins the reset; later ones fold into it.
    if (m_bulk && !m_resetPending) {
        m_resetPending = true;
        beginResetModel();
    }
}

void TaskGridModel::cellChanged(int r, int c) {
    if (m_resetPending)
        return;
    // In bulk mode only rows are tracked; the flush at endBulk covers every column of them.
    if (m_bulk) {
        m_dirtyTop = m_dirtyTop < 0 ? r : qMin(m_dirtyTop, r);
        m_dirtyBottom = qMax(m_dirtyBottom, r);
        return;
    }
    const QModelIndex i = index(r, c);
    Q_EMIT dataChanged(i, i);
}

void TaskGridModel::deleteRows(int first, int count) {
    // The counters are adjusted before each row is deleted, then the pointers are removed from the
    // list.
    for (int r = first; r < first + count; ++r) {
        if (m_rows.at(r)->group)
            --m_groupRows;
        if (m_rows.at(r)->isSpecial())
            --m_specialRows;
        delete m_rows.at(r);
    }
    m_rows.remove(first, count);
}
