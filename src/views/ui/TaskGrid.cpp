// TaskGrid: construction, set-up, columns, rows and keeping the view in step with the rows.
#include "views/ui/TaskGrid.h"

#include "views/ui/SelectionTint.h"
#include "views/ui/TaskGridDelegate.h"
#include "views/ui/TaskGridShownRows.h"
#include "views/ui/TaskGridView.h"

#include <QHeaderView>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

// Defined on TaskGridHost, the private base; TaskGrid re-exports it with a using declaration, so
// both names refer to this one string.
const QString TaskGridHost::kRowMimeType = QStringLiteral("application/x-orvane-taskgrid-row");
// announceDragOver turns a DragStep into a DragState by a plain cast, so the numbers of both
// enumerations must match; this check stops the build if they drift apart, for example if Over no
// longer equalled kDragOver.
static_assert(int(TaskGrid::DragState::Enter) == TaskGridHost::kDragEnter &&
              int(TaskGrid::DragState::Over) == TaskGridHost::kDragOver &&
              int(TaskGrid::DragState::Leave) == TaskGridHost::kDragLeave);
// The column key that the task accessors read task ids from.
const QString TaskGrid::kTaskIdKey = QStringLiteral("TaskID");

TaskGrid::TaskGrid(QWidget* parent) : QWidget(parent) {
    // The model comes first, the shown-rows object is built over it, and the view and delegate
    // both take the model and the shown rows, so this order is needed.
    m_model = new TaskGridModel(this);
    m_shown = new TaskGridShownRows(m_model, this);
    m_view = new TaskGridView(this, this, m_model, m_shown);
    m_delegate = new TaskGridDelegate(this, this, m_model, m_shown);
    m_view->setItemDelegate(m_delegate);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    // Focus given to the grid widget goes on to the view, so the keys and the selection tint
    // follow the view.
    setFocusProxy(m_view);

    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setWordWrap(false);
    // Tab moves on to the window's next control; the arrow keys walk the cells.
    m_view->setTabKeyNavigation(false);
    TintSelectionWhileUnfocused(m_view);
    m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->setCornerButtonEnabled(false);

    // Row heights are fixed and never measured from the cells: what keeps 100,000 rows fast.
    QHeaderView* rows = m_view->verticalHeader();
    rows->hide();
    // A minimum of 1 lets rows be as short as one pixel; setRowHeight, syncHeights and the
    // rowsInserted handler all clamp to at least 1 to match.
    rows->setMinimumSectionSize(1);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(m_defaultRowHeight);
    // Limits any contents-based sizing of rows to 40 sections instead of every row.
    rows->setResizeContentsPrecision(40);

    QHeaderView* header = m_view->horizontalHeader();
    header->setMinimumSectionSize(1);
    // Moving sections changes only their visual order; the logical indices used throughout stay in
    // the order columns were added, which the public 1-based column numbers follow.
    header->setSectionsMovable(true);
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setResizeContentsPrecision(40);
    // Right clicks are reported as events; the owner opens its own menus.
    header->setContextMenuPolicy(Qt::PreventContextMenu);
    m_view->setContextMenuPolicy(Qt::PreventContextMenu);
    // The filter records presses, releases and modifiers on the header, which header clicks and
    // user resizes depend on.
    header->viewport()->installEventFilter(this);

    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { onCurrentChanged(current); });
    connect(header, &QHeaderView::sectionClicked, this,
            [this](int logical) { onHeaderClicked(logical, m_headerModifiers); });
    connect(header, &QHeaderView::sectionMoved, this, [this] {
        // Moves made while m_programmaticLayout is set come from the grid itself and are not
        // reported; only moves the user drags emit columnOrderChanged.
        if (!m_programmaticLayout)
            Q_EMIT columnOrderChanged();
    });
    connect(header, &QHeaderView::sectionResized, this, &TaskGrid::onSectionResized);
    // A double click on a column's edge fits it to the shown rows only.
    QObject::disconnect(header, &QHeaderView::sectionHandleDoubleClicked, m_view, nullptr);
    connect(header, &QHeaderView::sectionHandleDoubleClicked, this,
            [this](int logical) { autoFitColumn(m_model->column(logical).key); });
    // After a reset, the view's columns are brought back in step with the model's hidden flags and
    // stored widths, then the row header and row heights are redone.
    connect(m_shown, &QAbstractItemModel::modelReset, this, [this] {
        m_view->resetHover();
        for (int c = 0; c < m_model->columnCount(); ++c) {
            // setColumnHidden is called only where the view differs, which avoids needless
            // relayouts.
            if (m_view->isColumnHidden(c) != m_model->column(c).hidden)
                m_view->setColumnHidden(c, m_model->column(c).hidden);
            // take() removes the stored width once it is applied, so columnWidth reads the live
            // width from the view afterwards.
            if (!m_model->column(c).hidden && m_storedWidths.contains(c))
                m_view->horizontalHeader()->resizeSection(c, m_storedWidths.take(c));
        }
        resetRowHeader();
        syncHeights();
    });
    // Rows shown again come back at the default height; give them theirs.
    connect(m_shown, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        for (int v = first; v <= last; ++v) {
            // The view row is mapped to its grid row to read the height kept in the model; -1
            // means the default height.
            const int height = m_model->row(m_shown->toSource(v)).height;
            if (height >= 0) {
                // A stored height of 0 becomes 1 pixel, the header's minimum.
                m_view->verticalHeader()->resizeSection(v, qMax(1, height));
                // Recorded so the next reset rebuilds the row header instead of keeping these
                // sizes.
                m_headerHasHeights = true;
            }
        }
    });
    // The view takes the grid's object name, which gridName also reports for row drags.
    connect(this, &QObject::objectNameChanged, m_view, [this](const QString& name) { m_view->setObjectName(name); });
    // Sets edit triggers that agree with the initial m_editingAllowed value.
    setEditingAllowed(true);
}

