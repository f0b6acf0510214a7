#pragma once
// The main window's keyboard: the order in which Tab visits the controls, Ctrl+Tab moving on as
// Tab does (also out of the grids and the notes box), the marks that show where the focus is, and
// HandleMainKey, the key dispatcher that the keys of the window's controls share.
#include "views/ui/ViewGrid.h"

#include <QObject>

class MainToolbar;
class QListWidget;
class QWidget;
class ViewButtons;
struct AppContext;
struct MainMenus;

class MainKeys : public QObject {
    Q_OBJECT
public:
    // The parts of the main window the keys reach.
    struct Parts {
        QWidget& window;          // the main window, whose controls Tab and the dispatcher serve
        MainMenus& menus;         // the commands the keys run
        MainToolbar& toolbar;     // Tab's order: the toolbar's controls,
        ViewButtons& viewButtons; // the view buttons,
        QListWidget& projectList; // DList1,
        ViewGrids grids;          // and the task grids
    };
    // Watches the window's controls as they are now; lives as long as the window.
    MainKeys(AppContext& ctx, Parts parts);

    // Where a key came from: the dispatcher's keys mean different things in the project list, and
    // none of the task keys act while the user types in a text box.
    enum class KeySource { Grid, ProjectList, TextEntry, Button };

    // Runs the command of a key with exactly these modifiers; true when the key is one of the
    // dispatcher's (its command then ran if it was enabled).
    bool HandleMainKey(int key, Qt::KeyboardModifiers modifiers, KeySource source);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setTabOrder();
    void moveFocus(bool forward);
    KeySource sourceOf(QObject* control) const;
    // Enter: opens the current task unless the grid edits in its cells; false when it left the
    // key to the control.
    bool enterKey();

    AppContext& m_ctx;
    Parts m_parts;
    QList<QObject*> m_grids; // the grids' item views
};
