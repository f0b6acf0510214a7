#pragma once
// Copies of the open data file: to a place the user chose, or the copy for the mail program. The
// data file is closed between operations, so it can be copied at any moment. The windows ask for
// the place and start the mail program (data/ui/DataFileCommands).
#include <QDate>
#include <QString>
#include <functional>

struct AppContext;

// Asks the user where a copy of a data file goes: a save dialog with its title, the folder it starts
// in and the proposed name. The chosen path, or an empty text when cancelled. The window side shows
// the dialog (data/ui/DataFilePaths); the data layer only says what to ask.
using AskCopyPath = std::function<QString(const QString& title, const QString& startDir, const QString& proposedName)>;

// The name proposed for a backup: the data file's name without its last four characters ("Work"
// of "Work.orv"), "_" and the date as month-day-year without leading zeros: "Work_5-3-2011".
QString ProposedBackupName(const QString& dataFilePath, const QDate& today);

// Copies the data file to a path the user chose: asks before replacing an existing file
// ("... already exists.  Overwrite?"), then copies and says "Backup Complete.". The copy is written
// beside the chosen path and takes its place only when it is complete, so a copy that cannot be
// written (a full disk, a folder that is gone) leaves an existing file as it was; that failure is
// reported. The data file itself is never replaced by its own copy, nor is an existing file touched
// when there is nothing to copy; those end silently.
void SaveDataFileCopy(AppContext& ctx, const QString& source, const QString& chosen);
bool IsSameFile(const QString& a, const QString& b);

// The path of the copy handed to the mail program: the data file's name in the temporary folder.
QString EmailCopyPath(const QString& dataFilePath);
// The copy "Back Up To Email..." hands to the mail program: the data file copied into the temporary
// folder under its own name (replacing an older copy; the copy readable by its owner only). Its
// path, or an empty text when no copy was made (no data file, a copy that could not be written);
// those failures are not reported.
QString MakeEmailCopy(const QString& dataFilePath);
