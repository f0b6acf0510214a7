/*
 * Shows a TaskGridModel through a TaskGridShownRows in a QTableView and reports mouse, key, hover,
 * edit and drag actions to the TaskGridHost. View rows are translated with src() and passed to the
 * host as 1-based source row numbers, 0 meaning no row. The host's flushShown runs before input is
 * handled so positions match the rows on screen, and the host paints group rows over the table's
 * own painting. A check box toggles only when a left press and release land on the same cell; a
 * row drag starts when a left press on a row moves past the start distance.
 */
#include "views/ui/TaskGridView.h"
#include "app/OperationGuard.h"
#include "app/ui/RowDragData.h"

#include "views/ui/TaskGridDelegate.h"
#include "views/ui/TaskGridHost.h"
#include "views/ui/TaskGridModel.h"
#include "views/ui/TaskGridShownRows.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QScrollBar>

namespace {
constexpr int kDragImageWidth = 120; // at most, in pixels
constexpr int kDragImageOffset = 16; // from the pointer, right and down
} // namespace

TaskGridView::TaskGridView(TaskGridHost* grid, QWidget* parent, TaskGridModel* model, TaskGridShownRows* shown)
    : QTableView(parent), m_grid(grid), m_model(model), m_shown(shown) {
    // Mouse tracking delivers moves without a held button, which hover needs; no drop indicator is
    // drawn since drop positions go to the host.
    setModel(shown);
    setMouseTracking(true);
    setDropIndicatorShown(false);
}

int TaskGridView::src(int viewRow) const {
    return m_shown->toSource(viewRow);
}

QRect TaskGridView::rowRect(int viewRow) const {
    if (viewRow < 0 || viewRow >= m_shown->rowCount())
        return {};
    return QRect(0, rowViewportPosition(viewRow), viewport()->width(), rowHeight(viewRow));
}

QStyleOptionViewItem TaskGridView::itemOption() const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    return option;
}

void TaskGridView::resetHover() {
    m_hoverRow = m_hoverCol = -1;
}

// Triggered editors pass the host first: group rows, check box columns and grids that forbid
// editing get none, and askBeforeEdit may refuse. Calls that open no editor, or hit the cell
// already being edited, go straight to the table.
bool TaskGridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    const bool opensEditor = trigger == AllEditTriggers || (editTriggers() & trigger);
    if (!opensEditor || !index.isValid() || (state() == EditingState && currentIndex() == index))
        return QTableView::edit(index, trigger, event);
    const int r = src(index.row());
    if (!m_grid->editingAllowed() || m_model->row(r).group ||
        m_model->column(index.column()).kind == TaskGridCellKind::CheckBox)
        return false;
    const QPersistentModelIndex cell(index);
    if (!m_grid->askBeforeEdit(r, index.column()))
        return false;
    // The handler may have rebuilt the grid; only edit a cell that still exists.
    if (!cell.isValid())
        return false;
    return QTableView::edit(cell, trigger, event);
}

void TaskGridView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
    QTableView::dataChanged(topLeft, bottomRight, roles);
    // A group row is painted across the row, whichever of its cells changed.
    if (m_model->groupRowCount() == 0 || !topLeft.isValid() || !bottomRight.isValid())
        return;
    // A span of more than 64 rows repaints the whole viewport rather than testing each row.
    if (bottomRight.row() - topLeft.row() > 64) {
        viewport()->update();
        return;
    }
    for (int v = topLeft.row(); v <= bottomRight.row(); ++v)
        if (m_model->row(src(v)).group)
            viewport()->update(rowRect(v));
}

