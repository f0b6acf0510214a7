#pragma once
// The item view inside a TaskGrid. It turns mouse, key, drag and paint events into the grid's
// events (rows 1-based there), paints group rows across the whole row, and gates in-place editing.
// Its model holds the shown rows only; "view rows" below are rows of that model.
#include <QPoint>
#include <QTableView>

class TaskGridHost;
class TaskGridModel;
class TaskGridShownRows;

class TaskGridView : public QTableView {
    Q_OBJECT
public:
    // `grid` answers for the grid and announces its events; `parent` is the grid widget.
    TaskGridView(TaskGridHost* grid, QWidget* parent, TaskGridModel* model, TaskGridShownRows* shown);

    using QTableView::edit;
    // Opens the editor of a cell as a double click would, through the same checks.
    bool startEdit(const QModelIndex& index) { return edit(index, AllEditTriggers, nullptr); }
    // Rectangle of a whole view row in viewport coordinates (across the viewport).
    QRect rowRect(int viewRow) const;
    QStyleOptionViewItem itemOption() const;
    void resetHover();

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    static bool isMenuKey(const QKeyEvent* event); // the Menu key or Shift+F10
    bool viewportEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    int src(int viewRow) const;
    int rowNumberAt(const QPoint& pos) const; // 1-based, 0 for none
    QString keyAt(const QPoint& pos) const;
    int dropRowAt(const QPoint& pos) const;
    void updateHover(const QPoint& pos, const QPoint& globalPos);
    void startRowDrag();
    bool dragOver(QDropEvent* event, int state);
    bool hitsCheckBox(const QModelIndex& index, const QPoint& pos) const;

    TaskGridHost* m_grid;
    TaskGridModel* m_model;
    TaskGridShownRows* m_shown;
    int m_hoverRow = -1; // grid rows (0-based), not view rows
    int m_hoverCol = -1;
    QPoint m_pressPos;
    int m_pressRow = -1; // view row
    int m_pressCol = -1;
    bool m_dragArmed = false;
};
