#pragma once
// TaskGrid: the grid control of every task list (grdSplitView, grdNA, grdAllTasksATUG,
// grdSearchResults, grdAlarms).
//
// Rows and columns count from 1; 0 means "none" (no current row, no row under the mouse). Columns
// are numbered in the order they were added, whatever order the user dragged them into. Cells are
// addressed by row and column key.
//
// Events are signals. Handlers that may veto something get a pointer to a flag (cancel, refuse,
// handled, accept) and must be connected directly (the default for widgets on one thread).
// Positions in signals and cellRect() are global (screen) coordinates.
//
// For large fills use fill(): one model reset for any number of rows. Passes that
// touch many rows afterwards (icons, colours, group rows) belong between beginBulk() and endBulk().
#include "data/TaskId.h"
#include "data/TaskRows.h"
#include "views/GridLayoutText.h"
#include "views/ui/TaskGridHost.h"
#include "views/ui/TaskGridModel.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <optional>

class QMimeData;
class QPainter;
class QTableView;
class TaskGridView;
class TaskGridDelegate;
class TaskGridShownRows;

class Clock;

class TaskGrid : public QWidget, private TaskGridHost {
    Q_OBJECT
public:
    using CellKind = TaskGridCellKind;
    enum class DragState { Enter, Over, Leave };
    Q_ENUM(DragState)

    // MIME type of the drag data a grid row drag always carries: "<grid objectName>\n<row>".
    using TaskGridHost::kRowMimeType;

    explicit TaskGrid(QWidget* parent = nullptr);
    ~TaskGrid() override;

    // ---- Set-up
    void setGridFont(const QFont& font);
    QFont gridFont() const;
    void setHeaderFont(const QFont& font);
    void setDefaultRowHeight(int pixels);
    int defaultRowHeight() const override { return m_defaultRowHeight; }
    void setEditingAllowed(bool allowed);
    // The clock an empty date cell's editor starts from; the system clock until one is given.
    void setClock(const Clock* clock);
    bool editingAllowed() const override { return m_editingAllowed; }
    void setIconList(const QList<QIcon>& icons) { m_icons = icons; }
    QIcon iconAt(int index) const override { return m_icons.value(index); }
    int iconCount() const override { return int(m_icons.size()); }
    void setDropDownList(const QString& name, const QStringList& items) { m_dropDownLists.insert(name, items); }
    QStringList dropDownList(const QString& name) const { return m_dropDownLists.value(name); }
    // An entry of a named list that the cell editors leave out while it is not offered (an entry
    // whose command is not available); the list itself keeps it.
    void setDropDownEntryOffered(const QString& listName, const QString& entry, bool offered);
    // The entries the editor of a cell with this list offers.
    QStringList offeredDropDownList(const QString& name) const override;
    // The object name the date editor of a cell takes when it opens (the grid's date picker).
    void setDateEditorName(const QString& name) { m_dateEditorName = name; }
    QString dateEditorName() const override { return m_dateEditorName; }
    // Rows can be dragged (dragStarting, dragCompleted) / the grid takes drops (dragOver, dropped).
    void setRowDragEnabled(bool enabled) { m_rowDragEnabled = enabled; }
    bool rowDragEnabled() const override { return m_rowDragEnabled; }
    void setRowDropEnabled(bool enabled);

