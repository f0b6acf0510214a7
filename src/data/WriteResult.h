#pragma once
// What a write to the data file came to. Every store write returns one, and callers must look at
// it: a change that did not reach the file is refused on screen and reported to the user once.
#include <QLoggingCategory>
#include <QString>
#include <QVariantList>
#include <functional>

class DataSession;

// The data layer's log ("orvane.data"): every failed write and every read given up on a busy file
// is logged here, with the operation and the ids it concerned but never names, notes or other text
// the user typed.
Q_DECLARE_LOGGING_CATEGORY(lcData)

class [[nodiscard]] WriteResult {
public:
    enum class Status { Ok, Busy, Failed };

    static WriteResult ok(qint64 insertedId = 0) { return WriteResult(Status::Ok, QString(), insertedId); }
    static WriteResult busy(const QString& error, const QString& errorNumber = QString()) {
        return WriteResult(Status::Busy, error, 0, errorNumber);
    }
    static WriteResult failed(const QString& error, const QString& errorNumber = QString()) {
        return WriteResult(Status::Failed, error, 0, errorNumber);
    }
    // The result of the work done on one session: Ok, or Busy or Failed by the session's last error.
    static WriteResult of(bool succeeded, const DataSession& session);

    Status status() const { return m_status; }
    bool isOk() const { return m_status == Status::Ok; }
    // Busy: another program (or another connection) holds the file locked; trying again later
    // may succeed. Failed: the file is missing, read-only, damaged, or the change was refused.
    bool isBusy() const { return m_status == Status::Busy; }
    // The engine's message when the write did not succeed.
    QString errorText() const { return m_error; }
    // The engine's error number (SQLite's result code), empty when there is none.
    QString errorNumber() const { return m_errorNumber; }
    // The key of the row an insert added.
    qint64 insertedId() const { return m_insertedId; }

private:
    WriteResult(Status status, const QString& error, qint64 id, const QString& errorNumber = QString())
        : m_status(status), m_error(error), m_errorNumber(errorNumber), m_insertedId(id) {}
    Status m_status;
    QString m_error;
    QString m_errorNumber;
    qint64 m_insertedId;
};

// Runs `work` in one transaction on a connection of its own to the data file at `path`: committed
// when work returns true, rolled back otherwise, so a change of several statements is made whole
// or not at all. Work may refuse the change for a reason of its own (the row to change does not
// exist) by setting `refusal` and returning false. The result is Ok with the last inserted key, or
// Busy or Failed by the engine's error; a result that is not Ok is logged with `operation` and `id`.
// `busyWaitMs` is how long a statement waits for a busy file (DataSession::setBusyWait).
WriteResult WriteToDataFile(const QString& path, const char* operation, qint64 id,
                            const std::function<bool(DataSession& session, QString& refusal)>& work,
                            int busyWaitMs = -1);

// Inside such work: runs a statement that must change at least one row. With none it refuses the
// change with `noRow` as the reason.
bool ChangeRows(DataSession& session, QString& refusal, const QString& sql, const QVariantList& values,
                const QString& noRow);

// Inside such work: replaces the rows that `deleteSql` removes with the rows `insertSql` adds, one
// per entry of `rows`, so that they take new keys in that order. Refuses the change with
// `mismatch` as the reason when the delete did not remove exactly as many rows as are added.
bool ReplaceRows(DataSession& session, QString& refusal, const QString& deleteSql, const QVariantList& deleteValues,
                 const QString& insertSql, const QList<QVariantList>& rows, const QString& mismatch);
