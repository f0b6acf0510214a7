#pragma once
// Hiding the main window in the system tray and bringing it back. Where the desktop has no system
// tray the window is minimised normally instead, so that it can always be brought back.
#include <QObject>
#include <functional>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QWidget;
struct AppContext;

class TrayController : public QObject {
    Q_OBJECT
public:
    TrayController(AppContext& ctx, QWidget* window);
    ~TrayController() override;

    static bool trayAvailable();
    bool isInTray() const;
    // Hides the window in the tray (with the balloon on the first five trips). False when there is
    // no tray, in which case the window stays minimised.
    bool sendToTray();
    // Brings the window back from the tray to its normal state.
    void restore();
    // Takes the tray icon away (closing for good).
    void removeIcon();

    QMenu* menu() const { return m_menu; }
    QAction* mnuTrayNewTask = nullptr;
    QAction* mnuTrayQuickAlarms = nullptr;
    QAction* mnuTrayRestore = nullptr;
    QAction* mnuTrayExit = nullptr;

Q_SIGNALS:
    void exitRequested();

private:
    void activated(int reason);
    bool anyWindowVisible() const;
    AppContext& m_ctx;
    QWidget* m_window;
    QSystemTrayIcon* m_icon = nullptr;
    QMenu* m_menu = nullptr;
};
