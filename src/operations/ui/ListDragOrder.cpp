/*
 * Lets the user reorder a list box's entries by dragging them, with a filter on the list's
 * viewport. A left press on an entry records its row; a move past the start-drag distance starts a
 * drag whose data names the list and the row. Drag enter/move events carrying this list's own
 * entry data are accepted, and other drags pass through. A drop moves the entry to the row under
 * the pointer and calls the `moved` callback. If the callback returns false, the entry is moved
 * back.
 */
#include "operations/ui/ListDragOrder.h"

#include "app/OperationGuard.h"
#include "app/ui/RowDragData.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>

// Reads the texts in row order, so a caller gets the order the list shows after a move.
QStringList ListEntries(const QListWidget* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

const QString ListDragOrder::kMimeType = QStringLiteral("application/x-orvane-list-entry");

// The list is the parent, so this object is deleted with the list. Both the list and its viewport
// must accept drops, and the filter goes on the viewport because that is where mouse and drag
// events arrive.
ListDragOrder::ListDragOrder(QListWidget* list, std::function<bool(int, int)> moved)
    : QObject(list), m_list(list), m_moved(std::move(moved)) {
    m_list->setAcceptDrops(true);
    m_list->viewport()->setAcceptDrops(true);
    m_list->viewport()->installEventFilter(this);
}

QMimeData* ListDragOrder::dragData(const QListWidget* list, int row) {
    return MakeRowDragData(kMimeType, list->objectName(), row);
}

int ListDragOrder::rowAt(const QListWidget* list, const QPoint& pos) {
    // An empty list has no row to drop on.
    if (list->count() == 0)
        return -1;
    const QModelIndex index = list->indexAt(pos);
    // A point below the last entry gives the last row: with 5 entries that is 4.
    return index.isValid() ? index.row() : list->count() - 1;
}

int ListDragOrder::draggedRow(const QMimeData* data) const {
    const std::optional<RowDragSource> source = ReadRowDragData(data, kMimeType);
    // A drag from another list, or one that carries a row this list no longer has, is refused.
    if (!source || source->control != m_list->objectName() || source->row < 0 || source->row >= m_list->count())
        return -1;
    return source->row;
}

void ListDragOrder::startDrag() {
    const int row = m_pressRow;
    // Cleared before the drag starts, so moves that arrive after the drag has ended cannot start
    // another one.
    m_pressRow = -1;
    auto* drag = new QDrag(m_list);
    drag->setMimeData(dragData(m_list, row));
    {
        // The drag runs its own event loop until the drop: an operation under way.
        const OperationGuard underWay;
        drag->exec(Qt::MoveAction, Qt::MoveAction);
    }
    if (dragEnded)
        dragEnded();
}

bool ListDragOrder::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_list->viewport())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = m_list->indexAt(mouse->position().toPoint());
        // Only a left press on an entry arms a drag; any other press disarms it.
        m_pressRow = mouse->button() == Qt::LeftButton && index.isValid() ? index.row() : -1;
        m_pressPos = mouse->position().toPoint();
        break;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_pressRow >= 0 && (mouse->buttons() & Qt::LeftButton) &&
            (mouse->position().toPoint() - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
            // The move is consumed so the list does not also handle it.
            startDrag();
            return true;
        }
        // Moving with the button down selects nothing else while an entry may be dragged.
        return m_pressRow >= 0;
    }
    case QEvent::MouseButtonRelease:
        m_pressRow = -1;
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        // Drags that are not entry drags of this list are left to the list and its other filters.
        if (draggedRow(drag->mimeData()) < 0)
            break;
        drag->setDropAction(Qt::MoveAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const int from = draggedRow(drop->mimeData());
        if (from < 0)
            break;
        drop->setDropAction(Qt::MoveAction);
        drop->accept();
        // Dropping below the entries gives the last row, so the entry goes to the end.
        const int to = rowAt(m_list, drop->position().toPoint());
        if (to >= 0 && to != from) {
            const auto move = [this](int a, int b) {
                // takeItem shortens the list by one before insertItem runs. For example, move(1,
                // 3) leaves the entry at row 3, and move(3, 1) puts it back at row 1.
                m_list->insertItem(b, m_list->takeItem(a));
                m_list->setCurrentRow(b);
            };
            move(from, to);
            // The list is already in its new order when the callback runs; on false the same
            // lambda swaps the rows back.
            if (!m_moved(from, to))
                move(to, from);
        }
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