TaskGrid::~TaskGrid() = default;

void TaskGrid::setClock(const Clock* clock) {
    m_delegate->setClock(clock);
}

// ---- Set-up

void TaskGrid::setGridFont(const QFont& font) {
    // Both the model and the view get the font; gridFont reads it back from the view.
    m_model->setBaseFont(font);
    m_view->setFont(font);
}

QFont TaskGrid::gridFont() const {
    return m_view->font();
}

void TaskGrid::setHeaderFont(const QFont& font) {
    m_view->horizontalHeader()->setFont(font);
}

void TaskGrid::setDefaultRowHeight(int pixels) {
    // Values below 1 are clamped, so 0 or -5 become 1. An unchanged height returns early and
    // triggers no relayout.
    pixels = qMax(1, pixels);
    if (pixels == m_defaultRowHeight)
        return;
    m_defaultRowHeight = pixels;
    m_view->verticalHeader()->setDefaultSectionSize(pixels); // resizes every shown row
    // Puts back the rows that have their own height after the default-size change.
    syncHeights();
}

void TaskGrid::setEditingAllowed(bool allowed) {
    m_editingAllowed = allowed;
    // When editing is off, no trigger opens an editor; when it is on, a double click or the edit
    // key does.
    m_view->setEditTriggers(allowed ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                    : QAbstractItemView::NoEditTriggers);
}

void TaskGrid::setRowDropEnabled(bool enabled) {
    m_view->setAcceptDrops(enabled);
    // Drops land on the viewport, so it must accept drops as well as the view.
    m_view->viewport()->setAcceptDrops(enabled);
}

// ---- Columns

int TaskGrid::addColumn(const QString& key, const QString& headerText, CellKind kind, bool hidden) {
    const int existing = col0(key);
    // Adding an existing key changes nothing and returns that column's number, for example 3 for
    // the column at index 2.
    if (existing >= 0)
        return existing + 1;
    TaskGridColumn column;
    column.key = key;
    column.header = headerText;
    column.kind = kind;
    // Check box columns are centred by default; setColumnAlignment can change this later.
    if (kind == CellKind::CheckBox)
        column.alignment = Qt::AlignCenter;
    const int c = m_model->addColumn(column);
    // Hiding goes through setColumnHidden, so the usual width-keeping rules apply to the new
    // column as well.
    if (hidden)
        setColumnHidden(key, true);
    // Converts the model's 0-based index to the public 1-based number.
    return c + 1;
}

