/*
 * Handles the window's data-file commands: making a new file, opening one from a dialog or the
 * recent-files list, and backing the file up to disk or by mail. Every open ends in switchTo. It
 * points the context at the path and runs the file's upgrade under a busy cursor and splash
 * progress, and it goes back to the previous path when the upgrade fails. Recent-file opens and
 * mail backups pass their request through the shared DialogMessage text with a marker in front,
 * which the receiving method reads and clears. The signals ask the window to reload after a switch
 * and to rebuild its recent-files menu.
 */
#include "data/ui/DataFileCommands.h"

#include "app/AppContext.h"
#include "app/DialogMarkers.h"
#include "app/Seams.h"
#include "app/ui/BusyGuard.h"
#include "data/Backup.h"
#include "data/DataFileLifecycle.h"
#include "data/Maintenance.h"
#include "data/RecentFiles.h"
#include "data/Schema.h"
#include "data/ui/DataFilePaths.h"
#include "data/ui/SplashProgress.h"
#include "data/ui/frmNewDataFile.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>

namespace {
const QString kCantOpenTitle = QStringLiteral("Can't Open File");
} // namespace

DataFileCommands::DataFileCommands(AppContext& ctx, const DataFileActions& actions, QWidget* window)
    : QObject(window), m_ctx(ctx), m_window(window) {
    setObjectName(QStringLiteral("DataFileCommands"));
    // Each wired action is enabled here, and a recent-file handler captures its menu index rather
    // than a path.
    const auto wire = [this](QAction* action, auto handler) {
        connect(action, &QAction::triggered, this, handler);
        action->setEnabled(true);
    };
    wire(actions.newFile, [this] { newDataFile(); });
    wire(actions.open, [this] { openDataFile(); });
    wire(actions.saveToDisk, [this] { backUpToDisk(); });
    wire(actions.saveToEmail, [this] { backUpToEmail(); });
    for (int i = 0; i < actions.recentFiles.size(); ++i)
        wire(actions.recentFiles[i], [this, i] { openRecentFile(i); });
}

void DataFileCommands::newDataFile() {
    frmNewDataFile dialog(
        m_ctx, [this] { Q_EMIT dataFileSwitched(); }, [this] { Q_EMIT recentFilesChanged(); }, m_window);
    m_ctx.dialogs->exec(dialog);
}

void DataFileCommands::openRecentFile(int index) {
    // The menu shows the list as it was when it was built; read it again for the full path.
    const QStringList paths = RecentFileList(m_ctx);
    if (index < 0 || index >= paths.size())
        return;
    // The marker with the path in front tells openDataFile to open that path instead of asking for
    // one.
    m_ctx.DialogMessage = Marker::MRUOpen + paths.at(index);
    openDataFile();
}

void DataFileCommands::openDataFile() {
    if (m_ctx.DialogMessage.startsWith(Marker::MRUOpen)) {
        const QString path = m_ctx.DialogMessage.mid(Marker::MRUOpen.size());
        // It is cleared at once so that a later plain Open is not taken for a recent-file open.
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
                Q_EMIT recentFilesChanged();
            }
            return;
        }
        // A path that is gone leaves the list, and control then falls through to the open dialog,
        // as for a plain Open.
        m_ctx.messages->warning(QStringLiteral("File \"") + path + QStringLiteral("\" has been moved or deleted."),
                                kCantOpenTitle);
        RemoveFromRecentFiles(m_ctx, path);
        Q_EMIT recentFilesChanged();
    }
    const QString chosen = AskDataFileToOpen(m_ctx, OpenDialogStart(m_ctx));
    // A cancelled dialog gives empty text. The name must end in "orv", tested without the dot, and
    // the file must exist.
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
    // The previous path is kept so that a failed upgrade can put it back.
    const QString previous = m_ctx.DataFilePath;
    SetDataFile(m_ctx, path);
    {
        const BusyGuard busy(m_window);
        MaintenanceOutcome outcome;
        {
            // The splash is limited to the upgrade, so it is gone before dataFileSwitched makes
            // the window reload.
            SplashProgress progress;
            outcome = UpgradeDataFile(m_ctx, path, &progress, DataFileCopyDialog(m_ctx));
        }
        if (outcome == MaintenanceOutcome::Failed) {
            // Its reads would fail: the maintenance said why, and the open file stays open.
            SetDataFile(m_ctx, previous);
            return;
        }
        Q_EMIT dataFileSwitched();
    }
    // Only a file that switched in is added to the recent files, and only after the busy cursor is
    // released.
    AddToRecentFiles(m_ctx, path);
    Q_EMIT recentFilesChanged();
    m_ctx.sounds->playPop();
}

void DataFileCommands::backUpToDisk() {
    backUpDataFile();
}

void DataFileCommands::backUpToEmail() {
    m_ctx.DialogMessage = Marker::Email;
    backUpDataFile();
}

void DataFileCommands::backUpDataFile() {
    const QString source = m_ctx.DataFilePath;
    // Without the Email marker, the copy goes to a path the user chooses, proposed from the source
    // and today's date; a cancelled choice writes nothing.
    if (m_ctx.DialogMessage != Marker::Email) {
        const QString chosen = AskDataFileCopyPath(m_ctx, QStringLiteral("Back Up To Disk"), DocumentsFolder(),
                                                   ProposedBackupName(source, m_ctx.clock->today()));
        if (!chosen.isEmpty())
            SaveDataFileCopy(m_ctx, source, chosen);
        return;
    }
    // The marker is cleared first so that the next backup goes to disk again.
    m_ctx.DialogMessage.clear();
    const QString copy = MakeEmailCopy(source);
    if (copy.isEmpty())
        return;
    // Nobody will send a copy the mail program did not take: it does not stay in the temporary folder.
    AppContext& ctx = m_ctx;
    // The copy's path is captured by value, and the handler is given to mailFile as well as called
    // here when mailFile returns false.
    const auto failed = [&ctx, copy] {
        QFile::remove(copy);
        ctx.messages->warning(
            QStringLiteral("The mail program could not be started, so no mail with the data file was made."));
    };
    if (!m_ctx.desktop->mailFile(copy, QString(), failed))
        failed();
}
