#pragma once
// The rows of a TaskGridModel that are not hidden, as the view sees them.
//
// Hiding a row in an item view's header costs time in proportion to the whole grid, for every
// row; collapsing a group of 30,000 rows that way takes seconds. Here hidden rows simply are not
// part of the view's model: changes of the rows' hidden flags are collected and applied together,
// as one removal or insertion per run of neighbouring rows (a reset when there are very many runs).
// The grid's own row numbers keep counting hidden rows.
#include <QAbstractTableModel>
#include <QPersistentModelIndex>
#include <QVector>

class TaskGridModel;

class TaskGridShownRows : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TaskGridShownRows(TaskGridModel* source, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int toSource(int shownRow) const {
        return shownRow >= 0 && shownRow < m_toSource.size() ? m_toSource[shownRow] : -1;
    }
    int toShown(int sourceRow) const {
        return sourceRow >= 0 && sourceRow < m_toShown.size() ? m_toShown[sourceRow] : -1;
    }

    // The hidden flag of a source row changed; applyVisibility() brings the shown rows up to date.
    void markVisibilityChanged(int sourceRow);
    bool visibilityPending() const { return m_pending; }
    // Returns true when the change was made as a reset (the view lost its current row and position).
    bool applyVisibility();

private:
    void rebuild();
    int shownRowsBefore(int sourceRow) const;
    void renumberFrom(int shownRow); // m_toShown after m_toSource changed from shownRow on
    void onRowsInserted(int first, int last);
    void onRowsRemoved(int first, int last);
    void onRowsAboutToBeInserted(int first, int last);
    void onRowsAboutToBeRemoved(int first, int last);
    void onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);
    void onLayoutAboutToBeChanged();
    void onLayoutChanged();

    TaskGridModel* m_source;
    QVector<int> m_toSource; // shown row -> source row
    QVector<int> m_toShown;  // source row -> shown row, -1 when hidden
    QList<QPersistentModelIndex> m_layoutSource;
    QModelIndexList m_layoutShown;
    bool m_pending = false;
    int m_dirtyFirst = 0; // source rows whose hidden flag may have changed
    int m_dirtyLast = -1;
    int m_structureAt = 0; // shown row where the source's pending insertion or removal lands
    int m_removedShown = 0;
};