int TaskGrid::columnCount() const {
    return m_model->columnCount();
}

QStringList TaskGrid::columnKeys() const {
    QStringList keys;
    keys.reserve(m_model->columnCount());
    for (int c = 0; c < m_model->columnCount(); ++c)
        keys << m_model->column(c).key;
    return keys;
}

QString TaskGrid::columnKey(int col) const {
    // Out-of-range numbers, including 0, give an empty key.
    return col >= 1 && col <= m_model->columnCount() ? m_model->column(col - 1).key : QString();
}

int TaskGrid::columnIndex(const QString& key) const {
    // col0 gives -1 for an unknown key, so this returns 0 for none.
    return col0(key) + 1;
}

TaskGrid::CellKind TaskGrid::columnKind(const QString& key) const {
    const int c = col0(key);
    // An unknown key reports Text.
    return c >= 0 ? m_model->column(c).kind : CellKind::Text;
}

QString TaskGrid::headerText(int col) const {
    return col >= 1 && col <= m_model->columnCount() ? m_model->column(col - 1).header : QString();
}

void TaskGrid::setHeaderText(int col, const QString& text) {
    if (col >= 1 && col <= m_model->columnCount())
        m_model->setHeaderText(col - 1, text);
}

void TaskGrid::setColumnHidden(const QString& key, bool hidden) {
    const int c = col0(key);
    if (c < 0 || m_model->column(c).hidden == hidden)
        return;
    // The view has a section for the column only when no model reset is pending and its header
    // already counts c; otherwise only the model's flag changes, and the modelReset handler
    // applies it later.
    const bool viewKnowsColumn = !m_model->resetPending() && c < m_view->horizontalHeader()->count();
    // The width is saved only the first time, so a width already stored, for example by
    // setColumnWidth on a column the view did not have yet, is kept.
    if (hidden && viewKnowsColumn && !m_storedWidths.contains(c))
        m_storedWidths.insert(c, m_view->columnWidth(c));
    m_model->setColumnHiddenFlag(c, hidden);
    if (!viewKnowsColumn)
        return;
    m_view->setColumnHidden(c, hidden);
    // Showing the column gives back its saved width and removes the entry.
    if (!hidden && m_storedWidths.contains(c))
        m_view->horizontalHeader()->resizeSection(c, m_storedWidths.take(c));
}

bool TaskGrid::isColumnHidden(const QString& key) const {
    const int c = col0(key);
    return c >= 0 && m_model->column(c).hidden;
}

int TaskGrid::columnWidth(const QString& key) const {
    const int c = col0(key);
    if (c < 0)
        return 0;
    // A stored width takes priority, so a hidden column, or one the view does not have yet,
    // reports the width it will get.
    if (m_storedWidths.contains(c))
        return m_storedWidths.value(c);
    if (m_model->resetPending() || c >= m_view->horizontalHeader()->count())
        return m_view->horizontalHeader()->defaultSectionSize();
    return m_view->columnWidth(c);
}

void TaskGrid::setColumnWidth(const QString& key, int pixels) {
    const int c = col0(key);
    if (c < 0)
        return;
    // Clamped to the header's minimum section size, so with a minimum of 1, a width of 0 becomes
    // 1.
    pixels = qMax(m_view->horizontalHeader()->minimumSectionSize(), pixels);
    // Here the width is only stored; it is applied when the column is shown again or at the next
    // model reset.
    if (m_model->column(c).hidden || m_model->resetPending() || c >= m_view->horizontalHeader()->count()) {
        m_storedWidths.insert(c, pixels);
        return;
    }
    m_view->horizontalHeader()->resizeSection(c, pixels);
}

