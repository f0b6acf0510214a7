/*
 * Builds write results and runs the stores' writes. WriteToDataFile opens a DataSession on the
 * path and runs the caller's work in one transaction. It then turns the outcome into a WriteResult
 * and logs any result that is not Ok. ChangeRows and ReplaceRows are steps for that work. They
 * return false on an engine failure, and also set the refusal text when they refuse the change
 * themselves; WriteToDataFile reports that text in place of the engine's error.
 */
#include "data/WriteResult.h"

#include "data/DataSession.h"

Q_LOGGING_CATEGORY(lcData, "orvane.data")

namespace {
WriteResult logged(WriteResult result, const char* operation, qint64 id) {
    if (result.isOk())
        return result;
    QString line = QLatin1String(operation);
    // An id of 0 stands for no row, and the line then names only the operation.
    if (id)
        line += QStringLiteral(" of id %1").arg(id);
    line += result.isBusy() ? QStringLiteral(" found the data file busy: ") : QStringLiteral(" failed: ");
    qCWarning(lcData).noquote() << line + result.errorText();
    return result;
}
} // namespace

WriteResult WriteResult::of(bool succeeded, const DataSession& session) {
    if (succeeded)
        return ok(session.lastInsertId() > 0 ? session.lastInsertId() : 0);
    const QString error = session.errorText();
    return session.failedBusy() ? busy(error, session.errorNumber())
                                             : failed(error, session.errorNumber());
}

WriteResult WriteToDataFile(const QString& path, const char* operation, qint64 id,
                            const std::function<bool(DataSession&, QString&)>& work, int busyWaitMs) {
    DataSession session(path);
    if (busyWaitMs >= 0)
        session.setBusyWait(busyWaitMs);
    QString refusal;
    const bool done = session.transaction([&] { return work(session, refusal); });
    // A refusal becomes Failed with its own text and no error number. Without one, done false
    // means the engine failed, and the session's error decides between Busy and Failed.
    if (!done && !refusal.isEmpty())
        return logged(WriteResult::failed(refusal), operation, id);
    return logged(WriteResult::of(done, session), operation, id);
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

bool ReplaceRows(DataSession& session, QString& refusal, const QString& deleteSql, const QVariantList& deleteValues,
                 const QString& insertSql, const QList<QVariantList>& rows, const QString& mismatch) {
    const QSqlQuery removed = session.query(deleteSql, deleteValues);
    if (!removed.isActive())
        return false;
    // For example, three rows deleted when two are to be added refuses the change, and the
    // rollback keeps all three rows.
    if (removed.numRowsAffected() != rows.size()) {
        refusal = mismatch;
        return false;
    }
    for (const QVariantList& row : rows) {
        if (!session.exec(insertSql, row))
            return false;
    }
    return true;
}
