#include "data/DataSession.h"

#include "app/OperationGuard.h"
#include "data/TextFold.h"

#include <QAtomicInteger>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>
#include <QUrl>

namespace {
QAtomicInteger<quint64> g_sessionCounter;
std::function<void(bool)> g_busyIndicator;

// SQLite's primary result codes that the program tells apart.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteFull = 13;
// A read-only connection found the journal (or the write-ahead log) of a change that a program
// ended in the middle of, which it cannot roll back: SQLITE_READONLY_ROLLBACK and _RECOVERY.
constexpr int kSqliteReadOnlyRollback = kSqliteReadOnly | (3 << 8);
constexpr int kSqliteReadOnlyRecovery = kSqliteReadOnly | (1 << 8);

bool isBusyError(const QSqlError& error) {
    return FaultOf(error.nativeErrorCode()) == DataFault::Busy;
}

// A program (another Orvane window) killed in the middle of a change leaves its journal beside the
// file, and a read-only connection cannot roll that change back. Such a connection is opened again
// for reading and writing, so that SQLite recovers the file at the next statement. False when the
// failure is another, or the file or its folder may not be written.
bool reopenToRecover(QSqlDatabase& db, const QSqlError& error) {
    const int code = error.nativeErrorCode().toInt();
    if (code != kSqliteReadOnlyRollback && code != kSqliteReadOnlyRecovery)
        return false;
    QUrl url(db.databaseName());
    if (url.query() != QLatin1String("mode=ro") || !DataFileWritable(url.toLocalFile()))
        return false;
    url.setQuery(QStringLiteral("mode=rw"));
    db.close();
    db.setDatabaseName(url.toString(QUrl::FullyEncoded));
    if (!db.open())
        return false;
    AddTextFold(db);
    return true;
}

// While it lives, the connection waits for a busy file and the busy indicator shows.
class BusyWait {
public:
    BusyWait(QSqlDatabase& db, int ms) : m_db(db) {
        if (g_busyIndicator)
            g_busyIndicator(true);
        QSqlQuery(m_db).exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(ms));
    }
    ~BusyWait() {
        QSqlQuery(m_db).exec(QStringLiteral("PRAGMA busy_timeout = 0"));
        if (g_busyIndicator)
            g_busyIndicator(false);
    }
    BusyWait(const BusyWait&) = delete;
    BusyWait& operator=(const BusyWait&) = delete;

private:
    QSqlDatabase& m_db;
};
} // namespace

bool PathWritable(const QString& path) {
    const QFileInfo info(path);
    const auto writeBits = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.isWritable() && (info.permissions() & writeBits);
}

bool DataFileWritable(const QString& path) {
    return PathWritable(path) && PathWritable(QFileInfo(path).absolutePath());
}

void DataSession::setBusyIndicator(std::function<void(bool)> indicator) {
    g_busyIndicator = std::move(indicator);
}

DataSession::DataSession(const QString& path, Mode mode)
    : m_name(QStringLiteral("orvane-%1").arg(g_sessionCounter.fetchAndAddRelaxed(1))) {
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    if (!QFileInfo(path).isFile()) {
        m_errorNumber = QStringLiteral("3024");
        m_errorText = QStringLiteral("Could not find file '%1'.").arg(path);
        return;
    }
    if (mode == ReadWrite && !DataFileWritable(path)) {
        m_errorNumber = QString::number(kSqliteReadOnly);
        m_errorText = QStringLiteral("The data file or its folder is read-only.");
        return;
    }
    // The URI form with mode=rw (or ro) never creates a missing file.
    QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    url.setQuery(mode == ReadOnly ? QStringLiteral("mode=ro") : QStringLiteral("mode=rw"));
    m_db.setDatabaseName(url.toString(QUrl::FullyEncoded));
    // A busy file is waited for only where a statement asks for it (execWaiting).
    m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=0"));
    m_open = m_db.open();
    if (!m_open)
        keepError(m_db.lastError());
    else
        AddTextFold(m_db); // the program's own functions, on every connection it opens
}

