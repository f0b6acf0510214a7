#pragma once
// The program's start: one instance per user, the tip of the day, the choice of the data file, the
// application folder with its sounds, the splash window, the opening-time maintenance and the main
// window.
#include <QString>
#include <functional>
#include <memory>

class QWidget;
class SingleInstance;
class frmMain;
struct AppContext;

int RunOrvane(int argc, char** argv);

// The windows start-up may show before the main window. The program uses the real dialogs; tests
// record the order.
struct StartupHooks {
    std::function<void()> showTipOfTheDay;
    std::function<void()> askDataFileNotFound;
    std::function<void()> askSampleData;
    // The choices after a data file that cannot be used; false: end the program.
    std::function<bool()> askDataFileUnusable;
};
StartupHooks DialogStartupHooks(AppContext& ctx);

// The start after the single-instance check: the tip of the day, the choice of the data file, the
// application folder, the splash window with the opening-time maintenance, and the main window.
// Returns the main window, loaded, shown and activated for the first time; null when the user chose
// to end the program instead of picking a usable data file.
std::unique_ptr<frmMain> StartOrvane(AppContext& ctx, const StartupHooks& hooks);

// A later start of the program brings this one to the front: the main window once there is one,
// and the modal window open then (the tip of the day or a question during start-up, a dialog over
// the main window) in front of everything.
void BringToFrontOnLaterStart(SingleInstance& instance, const std::function<frmMain*()>& mainWindow);

// While the data file is busy, the busy pointer shows.
void ShowBusyPointerWhileDataFileWaits();
// Makes the per-user application folder and writes any of its three sounds that is missing.
QString PrepareAppDataFolder();
// Reads the flags and column words the windows use.
void ReadStartupFlags(AppContext& ctx);
