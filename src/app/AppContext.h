#pragma once
// The application-wide values of one running program. The program owns one instance; tests make
// their own. Windows reach it through the pointer they are given.
#include "app/ViewMode.h"

#include <QString>
#include <functional>

class Messages;
class FileDialogs;
class Dialogs;
class Sounds;
class Clock;
class Desktop;
class Help;
class SettingsStore;

struct AppContext {
    QString DataFilePath;                  // full path of the open data file
    QString DataFolder;                    // its folder, with a trailing separator
    QString AppDataFolder;                 // per-user application folder holding the sounds, with a trailing separator
    QString DialogMessage;                 // the one text through which windows pass modes, results and markers
    QString StartupMarker;                 // "¤OPEN¤", "¤NEW¤" or empty
    ViewMode viewMode = ViewMode::Project; // the view shown, stored in "Mode"
    bool ShowingArchived = false;
    bool FirstActivation = true;

    // Flags and words read once at start-up and updated by the options dialog.
    bool ToolTips = true;
    bool CrossOut = true;
    bool ShowPopupInfo = true;
    QString AssigneeColName = QStringLiteral("Assignee");
    QString ContextColName = QStringLiteral("Context");

    // A failure of the data file already told to the user (reads, writes), until the file answers again.
    bool DataReadFailureShown = false;
    bool DataWriteFailureShown = false;

    Messages* messages = nullptr;
    FileDialogs* fileDialogs = nullptr;
    Dialogs* dialogs = nullptr;
    Sounds* sounds = nullptr;
    Clock* clock = nullptr;
    Desktop* desktop = nullptr;
    Help* help = nullptr; // none while the program has no help pages: F1 then does nothing
    SettingsStore* settings = nullptr;

    // Ends the program after a fatal data error. Production closes every window and exits;
    // tests record the call.
    std::function<void()> endProgram;
};
