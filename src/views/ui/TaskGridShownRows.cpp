/*
 * Presents a TaskGridModel's rows without its hidden ones, through two arrays kept in step:
 * m_toSource lists the source row of each shown row in source order, and m_toShown gives each
 * source row's shown row or -1. Source resets, row insertions and removals, data, header and
 * layout changes are forwarded with row numbers translated; columns map one to one. Hidden-flag
 * changes are only recorded by markVisibilityChanged and take effect in applyVisibility, which
 * every structural handler calls first so the arrays agree with the flags before the source's rows
 * shift.
 */
#include "views/ui/TaskGridShownRows.h"

#include "views/ui/TaskGridModel.h"

namespace {
// Past this many separate runs of changed rows one reset is cheaper than announcing each run.
constexpr int kMaxRuns = 64;
} // namespace

TaskGridShownRows::TaskGridShownRows(TaskGridModel* source, QObject* parent)
    : QAbstractTableModel(parent), m_source(source) {
    connect(source, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    // A source reset drops any recorded visibility changes, since rebuild reads every row's hidden
    // flag afresh.
    connect(source, &QAbstractItemModel::modelReset, this, [this] {
        m_pending = false;
        rebuild();
        endResetModel();
    });
    connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int last) { onRowsAboutToBeInserted(first, last); });
    connect(source, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { onRowsInserted(first, last); });
    connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { onRowsAboutToBeRemoved(first, last); });
    connect(source, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) { onRowsRemoved(first, last); });
    connect(source, &QAbstractItemModel::columnsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int last) { beginInsertColumns({}, first, last); });
    connect(source, &QAbstractItemModel::columnsInserted, this, [this] { endInsertColumns(); });
    connect(source, &QAbstractItemModel::dataChanged, this, &TaskGridShownRows::onDataChanged);
    connect(source, &QAbstractItemModel::headerDataChanged, this,
            [this](Qt::Orientation orientation, int first, int last) {
                if (orientation == Qt::Horizontal)
                    Q_EMIT headerDataChanged(orientation, first, last);
            });
    connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this, &TaskGridShownRows::onLayoutAboutToBeChanged);
    connect(source, &QAbstractItemModel::layoutChanged, this, &TaskGridShownRows::onLayoutChanged);
    rebuild();
}

int TaskGridShownRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_toSource.size());
}

int TaskGridShownRows::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_source->columnCount();
}

QVariant TaskGridShownRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.model() != this)
        return {};
    return m_source->data(m_source->index(toSource(index.row()), index.column()), role);
}

bool TaskGridShownRows::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.model() != this)
        return false;
    return m_source->setData(m_source->index(toSource(index.row()), index.column()), value, role);
}

QVariant TaskGridShownRows::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal)
        return m_source->headerData(section, orientation, role);
    // Vertical headers number rows by source position, 1-based, so numbers skip hidden rows: with
    // source row 1 hidden, shown rows 0 and 1 read 1 and 3.
    return role == Qt::DisplayRole && section >= 0 && section < m_toSource.size() ? QVariant(toSource(section) + 1)
                                                                                  : QVariant();
}

Qt::ItemFlags TaskGridShownRows::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this)
        return Qt::NoItemFlags;
    return m_source->flags(m_source->index(toSource(index.row()), index.column()));
}

// Walks every source row once, appending each row that is not hidden to m_toSource and storing its
// position in m_toShown. Example: flags shown, hidden, shown give m_toSource [0, 2] and m_toShown
// [0, -1, 1].
void TaskGridShownRows::rebuild() {
    const int n = m_source->rowCount();
    m_toShown.resize(n);
    m_toSource.clear();
    m_toSource.reserve(n);
    for (int r = 0; r < n; ++r) {
        if (m_source->row(r).hidden) {
            m_toShown[r] = -1;
        } else {
            m_toShown[r] = int(m_toSource.size());
            m_toSource.append(r);
        }
    }
}