void TaskGrid::setColumnDropDown(const QString& key, const QString& listName) {
    const int c = col0(key);
    if (c >= 0)
        m_model->setColumnDropDown(c, listName);
}

void TaskGrid::setColumnAlignment(const QString& key, Qt::Alignment alignment) {
    const int c = col0(key);
    if (c >= 0)
        m_model->setColumnAlignment(c, alignment);
}

void TaskGrid::setColumnBackColor(const QString& key, const QColor& color) {
    const int c = col0(key);
    if (c >= 0)
        m_model->setColumnBackColor(c, color);
}

void TaskGrid::setColumnMaxLength(const QString& key, int maxLength) {
    const int c = col0(key);
    // Negative limits become 0, which means no limit.
    if (c >= 0)
        m_model->setColumnMaxLength(c, qMax(0, maxLength));
}

void TaskGrid::holdColumnWidth(const QString& key, int pixels) {
    const int c = col0(key);
    if (c < 0)
        return;
    // The held flag is set before the width, so later fits to content leave this width in place.
    m_model->setColumnWidthHeld(c, true);
    setColumnWidth(key, pixels);
}

void TaskGrid::clear() {
    // Removes rows only; columns, stored widths and the sort layout stay.
    m_model->removeAllRows();
}

void TaskGrid::clearAll() {
    m_model->removeAllColumns();
    // Stored widths are keyed by column index, so they would point at the wrong columns once all
    // columns are gone.
    m_storedWidths.clear();
    m_sort.clear();
    m_view->horizontalHeader()->setSortIndicatorShown(false);
}

// ---- Rows

int TaskGrid::rowCount() const {
    return m_model->rowCount();
}

void TaskGrid::setRowCount(int count) {
    m_model->setRowCountTo(count);
}

int TaskGrid::addRow(int position, const QString& key, int height, bool groupRow) {
    const int n = m_model->rowCount();
    // Out-of-range positions, including 0, append. With 5 rows, position 0 or 9 gives r = 5 and
    // returns 6; position 3 gives r = 2 and returns 3.
    const int r = position >= 1 && position <= n ? position - 1 : n;
    m_model->insertRow(r, key, height, groupRow); // a shown row gets its height as it comes in
    return r + 1;
}

void TaskGrid::removeRow(int row) {
    if (row >= 1 && row <= m_model->rowCount())
        m_model->removeRowAt(row - 1);
}

bool TaskGrid::removeRowByKey(const QString& key) {
    // findRowByKey gives -1 for no match; rowByKey relies on this to return 0.
    const int r = m_model->findRowByKey(key);
    if (r < 0)
        return false;
    m_model->removeRowAt(r);
    return true;
}

int TaskGrid::rowByKey(const QString& key) const {
    return m_model->findRowByKey(key) + 1;
}

QString TaskGrid::rowKey(int row) const {
    return row >= 1 && row <= m_model->rowCount() ? m_model->rowKey(row - 1) : QString();
}

void TaskGrid::setRowKey(int row, const QString& key) {
    if (row >= 1 && row <= m_model->rowCount())
        m_model->setRowKey(row - 1, key);
}

int TaskGrid::rowHeight(int row) const {
    if (row < 1 || row > m_model->rowCount())
        return 0;
    const int height = m_model->row(row - 1).height;
    // A stored -1 is reported as the current default height.
    return height >= 0 ? height : m_defaultRowHeight;
}

void TaskGrid::setRowHeight(int row, int pixels) {
    if (row < 1 || row > m_model->rowCount())
        return;
    // The model keeps the height even for a hidden row; when the row is shown again, the
    // rowsInserted handler gives it this height.
    m_model->setRowHeightValue(row - 1, pixels);
    const int v = shownRow(row - 1);
    if (v >= 0) {
        m_view->verticalHeader()->resizeSection(v, pixels >= 0 ? qMax(1, pixels) : m_defaultRowHeight);
        // The flag is only ever raised here; resetRowHeader is what clears it.
        m_headerHasHeights = m_headerHasHeights || pixels >= 0;
    }
}

