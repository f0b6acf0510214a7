#pragma once
// The table behind a TaskGrid: rows of cells keyed by column. Rows and columns count from 0 here;
// TaskGrid turns them into the 1-based numbers its callers use.
//
// Storage is kept lean for 100,000-row grids: a row holds one QVariant per column and nothing else
// unless a key, a cell style or a shown text different from the value is set on it.
#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

enum class TaskGridCellKind { Text, CheckBox, DropDown, Date };

struct TaskGridColumn {
    QString key;
    bool hidden = false;
    QString header;
    TaskGridCellKind kind = TaskGridCellKind::Text;
    QString dropDownList; // name of the list offered when editing
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QColor backColor;       // invalid: the grid's base colour
    int maxLength = 0;      // longest text the editor accepts, 0 = no limit
    bool widthHeld = false; // fitting to the contents leaves the width alone
};

// The look of one cell beyond the grid's defaults.
struct TaskGridCellStyle {
    enum Flag : quint8 { HasFore = 1, HasBack = 2, Bold = 4, StrikeThrough = 8 };
    QRgb fore = 0;
    QRgb back = 0;
    qint16 icons[2] = {-1, -1}; // icon list indexes of the two icon slots, -1 = none
    quint8 pointSize = 0;       // 0: the grid font's size
    quint8 flags = 0;

    bool has(Flag f) const { return flags & f; }
    void set(Flag f, bool on) { flags = on ? quint8(flags | f) : quint8(flags & ~f); }
    bool isPlain() const { return flags == 0 && pointSize == 0 && icons[0] < 0 && icons[1] < 0; }
};

struct TaskGridRow {
    struct Extra {
        QString key;
        QList<TaskGridCellStyle> styles;  // empty, or one per column
        QHash<int, QString> displayTexts; // columns whose shown text was set apart from the value
    };
    QList<QVariant> values; // by column; may be shorter than the column count (missing = empty)
    std::unique_ptr<Extra> extra;
    int height = -1; // -1: the grid's default row height
    bool group = false;
    bool hidden = false;

    Extra& ensureExtra();
    bool isSpecial() const { return hidden || height >= 0; }
};

class TaskGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role { GroupRowRole = Qt::UserRole + 1, RowKeyRole };

    explicit TaskGridModel(QObject* parent = nullptr);
    ~TaskGridModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Font the FontRole answers are based on (the grid font).
    void setBaseFont(const QFont& font) { m_baseFont = font; }

    // Columns.
    int addColumn(const TaskGridColumn& column);
    void removeAllColumns(); // rows go too
    const TaskGridColumn& column(int c) const { return m_columns.at(c); }
    int columnOf(const QString& key) const { return m_columnByKey.value(key, -1); }
    void setHeaderText(int c, const QString& text);
    void setColumnDropDown(int c, const QString& listName) { m_columns[c].dropDownList = listName; }
    void setColumnAlignment(int c, Qt::Alignment alignment);
    void setColumnBackColor(int c, const QColor& color);
    void setColumnMaxLength(int c, int maxLength) { m_columns[c].maxLength = maxLength; }
    void setColumnWidthHeld(int c, bool held) { m_columns[c].widthHeld = held; }
    void setColumnHiddenFlag(int c, bool hidden) { m_columns[c].hidden = hidden; }

    // Rows.
    const TaskGridRow& row(int r) const { return *m_rows.at(r); }
    int insertRow(int position, const QString& key, int height, bool group); // position 0..rowCount
    void removeRowAt(int r);
    void removeAllRows();
    void setRowCountTo(int count);
    // Replaces every row. sourceColumns[i] is the column of item i of each source row (-1: dropped).
    void fill(const QList<int>& sourceColumns, QList<QList<QVariant>> rows);
    void setRowKey(int r, const QString& key);
    QString rowKey(int r) const;
    int findRowByKey(const QString& key) const; // -1 when absent
    void setRowHeightValue(int r, int height);
    void setRowHiddenFlag(int r, bool hidden);
    int groupRowCount() const { return m_groupRows; }
    // Rows with their own height or hidden: views must catch up with these after a reset.
    int specialRowCount() const { return m_specialRows; }

    // Cells.
    QVariant value(int r, int c) const;
    void setValue(int r, int c, const QVariant& value); // also drops a shown text set apart
    QString displayText(int r, int c) const;
    void setDisplayText(int r, int c, const QString& text);
    TaskGridCellStyle style(int r, int c) const;
    void setStyle(int r, int c, const TaskGridCellStyle& style);
    // Shown text of a value as the grid formats it.
    static QString formatValue(const QVariant& value);

    // Batches: between beginBulk and endBulk changes are not announced one by one. Row and column
    // changes turn into one model reset; cell changes alone into one dataChanged at the end.
    void beginBulk();
    void endBulk();
    bool inBulk() const { return m_bulk > 0; }
    bool resetPending() const { return m_resetPending; }

    // Moves rows into a new order: order[newRow] = oldRow. Persistent indexes follow their rows.
    void permuteRows(const QVector<int>& order);

private:
    bool isCell(const QModelIndex& index) const;
    void structureAboutToChange();
    void cellChanged(int r, int c);
    void deleteRows(int first, int count);

    QList<TaskGridColumn> m_columns;
    QHash<QString, int> m_columnByKey;
    QList<TaskGridRow*> m_rows; // owned; pointers keep insertions cheap on large grids
    QFont m_baseFont;
    int m_groupRows = 0;
    int m_specialRows = 0;
    int m_bulk = 0;
    bool m_resetPending = false;
    int m_dirtyTop = -1;
    int m_dirtyBottom = -1;
};
