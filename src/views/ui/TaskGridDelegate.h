#pragma once
// Paints TaskGrid cells (icons, check boxes, per-cell colours and fonts) and provides their editors:
// a line edit for text, a combo box filled from the column's named list (and the cell's own value
// when the list lacks it), and a date editor that can be left empty. Every commit goes through the
// grid's validate step; a refused value keeps the editor open; an editor that loses the focus
// still showing the value it opened with commits nothing.
#include <QHash>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

class Clock;
class TaskGridHost;
class TaskGridModel;
class TaskGridShownRows;

class TaskGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kIconSlotWidth = 20;
    static constexpr int kIconSize = 16;
    static constexpr int kDateButtonRoom = 22; // beside the date editor's text, for its button

    // Indexes given to the delegate are those of the view's model (the shown rows).
    // `grid` answers for the grid; `parent` is the grid widget.
    TaskGridDelegate(TaskGridHost* grid, QObject* parent, TaskGridModel* model, TaskGridShownRows* shown);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The width a plain text cell of this text needs: the text in the cell's font and its margins.
    int textWidth(const QStyleOptionViewItem& option, const QString& text) const;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    // The check box of a cell: drawn centred; a click toggles it when it lands in the 14-pixel band
    // around the box (x > d and x < d + 14 with d = left + width / 2 - 8).
    static QRect checkBoxRect(const QRect& cell);
    static bool hitsCheckBox(const QRect& cell, const QPoint& pos);

    // The clock an empty date editor starts from (today); the system clock until one is given.
    void setClock(const Clock* clock);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // Commits the editor's value; closes the editor unless the value was refused. byUser: Enter,
    // Tab or a chosen entry (not a focus loss).
    void commitAndClose(QWidget* editor, EndEditHint hint, bool byUser);
    QVariant editorValue(QWidget* editor) const;
    QWidget* newEditor(QWidget* parent, const QModelIndex& index) const;

    TaskGridHost* m_grid;
    TaskGridModel* m_model;
    TaskGridShownRows* m_shown;
    const Clock* m_clock;
    mutable bool m_refused = false;
    bool m_committingChoice = false; // the commit under way was asked for by Enter, Tab or a choice
    mutable QHash<const QObject*, QVariant> m_refusedValues; // the value last refused, per editor
    // The cell of each open editor; invalid once the row went (the view then drops the editor).
    mutable QHash<const QObject*, QPersistentModelIndex> m_editorCells;
    // What each editor showed when it opened; an editor left unchanged commits nothing.
    mutable QHash<const QObject*, QVariant> m_shownValues;
};