void TaskGrid::setRowHidden(int row, bool hidden) {
    if (row < 1 || row > m_model->rowCount())
        return;
    if (m_model->row(row - 1).hidden == hidden)
        return;
    m_model->setRowHiddenFlag(row - 1, hidden);
    // Visibility changes are batched: the row is marked and a queued flush applies all marked rows
    // together.
    m_shown->markVisibilityChanged(row - 1);
    scheduleFlush();
}

bool TaskGrid::isRowHidden(int row) const {
    return row >= 1 && row <= m_model->rowCount() && m_model->row(row - 1).hidden;
}

bool TaskGrid::isGroupRow(int row) const {
    return row >= 1 && row <= m_model->rowCount() && m_model->row(row - 1).group;
}

QString TaskGrid::groupRowText(int row) const {
    if (row < 1 || row > m_model->rowCount())
        return {};
    // Columns are scanned in the order they were added, not the order the user dragged them into.
    for (int c = 0; c < m_model->columnCount(); ++c) {
        const QString text = m_model->displayText(row - 1, c);
        if (!text.isEmpty())
            return text;
    }
    return {};
}

void TaskGrid::fill(const QStringList& columnKeys, QList<QList<QVariant>> rows) {
    QList<int> sourceColumns;
    sourceColumns.reserve(columnKeys.size());
    for (const QString& key : columnKeys)
        sourceColumns.append(col0(key));
    m_model->fill(sourceColumns, std::move(rows));
}

void TaskGrid::fill(TaskRows rows) {
    QHash<QString, int> byFoldedKey;
    for (int c = 0; c < m_model->columnCount(); ++c)
        byFoldedKey.insert(m_model->column(c).key.toCaseFolded(), c);
    QList<int> sourceColumns;
    sourceColumns.reserve(rows.fields.size());
    for (const QString& field : std::as_const(rows.fields)) {
        const int c = col0(field);
        // An exact key match comes first; only a field with no exact match falls back to the
        // case-folded lookup.
        sourceColumns.append(c >= 0 ? c : byFoldedKey.value(field.toCaseFolded(), -1));
    }
    m_model->fill(sourceColumns, std::move(rows.rows));
}

void TaskGrid::beginBulk() {
    m_model->beginBulk();
}

void TaskGrid::endBulk() {
    m_model->endBulk();
    // The shown rows are flushed only when the model reports it has left bulk mode; scheduleFlush
    // does not queue a flush while bulk mode is on.
    if (!m_model->inBulk())
        flushShown();
}

int TaskGrid::shownRow(int r) const {
    // Flushes first so that the mapping reflects every hidden flag set so far; while a reset is
    // pending, it gives -1.
    flushShown();
    return m_model->resetPending() ? -1 : m_shown->toShown(r);
}

void TaskGrid::scheduleFlush() {
    // At most one flush is queued at a time, and none during bulk mode, because endBulk flushes
    // then.
    if (m_flushQueued || m_model->inBulk())
        return;
    m_flushQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The flag is cleared before flushing, so a change made during the flush can queue
            // another one.
            m_flushQueued = false;
            flushShown();
        },
        Qt::QueuedConnection);
}

