#pragma once
// The columns of the three task grids, in creation order, and the in-cell drop-down lists they
// offer. Every view load sets its grid up from these.
#include <QList>
#include <QString>
#include <QStringList>

struct AppContext;

enum class GridColumnKind { Order, Check, Text, DropDown, Date, Hidden, RowText };

struct GridColumnSpec {
    QString key;
    QString header;
    GridColumnKind kind = GridColumnKind::Text;
    QString dropDown; // the named list of a drop-down column: cboContext, cboImportance, cboAssignee, cboProject
};

// grdSplitView (project view): sixteen columns.
QList<GridColumnSpec> SplitViewColumns(const QString& contextWord, const QString& assigneeWord);
// grdNA (next actions and grouped views): fourteen data columns and the row-text column RTC.
QList<GridColumnSpec> NextActionColumns(const QString& contextWord, const QString& assigneeWord);
// grdAllTasksATUG (ungrouped view): fifteen columns.
QList<GridColumnSpec> UngroupedColumns(const QString& contextWord, const QString& assigneeWord);

// The items of the in-cell drop-down lists, read from the data file.
struct DropDownLists {
    QStringList importance; // "", "1 - High", "2 - Medium", "3 - Low"
    QStringList context;    // "", "Edit List...", every context
    QStringList assignee;   // "", "Edit List...", every assignee
    QStringList project;    // "New Project...", every project
};
inline const QString kEditListEntry = QStringLiteral("Edit List...");
inline const QString kNewProjectEntry = QStringLiteral("New Project...");

DropDownLists ReadDropDownLists(AppContext& ctx);