// Visits rows from the top to the bottom of the exposed area, ending at the last shown row when
// the bottom lies below it. Each group row is drawn by the host in row-local coordinates, clipped
// to the row, on top of the cells the table drew.
void TaskGridView::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    if (m_model->groupRowCount() == 0 || m_shown->rowCount() == 0)
        return;
    const QRect area = event->rect();
    const int first = rowAt(area.top());
    if (first < 0)
        return;
    int last = rowAt(area.bottom());
    if (last < 0)
        last = m_shown->rowCount() - 1;
    QPainter painter(viewport());
    for (int v = first; v <= last; ++v) {
        const int r = src(v);
        if (!m_model->row(r).group)
            continue;
        const QRect rect = rowRect(v);
        if (!rect.intersects(area))
            continue;
        painter.save();
        painter.translate(rect.topLeft());
        const QRect local(QPoint(0, 0), rect.size());
        painter.setClipRect(local);
        m_grid->paintGroupRow(&painter, local, r);
        painter.restore();
    }
}

// Example: view row 0 showing source row 4 gives 5; a point over no cell gives 0.
int TaskGridView::rowNumberAt(const QPoint& pos) const {
    const QModelIndex index = indexAt(pos);
    return index.isValid() ? src(index.row()) + 1 : 0;
}

QString TaskGridView::keyAt(const QPoint& pos) const {
    const int c = columnAt(pos.x());
    return c >= 0 && c < m_model->columnCount() ? m_model->column(c).key : QString();
}

// Returns 0 for a drop to the top, including outside the viewport. Otherwise the 1-based source
// row under the point, or the source row count plus one below the last row: 11 with 10 source
// rows.
int TaskGridView::dropRowAt(const QPoint& pos) const {
    if (!viewport()->rect().contains(pos))
        return 0;
    const int v = rowAt(pos.y());
    // In the upper third of the top row there is no row to land after: a drop there goes to the top.
    if (v == 0 && verticalScrollBar()->value() == 0 && pos.y() < rowViewportPosition(0) + rowHeight(0) / 3)
        return 0;
    return v >= 0 ? src(v) + 1 : m_model->rowCount() + 1;
}

bool TaskGridView::hitsCheckBox(const QModelIndex& index, const QPoint& pos) const {
    return TaskGridDelegate::hitsCheckBox(visualRect(index), pos);
}

void TaskGridView::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    m_pressPos = pos;
    // The pressed view cell is kept for the check box test on release and for startRowDrag.
    m_pressRow = index.isValid() ? index.row() : -1;
    m_pressCol = index.isValid() ? index.column() : -1;
    m_dragArmed = event->button() == Qt::LeftButton && m_grid->rowDragEnabled() && index.isValid();
    QTableView::mousePressEvent(event);
    m_grid->announceMouseDown(event->button(), event->globalPosition().toPoint(), rowNumberAt(pos), keyAt(pos));
}

void TaskGridView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // Hover is tracked on every move, held button or not.
    updateHover(pos, event->globalPosition().toPoint());
    if (m_dragArmed && (event->buttons() & Qt::LeftButton)) {
        // No drag-selection while a row drag may start: the dragged row stays the current one.
        if ((pos - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
            m_dragArmed = false;
            startRowDrag();
        }
        return;
    }
    QTableView::mouseMoveEvent(event);
}

void TaskGridView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    m_dragArmed = false;
    // The source row is taken before the press state is cleared, and the host toggles only after
    // the table has handled the release.
    const bool toggles = event->button() == Qt::LeftButton && index.isValid() && index.row() == m_pressRow &&
                         index.column() == m_pressCol &&
                         m_model->column(index.column()).kind == TaskGridCellKind::CheckBox && hitsCheckBox(index, pos);
    const int toggledRow = toggles ? src(index.row()) : -1;
    m_pressRow = m_pressCol = -1;
    QTableView::mouseReleaseEvent(event);
    if (toggles)
        m_grid->toggleCheckBox(toggledRow, index.column());
    m_grid->announceMouseUp(event->button(), event->globalPosition().toPoint(), rowNumberAt(pos), keyAt(pos));
}

