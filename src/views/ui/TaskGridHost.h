#pragma once
// TaskGridHost: what the item view and the delegate inside a TaskGrid ask of their grid. TaskGrid
// implements it; the view and the delegate know the grid only through it, so neither includes the
// grid's header. Cell rows and columns here count from 0 (model rows); the events carry the grid's
// 1-based row numbers (0: none), as its signals do.
#include <QIcon>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <Qt>

class QMimeData;
class QPainter;
class QPoint;
class QRect;

class TaskGridHost {
public:
    // MIME type of the drag data a grid row drag always carries: "<grid objectName>\n<row>".
    static const QString kRowMimeType;
    // The steps of a drag over the grid, as TaskGrid::DragState numbers them.
    enum DragStep : int { kDragEnter = 0, kDragOver = 1, kDragLeave = 2 };

    // What the view and the delegate follow.
    virtual bool editingAllowed() const = 0;
    virtual bool rowDragEnabled() const = 0;
    virtual int defaultRowHeight() const = 0;
    virtual QIcon iconAt(int index) const = 0;
    virtual int iconCount() const = 0;
    virtual QStringList offeredDropDownList(const QString& name) const = 0;
    virtual QString dateEditorName() const = 0;
    virtual QString gridName() const = 0; // the grid's objectName

    // The grid's edit path, its group rows and its shown rows.
    virtual bool askBeforeEdit(int r, int c) = 0;
    virtual bool commitEdit(int r, int c, const QVariant& newValue) = 0;
    virtual void toggleCheckBox(int r, int c) = 0;
    virtual void paintGroupRow(QPainter* painter, const QRect& rect, int r) = 0;
    // Brings the view's rows up to date with the rows' hidden flags.
    virtual void flushShown() const = 0;

    // The view's events, which the grid announces as its signals of the same name.
    virtual void announceMouseDown(Qt::MouseButton button, const QPoint& globalPos, int row, const QString& key) = 0;
    virtual void announceMouseUp(Qt::MouseButton button, const QPoint& globalPos, int row, const QString& key) = 0;
    virtual void announceDoubleClick(int row, const QString& key) = 0;
    virtual void announceMouseEnter(int row, const QString& key) = 0;
    virtual void announceMouseMove(const QPoint& globalPos, int row, const QString& key) = 0;
    virtual void announceMouseLeave(int row, const QString& key) = 0;
    virtual void announceKeyDown(int key, Qt::KeyboardModifiers modifiers, bool* handled) = 0;
    virtual void announceMenuKey(const QPoint& globalPos) = 0;
    virtual void announceDragStarting(int row, QMimeData* data, bool* cancel) = 0;
    virtual void announceDragOver(int row, DragStep step, const QPoint& globalPos, const QMimeData* data,
                                  bool* accept) = 0;
    virtual void announceDropped(int row, const QPoint& globalPos, const QMimeData* data, bool* accept) = 0;
    virtual void announceDragCompleted(Qt::DropAction action) = 0;

protected:
    ~TaskGridHost() = default;
};
