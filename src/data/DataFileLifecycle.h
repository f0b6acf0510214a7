#pragma once
// Which data file is open, where the default one lives, and the steps of making a new data file
// from the template that need no window. The windows (the sample data question, "Data file not
// found...", " New Data File", the open dialog) call these and supply the questions as callbacks.
#include <QString>
#include <functional>

struct AppContext;

inline const QString kDefaultDataFileName = QStringLiteral("ORVADefaultDB.orv");

// The user's documents folder with a trailing "/" (the home folder when there is none).
QString DocumentsFolder();
// The documents folder's "Orvane Data/" folder and the default data file in it.
QString DefaultDataFolder();
QString DefaultDataFilePath();

// Makes path the open data file: DataFilePath is the path as given, DataFolder its folder with a
// trailing "/".
void SetDataFile(AppContext& ctx, const QString& path);

// Makes the default data file the open one and, when it is missing, creates its folder and writes
// the template there. After "Browse for Data File" (StartupMarker "¤OPEN¤") the new file is
// emptied without asking; otherwise askSampleData shows the sample data question, whose answers
// call KeepSampleData or DiscardSampleData. False when the file is missing at the end.
bool CreateDefaultDataFile(AppContext& ctx, const std::function<void()>& askSampleData);

// Start-up's choice of data file: the first recent file when it exists and is a data file; when
// it is missing, askNotFound shows "Data file not found..." (which sets StartupMarker) and the
// default data file is used, as it is without a list. A file that is there but not a data file is
// reported and the default data file is used instead. The chosen file then heads the recent-files
// list. A "¤NEW¤" marker is emptied; "¤OPEN¤" is left for the main window's first activation.
//
// A default data file that cannot be used either (damaged, read-only, not to be made) is reported
// and left as it is; askUnusable then offers the choices: "¤OPEN¤" browses for another file at once
// (browse, given where the open dialog starts; a cancel takes the default data file), "¤NEW¤" tries
// the default data file again, and false ends the program. Whatever is chosen gets the same check,
// until a usable file is found. False when the user chose to end the program.
using BrowseForDataFile = std::function<QString(const QString& startDir)>;
bool ChooseStartupDataFile(AppContext& ctx, const std::function<void()>& askNotFound,
                           const std::function<void()>& askSampleData, const std::function<bool()>& askUnusable = {},
                           const BrowseForDataFile& browse = {});
// The same choices after start-up refused the file it had chosen, its reason already told (the
// opening-time maintenance failed): askUnusable, then the check, until a usable file is found, which
// then heads the recent-files list. False when the user chose to end the program.
bool ChooseAnotherStartupDataFile(AppContext& ctx, const std::function<void()>& askSampleData,
                                  const std::function<bool()>& askUnusable, const BrowseForDataFile& browse = {});

// Where the open dialogs start: the open data file's folder, or the documents folder.
QString OpenDialogStart(const AppContext& ctx);

// " New Data File": the folder shown when the window opens (the "Orvane Data" folder when it
// exists, else the documents folder) and where its folder chooser starts, each ending in "/".
QString DefaultNewDataFileLocation();
QString NewDataFileBrowseStart(const QString& shownLocation);
// location (ending in "/") + name + ".orv".
QString NewDataFilePath(const QString& location, const QString& name);

enum class NewDataFileResult {
    Created,        // the file is made, open and first in the recent-files list; the window closes
    NotOverwritten, // the user kept the existing file; nothing changed
    Failed,         // a message was shown; the window stays open
};
// "Create" after the name was checked: refuses a path too long for a data file, asks before
// overwriting an existing file, writes the template (and removes it again when the file cannot be
// used there, as in a read-only folder), makes the file the open one, makes sure of its date-string
// columns, asks about the sample data (askSampleData), runs the opening-time maintenance, then
// reloads (the drop-down lists and the views; may be empty) and puts the file first in the
// recent-files list. The window then plays the pop sound, rebuilds the recent-files menu and the
// caption and closes.
NewDataFileResult CreateNewDataFile(AppContext& ctx, const QString& path, const std::function<void()>& askSampleData,
                                    const std::function<void()>& reloads);