// The first shown row at or below sourceRow carries, as its shown number, the count of shown rows
// above; when none follows, every shown row is above. With m_toShown [0, -1, 1], source row 1
// gives 1 and source row 3 gives 2.
int TaskGridShownRows::shownRowsBefore(int sourceRow) const {
    for (int r = sourceRow; r < m_toShown.size(); ++r)
        if (m_toShown[r] >= 0)
            return m_toShown[r];
    return int(m_toSource.size());
}

// One span covers every row marked since the last apply; unchanged rows inside it are skipped
// later, so marking a row twice only widens the scan.
void TaskGridShownRows::markVisibilityChanged(int sourceRow) {
    if (!m_pending) {
        m_dirtyFirst = m_dirtyLast = sourceRow;
    } else {
        m_dirtyFirst = qMin(m_dirtyFirst, sourceRow);
        m_dirtyLast = qMax(m_dirtyLast, sourceRow);
    }
    m_pending = true;
}

// Only shown rows are renumbered; callers set -1 themselves for rows they take out.
void TaskGridShownRows::renumberFrom(int shownRow) {
    for (int v = shownRow; v < m_toSource.size(); ++v)
        m_toShown[m_toSource[v]] = v;
}

bool TaskGridShownRows::applyVisibility() {
    if (!m_pending)
        return false;
    m_pending = false;
    if (m_source->resetPending())
        return false; // the source's reset rebuilds from the flags
    struct Run {
        int first;
        int last;
        bool show;
    };
    QVector<Run> runs;
    // The span is clipped to the source's current row count.
    const int end = qMin(m_dirtyLast + 1, m_source->rowCount());
    const auto changed = [this](int r) { return (m_toShown[r] >= 0) == m_source->row(r).hidden; };
    for (int r = qMax(0, m_dirtyFirst); r < end;) {
        if (!changed(r)) {
            ++r;
            continue;
        }
        // A run extends over rows changing the same way and over rows that stay hidden, and stops
        // at a row changing the other way or staying shown. Example: rows 2 and 4 newly shown with
        // row 3 still hidden make one run 2..4 that inserts two rows.
        Run run{r, r, !m_source->row(r).hidden};
        // Rows hidden before and after have no place in the view and do not break a run.
        for (int k = r + 1; k < end; ++k) {
            if (changed(k) && m_source->row(k).hidden != run.show)
                run.last = k;
            else if (changed(k) || m_toShown[k] >= 0)
                break;
        }
        runs.append(run);
        r = run.last + 1;
    }
    if (runs.isEmpty())
        return false;
    if (runs.size() > kMaxRuns) {
        beginResetModel();
        rebuild();
        endResetModel();
        return true;
    }
    // From the bottom up, so that the shown rows above each run keep their numbers.
    QVector<int> rows;
    for (auto run = runs.crbegin(); run != runs.crend(); ++run) {
        rows.clear();
        for (int r = run->first; r <= run->last; ++r)
            if (changed(r))
                rows.append(r);
        const int count = int(rows.size());
        // Every changed row in a run goes the same way with only still-hidden rows between them,
        // so their shown positions form one contiguous block.
        if (run->show) {
            // The run's rows still read -1, so shownRowsBefore counts up to the first shown row
            // below the run; runs below are already applied, so that number is current.
            const int at = shownRowsBefore(run->first);
            beginInsertRows({}, at, at + count - 1);
            m_toSource.insert(at, count, 0);
            std::copy(rows.cbegin(), rows.cend(), m_toSource.begin() + at);
            renumberFrom(at);
            endInsertRows();
        } else {
            const int at = m_toShown[run->first];
            beginRemoveRows({}, at, at + count - 1);
            m_toSource.remove(at, count);
            for (int r : std::as_const(rows))
                m_toShown[r] = -1;
            renumberFrom(at);
            endRemoveRows();
        }
    }
    return false;
}

// The dirty span holds pre-insertion row numbers, so pending changes are applied before the
// source's rows shift. The position is saved because shownRowsBefore cannot be used once they
// have.
void TaskGridShownRows::onRowsAboutToBeInserted(int first, int last) {
    applyVisibility();
    m_structureAt = shownRowsBefore(first);
    beginInsertRows({}, m_structureAt, m_structureAt + (last - first)); // new rows are shown
}

