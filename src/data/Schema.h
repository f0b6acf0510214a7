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
[[nodiscard]] bool AddTextColumn(const QString& path, const QString& table, const QString& column, const QString& type, int length);
[[nodiscard]] bool AddTextColumn(DataSession& session, const QString& table, const QString& column, const QString& type, int length);
// Drops a column, inside a caller's transaction.
[[nodiscard]] bool DropColumn(DataSession& session, const QString& table, const QString& column);
// Adds any missing index or stored query, inside a caller's transaction.
[[nodiscard]] bool EnsureSchemaObjects(DataSession& session);
// Drops the stored queries whose text has changed since earlier versions (SchemaObjects::kRenewedViews)
// and adds every missing index or stored query, inside a caller's transaction.
[[nodiscard]] bool RenewSchemaObjects(DataSession& session);

// The longest path, in bytes, that SQLite opens: its 512 less the "-journal" it adds for the journal.
inline constexpr int kMaxDataFilePathBytes = 504;
// A message when the path is too long for a data file; empty when it is not.
QString DataFilePathProblem(const QString& path);

// Why the file cannot be used as a data file, as a message for the user; empty when it can. A file
// that is not one is only read. A data file that a program left in the middle of a change (its
// journal beside it) is recovered by SQLite, which rolls the unfinished change back.
QString DataFileProblem(const QString& path);
