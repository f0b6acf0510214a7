/*
 * Builds and inspects SQLite data files for tests, either from the template (optionally emptied
 * and refilled with projects) or from a script in the fixtures folder run one statement at a time.
 * Each helper opens its own DataSession on the path and closes it on return, so no connection is
 * shared with the caller. FileLock keeps a transaction open on a second connection for as long as
 * it lives. MakeInterruptedCopy copies a file mid-change and then rolls the change back.
 */
#include "DataFixtures.h"

#include "data/DataQueries.h"
#include "data/DataSession.h"
#include "data/Template.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

QString MakeTemplateFile(const QString& dir, const QString& name) {
    // Any file already at the path is removed before the template is written; when writing fails
    // the result is an empty string.
    const QString path = QDir(dir).filePath(name);
    QFile::remove(path);
    return WriteTemplate(path) ? path : QString();
}

QString MakeFileWithProjects(const QString& dir, const QList<std::pair<QString, bool>>& projects) {
    const QString path = MakeTemplateFile(dir);
    if (path.isEmpty() || !DeleteAllData(path).isOk())
        return QString();
    DataSession session(path);
    for (const auto& [name, archived] : projects) {
        // Archived stores true as -1 and false as 0; the rows are inserted in the list's order.
        if (!session.exec(QStringLiteral("INSERT INTO tblProjects (ProjectName, Archived) VALUES (?, ?)"),
                          {name, archived ? -1 : 0}))
            return QString();
    }
    return path;
}

bool InsertTaskRow(DataSession& session, const QList<std::pair<QString, QVariant>>& columns) {
    QStringList names;
    QStringList marks;
    QVariantList values;
    for (const auto& [name, value] : columns) {
        names << name;
        marks << QStringLiteral("?");
        values << value;
    }
    // For {{"TaskName", "A"}, {"TaskNotes", "x"}} this runs "INSERT INTO tblTasks (TaskName,
    // TaskNotes) VALUES (?, ?)" with "A" and "x" bound. Only the values are bound; the names go
    // into the SQL as given.
    return session.exec(QStringLiteral("INSERT INTO tblTasks (%1) VALUES (%2)")
                            .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                        values);
}

QString MakeFileFromScript(const QString& script, const QString& path) {
    QFile::remove(path);
    QFile create(path);
    if (!create.open(QIODevice::WriteOnly))
        return QString();
    create.close(); // an empty file is an empty database to SQLite
    QFile file(QStringLiteral(ORVANE_FIXTURES_DIR "/") + script);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    DataSession session(path);
    QString statement;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Only whole-line "--" comments are skipped. Each line is kept with its newline until one
        // ends with ";", so "CREATE TABLE t (" followed by "a INT);" runs as one statement. Text
        // after the last ";" is never run.
        if (line.trimmed().startsWith(QLatin1String("--")))
            continue;
        statement += line + QLatin1Char('\n');
        if (line.trimmed().endsWith(QLatin1Char(';'))) {
            // The first statement that fails ends the build with an empty path.
            if (!session.exec(statement))
                return QString();
            statement.clear();
        }
    }
    return path;
}

QVariant QueryValue(const QString& path, const QString& sql, const QVariantList& values) {
    DataSession session(path, DataSession::ReadOnly);
    QSqlQuery q = session.query(sql, values);
    // Reads the first column of the first row; when there is no row, the result is a null
    // QVariant.
    return q.next() ? q.value(0) : QVariant();
}

QVariantList QueryColumn(const QString& path, const QString& sql, const QVariantList& values) {
    DataSession session(path, DataSession::ReadOnly);
    QSqlQuery q = session.query(sql, values);
    QVariantList result;
    while (q.next())
        result << q.value(0);
    return result;
}

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

FileLock::FileLock(const QString& path, Kind kind) : m_session(std::make_unique<DataSession>(path)) {
    m_session->setBusyWait(0);
    // m_held records whether BEGIN succeeded. IMMEDIATE takes SQLite's write lock, and EXCLUSIVE
    // also keeps readers out.
    m_held = m_session->exec(kind == Exclusive ? QStringLiteral("BEGIN EXCLUSIVE") : QStringLiteral("BEGIN IMMEDIATE"));
}

FileLock::~FileLock() { release(); }

void FileLock::release() {
    if (m_held)
        m_session->exec(QStringLiteral("ROLLBACK"));
    // m_held is cleared before the session is reset. A second release, such as the destructor's
    // after an explicit call, then never sends ROLLBACK to a session that is gone.
    m_held = false;
    m_session.reset();
}

QString MakeInterruptedCopy(const QString& path, const QString& copyPath) {
    const QString journal = QStringLiteral("-journal");
    QFile::remove(copyPath);
    QFile::remove(copyPath + journal);
    const QByteArray before = FileBytes(path);
    DataSession session(path);
    // A tiny page cache makes SQLite write changed pages into the file before the commit.
    if (!session.exec(QStringLiteral("PRAGMA cache_size = 1")) || !session.exec(QStringLiteral("BEGIN")) ||
        !session.exec(QStringLiteral("UPDATE tblTasks SET TaskNotes = ? || TaskID"), {QStringLiteral("interrupted")}))
        return QString();
    // The journal is copied beside the copy under the same "-journal" suffix, as SQLite looks for
    // it next to the database file.
    const bool copied = QFile::copy(path, copyPath) && QFile::copy(path + journal, copyPath + journal);
    // The rollback runs whether or not the copies succeeded, so the source file returns to its
    // state before the change.
    session.exec(QStringLiteral("ROLLBACK"));
    // Comparing with the bytes read before the change shows that pages really reached the file; a
    // copy equal to the original counts as failure.
    return copied && FileBytes(copyPath) != before ? copyPath : QString();
}