    // ---- Columns (1-based, in the order they were added)
    int addColumn(const QString& key, const QString& headerText, CellKind kind = CellKind::Text, bool hidden = false);
    int columnCount() const;
    QStringList columnKeys() const;            // every column's key, in the order they were added
    QString columnKey(int col) const;          // empty for no such column
    int columnIndex(const QString& key) const; // 0 for no such column
    CellKind columnKind(const QString& key) const;
    QString headerText(int col) const;
    void setHeaderText(int col, const QString& text);
    void setColumnHidden(const QString& key, bool hidden);
    bool isColumnHidden(const QString& key) const;
    int columnWidth(const QString& key) const; // a hidden column keeps (and reports) its width
    void setColumnWidth(const QString& key, int pixels);
    void setColumnDropDown(const QString& key, const QString& listName);
    void setColumnAlignment(const QString& key, Qt::Alignment alignment);
    void setColumnBackColor(const QString& key, const QColor& color);
    void setColumnMaxLength(const QString& key, int maxLength); // text editor limit, 0 = none
    // Sets the width and keeps it when columns are fitted to their contents.
    void holdColumnWidth(const QString& key, int pixels);
    // Width fitted to the header and to the cells of the rows that fit in the grid from the top
    // shown row (never every row), and never less than leastColumnWidth. A held width stays.
    void autoFitColumn(const QString& key);
    void autoFitColumns(); // every shown column
    // The width a column needs whatever its rows hold: its header's text and, for a date column,
    // the widest date in the grid's font (the short form of the 28th of each month).
    int leastColumnWidth(const QString& key) const;
    // The width the cell's value needs (0 for no such cell).
    int cellContentWidth(int row, const QString& key) const;
    void clear();    // every row
    void clearAll(); // every row and column; sort layout cleared

    // ---- Rows (1-based)
    int rowCount() const;
    void setRowCount(int count); // shortens, or appends empty rows
    // Inserts a row before `position` (0 = at the end) and returns its number. height -1 = default.
    int addRow(int position = 0, const QString& key = {}, int height = -1, bool groupRow = false);
    void removeRow(int row);
    bool removeRowByKey(const QString& key); // the first row with that key
    int rowByKey(const QString& key) const;  // 0 when none
    QString rowKey(int row) const;
    void setRowKey(int row, const QString& key);
    int rowHeight(int row) const;
    void setRowHeight(int row, int pixels); // -1 = default
    void setRowHidden(int row, bool hidden);
    bool isRowHidden(int row) const;
    bool isGroupRow(int row) const;
    // Text of a group row: the first non-empty shown text of its cells.
    QString groupRowText(int row) const;
    // Replaces all rows with `rows`; item i of each row goes to the column keyed columnKeys[i] (unknown
    // keys are dropped, columns not named stay empty). Check box columns take each value's truth.
    void fill(const QStringList& columnKeys, QList<QList<QVariant>> rows);
    // Replaces all rows with the rows a store read, fields matched to column keys by name (letter
    // case ignored). Rows read for columnKeys() are taken over as they are, without a copy.
    void fill(TaskRows rows);
    void beginBulk();
    void endBulk();
    // Puts the rows in a new order: order[new index] = old index (both from 0, every row once).
    // The current row stays with its row.
    void permuteRows(const QVector<int>& order);

    // ---- Cells
    QVariant value(int row, const QString& key) const;
    QVariant value(int row, int col) const;
    void setValue(int row, const QString& key, const QVariant& value); // text, date, Boolean, number
    void setValue(int row, int col, const QVariant& value);
    QString displayText(int row, const QString& key) const; // what the cell shows
    QString displayText(int row, int col) const;
    void setDisplayText(int row, const QString& key, const QString& text); // until the next setValue
    QColor foreColor(int row, const QString& key) const;                   // invalid: default
    void setForeColor(int row, const QString& key, const QColor& color);
    QColor backColor(int row, const QString& key) const; // invalid: default
    void setBackColor(int row, const QString& key, const QColor& color);
    bool isBold(int row, const QString& key) const;
    void setBold(int row, const QString& key, bool bold);
    bool isStrikeThrough(int row, const QString& key) const;
    void setStrikeThrough(int row, const QString& key, bool strikeThrough);
    int pointSize(int row, const QString& key) const; // 0: the grid font's size
    void setPointSize(int row, const QString& key, int pointSize);
    // Two icon slots per cell, drawn before the text (an empty slot 0 lets slot 1 stand first).
    int icon(int row, const QString& key, int slot) const; // -1: none
    void setIcon(int row, const QString& key, int slot, int iconIndex);
    QRect cellRect(int row, const QString& key) const; // global; empty when not shown
    void repaintCell(int row, const QString& key);     // paints at once (a group row: the whole row)
    // Opens the cell's editor as a double click would (editing allowed, beforeEdit not cancelled).
    bool editCell(int row, const QString& key);
    // Called by a validateEdit handler: the edit ends without the new value. The editor closes,
    // the cell keeps the value it had and no afterEdit follows.
    void dropEdit() { m_dropEdit = true; }

