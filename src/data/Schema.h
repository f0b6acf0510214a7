#pragma once
// Schema operations on a data file and the check that a file is one of ours.
#include <QString>
#include <QStringList>

class DataSession;

// The table's columns; empty when the file or the table cannot be read. The session form reads
// inside a caller's operation.
QStringList TableColumns(const QString& path, const QString& table);
QStringList TableColumns(DataSession& session, const QString& table);
// Whether the table has the column (compared without regard to case).
bool ColumnExists(const QString& path, const QString& table, const QString& column);
// Adds a nullable text column of the given type ("CHAR", "VARCHAR" or "TEXT") and length. The
// session form runs inside a caller's transaction.
[[nodiscard]] bool AddTextColumn(const QString& path, const QString& table, const QString& column, const QString& type,
                                 int length);
[[nodiscard]] bool AddTextColumn(DataSession& session, const QString& table, const QString& column, const QString& type,
                                 int length);
// Drops a column, inside a caller's transaction. The indexes that name it go first: SQLite does not
// drop an indexed column, and an index holds nothing that the table does not.
[[nodiscard]] bool DropColumn(DataSession& session, const QString& table, const QString& column);
// A name read from the file (a column another tool added) as an SQL identifier: in double quotes,
// any double quote in it doubled.
QString QuoteIdentifier(const QString& name);
// Adds any missing index or stored query, inside a caller's transaction.
[[nodiscard]] bool EnsureSchemaObjects(DataSession& session);
// The text SQLite keeps in sqlite_master for one of SchemaObjects::kStatements (it leaves out
// "IF NOT EXISTS").
QString StoredDefinition(const char* statement);
// Makes every index and stored query of SchemaObjects as the program defines it, inside a caller's
// transaction: one whose stored text differs (an earlier version's, or one another tool put in its
// place under the same name) is dropped and made again, a missing one added. A table of that name
// is left alone and fails the step.
[[nodiscard]] bool RenewSchemaObjects(DataSession& session);

// The longest path, in bytes, that SQLite opens: its 512 less the "-journal" it adds for the journal.
inline constexpr int kMaxDataFilePathBytes = 504;
// A message when the path is too long for a data file; empty when it is not.
QString DataFilePathProblem(const QString& path);

// Why the file cannot be used as a data file, as a message for the user; empty when it can: it needs
// the four tables with every column the program reads, but for the date-string columns, which the
// opening-time maintenance adds. A file that is not one is only read. A data file that a program left in the middle of
// a change (its journal beside it) is recovered by SQLite, which rolls the unfinished change back.
QString DataFileProblem(const QString& path);
