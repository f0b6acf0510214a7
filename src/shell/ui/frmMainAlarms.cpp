// The main window's reminders and quick alarms: the reminder timer's tick and the Quick Alarms
// command (run from the toolbar, the Actions menu and F9, the tray).
#include "shell/ui/frmMain.h"

#include "alarms/ui/AlarmScheduler.h"
#include "operations/ui/TaskCommands.h"
#include "operations/ui/frmAddEditTask.h"
#include "shell/ui/TrayController.h"
#include "views/ui/PreviewController.h"

#include <QAction>
#include <QTimer>

void frmMain::connectAlarmCommands() {
    AlarmScheduler::Parts parts{
        *tmrAlarms,
        *m_areas,
        this,
        [this] { refreshStatusClock(); },
        [this] { m_taskCommands->EditTaskCommand(); },
        // The task dialog lives, as the main window's child, for as long as it is open.
        [this] { return findChild<frmAddEditTask*>(QString(), Qt::FindDirectChildrenOnly) != nullptr; },
        [this] { m_preview->hideBalloons(); },
        [this](const QString& title, const QString& text) { m_tray->notify(title, text); },
    };
    m_alarms = new AlarmScheduler(m_ctx, std::move(parts), this);
    connect(tmrAlarms, &QTimer::timeout, m_alarms, &AlarmScheduler::tick);
    connect(m_menus.mnuQuickAlarms, &QAction::triggered, m_alarms, &AlarmScheduler::ShowQuickAlarms);
}
