#include "views/ui/TaskGridView.h"

#include "views/ui/TaskGrid.h"
#include "views/ui/TaskGridDelegate.h"
#include "views/ui/TaskGridModel.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPersistentModelIndex>

TaskGridView::TaskGridView(TaskGrid* grid, TaskGridModel* model) : QTableView(grid), m_grid(grid), m_model(model) {
    setModel(model);
    setMouseTracking(true);
    setDropIndicatorShown(false);
}

QRect TaskGridView::rowRect(int r) const {
    if (r < 0 || r >= m_model->rowCount() || isRowHidden(r))
        return {};
    return QRect(0, rowViewportPosition(r), viewport()->width(), rowHeight(r));
}

QStyleOptionViewItem TaskGridView::itemOption() const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    return option;
}

void TaskGridView::resetHover() { m_hoverRow = m_hoverCol = -1; }

bool TaskGridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    const bool opensEditor = trigger == AllEditTriggers || (editTriggers() & trigger);
    if (!opensEditor || !index.isValid() || (state() == EditingState && currentIndex() == index))
        return QTableView::edit(index, trigger, event);
    if (!m_grid->editingAllowed() || m_model->row(index.row()).group ||
        m_model->column(index.column()).kind == TaskGridCellKind::CheckBox)
        return false;
    const QPersistentModelIndex cell(index);
    if (!m_grid->askBeforeEdit(index.row(), index.column()))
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
    if (bottomRight.row() - topLeft.row() > 64) {
        viewport()->update();
        return;
    }
    for (int r = topLeft.row(); r <= bottomRight.row(); ++r)
        if (m_model->row(r).group)
            viewport()->update(rowRect(r));
}

void TaskGridView::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    if (m_model->groupRowCount() == 0 || m_model->rowCount() == 0)
        return;
    const QRect area = event->rect();
    const int first = rowAt(area.top());
    if (first < 0)
        return;
    int last = rowAt(area.bottom());
    if (last < 0)
        last = m_model->rowCount() - 1;
    QPainter painter(viewport());
    for (int r = first; r <= last; ++r) {
        if (!m_model->row(r).group || isRowHidden(r))
            continue;
        const QRect rect = rowRect(r);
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

int TaskGridView::rowNumberAt(const QPoint& pos) const {
    const QModelIndex index = indexAt(pos);
    return index.isValid() ? index.row() + 1 : 0;
}

QString TaskGridView::keyAt(const QPoint& pos) const {
    const int c = columnAt(pos.x());
    return c >= 0 && c < m_model->columnCount() ? m_model->column(c).key : QString();
}

int TaskGridView::dropRowAt(const QPoint& pos) const {
    if (!viewport()->rect().contains(pos))
        return 0;
    const int r = rowAt(pos.y());
    return r >= 0 ? r + 1 : m_model->rowCount() + 1;
}

bool TaskGridView::hitsCheckBox(const QModelIndex& index, const QPoint& pos) const {
    return TaskGridDelegate::hitsCheckBox(visualRect(index), pos);
}

void TaskGridView::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    m_pressPos = pos;
    m_pressRow = index.isValid() ? index.row() : -1;
    m_pressCol = index.isValid() ? index.column() : -1;
    m_dragArmed = event->button() == Qt::LeftButton && m_grid->rowDragEnabled() && index.isValid();
    QTableView::mousePressEvent(event);
    emit m_grid->cellMouseDown(event->button(), event->globalPosition().toPoint(), rowNumberAt(pos), keyAt(pos));
}

void TaskGridView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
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
    const bool toggles = event->button() == Qt::LeftButton && index.isValid() && index.row() == m_pressRow &&
                         index.column() == m_pressCol &&
                         m_model->column(index.column()).kind == TaskGridCellKind::CheckBox &&
                         hitsCheckBox(index, pos);
    m_pressRow = m_pressCol = -1;
    QTableView::mouseReleaseEvent(event);
    if (toggles)
        m_grid->toggleCheckBox(index.row(), index.column());
    emit m_grid->cellMouseUp(event->button(), event->globalPosition().toPoint(), rowNumberAt(pos), keyAt(pos));
}

void TaskGridView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // The release that follows a double click toggles no check box: the first click did.
    m_pressRow = m_pressCol = -1;
    emit m_grid->cellDoubleClicked(rowNumberAt(pos), keyAt(pos));
    QTableView::mouseDoubleClickEvent(event);
}