// Every shown row at or after the saved position has a source row at or after first, so each moves
// down by count. Example: m_toSource [0, 2] with one row inserted at source 1 gives at 1, then [0,
// 3], then [0, 1, 3], and m_toShown [0, 1, -1, 2].
void TaskGridShownRows::onRowsInserted(int first, int last) {
    const int count = last - first + 1;
    const int at = m_structureAt;
    for (int v = at; v < m_toSource.size(); ++v)
        m_toSource[v] += count;
    m_toSource.insert(at, count, 0);
    for (int i = 0; i < count; ++i)
        m_toSource[at + i] = first + i;
    m_toShown.insert(first, count, -1);
    renumberFrom(at);
    endInsertRows();
}

// Only the removed rows that are shown leave the view, as one block at m_structureAt; when all are
// hidden no removal is announced.
void TaskGridShownRows::onRowsAboutToBeRemoved(int first, int last) {
    applyVisibility();
    m_structureAt = shownRowsBefore(first);
    m_removedShown = 0;
    for (int r = first; r <= last; ++r)
        m_removedShown += m_toShown[r] >= 0;
    if (m_removedShown > 0)
        beginRemoveRows({}, m_structureAt, m_structureAt + m_removedShown - 1);
}

// The shown rows after the cut move up by the full count, hidden rows included. When nothing shown
// was removed no shown number changes, so renumbering is skipped.
void TaskGridShownRows::onRowsRemoved(int first, int last) {
    const int count = last - first + 1;
    const int at = m_structureAt;
    m_toSource.remove(at, m_removedShown);
    for (int v = at; v < m_toSource.size(); ++v)
        m_toSource[v] -= count;
    m_toShown.remove(first, count);
    if (m_removedShown > 0) {
        renumberFrom(at);
        endRemoveRows();
    }
}

// Narrows the source range to its first and last shown rows; since shown order follows source
// order, every shown row between them lies inside the range. A range of only hidden rows emits
// nothing.
void TaskGridShownRows::onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                      const QList<int>& roles) {
    int top = -1;
    int bottom = -1;
    for (int r = topLeft.row(); r <= bottomRight.row() && r < m_toShown.size(); ++r) {
        if (m_toShown[r] >= 0) {
            top = m_toShown[r];
            break;
        }
    }
    for (int r = qMin(bottomRight.row(), int(m_toShown.size()) - 1); r >= topLeft.row(); --r) {
        if (m_toShown[r] >= 0) {
            bottom = m_toShown[r];
            break;
        }
    }
    if (top >= 0 && bottom >= top)
        Q_EMIT dataChanged(index(top, topLeft.column()), index(bottom, bottomRight.column()), roles);
}

// Pending visibility is applied before the source reorders, and each persistent index of this
// model is paired with a persistent source index so onLayoutChanged can find its cell's new source
// row.
void TaskGridShownRows::onLayoutAboutToBeChanged() {
    applyVisibility();
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    m_layoutShown = persistentIndexList();
    m_layoutSource.clear();
    m_layoutSource.reserve(m_layoutShown.size());
    for (const QModelIndex& index : std::as_const(m_layoutShown))
        m_layoutSource.append(QPersistentModelIndex(m_source->index(toSource(index.row()), index.column())));
}

// After rebuilding from the reordered source, each saved index moves to its cell's shown row; a
// cell whose source index became invalid or whose row is hidden gets an invalid index.
void TaskGridShownRows::onLayoutChanged() {
    rebuild();
    QModelIndexList to;
    to.reserve(m_layoutSource.size());
    for (const QPersistentModelIndex& source : std::as_const(m_layoutSource)) {
        const int row = source.isValid() ? toShown(source.row()) : -1;
        to.append(row >= 0 ? index(row, source.column()) : QModelIndex());
    }
    changePersistentIndexList(m_layoutShown, to);
    m_layoutShown.clear();
    m_layoutSource.clear();
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
