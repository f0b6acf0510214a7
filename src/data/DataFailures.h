#pragma once
// What the program says and logs when the open data file does not answer as it should while it
// runs: a file in use by another program, or a change that could not be written. Every failure is
// logged; the user is told once, and again only after the file has answered in between.
#include <QLoggingCategory>
#include <QString>

struct AppContext;
class DataSession;

Q_DECLARE_LOGGING_CATEGORY(lcDataFile)

// "The data file "…" is in use by another program." and what the user can do.
QString DataFileInUseText(const QString& path);
// Why a change could not be written: the file in use, read-only, a full disk, or the engine's error.
QString WriteFailureReason(const QString& path, const DataSession& session);

// A read that found the file busy: logged; the user is told once until a read succeeds.
void ReportBusyRead(AppContext& ctx, const DataSession& session);
void ReadSucceeded(AppContext& ctx);
// A change that could not be written: logged with what it was (never the user's text); the user
// is told the reason and the consequence once until a change succeeds.
void ReportWriteFailure(AppContext& ctx, const DataSession& session, const QString& what, const QString& consequence);
void WriteSucceeded(AppContext& ctx);
