#pragma once
// What a write to the data file came to. Every store write returns one, and callers must look at
// it: a change that did not reach the file is refused on screen and reported to the user once.
#include <QLoggingCategory>
#include <QString>
#include <QVariantList>
#include <functional>

class DataSession;

// The data layer's log: every failed write is logged here, with the operation and the ids it
// concerned but never names, notes or other text the user typed.
Q_DECLARE_LOGGING_CATEGORY(lcData)

class [[nodiscard]] WriteResult {
public:
    enum class Status { Ok, Busy, Failed };

    static WriteResult ok(qint64 insertedId = 0) { return WriteResult(Status::Ok, QString(), insertedId); }
    static WriteResult busy(const QString& error) { return WriteResult(Status::Busy, error, 0); }
    static WriteResult failed(const QString& error) { return WriteResult(Status::Failed, error, 0); }

    Status status() const { return m_status; }
    bool isOk() const { return m_status == Status::Ok; }
    // Busy: another program (or another connection) holds the file locked; trying again later
    // may succeed. Failed: the file is missing, read-only, damaged, or the change was refused.
    bool isBusy() const { return m_status == Status::Busy; }
    // The engine's message when the write did not succeed.
    QString errorText() const { return m_error; }
    // The key of the row an insert added.
    qint64 insertedId() const { return m_insertedId; }

private:
    WriteResult(Status status, const QString& error, qint64 id) : m_status(status), m_error(error), m_insertedId(id) {}
    Status m_status;
    QString m_error;
    qint64 m_insertedId;
};

// Runs `work` in one transaction on a connection of its own to the data file at `path`: committed
// when work returns true, rolled back otherwise, so a change of several statements is made whole
// or not at all. Work may refuse the change for a reason of its own (the row to change does not
// exist) by setting `refusal` and returning false. The result is Ok with the last inserted key, or
// Busy or Failed by the engine's error; a result that is not Ok is logged with `operation` and `id`.
WriteResult WriteToDataFile(const QString& path, const char* operation, qint64 id,
                            const std::function<bool(DataSession& session, QString& refusal)>& work);

// Inside such work: runs a statement that must change at least one row. With none it refuses the
// change with `noRow` as the reason.
bool ChangeRows(DataSession& session, QString& refusal, const QString& sql, const QVariantList& values,
                const QString& noRow);
