#include "shell/ui/TrayController.h"

#include "app/AppContext.h"
#include "app/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

namespace {
// How long the balloon waits for the tray to take the icon in: 30 tries, 100 ms apart.
constexpr int kBalloonTries = 30;
constexpr int kBalloonRetryMs = 100;
} // namespace

TrayController::TrayController(AppContext& ctx, QWidget* window) : QObject(window), m_ctx(ctx), m_window(window) {
    m_menu = new QMenu(window);
    m_menu->setObjectName(QStringLiteral("mnuTrayPopupMenu"));
    mnuTrayNewTask = m_menu->addAction(QStringLiteral("Create &New Task..."));
    mnuTrayQuickAlarms = m_menu->addAction(QStringLiteral("Set/Manage &Quick Alarms..."));
    m_menu->addSeparator();
    mnuTrayRestore = m_menu->addAction(QStringLiteral("&Restore"));
    m_menu->addSeparator();
    mnuTrayExit = m_menu->addAction(QStringLiteral("E&xit"));
    mnuTrayNewTask->setObjectName(QStringLiteral("mnuTrayNewTask"));
    mnuTrayQuickAlarms->setObjectName(QStringLiteral("mnuTrayQuickAlarms"));
    mnuTrayRestore->setObjectName(QStringLiteral("mnuTrayRestore"));
    mnuTrayExit->setObjectName(QStringLiteral("mnuTrayExit"));
    connect(mnuTrayRestore, &QAction::triggered, this, [this] {
        if (isInTray())
            restore();
    });
    connect(mnuTrayExit, &QAction::triggered, this, &TrayController::exitWhenNoModalWindow);
}

TrayController::~TrayController() {
    removeIcon();
}

bool TrayController::trayAvailable() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

bool TrayController::messagesAvailable() {
    return QSystemTrayIcon::supportsMessages();
}

bool TrayController::notify(const QString& title, const QString& text) {
    if (!isInTray() || !desktopShowsMessages())
        return false;
    m_icon->showMessage(title, text, QSystemTrayIcon::Information, 10000);
    Q_EMIT notified(title, text);
    return true;
}

bool TrayController::isInTray() const {
    return m_icon && m_icon->isVisible();
}

bool TrayController::sendToTray(Qt::WindowStates back) {
    if (!desktopHasTray())
        return false;
    if (!m_icon) {
        m_icon = new QSystemTrayIcon(m_window->windowIcon(), this);
        m_icon->setToolTip(QStringLiteral("Orvane"));
        // The menu is not the icon's own context menu, which would open over an open dialog too.
        connect(m_icon, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) { activated(reason); });
    }
    // Hidden, the window is withdrawn from the desktop, which may forget that it was maximised.
    m_stateBeforeTray = back & ~(Qt::WindowMinimized | Qt::WindowActive);
    m_icon->show();
    m_window->hide();
    ++m_trip;
    if (m_ctx.settings->read(Key::TrayBalloonCount) < 5)
        showBalloonAtIcon(m_trip, kBalloonTries);
    return true;
}

void TrayController::showBalloonAtIcon(int trip, int triesLeft) {
    if (!isInTray() || trip != m_trip)
        return;
    // The tray takes a new icon in a moment after it is shown; until then the icon sits at the
    // screen's top-left corner, and a balloon shown now would point there. An icon whose messages
    // go to the desktop's notification service has no place of its own.
    const QRect icon = m_icon->geometry();
    if (icon.isValid() && icon.topLeft() == QPoint(0, 0)) {
        if (triesLeft > 0)
            QTimer::singleShot(kBalloonRetryMs, this, [=, this] { showBalloonAtIcon(trip, triesLeft - 1); });
        return;
    }
    const QString text = QString(8, QLatin1Char(' ')) + QString(19, QChar(0x00AF)) + QLatin1Char('\n') +
                         QStringLiteral("Orvane is now in your system tray.\n") +
                         QStringLiteral("To bring it back, right-click or double-click on\n") +
                         QStringLiteral("the red check mark icon.");
    m_icon->showMessage(QStringLiteral("Orvane %1.%2").arg(ORVANE_VERSION_MAJOR).arg(ORVANE_VERSION_MINOR), text,
                        QSystemTrayIcon::Information, 7000);
    const int count = m_ctx.settings->read(Key::TrayBalloonCount);
    m_ctx.settings->write(Key::TrayBalloonCount, count + 1);
}

void TrayController::restore() {
    removeIcon();
    m_window->setWindowState(m_stateBeforeTray);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void TrayController::removeIcon() {
    if (m_icon)
        m_icon->hide();
}

void TrayController::exitWhenNoModalWindow() {
    // A modal window of the program is left to finish its work: the program ends once it has
    // closed (after every other one that is open then).
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (!m_exitWaiting) {
            m_exitWaiting = true;
            modal->installEventFilter(this);
        }
        modal->raise();
        modal->activateWindow();
        return;
    }
    m_exitWaiting = false;
    removeIcon();
    Q_EMIT exitRequested();
}

bool TrayController::eventFilter(QObject* watched, QEvent* event) {
    if (m_exitWaiting && event->type() == QEvent::Hide) {
        watched->removeEventFilter(this);
        m_exitWaiting = false;
        // Once the closing window's own code has run on.
        QTimer::singleShot(0, this, &TrayController::exitWhenNoModalWindow);
    }
    return QObject::eventFilter(watched, event);
}

bool TrayController::anyWindowVisible() const {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Menus, tool tips and balloons are no windows of the program; nor is the icon's own
        // window in the tray, which the window manager never sees.
        if (w->isVisible() && w->isWindow() && !w->inherits("QMenu") && w->windowType() != Qt::ToolTip &&
            !w->windowFlags().testFlag(Qt::BypassWindowManagerHint))
            return true;
    }
    return false;
}

void TrayController::activated(int reason) {
    // With a window of the program open (a dialog opened from the tray) neither a double-click nor
    // the right button does anything. A single left click does nothing either, as a menu opened by
    // it would take the second click of a double-click.
    if (anyWindowVisible())
        return;
    if (reason == QSystemTrayIcon::DoubleClick)
        restore();
    else if (reason == QSystemTrayIcon::Context)
        m_menu->popup(QCursor::pos());
}