void TaskGrid::flushShown() const {
    // Returns when nothing is marked, or when a pending reset will rebuild the view anyway.
    if (!m_shown->visibilityPending() || m_model->resetPending())
        return;
    // Applying changes no state of the grid, only what the view shows of it.
    const auto stays = [this](int r) { return m_shown->toShown(r) >= 0 && !m_model->row(r).hidden; };
    const QModelIndex current = m_view->currentIndex();
    int currentRow = current.isValid() ? m_shown->toSource(current.row()) : -1;
    // The current row is about to be hidden, so another row takes over before the view changes.
    if (currentRow >= 0 && m_model->row(currentRow).hidden) {
        // The current row goes: the nearest row above that stays takes over (a group's own row).
        int next = -1;
        // Rows above are searched first, then rows below. For example, if rows 3 to 5 are being
        // hidden and row 4 is current, row 2 is chosen if it stays; otherwise the first staying
        // row after 5.
        for (int r = currentRow - 1; r >= 0 && next < 0; --r)
            next = stays(r) ? r : -1;
        for (int r = currentRow + 1; r < m_model->rowCount() && next < 0; ++r)
            next = stays(r) ? r : -1;
        if (next >= 0)
            m_view->selectionModel()->setCurrentIndex(m_shown->index(m_shown->toShown(next), current.column()),
                                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        else
            m_view->selectionModel()->clearCurrentIndex();
        currentRow = next;
    }
    // Remembers the grid row drawn at the top, moved up past rows that are about to be hidden, so
    // the scroll position can be restored to a row that stays; row 0 is the last one tried.
    int topRow = m_shown->toSource(m_view->rowAt(0));
    while (topRow > 0 && m_model->row(topRow).hidden)
        --topRow;
    // If applyVisibility reports false, the current row and scroll position are left as they are.
    if (!m_shown->applyVisibility())
        return;
    // Made as a reset: put the current row and the scroll position back.
    if (currentRow >= 0 && m_shown->toShown(currentRow) >= 0)
        m_view->selectionModel()->setCurrentIndex(m_shown->index(m_shown->toShown(currentRow), current.column()),
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // The remembered top row is brought back to the top only if it is still shown.
    if (topRow >= 0 && m_shown->toShown(topRow) >= 0)
        m_view->scrollTo(m_shown->index(m_shown->toShown(topRow), 0), QAbstractItemView::PositionAtTop);
}

void TaskGrid::resetRowHeader() {
    // After a reset the header keeps the sizes of the sections that survive by number; a header
    // that had rows of other heights starts again from nothing.
    if (!m_headerHasHeights)
        return;
    m_headerHasHeights = false;
    QHeaderView* rows = m_view->verticalHeader();
    // Detaching and reattaching the model drops every section size kept by number. Setting a model
    // makes the header use a new selection model, so the view's own selection model is given back
    // to keep them shared.
    rows->setModel(nullptr);
    rows->setModel(m_shown);
    rows->setSelectionModel(m_view->selectionModel());
}

void TaskGrid::syncHeights() {
    // Skipped while a reset is pending, or when the model counts no special rows.
    if (m_model->resetPending() || m_model->specialRowCount() == 0)
        return;
    QHeaderView* rows = m_view->verticalHeader();
    for (int v = 0; v < m_shown->rowCount(); ++v) {
        const int height = m_model->row(m_shown->toSource(v)).height;
        const int wanted = height >= 0 ? qMax(1, height) : m_defaultRowHeight;
        // Only sections whose size differs are resized, to avoid needless updates.
        if (rows->sectionSize(v) != wanted)
            rows->resizeSection(v, wanted);
        m_headerHasHeights = m_headerHasHeights || height >= 0;
    }
}

// ---- Painting and events

void TaskGrid::paintGroupRow(QPainter* painter, const QRect& rect, int r) {
    // A connected handler takes over painting entirely and gets the 1-based row.
    if (isSignalConnected(QMetaMethod::fromSignal(&TaskGrid::drawGroupRow))) {
        Q_EMIT drawGroupRow(painter, rect, r + 1);
        return;
    }
    // Compared by grid row, because view row numbers differ from grid rows once rows are hidden.
    const bool current = m_view->currentIndex().isValid() && m_shown->toSource(m_view->currentIndex().row()) == r;
    // A current group row uses the palette's highlight colours; any other group row gets a fixed
    // light band.
    painter->fillRect(rect, current ? palette().color(QPalette::Highlight) : QColor(226, 233, 245));
    QFont font = m_view->font();
    font.setBold(true);
    painter->setFont(font);
    painter->setPen(current ? palette().color(QPalette::HighlightedText) : palette().color(QPalette::Text));
    // The text is inset 6 pixels on the left and 4 on the right, then elided to fit.
    const QRect textRect = rect.adjusted(6, 0, -4, 0);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(font).elidedText(groupRowText(r + 1), Qt::ElideRight, textRect.width()));
}

void TaskGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Emitted after the base handler, so handlers see the new size.
    Q_EMIT gridResized();
}