void TaskGridView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // The release that follows a double click toggles no check box: the first click did.
    m_pressRow = m_pressCol = -1;
    m_grid->announceDoubleClick(rowNumberAt(pos), keyAt(pos));
    QTableView::mouseDoubleClickEvent(event);
}

// The menu key alone or Shift+F10, ignoring the keypad modifier.
bool TaskGridView::isMenuKey(const QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    return (event->key() == Qt::Key_Menu && mods == Qt::NoModifier) ||
           (event->key() == Qt::Key_F10 && mods == Qt::ShiftModifier);
}

void TaskGridView::keyPressEvent(QKeyEvent* event) {
    // Flushed first so currentIndex refers to rows as shown. After the menu key, the host gets
    // first refusal through announceKeyDown; only unhandled keys reach the check box toggle, Enter
    // editing and the table.
    m_grid->flushShown();
    if (state() != EditingState && isMenuKey(event)) {
        // Under the current cell; under the current row's start when its column is not shown.
        const QModelIndex cell = currentIndex();
        // With no current cell the menu is announced at the viewport's top-left corner.
        QPoint at(0, 0);
        if (cell.isValid()) {
            const QRect rect = visualRect(cell).intersected(viewport()->rect());
            at = rect.isValid() ? rect.bottomLeft()
                                : QPoint(0, rowViewportPosition(cell.row()) + rowHeight(cell.row()) - 1);
        }
        m_grid->announceMenuKey(viewport()->mapToGlobal(at));
        event->accept();
        return;
    }
    bool handled = false;
    m_grid->announceKeyDown(event->key(), event->modifiers(), &handled);
    if (handled) {
        event->accept();
        return;
    }
    const QModelIndex current = currentIndex();
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && current.isValid() &&
        state() != EditingState && m_model->column(current.column()).kind == TaskGridCellKind::CheckBox) {
        m_grid->toggleCheckBox(src(current.row()), current.column());
        event->accept();
        return;
    }
    // Enter edits the current cell in place where the grid allows it.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && current.isValid() &&
        state() != EditingState && m_grid->editingAllowed() && startEdit(current)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool TaskGridView::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        m_grid->flushShown(); // act on the rows as they are now
        break;
    case QEvent::Leave:
        // Announces the last hovered cell as left, with its 1-based source row; hover is cleared
        // before the host is called.
        if (m_hoverRow >= 0) {
            const int row = m_hoverRow + 1;
            const QString key =
                m_hoverCol >= 0 && m_hoverCol < m_model->columnCount() ? m_model->column(m_hoverCol).key : QString();
            resetHover();
            m_grid->announceMouseLeave(row, key);
        }
        break;
    default:
        break;
    }
    return QTableView::viewportEvent(event);
}

// m_hoverRow holds a source row. Leave then enter are announced only when the cell under the
// pointer changes; the move is announced every time, with row 0 and an empty key off the cells.
void TaskGridView::updateHover(const QPoint& pos, const QPoint& globalPos) {
    const QModelIndex index = indexAt(pos);
    const int r = index.isValid() ? src(index.row()) : -1;
    const int c = index.isValid() ? index.column() : -1;
    if (r != m_hoverRow || c != m_hoverCol) {
        if (m_hoverRow >= 0) {
            const QString oldKey =
                m_hoverCol >= 0 && m_hoverCol < m_model->columnCount() ? m_model->column(m_hoverCol).key : QString();
            m_grid->announceMouseLeave(m_hoverRow + 1, oldKey);
        }
        m_hoverRow = r;
        m_hoverCol = c;
        if (r >= 0)
            m_grid->announceMouseEnter(r + 1, m_model->column(c).key);
    }
    m_grid->announceMouseMove(globalPos, r + 1, c >= 0 ? m_model->column(c).key : QString());
}

