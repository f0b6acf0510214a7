#pragma once
// Schema operations on a data file and the check that a file is one of ours.
#include <QString>

class DataSession;

// Whether the table has the column (compared without regard to case).
bool ColumnExists(const QString& path, const QString& table, const QString& column);
// Adds a nullable text column of the given type ("CHAR", "VARCHAR" or "TEXT") and length.
bool AddTextColumn(const QString& path, const QString& table, const QString& column, const QString& type, int length);
// Drops a column; failures are ignored. The session form runs inside a caller's transaction.
void DropColumn(const QString& path, const QString& table, const QString& column);
void DropColumn(DataSession& session, const QString& table, const QString& column);
// Adds any missing index or stored query.
bool EnsureSchemaObjects(DataSession& session);

// Why the file cannot be used as a data file, as a message for the user; empty when it can.
// Reads the file only: nothing is created or changed.
QString DataFileProblem(const QString& path);