    // ---- Tasks: the row of a task and the task of a row, read from the TaskID column
    // (kTaskIdKey). One task is shown on one row; group rows, rows without a TaskID (an insertion
    // line, an empty row) and rows out of range hold no task.
    static const QString kTaskIdKey;
    std::optional<TaskId> taskAt(int row) const;
    std::optional<int> rowOf(TaskId id) const; // the first task row holding the task
    // The task row's TaskID after its task was written again under a new one (no other row changes).
    void setTaskId(int row, TaskId id);
    std::optional<TaskId> currentTask() const { return taskAt(currentRow()); }
    // Makes the task's row current; nothing happens without a task or when no row shows it.
    void setCurrentTask(std::optional<TaskId> id);
    // The row's task fields, typed; an empty row for a group row or a row out of range.
    TaskRow taskRowAt(int row) const;

    // ---- Current row
    int currentRow() const; // 0 when none
    QString currentColumnKey() const;
    void setCurrentRow(int row); // 0 clears; keeps the current column when there is one
    void setCurrentCell(int row, const QString& key);

    // ---- Layout texts
    QString columnLayoutText() const; // column order and widths
    void setColumnLayoutText(const QString& text);
    QString sortLayoutText() const;
    void setSortLayoutText(const QString& text); // sorts at once; empty clears the sort, rows stay
    GridLayoutText::SortLayout sortLayout() const { return m_sort; }

