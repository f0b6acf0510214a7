/*
 * Reads and changes the schema of a data file through DataSession, and decides whether a file can
 * serve as a data file at all. Names that must be spliced into SQL first pass isIdentifier or
 * QuoteIdentifier, because only values can be bound. RenewSchemaObjects compares each object's
 * text in sqlite_master with StoredDefinition and drops those that differ. EnsureSchemaObjects
 * then creates whatever is absent. DataFileProblem runs its checks from the cheapest up to an
 * opened connection and returns the first message found.
 */
#include "data/Schema.h"

#include "data/DataFailures.h"
#include "data/DataSession.h"
#include "data/SchemaObjects.h"
#include "data/Task.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace {
// Table and column names cannot be bound as values, so only plain identifiers are accepted.
bool isIdentifier(const QString& name) {
    // Compiled once. "tblTasks" passes, while "2nd", "my col" or a name holding a quote fails.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(name).hasMatch();
}
} // namespace

QStringList TableColumns(DataSession& session, const QString& table) {
    QStringList names;
    if (!isIdentifier(table))
        return names;
    QSqlQuery q = session.query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
    while (q.next())
        names << q.value(0).toString();
    return names;
}

QStringList TableColumns(const QString& path, const QString& table) {
    DataSession session(path, DataSession::ReadOnly);
    return TableColumns(session, table);
}

bool ColumnExists(const QString& path, const QString& table, const QString& column) {
    return TableColumns(path, table).contains(column, Qt::CaseInsensitive);
}

bool AddTextColumn(const QString& path, const QString& table, const QString& column, const QString& type, int length) {
    DataSession session(path);
    return AddTextColumn(session, table, column, type, length);
}

bool AddTextColumn(DataSession& session, const QString& table, const QString& column, const QString& type, int length) {
    static const QSet<QString> types = {QStringLiteral("CHAR"), QStringLiteral("VARCHAR"), QStringLiteral("TEXT")};
    // The type is uppercased, so "varchar" passes. For ("tblTasks", "Note2", "varchar", 50) the
    // statement becomes ALTER TABLE "tblTasks" ADD COLUMN "Note2" VARCHAR(50) COLLATE NOCASE.
    if (!isIdentifier(table) || !isIdentifier(column) || !types.contains(type.toUpper()) || length <= 0)
        return false;
    return session.exec(QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN \"%2\" %3(%4) COLLATE NOCASE")
                            .arg(table, column, type.toUpper())
                            .arg(length));
}

namespace {
// The indexes of the table whose statement names the column: in its columns, an expression or its
// condition. The test is on the statement's words, so an index that only mentions the name in a text
// is taken as well; dropping an index loses no data.
bool indexesNaming(DataSession& session, const QString& table, const QString& column, QStringList* names) {
    // Word boundaries keep a column named Alarm from matching AlarmYN, because Y continues the
    // word after m.
    const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(column)),
                                  QRegularExpression::CaseInsensitiveOption);
    // Indexes that SQLite makes itself for UNIQUE or PRIMARY KEY have no SQL text and are skipped;
    // they cannot be dropped by name.
    QSqlQuery q = session.query(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' "
                                               "AND tbl_name = ? COLLATE NOCASE AND sql IS NOT NULL"),
                                {table});
    // A failed read reports failure rather than an empty list, so DropColumn does not go on past
    // indexes it could not see.
    if (!q.isActive())
        return false;
    while (q.next()) {
        if (word.match(q.value(1).toString()).hasMatch())
            names->append(q.value(0).toString());
    }
    return true;
}
} // namespace

bool DropColumn(DataSession& session, const QString& table, const QString& column) {
    if (!isIdentifier(table) || !isIdentifier(column))
        return false;
    QStringList indexes;
    if (!indexesNaming(session, table, column, &indexes))
        return false;
    // Each index found is dropped before the column, and the first failure stops the whole step.
    for (const QString& index : indexes) {
        if (!session.exec(QStringLiteral("DROP INDEX ") + QuoteIdentifier(index)))
            return false;
    }
    return session.exec(QStringLiteral("ALTER TABLE \"%1\" DROP COLUMN \"%2\"").arg(table, column));
}

QString QuoteIdentifier(const QString& name) {
    QString quoted = name;
    // Embedded quotes are doubled: a"b becomes "a""b".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool EnsureSchemaObjects(DataSession& session) {
    // Statements run in kStatements order and the first failure ends the loop. Objects already
    // present are left alone by IF NOT EXISTS.
    for (const char* statement : SchemaObjects::kStatements) {
        if (!session.exec(QString::fromLatin1(statement)))
            return false;
    }
    return true;
}

QString StoredDefinition(const char* statement) {
    // Only the phrase with its surrounding spaces is replaced, so "CREATE INDEX IF NOT EXISTS
    // ProjectID ON ..." becomes "CREATE INDEX ProjectID ON ...".
    return QString::fromLatin1(statement).replace(QStringLiteral(" IF NOT EXISTS "), QStringLiteral(" "));
}

