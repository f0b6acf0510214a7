#pragma once
// Opens the context list window (frmContexts) and the assignee list window (frmAssignees): from the
// Actions menu, a grid cell's "Edit List..." entry and the task dialog's.
#include <QObject>

enum class ListKind;
class QWidget;
struct AppContext;

class ListWindowCommands : public QObject {
    Q_OBJECT
public:
    ListWindowCommands(AppContext& ctx, QWidget* dialogParent, QObject* parent);

    void EditContexts();
    void EditAssignees();

Q_SIGNALS:
    // An entry was renamed or deleted, or the window closed with OK: the grids' drop-down lists and
    // the current view follow the list, the current row number kept.
    void listChanged();

private:
    void open(ListKind kind);

    AppContext& m_ctx;
    QWidget* m_dialogParent;
};
