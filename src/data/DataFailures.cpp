/*
 * Turns failed reads and writes of the data file into a log line, a status line text and at most
 * one message box per episode. Two flags in AppContext record whether a box was shown,
 * DataReadFailureShown and DataWriteFailureShown. ReadSucceeded and WriteSucceeded clear both
 * flags, so the first failure after any success shows a box again. The status line hook is one
 * function for the whole process, set by SetDataStatusLine.
 */
#include "data/DataFailures.h"

#include "app/AppContext.h"
#include "app/Seams.h"
#include "data/DataSession.h"
#include "data/WriteResult.h"

#include <QDir>

namespace {
// While unset, tellStatusLine does nothing.
std::function<void(const QString&)> g_statusLine;

void tellStatusLine(const QString& text) {
    if (g_statusLine)
        g_statusLine(text);
}

QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}
} // namespace

void SetDataStatusLine(std::function<void(const QString&)> show) {
    g_statusLine = std::move(show);
}

QString DataFileInUseText(const QString& path) {
    return QStringLiteral("The data file \"%1\" is in use by another program. Orvane could not read it just now; "
                          "try again in a moment.")
        .arg(shownPath(path));
}

QString WriteFailureReason(const QString& path, const WriteResult& result) {
    const QString file = shownPath(path);
    // A busy result wins over whatever the error number would classify as.
    const DataFault fault = result.isBusy() ? DataFault::Busy : FaultOf(result.errorNumber());
    if (fault == DataFault::Busy)
        return QStringLiteral("The data file \"%1\" is in use by another program.").arg(file);
    if (fault == DataFault::ReadOnly)
        return QStringLiteral("The data file \"%1\" or its folder is read-only, so Orvane cannot save changes in it.")
            .arg(file);
    if (fault == DataFault::DiskFull)
        return QStringLiteral("The disk that holds the data file \"%1\" is full.").arg(file);
    // A change refused for a reason of its own (the row is gone) has no engine error number.
    if (result.errorNumber().isEmpty())
        return QStringLiteral("The data file \"%1\" could not be changed: %2").arg(file, result.errorText());
    return QStringLiteral("The data file \"%1\" could not be changed (error %2 - %3).")
        .arg(file, result.errorNumber(), result.errorText());
}

void ReportBusyRead(AppContext& ctx, const DataSession& session) {
    qCWarning(lcData).noquote() << "data file busy, read given up:" << ctx.DataFilePath << "-" << session.errorNumber()
                                << session.errorText();
    const QString text = DataFileInUseText(ctx.DataFilePath);
    tellStatusLine(text);
    // The status line was told above; the box shows only for the first busy read of an episode.
    if (ctx.DataReadFailureShown)
        return;
    ctx.DataReadFailureShown = true;
    ctx.messages->warning(text);
}

void ReadSucceeded(AppContext& ctx) {
    // The file answers again: the episode of failures is over.
    ctx.DataReadFailureShown = false;
    ctx.DataWriteFailureShown = false;
}

bool ReportWriteFailure(AppContext& ctx, const WriteResult& result, const QString& consequence, const QString& path) {
    // A successful write clears both flags, so the next failure shows its box again.
    if (result.isOk()) {
        WriteSucceeded(ctx);
        return true;
    }
    // An empty path means the open data file.
    const QString reason = WriteFailureReason(path.isEmpty() ? ctx.DataFilePath : path, result);
    // The status line gets the reason and the consequence on one line every time, while the box
    // separates them with a blank line.
    tellStatusLine(reason + QLatin1Char(' ') + consequence);
    if (ctx.DataWriteFailureShown)
        return false;
    ctx.DataWriteFailureShown = true;
    ctx.messages->warning(reason + QStringLiteral("\n\n") + consequence);
    return false;
}

void WriteSucceeded(AppContext& ctx) {
    ctx.DataWriteFailureShown = false;
    ctx.DataReadFailureShown = false;
}
