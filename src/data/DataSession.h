#pragma once
// One connection to the data file for one operation. The file is opened when the session is made
// and closed when it goes away, so between operations the file is complete on disk and can be
// copied at any moment. A missing path is never created.
//
// A data file that another program is using (a lock on it) is not an error at first: a statement
// that finds the file busy waits up to busyWait() for it, with the busy indicator shown, and only
// then fails with failedBusy() set.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>

// Whether a file or folder can be written. One without any write permission bit counts as read-only
// even for a user whom the system would let write: its owner made it read-only on purpose.
bool PathWritable(const QString& path);
// Whether the data file and its folder can be written: SQLite keeps the journal of a change beside
// the file.
bool DataFileWritable(const QString& path);

// The kinds of failure the program tells apart, from SQLite's error number (its low byte is the
// primary result code): the file busy (locked by another connection), read-only, or its disk full.
enum class DataFault { None, Busy, ReadOnly, DiskFull, Other };
DataFault FaultOf(const QString& errorNumber);

class DataSession {
public:
    enum Mode { ReadWrite, ReadOnly };
    // A ReadWrite session on a file that DataFileWritable refuses does not open (failedReadOnly()).
    explicit DataSession(const QString& path, Mode mode = ReadWrite);
    ~DataSession();
    DataSession(const DataSession&) = delete;
    DataSession& operator=(const DataSession&) = delete;

    bool isOpen() const { return m_open; }
    QSqlDatabase& db() { return m_db; }

    // Runs one statement with its values bound in order. False on failure; see errorNumber/errorText.
    bool exec(const QString& sql, const QVariantList& values = {});
    // Prepares and runs a forward-only query; check the returned query's isActive().
    QSqlQuery query(const QString& sql, const QVariantList& values = {});
    // Runs one statement once for each set of values, prepared once (a long run of the same
    // change). After each run `each` gets the query (its inserted key, the rows it changed) and may
    // stop the run by returning false. False on failure or when `each` stopped it.
    bool execEach(const QString& sql, const QList<QVariantList>& valueSets,
                  const std::function<bool(const QSqlQuery&)>& each);
    // Runs work inside one transaction: committed when it returns true, rolled back otherwise.
    bool transaction(const std::function<bool()>& work);
    qint64 lastInsertId() const { return m_lastInsertId; }

    QString errorNumber() const { return m_errorNumber; }
    QString errorText() const { return m_errorText; }
    // The kind of the last failure: the file was busy (locked by another connection), read-only,
    // or its disk full.
    bool failedBusy() const { return FaultOf(m_errorNumber) == DataFault::Busy; }
    bool failedReadOnly() const { return FaultOf(m_errorNumber) == DataFault::ReadOnly; }
    bool failedDiskFull() const { return FaultOf(m_errorNumber) == DataFault::DiskFull; }

    // How long a statement waits for a busy file, in milliseconds; 0 gives up at once. Short
    // enough that a command under a lasting lock answers within a second, message included.
    static constexpr int kBusyWaitMs = 700;
    void setBusyWait(int ms) { m_busyWaitMs = ms; }
    int busyWait() const { return m_busyWaitMs; }
    // Called with true when a statement starts waiting for a busy file and with false when the wait
    // ends; the program shows the busy pointer meanwhile. One indicator for the whole program.
    static void setBusyIndicator(std::function<void(bool waiting)> indicator);

private:
    void keepError(const class QSqlError& error);
    // Commits; a busy file is waited for once, up to busyWait().
    bool commitWaiting();
    QString m_name;
    QSqlDatabase m_db;
    bool m_open = false;
    qint64 m_lastInsertId = -1;
    int m_busyWaitMs = kBusyWaitMs;
    QString m_errorNumber;
    QString m_errorText;
};

// A forward-only, read-only result that owns its connection. It starts on the first row;
// eof() is true when there are no (more) rows. A record set that could not be opened is closed
// and at its end.
class RecordSet {
public:
    RecordSet();
    RecordSet(std::unique_ptr<DataSession> session, QSqlQuery query);
    RecordSet(RecordSet&&) noexcept;
    RecordSet& operator=(RecordSet&&) noexcept;
    ~RecordSet();

    bool isOpen() const { return m_open; }
    bool eof() const { return !m_hasRow; }
    void moveNext();
    QVariant value(int column) const;
    QVariant value(const QString& field) const;
    QString text(int column) const { return value(column).toString(); } // Null reads as ""
    QString text(const QString& field) const { return value(field).toString(); }
    bool boolean(int column) const { return value(column).toInt() != 0; }
    QStringList fieldNames() const;
    void close();

private:
    std::unique_ptr<DataSession> m_session;
    std::unique_ptr<QSqlQuery> m_query;
    bool m_open = false;
    bool m_hasRow = false;
};
