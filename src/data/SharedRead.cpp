#include "data/SharedRead.h"

#include "app/AppContext.h"
#include "app/Seams.h"
#include "data/DataFailures.h"

#include <QFileInfo>

namespace {
// Opens the shared read-only query; a missing file or a failing statement shows its message and
// ends the program.
std::unique_ptr<DataSession> openPopQuery(AppContext& ctx, const QString& sql, const QVariantList& values,
                                          QSqlQuery& query) {
    if (!QFileInfo(ctx.DataFilePath).isFile()) {
        ctx.messages->information(QStringLiteral("The data file (") + ctx.DataFilePath +
                                  QStringLiteral(") is no longer available. Orvane will now close."));
        if (ctx.endProgram)
            ctx.endProgram();
        return nullptr;
    }
    auto session = std::make_unique<DataSession>(ctx.DataFilePath, DataSession::ReadOnly);
    query = session->query(sql, values);
    if (!query.isActive() && (session->failedBusy() || session->failedReadOnly())) {
        // In use by another program: a busy file is not a broken one. Nor is one with the journal of
        // a program that ended in the middle of a change, which this user may not roll back.
        ReportBusyRead(ctx, *session);
        query = QSqlQuery();
        return nullptr;
    }
    if (!query.isActive()) {
        ctx.messages->information(QStringLiteral("Error in PopRS - ") + session->errorNumber() + QStringLiteral(" - ") +
                                  session->errorText() + QStringLiteral("\n\n") +
                                  QStringLiteral("VLM --> SQL Statement: \"") + sql + QLatin1Char('"'));
        if (ctx.endProgram)
            ctx.endProgram();
        query = QSqlQuery();
        return nullptr;
    }
    ReadSucceeded(ctx);
    return session;
}
} // namespace

RecordSet PopRS(AppContext& ctx, const QString& sql, const QVariantList& values) {
    QSqlQuery query;
    std::unique_ptr<DataSession> session = openPopQuery(ctx, sql, values, query);
    if (!session)
        return RecordSet();
    return RecordSet(std::move(session), std::move(query));
}

bool PopQuery(AppContext& ctx, const QString& sql, const QVariantList& values,
              const std::function<void(QSqlQuery&)>& read) {
    QSqlQuery query;
    std::unique_ptr<DataSession> session = openPopQuery(ctx, sql, values, query);
    if (!session)
        return false;
    read(query);
    query = QSqlQuery(); // the query goes before its connection
    return true;
}
