#pragma once
// Hiding the main window in the system tray and bringing it back. Where the desktop has no system
// tray the window is minimised normally instead, so that it can always be brought back.
#include <QObject>
#include <functional>
#include <qnamespace.h>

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
    // Whether the desktop offers a system tray now; the desktop's answer unless a test sets it.
    std::function<bool()> desktopHasTray = &TrayController::trayAvailable;

    bool isInTray() const;
    // Hides the window in the tray (with the balloon on the first five trips); it comes back in the
    // state `back` (maximised or not). False when there is no tray, in which case nothing changes.
    bool sendToTray(Qt::WindowStates back);
    // Brings the window back from the tray in the state it went there with.
    void restore();
    // Takes the tray icon away (closing for good).
    void removeIcon();
    // While the window is hidden in the tray, shows a desktop notification from the icon (where the
    // desktop shows them); true when one was shown.
    bool notify(const QString& title, const QString& text);
    // Whether the desktop shows notifications; the desktop's answer unless a test sets it.
    std::function<bool()> desktopShowsMessages = &TrayController::messagesAvailable;
    static bool messagesAvailable();

    QMenu* menu() const { return m_menu; }
    // New Task and Quick Alarms run the main window's commands and follow their states
    // (ConnectCommandSurfaces); Restore and Exit are the tray's own.
    QAction* mnuTrayNewTask = nullptr;
    QAction* mnuTrayQuickAlarms = nullptr;
    QAction* mnuTrayRestore = nullptr;
    QAction* mnuTrayExit = nullptr;

    // The menu's Exit: asks the window to end the program, once no modal window is open.
    void exitWhenNoModalWindow();

Q_SIGNALS:
    void exitRequested();
    void notified(const QString& title, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void activated(int reason);
    bool anyWindowVisible() const;
    // The balloon of one trip to the tray, shown once the tray has taken the icon in.
    void showBalloonAtIcon(int trip, int triesLeft);
    AppContext& m_ctx;
    QWidget* m_window;
    QSystemTrayIcon* m_icon = nullptr;
    QMenu* m_menu = nullptr;
    Qt::WindowStates m_stateBeforeTray = Qt::WindowNoState;
    int m_trip = 0;             // counts the trips to the tray
    bool m_exitWaiting = false; // Exit was chosen while a modal window was open
};