void TaskGridView::keyPressEvent(QKeyEvent* event) {
    bool handled = false;
    emit m_grid->keyDown(event->key(), event->modifiers(), &handled);
    if (handled) {
        event->accept();
        return;
    }
    const QModelIndex current = currentIndex();
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && current.isValid() &&
        state() != EditingState && m_model->column(current.column()).kind == TaskGridCellKind::CheckBox) {
        m_grid->toggleCheckBox(current.row(), current.column());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool TaskGridView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Leave && m_hoverRow >= 0) {
        const int row = m_hoverRow + 1;
        const QString key = m_hoverCol >= 0 && m_hoverCol < m_model->columnCount() ? m_model->column(m_hoverCol).key
                                                                                   : QString();
        resetHover();
        emit m_grid->cellMouseLeave(row, key);
    }
    return QTableView::viewportEvent(event);
}

void TaskGridView::updateHover(const QPoint& pos, const QPoint& globalPos) {
    const QModelIndex index = indexAt(pos);
    const int r = index.isValid() ? index.row() : -1;
    const int c = index.isValid() ? index.column() : -1;
    if (r != m_hoverRow || c != m_hoverCol) {
        if (m_hoverRow >= 0) {
            const QString oldKey = m_hoverCol >= 0 && m_hoverCol < m_model->columnCount()
                                       ? m_model->column(m_hoverCol).key
                                       : QString();
            emit m_grid->cellMouseLeave(m_hoverRow + 1, oldKey);
        }
        m_hoverRow = r;
        m_hoverCol = c;
        if (r >= 0)
            emit m_grid->cellMouseEnter(r + 1, m_model->column(c).key);
    }
    emit m_grid->cellMouseMove(globalPos, r + 1, c >= 0 ? m_model->column(c).key : QString());
}

void TaskGridView::startRowDrag() {
    const int r = m_pressRow;
    if (r < 0 || r >= m_model->rowCount())
        return;
    auto* data = new QMimeData;
    data->setData(TaskGrid::kRowMimeType, (m_grid->objectName() + QLatin1Char('\n') + QString::number(r + 1)).toUtf8());
    bool cancel = false;
    emit m_grid->dragStarting(r + 1, data, &cancel);
    if (cancel || r >= m_model->rowCount()) {
        delete data;
        return;
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    const QRect rect = rowRect(r).intersected(viewport()->rect());
    if (!rect.isEmpty()) {
        drag->setPixmap(viewport()->grab(rect));
        drag->setHotSpot(m_pressPos - rect.topLeft());
    }
    const Qt::DropAction action = drag->exec(Qt::CopyAction, Qt::CopyAction);
    stopAutoScroll();
    setState(NoState);
    m_pressRow = m_pressCol = -1;
    emit m_grid->dragCompleted(action);
}

bool TaskGridView::dragOver(QDropEvent* event, int state) {
    const QPoint pos = event->position().toPoint();
    bool accept = event->mimeData()->hasFormat(TaskGrid::kRowMimeType);
    emit m_grid->dragOver(dropRowAt(pos), TaskGrid::DragState(state), viewport()->mapToGlobal(pos), event->mimeData(),
                          &accept);
    if (accept)
        event->acceptProposedAction();
    else
        event->ignore();
    return accept;
}

void TaskGridView::dragEnterEvent(QDragEnterEvent* event) { dragOver(event, int(TaskGrid::DragState::Enter)); }

void TaskGridView::dragMoveEvent(QDragMoveEvent* event) {
    QTableView::dragMoveEvent(event); // scrolls near the edges
    dragOver(event, int(TaskGrid::DragState::Over));
}

void TaskGridView::dragLeaveEvent(QDragLeaveEvent* event) {
    QTableView::dragLeaveEvent(event);
    bool accept = false;
    emit m_grid->dragOver(0, TaskGrid::DragState::Leave, QCursor::pos(), nullptr, &accept);
}

void TaskGridView::dropEvent(QDropEvent* event) {
    stopAutoScroll();
    setState(NoState);
    const QPoint pos = event->position().toPoint();
    bool accept = event->mimeData()->hasFormat(TaskGrid::kRowMimeType);
    emit m_grid->dropped(dropRowAt(pos), viewport()->mapToGlobal(pos), event->mimeData(), &accept);
    if (accept)
        event->acceptProposedAction();
    else
        event->ignore();
    viewport()->update();
}
