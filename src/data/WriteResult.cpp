#include "data/WriteResult.h"

#include "data/DataSession.h"

Q_LOGGING_CATEGORY(lcData, "orvane.data")

namespace {
// SQLITE_BUSY and SQLITE_LOCKED, also in their extended forms (the low byte is the primary code).
bool isBusyCode(const QString& code) {
    bool isNumber = false;
    const int primary = code.toInt(&isNumber) & 0xFF;
    return isNumber && (primary == 5 || primary == 6);
}

WriteResult logged(WriteResult result, const char* operation, qint64 id) {
    if (result.isOk())
        return result;
    QString line = QLatin1String(operation);
    if (id)
        line += QStringLiteral(" of id %1").arg(id);
    line += result.isBusy() ? QStringLiteral(" found the data file busy: ") : QStringLiteral(" failed: ");
    qCWarning(lcData).noquote() << line + result.errorText();
    return result;
}
} // namespace

WriteResult WriteToDataFile(const QString& path, const char* operation, qint64 id,
                            const std::function<bool(DataSession&, QString&)>& work) {
    DataSession session(path);
    QString refusal;
    if (session.transaction([&] { return work(session, refusal); }))
        return WriteResult::ok(session.lastInsertId() > 0 ? session.lastInsertId() : 0);
    if (!refusal.isEmpty())
        return logged(WriteResult::failed(refusal), operation, id);
    const QString error = session.errorText();
    return logged(isBusyCode(session.errorNumber()) ? WriteResult::busy(error) : WriteResult::failed(error), operation,
                  id);
}

bool ChangeRows(DataSession& session, QString& refusal, const QString& sql, const QVariantList& values,
                const QString& noRow) {
    const QSqlQuery q = session.query(sql, values);
    if (!q.isActive())
        return false;
    if (q.numRowsAffected() > 0)
        return true;
    refusal = noRow;
    return false;
}
