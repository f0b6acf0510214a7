#include "data/ui/DataFileCommands.h"

#include "app/AppContext.h"
#include "app/DialogMarkers.h"
#include "app/Seams.h"
#include "data/Backup.h"
#include "data/DataFileLifecycle.h"
#include "data/Maintenance.h"
#include "data/RecentFiles.h"
#include "data/Schema.h"
#include "data/ui/frmNewDataFile.h"
#include "shell/ui/SplashProgress.h"
#include "shell/ui/frmMain.h"

#include <QAction>
#include <QFileInfo>

namespace {
const QString kCantOpenTitle = QStringLiteral("Can't Open File");
} // namespace

DataFileCommands::DataFileCommands(AppContext& ctx, frmMain* window) : QObject(window), m_ctx(ctx), m_window(window) {
    setObjectName(QStringLiteral("DataFileCommands"));
    MainMenus& menus = window->menus();
    const auto wire = [this](QAction* action, auto handler) {
        connect(action, &QAction::triggered, this, handler);
        action->setEnabled(true);
    };
    wire(menus.mnuNew, [this] { newDataFile(); });
    wire(menus.mnuOpen, [this] { openDataFile(); });
    wire(menus.mnuSaveToDisk, [this] { backUpToDisk(); });
    wire(menus.mnuSaveToEmail, [this] { backUpToEmail(); });
    for (int i = 0; i < menus.mnuMRU.size(); ++i)
        wire(menus.mnuMRU[i], [this, i] { openRecentFile(i); });
}

void DataFileCommands::newDataFile() {
    frmNewDataFile dialog(
        m_ctx, [this] { m_window->reloadAfterDataFileSwitch(); }, [this] { m_window->SetMRUMenu(); }, m_window);
    m_ctx.dialogs->exec(dialog);
}

void DataFileCommands::openRecentFile(int index) {
    // The menu shows the list as it was when it was built; read it again for the full path.
    const QStringList paths = RecentFileList(m_ctx);
    if (index < 0 || index >= paths.size())
        return;
    m_ctx.DialogMessage = Marker::MRUOpen + paths.at(index);
    openDataFile();
}

void DataFileCommands::openDataFile() {
    if (m_ctx.DialogMessage.startsWith(Marker::MRUOpen)) {
        const QString path = m_ctx.DialogMessage.mid(Marker::MRUOpen.size());
        m_ctx.DialogMessage.clear();
        if (path == m_ctx.DataFilePath)
            return;
        if (QFileInfo::exists(path)) {
            const QString problem = DataFileProblem(path);
            if (problem.isEmpty()) {
                switchTo(path);
            } else {
                // Not a data file (any more): it leaves the list, and the open file stays open.
                m_ctx.messages->warning(problem, kCantOpenTitle);
                RemoveFromRecentFiles(m_ctx, path);
                m_window->SetMRUMenu();
            }
            return;
        }
        m_ctx.messages->warning(QStringLiteral("File \"") + path + QStringLiteral("\" has been moved or deleted."),
                                kCantOpenTitle);
        RemoveFromRecentFiles(m_ctx, path);
        m_window->SetMRUMenu();
    }
    const QString chosen = m_ctx.fileDialogs->openFile(kOpenDataFileTitle, OpenDialogStart(m_ctx), kDataFileFilter);
    if (chosen.isEmpty() || !chosen.endsWith(QLatin1String("orv")) || !QFileInfo::exists(chosen))
        return;
    const QString problem = DataFileProblem(chosen);
    if (!problem.isEmpty()) {
        m_ctx.messages->warning(problem, kCantOpenTitle);
        return;
    }
    switchTo(chosen);
}

void DataFileCommands::switchTo(const QString& path) {
    SetDataFile(m_ctx, path);
    m_window->setUpdatesEnabled(false);
    {
        SplashProgress progress;
        UpgradeDataFile(m_ctx, path, &progress);
    }
    FillEmptyDateStrings(m_ctx);
    m_window->reloadAfterDataFileSwitch();
    m_window->setUpdatesEnabled(true);
    AddToRecentFiles(m_ctx, path);
    m_window->SetMRUMenu();
    m_ctx.sounds->playPop();
}

void DataFileCommands::backUpToDisk() {
    BackUpDataFile(m_ctx);
}

void DataFileCommands::backUpToEmail() {
    m_ctx.DialogMessage = Marker::Email;
    BackUpDataFile(m_ctx);
}