void TaskGridView::startRowDrag() {
    const int v = m_pressRow;
    if (v < 0 || v >= m_shown->rowCount())
        return;
    const int row = src(v) + 1;
    QMimeData* data = MakeRowDragData(TaskGridHost::kRowMimeType, m_grid->gridName(), row);
    bool cancel = false;
    m_grid->announceDragStarting(row, data, &cancel);
    // The host may cancel or change the rows during announceDragStarting, so the row is checked
    // again; the mime data is deleted here because only setMimeData hands it to the QDrag.
    if (cancel || v >= m_shown->rowCount()) {
        delete data;
        return;
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    // A small picture of the task's description beside the pointer, below and to the right of it,
    // so that the pointer's target (a project of the list, a row of the grid) stays in sight.
    const int nameColumn = m_model->columnOf(QStringLiteral("TaskName"));
    // The picture shows the TaskName cell when that column exists and is shown, else the pressed
    // cell; it is cut to kDragImageWidth and to the visible part, and omitted when nothing is
    // visible.
    const int column = nameColumn >= 0 && !isColumnHidden(nameColumn) ? nameColumn : m_pressCol;
    QRect cell = column >= 0 ? visualRect(model()->index(v, column)) : rowRect(v);
    cell.setWidth(qMin(cell.width(), kDragImageWidth));
    cell = cell.intersected(viewport()->rect());
    if (!cell.isEmpty()) {
        drag->setPixmap(viewport()->grab(cell));
        drag->setHotSpot(QPoint(-kDragImageOffset, -kDragImageOffset));
    }
    Qt::DropAction action = Qt::IgnoreAction;
    {
        // The drag runs its own event loop until the drop: an operation under way.
        const OperationGuard underWay;
        action = drag->exec(Qt::CopyAction, Qt::CopyAction);
    }
    // exec has returned, dropped or not: autoscroll and drag state are cleared, and the host gets
    // IgnoreAction when nothing accepted the drop.
    stopAutoScroll();
    setState(NoState);
    m_pressRow = m_pressCol = -1;
    m_grid->announceDragCompleted(action);
}

bool TaskGridView::dragOver(QDropEvent* event, int state) {
    const QPoint pos = event->position().toPoint();
    // Acceptance defaults to whether the data carries the grid's row format; the host may overrule
    // it, and the event follows the answer.
    bool accept = event->mimeData()->hasFormat(TaskGridHost::kRowMimeType);
    m_grid->announceDragOver(dropRowAt(pos), TaskGridHost::DragStep(state), viewport()->mapToGlobal(pos),
                             event->mimeData(), &accept);
    if (accept)
        event->acceptProposedAction();
    else
        event->ignore();
    return accept;
}

void TaskGridView::dragEnterEvent(QDragEnterEvent* event) {
    dragOver(event, TaskGridHost::kDragEnter);
}

void TaskGridView::dragMoveEvent(QDragMoveEvent* event) {
    QTableView::dragMoveEvent(event); // scrolls near the edges
    dragOver(event, TaskGridHost::kDragOver);
}

void TaskGridView::dragLeaveEvent(QDragLeaveEvent* event) {
    QTableView::dragLeaveEvent(event);
    bool accept = false;
    // Reported as row 0 with no data at the pointer's screen position; the accept answer is not
    // used.
    m_grid->announceDragOver(0, TaskGridHost::kDragLeave, QCursor::pos(), nullptr, &accept);
}

void TaskGridView::dropEvent(QDropEvent* event) {
    // Autoscroll and drag state are cleared before the host handles the drop; the viewport is
    // repainted whether or not it was accepted.
    stopAutoScroll();
    setState(NoState);
    const QPoint pos = event->position().toPoint();
    bool accept = event->mimeData()->hasFormat(TaskGridHost::kRowMimeType);
    m_grid->announceDropped(dropRowAt(pos), viewport()->mapToGlobal(pos), event->mimeData(), &accept);
    if (accept)
        event->acceptProposedAction();
    else
        event->ignore();
    viewport()->update();
}
