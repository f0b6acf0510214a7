#pragma once
// Copies of the open data file: to a place the user chooses, or handed to the mail program. The
// data file is closed between operations, so it can be copied at any moment.
#include <QDate>
#include <QString>

struct AppContext;

// The name proposed for a backup: the data file's name without its last four characters ("Work"
// of "Work.orv"), "_" and the date as month-day-year without leading zeros: "Work_5-3-2011".
QString ProposedBackupName(const QString& dataFilePath, const QDate& today);

// "Back Up To Disk...": a save dialog in the documents folder proposing ProposedBackupName; an
// existing file is replaced only after asking; "Backup Complete." when the copy is made. A
// cancelled dialog or any failure ends it without a message.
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
