/*
 * Starts the program in a fixed order. RunOrvane sets up the application, ends at once when
 * another start of the same user already runs, and builds the services the AppContext points to.
 * It then hands over to StartOrvane, which shows the tip, lets the user choose a data file,
 * prepares the folder and flags, runs maintenance behind the splash and opens the main window.
 * StartupHooks put the start-up dialogs behind functions so StartOrvane can run without them. The
 * bring-to-front handler is connected before the first dialog can open.
 */
#include "shell/ui/Startup.h"

#include "app/AppContext.h"
#include "app/SettingsStore.h"
#include "app/ui/HelpKey.h"
#include "app/ui/frmSplash.h"
#include "data/DataFileLifecycle.h"
#include "data/DataSession.h"
#include "data/Maintenance.h"
#include "data/RecentFiles.h"
#include "data/ui/DataFileDialogs.h"
#include "data/ui/DataFilePaths.h"
#include "data/ui/SplashProgress.h"
#include "shell/ui/QtDesktop.h"
#include "shell/ui/QtDialogs.h"
#include "shell/ui/QtFileDialogs.h"
#include "shell/ui/QtHelp.h"
#include "shell/ui/QtMessages.h"
#include "shell/ui/QtSounds.h"
#include "shell/ui/SingleInstance.h"
#include "shell/ui/frmMain.h"
#include "shell/ui/frmTipOfTheDay.h"
#include "views/ui/PreviewController.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cstdlib>

