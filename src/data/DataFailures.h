#pragma once
// What the program says and logs when the open data file does not answer as it should while it
// runs: a file in use by another program, or a change that could not be written. Every failure is
// logged in the data layer's category (lcData) and told in the status line (SetDataStatusLine); the
// message box comes once per episode: again only after the file has answered in between (a read or
// a write succeeded).
#include <QString>
#include <functional>

struct AppContext;
class DataSession;
class WriteResult;

// Where every refused read or change is told, also while its message box is not shown again: the
// main window's status line. One for the whole program; unset, nowhere.
void SetDataStatusLine(std::function<void(const QString& text)> show);

// "The data file "…" is in use by another program." and what the user can do.
QString DataFileInUseText(const QString& path);
// Why a change could not be written: the file in use, read-only, a full disk, or the engine's error.
QString WriteFailureReason(const QString& path, const WriteResult& result);

// A read that found the file busy: logged and told in the status line; the message box once per episode.
void ReportBusyRead(AppContext& ctx, const DataSession& session);
void ReadSucceeded(AppContext& ctx);
// The one way a write's result reaches the user. An Ok result counts as the file answering again
// and returns true. Any other was logged where it was written (WriteToDataFile); the reason and
// `consequence` go to the status line every time and to a message box once per episode, and false
// is returned. `path` is the file written when it is not the open data file.
bool ReportWriteFailure(AppContext& ctx, const WriteResult& result, const QString& consequence,
                        const QString& path = QString());
void WriteSucceeded(AppContext& ctx);

// The consequence told when the sample data could not be removed from a new data file.
inline const QString kSampleDataKept = QStringLiteral("The new data file still holds the sample data.");