bool RenewSchemaObjects(DataSession& session) {
    for (std::size_t i = 0; i < SchemaObjects::kStatements.size(); ++i) {
        // kNames[i] must name the object that kStatements[i] makes.
        const QString name = QLatin1String(SchemaObjects::kNames[i]);
        QSqlQuery q = session.query(
            QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ? COLLATE NOCASE AND type <> 'trigger'"),
            {name});
        if (!q.isActive())
            return false;
        // A missing object counts as not differing, so nothing is dropped and EnsureSchemaObjects
        // creates it afterwards.
        const bool differs = q.next() && q.value(0).toString() != StoredDefinition(SchemaObjects::kStatements[i]);
        // The read is finished so that no statement on the connection is still running when the
        // DROP executes.
        q.finish();
        // "DROP VIEW" or "DROP INDEX", as the program makes it; SQLite refuses either on a table.
        const QString kind = QString::fromLatin1(SchemaObjects::kStatements[i]).section(QLatin1Char(' '), 1, 1);
        if (differs && !session.exec(QStringLiteral("DROP %1 %2").arg(kind, QuoteIdentifier(name))))
            return false;
    }
    // Recreates what was dropped and adds what was missing, while unchanged objects pass through
    // IF NOT EXISTS untouched.
    return EnsureSchemaObjects(session);
}

QString DataFilePathProblem(const QString& path) {
    // The absolute path is measured in bytes of the file-system encoding, not in characters, so
    // non-ASCII letters reach the limit sooner. A path of 504 bytes passes and one of 505 fails.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const qsizetype bytes = QFile::encodeName(absolute).size();
    if (bytes <= kMaxDataFilePathBytes)
        return QString();
    return QStringLiteral("The path of the data file \"%1\" is too long: it has %2 bytes, and Orvane can use a data "
                          "file only where its whole path has at most %3. Use a folder with a shorter path.")
        .arg(QDir::toNativeSeparators(absolute))
        .arg(bytes)
        .arg(kMaxDataFilePathBytes);
}

QString DataFileProblem(const QString& path) {
    const QFileInfo info(path);
    const QString name = QDir::toNativeSeparators(info.absoluteFilePath());
    if (!info.exists())
        return QStringLiteral("The data file \"%1\" cannot be found.").arg(name);
    if (info.isDir())
        return QStringLiteral("\"%1\" is a folder, not an Orvane data file.").arg(name);
    // A pipe or a device is never opened: reading a pipe would wait for a writer.
    if (!info.isFile())
        return QStringLiteral("\"%1\" is a special file, not an Orvane data file.").arg(name);
    const QString tooLong = DataFilePathProblem(path);
    if (!tooLong.isEmpty())
        return tooLong;
    const QString notOurs = QStringLiteral("The file \"%1\" is not an Orvane data file, or it is damaged. "
                                           "It has been left as it is.")
                                .arg(name);
    // An empty file is turned away before SQLite sees it, since SQLite would open it as a new,
    // empty database.
    if (info.size() == 0)
        return notOurs;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("The data file \"%1\" cannot be read. Check that you may open it.").arg(name);
        // The first 16 bytes must be the SQLite header string with its closing NUL, and a shorter
        // file reads fewer bytes and fails. The block closes the file before the connection opens.
        if (file.read(16) != QByteArray("SQLite format 3\0", 16))
            return notOurs;
    }
    if (!PathWritable(path))
        return QStringLiteral("The data file \"%1\" is read-only. Orvane needs to save your changes in it; "
                              "make the file writable and open it again.")
            .arg(name);
    if (!PathWritable(info.absolutePath()))
        return QStringLiteral("The folder of the data file \"%1\" is read-only. Orvane keeps a journal of every "
                              "change beside the data file; make the folder writable and open the file again.")
            .arg(name);
    // Read-write, so that SQLite can roll back the journal a program left behind when it ended in the
    // middle of a change; a read-only connection cannot, and the file would look damaged.
    DataSession session(path);
    if (!session.isOpen())
        return notOurs;
    QSqlQuery check = session.query(QStringLiteral("PRAGMA quick_check(1)"));
    // A lock held elsewhere shows as busy and gets the in-use message instead of being reported as
    // damaged.
    if (!check.isActive() && session.failedBusy())
        return DataFileInUseText(path);
    // quick_check(1) returns at most one row, which reads ok for an intact file.
    if (!check.isActive() || !check.next() || check.value(0).toString() != QLatin1String("ok"))
        return notOurs;
    check.finish();
    const QStringList tasks = TableColumns(session, QStringLiteral("tblTasks"));
    const QStringList projects = TableColumns(session, QStringLiteral("tblProjects"));
    const QStringList contexts = TableColumns(session, QStringLiteral("tblContexts"));
    const QStringList assignees = TableColumns(session, QStringLiteral("tblAssignees"));
    const auto hasAll = [](const QStringList& have, std::initializer_list<const char*> need) {
        for (const char* n : need) {
            if (!have.contains(QLatin1String(n), Qt::CaseInsensitive))
                return false;
        }
        return true;
    };
    // Every task column the program reads, but the three date strings, which the maintenance adds.
    QStringList taskColumns = QString::fromLatin1(kTaskColumns).split(QStringLiteral(", "));
    // Every name ending in String is left out, such as TaskDueDateString, and the rest must all be
    // present, compared without case.
    taskColumns.removeIf([](const QString& column) { return column.endsWith(QLatin1String("String")); });
    const bool tasksComplete = std::all_of(taskColumns.cbegin(), taskColumns.cend(), [&](const QString& column) {
        return tasks.contains(column, Qt::CaseInsensitive);
    });
    // One missing column in any of the four tables is enough to reject the file.
    if (!tasksComplete || !hasAll(projects, {"ProjectID", "ProjectName", "Archived"}) ||
        !hasAll(contexts, {"ID", "ContextName"}) || !hasAll(assignees, {"ID", "AssigneeName"}))
        return notOurs;
    return QString();
}
