#pragma once
// The maintenance every data file gets when it becomes the open one: files of earlier versions
// have their date columns converted to date strings, date strings written under another decimal
// separator are rewritten, and empty date strings get the no-date value.
#include <QString>

struct AppContext;
class DataSession;

// Shows the progress of a long conversion (the splash window in the program).
class UpgradeProgress {
public:
    virtual ~UpgradeProgress() = default;
    virtual void begin() = 0; // show the progress display if it is not showing yet
    virtual void setCaption(const QString& caption) = 0;
    virtual void setPercent(int percent) = 0; // also lets the windows repaint
    virtual void end() = 0;   // close what begin() opened
};

inline const QString kDataFileFilter = QStringLiteral("Orvane Data File (*.ORV)|*.orv");

void UpgradeDataFile(AppContext& ctx, const QString& path, UpgradeProgress* progress = nullptr);
// Converts one old date column into its date-string column, row by row, on the given session.
bool ConvertDateColumn(DataSession& session, const QString& oldColumn, const QString& newColumn,
                       UpgradeProgress* progress);
// Offers to save a copy of the data file before its conversion; every failure skips it silently.
void BackupBeforeConversion(AppContext& ctx, const QString& path);
void FillEmptyDateStrings(AppContext& ctx);

// Copies the data file to a path the user chose: asks before replacing an existing file
// ("... already exists.  Overwrite?"), then copies and says "Backup Complete.". Every failure ends
// it silently. The data file itself is never deleted to make room for its own copy, nor is an older
// copy deleted when there is nothing to copy over it.
void SaveDataFileCopy(AppContext& ctx, const QString& source, const QString& chosen);
bool IsSameFile(const QString& a, const QString& b);

// The foreign separator: "." when the locale's is not ".", else ",".
QString ForeignDecimalSeparator();