DataSession::~DataSession() {
    if (m_db.isOpen())
        m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

void DataSession::keepError(const QSqlError& error) {
    m_errorNumber = error.nativeErrorCode().isEmpty() ? QStringLiteral("0") : error.nativeErrorCode();
    m_errorText = error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

DataFault FaultOf(const QString& errorNumber) {
    bool isNumber = false;
    const int primary = errorNumber.toInt(&isNumber) & 0xff;
    if (!isNumber || primary == 0)
        return errorNumber.isEmpty() ? DataFault::None : DataFault::Other;
    switch (primary) {
    case kSqliteBusy:
    case kSqliteLocked:
        return DataFault::Busy;
    case kSqliteReadOnly:
        return DataFault::ReadOnly;
    case kSqliteFull:
        return DataFault::DiskFull;
    default:
        return DataFault::Other;
    }
}

bool DataSession::commitWaiting() {
    if (m_db.commit())
        return true;
    if (!isBusyError(m_db.lastError()) || m_busyWaitMs <= 0)
        return false;
    // A commit that found the file busy leaves the transaction open, ready to be tried again.
    BusyWait wait(m_db, m_busyWaitMs);
    return m_db.commit();
}

QSqlQuery DataSession::query(const QString& sql, const QVariantList& values) {
    QSqlQuery q(m_db);
    if (!m_open)
        return q;
    q.setForwardOnly(true);
    // Preparing reads the schema, so a busy file can stop the statement there already.
    const auto run = [&] {
        if (!q.prepare(sql))
            return false;
        for (const QVariant& v : values)
            q.addBindValue(v);
        return q.exec();
    };
    bool done = run();
    if (!done && reopenToRecover(m_db, q.lastError())) {
        q = QSqlQuery(m_db);
        q.setForwardOnly(true);
        done = run(); // SQLite rolls the unfinished change back first
    }
    m_open = m_db.isOpen();
    if (!done && isBusyError(q.lastError()) && m_busyWaitMs > 0) {
        BusyWait wait(m_db, m_busyWaitMs);
        done = run();
    }
    if (!done)
        keepError(q.lastError());
    else
        m_lastInsertId = q.lastInsertId().isValid() ? q.lastInsertId().toLongLong() : m_lastInsertId;
    return q;
}

bool DataSession::exec(const QString& sql, const QVariantList& values) {
    if (!m_open)
        return false;
    QSqlQuery q = query(sql, values);
    return q.isActive();
}

bool DataSession::execEach(const QString& sql, const QList<QVariantList>& valueSets,
                           const std::function<bool(const QSqlQuery&)>& each) {
    if (valueSets.isEmpty())
        return true;
    // The first run prepares the statement, waiting for a busy file as every statement does.
    QSqlQuery q = query(sql, valueSets.first());
    if (!q.isActive() || !each(q))
        return false;
    for (qsizetype i = 1; i < valueSets.size(); ++i) {
        const QVariantList& values = valueSets.at(i);
        for (qsizetype v = 0; v < values.size(); ++v)
            q.bindValue(int(v), values.at(v));
        if (!q.exec()) {
            keepError(q.lastError());
            return false;
        }
        if (!each(q))
            return false;
    }
    return true;
}

bool DataSession::transaction(const std::function<bool()>& work) {
    if (!m_open)
        return false;
    const OperationGuard underWay;
    if (!m_db.transaction()) {
        keepError(m_db.lastError());
        return false;
    }
    if (work() && commitWaiting())
        return true;
    if (m_db.lastError().isValid())
        keepError(m_db.lastError());
    m_db.rollback();
    return false;
}

RecordSet::RecordSet() = default;

RecordSet::RecordSet(std::unique_ptr<DataSession> session, QSqlQuery query)
    : m_session(std::move(session)), m_query(std::make_unique<QSqlQuery>(std::move(query))) {
    m_open = m_query->isActive();
    m_hasRow = m_open && m_query->next();
}

RecordSet::RecordSet(RecordSet&&) noexcept = default;
RecordSet& RecordSet::operator=(RecordSet&&) noexcept = default;

RecordSet::~RecordSet() {
    close();
}

void RecordSet::moveNext() {
    if (m_hasRow)
        m_hasRow = m_query->next();
}

QVariant RecordSet::value(int column) const {
    return m_hasRow ? m_query->value(column) : QVariant();
}

QVariant RecordSet::value(const QString& field) const {
    return m_hasRow ? m_query->value(field) : QVariant();
}

QStringList RecordSet::fieldNames() const {
    QStringList names;
    if (!m_query)
        return names;
    const QSqlRecord rec = m_query->record();
    for (int i = 0; i < rec.count(); ++i)
        names << rec.fieldName(i);
    return names;
}

void RecordSet::close() {
    m_query.reset(); // the query goes before its connection
    m_session.reset();
    m_open = false;
    m_hasRow = false;
}
