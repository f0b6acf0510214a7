#pragma once
// The program's start: one instance per user, the tip of the day, the choice of the data file, the
// application folder with its sounds, the splash window, the opening-time maintenance and the main
// window.
#include <QString>

class QWidget;
struct AppContext;

int RunOrvane(int argc, char** argv);

// Makes the per-user application folder and writes any of its three sounds that is missing.
QString PrepareAppDataFolder();
// Reads the flags and column words the windows use.
void ReadStartupFlags(AppContext& ctx);
