#pragma once
// The main window's keyboard: the order in which Tab visits the controls, Ctrl+Tab moving on as
// Tab does (also out of the grids and the notes box), the marks that show where the focus is, and
// HandleMainKey, the key dispatcher that the keys of the window's controls share.
#include <QObject>

class frmMain;
class QWidget;
struct AppContext;

class MainKeys : public QObject {
    Q_OBJECT
public:
    MainKeys(AppContext& ctx, frmMain& window);

    // Runs the command of a key with exactly these modifiers; true when the key is one of the
    // dispatcher's (its command then ran if it was enabled).
    bool HandleMainKey(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setTabOrder();
    void moveFocus(bool forward);

    AppContext& m_ctx;
    frmMain& m_window;
    QList<QObject*> m_grids; // the grids' item views
};
