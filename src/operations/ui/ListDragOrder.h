#pragma once
// Dragging the entries of a list box into a new order: a press and a move past the drag distance
// drag the entry under the pointer; dropped on another entry it takes that entry's place, dropped
// below the last entry it goes to the end. The entry under the pointer is found by the list itself
// (indexAt). Other drags over the list are left to the list and its other watchers.
#include <QObject>
#include <QPoint>
#include <QStringList>
#include <functional>

class QListWidget;
class QMimeData;

// Every entry's text, first to last.
QStringList ListEntries(const QListWidget* list);

class ListDragOrder : public QObject {
    Q_OBJECT
public:
    // MIME type of an entry drag: "<list objectName>\n<row>".
    static const QString kMimeType;

    // `moved` runs after an entry moved from one row to another (rows from 0), with the list
    // already in its new order; when it returns false (the new order could not be stored) the
    // entry goes back to its row.
    ListDragOrder(QListWidget* list, std::function<bool(int from, int to)> moved);

    // The data an entry drag from `list` carries.
    static QMimeData* dragData(const QListWidget* list, int row);
    // The row an entry drag of `list` dropped at `pos` (viewport coordinates) goes to: the entry
    // under the pointer, or the last one below the entries; -1 for an empty list.
    static int rowAt(const QListWidget* list, const QPoint& pos);

    // Called once the drag's own event loop has ended (a drag of this list or a drop on it).
    std::function<void()> dragEnded;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The row the data carries when it is an entry drag of this list; -1 otherwise.
    int draggedRow(const QMimeData* data) const;
    void startDrag();

    QListWidget* m_list;
    std::function<bool(int, int)> m_moved;
    int m_pressRow = -1;
    QPoint m_pressPos;
};
