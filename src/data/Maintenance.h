#pragma once
// The maintenance every data file gets when it becomes the open one: files of earlier versions
// have their date columns converted to date strings, date strings written under another decimal
// separator are rewritten, empty date strings get the no-date value, and missing indexes and
// stored queries are added (those whose stored text differs from the program's are made again:
// an earlier version's, or one another tool put in its place).
//
// A maintained file is marked: its user_version (SQLite's header field for the application's own
// use) is set to MaintenanceMark(), which holds the maintenance's version and this machine's
// decimal separator. The next opening skips the update scans when the mark is this machine's and
// one read finds no row to repair, so a file written in another locale, by an older version or by
// another tool, also after it was marked, is still repaired.
#include "data/Backup.h"

#include <QString>

struct AppContext;
class DataSession;

// Shows the progress of a long conversion (the splash window in the program).
class UpgradeProgress {
public:
    virtual ~UpgradeProgress() = default;
    virtual void begin() = 0; // show the progress display if it is not showing yet
    virtual void setCaption(const QString& caption) = 0;
    // Called only when the whole percentage changes. Shown at once without handling events: it is
    // called inside the conversion's write transaction, where no timer may run.
    virtual void setPercent(int percent) = 0;
    virtual void end() = 0; // close what begin() opened
};

enum class MaintenanceOutcome {
    Skipped,      // marked by this version under this separator and nothing to repair: unchanged
    Maintained,   // repaired as needed and marked
    Failed,       // a write failed: the user was told; the failed step changed nothing, and the file
                  // is not to become the open one (its reads would fail)
    NotADataFile, // no task table to maintain: unchanged
};
// Maintains the data file at `path` (see above); a failure is reported through the messages. Before
// a conversion the user is offered a copy of the file as it was; askCopyPath asks where it goes
// (without it, or cancelled, no copy is made and the conversion goes on).
MaintenanceOutcome UpgradeDataFile(AppContext& ctx, const QString& path, UpgradeProgress* progress = nullptr,
                                   const AskCopyPath& askCopyPath = {});
// The user_version of a file this version maintained under this machine's decimal separator.
int MaintenanceMark();
// Converts one old date column into its date-string column, row by row, on the given session.
bool ConvertDateColumn(DataSession& session, const QString& oldColumn, const QString& newColumn,
                       UpgradeProgress* progress);
// Saves a copy of the data file before its conversion where askCopyPath says ("Save copy of original
// data file", in the file's folder, proposing its name + "-original-v1-datafile.orv"); a cancel and
// every failure skip it silently.
void BackupBeforeConversion(AppContext& ctx, const QString& path, const AskCopyPath& askCopyPath);

// The foreign separator: "." when the locale's is not ".", else ",".
QString ForeignDecimalSeparator();
