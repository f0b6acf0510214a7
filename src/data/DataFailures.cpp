#include "data/DataFailures.h"

#include "app/AppContext.h"
#include "app/Seams.h"
#include "data/DataSession.h"

#include <QDir>

Q_LOGGING_CATEGORY(lcDataFile, "orvane.datafile")

namespace {
QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}
} // namespace

QString DataFileInUseText(const QString& path) {
    return QStringLiteral("The data file \"%1\" is in use by another program. Orvane could not read it just now; "
                          "try again in a moment.")
        .arg(shownPath(path));
}

QString WriteFailureReason(const QString& path, const DataSession& session) {
    const QString file = shownPath(path);
    if (session.failedBusy())
        return QStringLiteral("The data file \"%1\" is in use by another program.").arg(file);
    if (session.failedReadOnly())
        return QStringLiteral("The data file \"%1\" or its folder is read-only, so Orvane cannot save changes in it.")
            .arg(file);
    if (session.failedDiskFull())
        return QStringLiteral("The disk that holds the data file \"%1\" is full.").arg(file);
    return QStringLiteral("The data file \"%1\" could not be changed (error %2 - %3).")
        .arg(file, session.errorNumber(), session.errorText());
}

void ReportBusyRead(AppContext& ctx, const DataSession& session) {
    qCWarning(lcDataFile).noquote() << "data file busy, read given up:" << ctx.DataFilePath << "-"
                                    << session.errorNumber() << session.errorText();
    if (ctx.DataReadFailureShown)
        return;
    ctx.DataReadFailureShown = true;
    ctx.messages->warning(DataFileInUseText(ctx.DataFilePath));
}

void ReadSucceeded(AppContext& ctx) {
    ctx.DataReadFailureShown = false;
}

void ReportWriteFailure(AppContext& ctx, const DataSession& session, const QString& what, const QString& consequence) {
    qCWarning(lcDataFile).noquote() << "could not write" << what << "to" << ctx.DataFilePath << "-"
                                    << session.errorNumber() << session.errorText();
    if (ctx.DataWriteFailureShown)
        return;
    ctx.DataWriteFailureShown = true;
    ctx.messages->warning(WriteFailureReason(ctx.DataFilePath, session) + QStringLiteral("\n\n") + consequence);
}

void WriteSucceeded(AppContext& ctx) {
    ctx.DataWriteFailureShown = false;
}
