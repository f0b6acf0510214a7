#pragma once
// The column layout of one task grid that lasts across loads and restarts: the order the user
// dragged the columns into and their widths, kept in the settings per grid (and for grdNA per view
// mode). Widths are kept as shares of the room the columns have (less the grid line after the last
// column and the project view's `#` column, which keeps 28 pixels), so a wider grid widens every
// column in proportion and columns that filled the grid fill it again; in a narrower grid a column
// that showed its header's text (and its dates) whole keeps it, the description giving up the room
// (and these widths are kept). "Reset Columns" brings back the layout the grid
// was first created with.
//
// Nothing is saved or applied while the grid is hidden or has too little room to be worth it: the
// pending layout is applied when the grid shows or grows.
#include "app/ViewMode.h"

#include <QObject>
#include <QString>

class QAction;
class TaskGrid;
struct AppContext;

class GridColumnLayout : public QObject {
    Q_OBJECT
public:
    enum class Grid { SplitView, NextActions, AllTasks };
    GridColumnLayout(AppContext& ctx, TaskGrid& grid, Grid which, QObject* parent);

    // After each load, once the columns are made and the rows filled and fitted: keeps the first
    // layout ever made, then restores the stored order and widths, or the default widths (saved).
    void restoreAfterLoad();
    // The columns' shares of the room, stored under the grid's (mode's) widths key.
    void SaveColumnWidths();
    // Sets the widths from a widths text; pairs of unknown columns or unreadable shares are skipped.
    void ApplyColumnWidths(const QString& text);
    void SetDefaultColumnWidths();
    // grdSplitView: the `#` column back to 28 pixels, the difference going to the description.
    void FixOrderColumnWidth();
    // "Reset Columns": the first layout, default widths, saved; then a beep.
    void resetColumns();
    // The grid's room changed without a resize of the grid (a vertical scroll bar came or went).
    void roomChanged();
    // After a value was edited into a cell: a column too narrow for it widens to show it, taking
    // the room beside the last column, then the description's (down to its header's text), and
    // the widths are saved.
    void fitEditedCell(int row, const QString& key);

    // The settings names in use (for grdNA those of the current view mode).
    struct Keys {
        QString layout;
        QString widths;
        QString original;
        QString scrollBar;
    };
    Keys keys() const;
    QString layoutKey() const { return keys().layout; }
    QString widthsKey() const { return keys().widths; }
    QString originalKey() const { return keys().original; }
    QString scrollBarKey() const { return keys().scrollBar; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool usable() const;
    void restoreWidths();
    void onResized();
    int columnIndex(const QString& key) const; // creation number, 0 for none
    int shareBase() const;                     // the pixels a share is a fraction of
    // The shown columns among the creation numbers first..last, less the group column of grdNA.
    QList<QString> shownColumns(int first, int last) const;
    void fillWithDescription();
    void narrow(const QList<QString>& keys, int threshold, int step, int descriptionStep);
    // The shown columns but the description and `#` whose width shows their header's text (and,
    // a date column, any date) whole.
    QList<QString> wholeColumns() const;
    // After the widths were put back at a new room: the columns that were whole are widened back
    // to their least width, the description giving up the pixels. Returns whether any widened.
    bool keepWhole(const QList<QString>& keys);

    AppContext& m_ctx;
    TaskGrid& m_grid;
    Grid m_which;
    bool m_pending = false; // a load's widths wait for the grid to show
};