bool TaskGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_view->horizontalHeader()->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // A press marks the header as pressed, so resizes during the drag count as the user's
            // own.
            m_headerPressed = true;
            m_headerModifiers = static_cast<QMouseEvent*>(event)->modifiers();
            break;
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            m_headerModifiers = mouse->modifiers();
            m_headerPressed = false;
            // The list is emptied before any signal is emitted, so each resized column is reported
            // once per release; a column that has been removed by then is skipped.
            const QList<int> resized = std::exchange(m_userResizedColumns, {});
            for (int c : resized)
                if (c < m_model->columnCount())
                    Q_EMIT columnWidthChanged(m_model->column(c).key);
            if (mouse->button() == Qt::RightButton) {
                // A release outside any section gives -1, which is reported as an empty key.
                const int logical = m_view->horizontalHeader()->logicalIndexAt(mouse->position().toPoint());
                Q_EMIT headerRightClicked(logical >= 0 ? m_model->column(logical).key : QString(),
                                          mouse->globalPosition().toPoint());
            }
            break;
        }
        default:
            break;
        }
    }
    // Events are never consumed here; the header still handles all of them.
    return QWidget::eventFilter(watched, event);
}

void TaskGrid::onSectionResized(int logical, int, int) {
    // Records a column only while the header is pressed and the change is not the grid's own.
    // Duplicates are skipped, so one drag gives one columnWidthChanged on release.
    if (m_headerPressed && !m_programmaticLayout && !m_userResizedColumns.contains(logical))
        m_userResizedColumns.append(logical);
}

void TaskGrid::announceMouseDown(Qt::MouseButton button, const QPoint& globalPos, int row, const QString& key) {
    // Each announce method forwards a view event as the matching signal, with rows and keys as the
    // view passed them.
    Q_EMIT cellMouseDown(button, globalPos, row, key);
}

void TaskGrid::announceMouseUp(Qt::MouseButton button, const QPoint& globalPos, int row, const QString& key) {
    Q_EMIT cellMouseUp(button, globalPos, row, key);
}

void TaskGrid::announceDoubleClick(int row, const QString& key) {
    Q_EMIT cellDoubleClicked(row, key);
}

void TaskGrid::announceMouseEnter(int row, const QString& key) {
    Q_EMIT cellMouseEnter(row, key);
}

void TaskGrid::announceMouseMove(const QPoint& globalPos, int row, const QString& key) {
    Q_EMIT cellMouseMove(globalPos, row, key);
}

void TaskGrid::announceMouseLeave(int row, const QString& key) {
    Q_EMIT cellMouseLeave(row, key);
}

void TaskGrid::announceKeyDown(int key, Qt::KeyboardModifiers modifiers, bool* handled) {
    // Handlers report through *handled, which is read after the emit returns; this works only with
    // direct connections, as the header notes.
    Q_EMIT keyDown(key, modifiers, handled);
}

void TaskGrid::announceMenuKey(const QPoint& globalPos) {
    Q_EMIT menuKeyPressed(globalPos);
}

void TaskGrid::announceDragStarting(int row, QMimeData* data, bool* cancel) {
    // A handler may add formats to data or set *cancel before the drag starts.
    Q_EMIT dragStarting(row, data, cancel);
}

void TaskGrid::announceDragOver(int row, DragStep step, const QPoint& globalPos, const QMimeData* data, bool* accept) {
    // The plain cast from DragStep to DragState relies on the static_assert at the top of the
    // file.
    Q_EMIT dragOver(row, DragState(step), globalPos, data, accept);
}

void TaskGrid::announceDropped(int row, const QPoint& globalPos, const QMimeData* data, bool* accept) {
    // *accept carries the handlers' answer back to the view.
    Q_EMIT dropped(row, globalPos, data, accept);
}

void TaskGrid::announceDragCompleted(Qt::DropAction action) {
    // Reports the drop action the drag ended with.
    Q_EMIT dragCompleted(action);
}