    // ---- Other operations
    int rowAtGlobal(const QPoint& globalPos) const; // 0 when none
    QString columnKeyAtGlobal(const QPoint& globalPos) const;
    bool horizontalScrollBarVisible() const;
    // The width the shown columns can take without a horizontal scroll bar: the grid's inside, less
    // the vertical scroll bar when the rows need one.
    int columnRoom() const;
    void suspendRedraw();
    void resumeRedraw();
    bool redrawSuspended() const { return m_suspendCount > 0; }
    void setFocusToGrid();
    QTableView* view() const;
    TaskGridModel* model() const { return m_model; }

Q_SIGNALS:
    void currentCellChanged(int row, const QString& colKey);
    void cellDoubleClicked(int row, const QString& colKey); // row 0: below the last row
    void cellMouseDown(Qt::MouseButton button, const QPoint& globalPos, int row, const QString& colKey);
    void cellMouseUp(Qt::MouseButton button, const QPoint& globalPos, int row, const QString& colKey);
    void cellMouseEnter(int row, const QString& colKey);
    void cellMouseMove(const QPoint& globalPos, int row, const QString& colKey);
    void cellMouseLeave(int row, const QString& colKey);
    void keyDown(int key, Qt::KeyboardModifiers modifiers, bool* handled);
    // The Menu key or Shift+F10 asks for the grid's pop-up; globalPos is the current cell's lower
    // left corner (the grid's top left without one).
    void menuKeyPressed(const QPoint& globalPos);
    void headerClicked(const QString& colKey, bool* cancel);
    void headerRightClicked(const QString& colKey, const QPoint& globalPos);
    void columnOrderChanged();                      // the user dragged a column
    void columnWidthChanged(const QString& colKey); // the user resized a column
    void sortChanged();                             // a header click sorted the rows
    void gridResized();
    // Editing: beforeEdit may cancel the edit before an editor opens (or a check box toggles);
    // validateEdit may refuse the value, which keeps the editor open, or drop the edit (dropEdit);
    // afterEdit follows once the value is in the cell.
    void beforeEdit(int row, const QString& colKey, bool* cancel);
    void validateEdit(int row, const QString& colKey, const QVariant& newValue, bool* refuse);
    void afterEdit(int row, const QString& colKey);
    // Paints a group row. The painter's origin is the row's top-left corner; rect is (0, 0, width,
    // height) of the row across the whole grid. Without a handler the grid paints the row's text
    // bold on a light band.
    void drawGroupRow(QPainter* painter, const QRect& rect, int row);
    // A row drag is about to start; the handler may add its own formats (setText) or cancel.
    void dragStarting(int row, QMimeData* data, bool* cancel);
    // row: the row under the pointer, rowCount() + 1 below the last row, 0 for none. *accept
    // starts as true for drags carrying kRowMimeType.
    void dragOver(int row, TaskGrid::DragState state, const QPoint& globalPos, const QMimeData* data, bool* accept);
    void dropped(int row, const QPoint& globalPos, const QMimeData* data, bool* accept);
    void dragCompleted(Qt::DropAction action);

private:
    int col0(const QString& key) const { return m_model->columnOf(key); }
    bool validCell(int row, int c) const;
    TaskGridCellStyle styleOf(int row, const QString& key) const;
    void changeStyle(int row, const QString& key, const std::function<void(TaskGridCellStyle&)>& change);
    // Brings the view's rows up to date with the rows' hidden flags (changes are applied together).
    void flushShown() const override;
    void scheduleFlush();
    int shownRow(int r) const; // view row of grid row r (0-based), -1 when hidden
    void syncHeights();
    void resetRowHeader();
    void applySort(bool keepCurrentVisible);
    void updateSortIndicator();
    void onCurrentChanged(const QModelIndex& current);
    void onHeaderClicked(int logical, Qt::KeyboardModifiers modifiers);
    void onSectionResized(int logical, int oldSize, int newSize);
    // Edit path shared by editors and check boxes; rows and columns 0-based.
    bool askBeforeEdit(int r, int c) override;
    bool commitEdit(int r, int c, const QVariant& newValue) override;
    void toggleCheckBox(int r, int c) override;
    void paintGroupRow(QPainter* painter, const QRect& rect, int r) override;
    // The view's events, announced as the signals (TaskGridHost).
    QString gridName() const override { return objectName(); }
    void announceMouseDown(Qt::MouseButton button, const QPoint& globalPos, int row, const QString& key) override;
    void announceMouseUp(Qt::MouseButton button, const QPoint& globalPos, int row, const QString& key) override;
    void announceDoubleClick(int row, const QString& key) override;
    void announceMouseEnter(int row, const QString& key) override;
    void announceMouseMove(const QPoint& globalPos, int row, const QString& key) override;
    void announceMouseLeave(int row, const QString& key) override;
    void announceKeyDown(int key, Qt::KeyboardModifiers modifiers, bool* handled) override;
    void announceMenuKey(const QPoint& globalPos) override;
    void announceDragStarting(int row, QMimeData* data, bool* cancel) override;
    void announceDragOver(int row, DragStep step, const QPoint& globalPos, const QMimeData* data,
                          bool* accept) override;
    void announceDropped(int row, const QPoint& globalPos, const QMimeData* data, bool* accept) override;
    void announceDragCompleted(Qt::DropAction action) override;

    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    TaskGridModel* m_model = nullptr;
    TaskGridShownRows* m_shown = nullptr;
    TaskGridView* m_view = nullptr;
    TaskGridDelegate* m_delegate = nullptr;
    QList<QIcon> m_icons;
    QHash<QString, QStringList> m_dropDownLists;
    QHash<QString, QStringList> m_entriesNotOffered; // by list name
    QString m_dateEditorName;
    QHash<int, int> m_storedWidths; // widths of hidden columns and of columns the view does not show yet
    GridLayoutText::SortLayout m_sort;
    int m_defaultRowHeight = 20;
    int m_suspendCount = 0;
    bool m_editingAllowed = true;
    bool m_dropEdit = false;
    bool m_rowDragEnabled = false;
    bool m_programmaticLayout = false;
    bool m_headerPressed = false;
    bool m_flushQueued = false;
    bool m_headerHasHeights = false; // the row header holds heights other than the default
    Qt::KeyboardModifiers m_headerModifiers;
    QList<int> m_userResizedColumns;
};