// The path ends in a slash so file names can be appended directly. A sound already on disk is kept
// as it is. If the resource cannot be opened, the target is never opened either, so no empty file
// is left and the copy is tried again at the next start.
QString PrepareAppDataFolder() {
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/ORVA/");
    QDir().mkpath(folder);
    for (const char* name : {"alarm.wav", "click.wav", "pop.wav"}) {
        const QString target = folder + QLatin1String(name);
        if (QFile::exists(target))
            continue;
        QFile source(QStringLiteral(":/sounds/") + QLatin1String(name));
        QFile out(target);
        // A sound that cannot be written is simply silent.
        if (source.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
            out.write(source.readAll());
    }
    return folder;
}

// ShowingArchived and FirstActivation do not come from the settings: every start begins with them
// set to false and true.
void ReadStartupFlags(AppContext& ctx) {
    ctx.ToolTips = ctx.settings->read(Key::ToolTips);
    ctx.CrossOut = ctx.settings->read(Key::CrossOut);
    ctx.ShowPopupInfo = ctx.settings->read(Key::ShowPopupInfo);
    ctx.AssigneeColName = ctx.settings->read(Key::AssigneeColName);
    ctx.ContextColName = ctx.settings->read(Key::ContextColName);
    ctx.ShowingArchived = false;
    ctx.FirstActivation = true;
}

// Override cursors stack in Qt, so each true from the data session needs its false to bring the
// normal pointer back.
void ShowBusyPointerWhileDataFileWaits() {
    DataSession::setBusyIndicator([](bool waiting) {
        if (waiting)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
}

// The hooks hold ctx by reference, so ctx must outlive them; in RunOrvane both live until the
// function returns. askDataFileUnusable answers true unless the user chose to exit.
StartupHooks DialogStartupHooks(AppContext& ctx) {
    StartupHooks hooks;
    hooks.showTipOfTheDay = [&ctx] {
        frmTipOfTheDay tip(ctx);
        ctx.dialogs->exec(tip);
    };
    hooks.askDataFileNotFound = [&ctx] {
        frmDataFileNotFound ask(ctx);
        ctx.dialogs->exec(ask);
    };
    hooks.askSampleData = [&ctx] {
        frmSampleData ask(ctx);
        ctx.dialogs->exec(ask);
    };
    hooks.askDataFileUnusable = [&ctx] {
        frmDataFileNotFound ask(ctx, nullptr, frmDataFileNotFound::CannotBeUsed);
        ctx.dialogs->exec(ask);
        return !ask.exitChosen();
    };
    return hooks;
}

// mainWindow is called at each request because the window does not exist yet while start-up
// dialogs show. Until then it returns null and only the modal window is raised. Clearing just the
// minimised bit keeps any other state, for example maximised.
void BringToFrontOnLaterStart(SingleInstance& instance, const std::function<frmMain*()>& mainWindow) {
    QObject::connect(&instance, &SingleInstance::activateRequested, &instance, [mainWindow] {
        if (frmMain* window = mainWindow())
            window->bringBack();
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->setWindowState(modal->windowState() & ~Qt::WindowMinimized);
            modal->show();
            modal->raise();
            modal->activateWindow();
        }
    });
}

std::unique_ptr<frmMain> StartOrvane(AppContext& ctx, const StartupHooks& hooks) {
    // The recent-file list is tidied before ChooseStartupDataFile reads it.
    DeleteEmptyRecentFileList(ctx);
    if (ctx.settings->read(Key::TipOfTheDay))
        hooks.showTipOfTheDay();
    const BrowseForDataFile browse = [&ctx](const QString& startDir) { return AskDataFileToOpen(ctx, startDir); };
    if (!ChooseStartupDataFile(ctx, hooks.askDataFileNotFound, hooks.askSampleData, hooks.askDataFileUnusable, browse))
        return nullptr;
    ctx.AppDataFolder = PrepareAppDataFolder();
    ReadStartupFlags(ctx);

    frmSplash splash;
    splash.show();
    splash.advance(3);
    {
        // The progress reporter lives only for the maintenance loop; the splash itself stays up
        // through the main window's load.
        SplashProgress progress(&splash);
        // A file whose maintenance failed (it said why) would fail the first read and end the
        // program at every start: it is refused like one the check refused, with the same choices.
        while (UpgradeDataFile(ctx, ctx.DataFilePath, &progress, DataFileCopyDialog(ctx)) ==
               MaintenanceOutcome::Failed) {
            // The splash is hidden so that it does not cover the questions, and shown again before
            // the newly chosen file is upgraded.
            splash.hide();
            if (!ChooseAnotherStartupDataFile(ctx, hooks.askSampleData, hooks.askDataFileUnusable, browse))
                return nullptr;
            splash.show();
        }
    }

    // The splash is destroyed when this returns, after load has used it.
    auto window = std::make_unique<frmMain>(ctx);
    window->load(&splash);
    window->show();
    window->firstActivation();
    window->preview()->updateFromCurrentView();
    return window;
}

int RunOrvane(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane"));
    // Ties the windows to the installed desktop entry (its icon and name in docks and task bars).
    QGuiApplication::setDesktopFileName(DesktopAppId());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));
    // The window may live in the tray; the program ends only through its own exit.
    QApplication::setQuitOnLastWindowClosed(false);

    // A later start returns 0 here, after tryBecomePrimary has asked the running one to activate.
    SingleInstance instance;
    if (!instance.tryBecomePrimary())
        return 0;

    // The services are locals and ctx only points to them, so they live until app.exec returns.
    SettingsStore settings;
    QtMessages messages;
    QtFileDialogs fileDialogs;
    QtDialogs dialogs;
    SystemClock clock;
    QtDesktop desktop;
    AppContext ctx;
    ctx.settings = &settings;
    ctx.messages = &messages;
    ctx.fileDialogs = &fileDialogs;
    ctx.dialogs = &dialogs;
    ctx.clock = &clock;
    ctx.desktop = &desktop;
    // QtHelp takes the context, so it is built after the other pointers are set.
    QtHelp help(ctx);
    ctx.help = &help;
    ForwardHelpKeyToDialogs(app);
    // The same path that PrepareAppDataFolder returns, set early so QtSounds knows it before the
    // folder and its files exist.
    ctx.AppDataFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/ORVA/");
    QtSounds sounds(ctx.AppDataFolder);
    ctx.sounds = &sounds;
    ctx.endProgram = [] {
        QApplication::closeAllWindows();
        // Every change is already on disk: the data file is closed between operations and the
        // settings are written at once.
        std::_Exit(1);
    };

    ShowBusyPointerWhileDataFileWaits();
    std::unique_ptr<frmMain> window;
    // Connected before StartOrvane so that a later start during the start-up dialogs brings the
    // open dialog forward.
    BringToFrontOnLaterStart(instance, [&window] { return window.get(); });
    window = StartOrvane(ctx, DialogStartupHooks(ctx));
    // No window means the user chose to end; the event loop never runs.
    if (!window)
        return 0;
    return app.exec();
}
