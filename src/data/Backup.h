#pragma once
// Copies of the open data file: to a place the user chooses, or handed to the mail program. The
// data file is closed between operations, so it can be copied at any moment.
#include <QDate>
#include <QString>

struct AppContext;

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

// "Back Up To Disk...": a save dialog in the documents folder proposing ProposedBackupName, then
// SaveDataFileCopy. A cancelled dialog ends it without a message.
void BackUpToDisk(AppContext& ctx);
// "Back Up To Email...": empties DialogMessage, copies the data file into the temporary folder
// under its own name (replacing an older copy; the copy readable by its owner only) and starts the
// mail program with it attached. A mail program that cannot be started is reported and the copy
// removed; other failures end it without a message.
void BackUpToEmail(AppContext& ctx);
// The routine behind both menu entries: the e-mail backup when DialogMessage is "Email", else
// the backup to disk.
void BackUpDataFile(AppContext& ctx);
// The path of the copy handed to the mail program.
QString EmailCopyPath(const QString& dataFilePath);
