#include "shell/ui/TrayController.h"

#include "shell/AppContext.h"
#include "shell/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>

TrayController::TrayController(AppContext& ctx, QWidget* window) : QObject(window), m_ctx(ctx), m_window(window) {
    m_menu = new QMenu(window);
    m_menu->setObjectName(QStringLiteral("mnuTrayPopupMenu"));
    mnuTrayNewTask = m_menu->addAction(QStringLiteral("Create New Task..."));
    mnuTrayQuickAlarms = m_menu->addAction(QStringLiteral("Set/Manage Quick Alarms..."));
    m_menu->addSeparator();
    mnuTrayRestore = m_menu->addAction(QStringLiteral("Restore"));
    m_menu->addSeparator();
    mnuTrayExit = m_menu->addAction(QStringLiteral("Exit"));
    mnuTrayNewTask->setObjectName(QStringLiteral("mnuTrayNewTask"));
    mnuTrayQuickAlarms->setObjectName(QStringLiteral("mnuTrayQuickAlarms"));
    mnuTrayRestore->setObjectName(QStringLiteral("mnuTrayRestore"));
    mnuTrayExit->setObjectName(QStringLiteral("mnuTrayExit"));
    connect(mnuTrayRestore, &QAction::triggered, this, [this] {
        if (isInTray())
            restore();
    });
    connect(mnuTrayExit, &QAction::triggered, this, [this] {
        removeIcon();
        Q_EMIT exitRequested();
    });
}

TrayController::~TrayController() { removeIcon(); }

bool TrayController::trayAvailable() { return QSystemTrayIcon::isSystemTrayAvailable(); }

bool TrayController::isInTray() const { return m_icon && m_icon->isVisible(); }

bool TrayController::sendToTray() {
    if (!trayAvailable())
        return false;
    if (!m_icon) {
        m_icon = new QSystemTrayIcon(m_window->windowIcon(), this);
        m_icon->setToolTip(QStringLiteral("Orvane"));
        m_icon->setContextMenu(m_menu);
        connect(m_icon, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) { activated(reason); });
    }
    m_icon->show();
    m_window->hide();
    const int count = m_ctx.settings->readInt(QStringLiteral("TrayBalloonCount"), 0);
    if (count < 5) {
        const QString text = QString(8, QLatin1Char(' ')) + QString(19, QChar(0x00AF)) + QLatin1Char('\n') +
                             QStringLiteral("Orvane is now in your system tray.\n") +
                             QStringLiteral("To bring it back, right-click or double-click on\n") +
                             QStringLiteral("the red check mark icon.");
        m_icon->showMessage(QStringLiteral("Orvane %1.%2").arg(ORVANE_VERSION_MAJOR).arg(ORVANE_VERSION_MINOR), text,
                            QSystemTrayIcon::Information, 7000);
        m_ctx.settings->writeInt(QStringLiteral("TrayBalloonCount"), count + 1);
    }
    return true;
}

void TrayController::restore() {
    removeIcon();
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void TrayController::removeIcon() {
    if (m_icon)
        m_icon->hide();
}

bool TrayController::anyWindowVisible() const {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->isWindow() && !w->inherits("QMenu") && w->windowType() != Qt::ToolTip)
            return true;
    }
    return false;
}

void TrayController::activated(int reason) {
    // With a dialog of the program open, a double-click does nothing.
    if (reason == QSystemTrayIcon::DoubleClick && !anyWindowVisible())
        restore();
    else if (reason == QSystemTrayIcon::Trigger && !anyWindowVisible())
        m_menu->popup(QCursor::pos());
}
