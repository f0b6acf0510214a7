#pragma once
// Data files for tests: the template copied into a folder, or a file built from an SQL fixture.
#include <QString>
#include <QVariantList>

// Writes the template data file to dir/name and returns its path.
QString MakeTemplateFile(const QString& dir, const QString& name = QStringLiteral("Test.orv"));
// Builds a database at path from an SQL script of the fixtures folder (statements end with ";").
QString MakeFileFromScript(const QString& script, const QString& path);
// The single value of a query on the file, for checks.
QVariant QueryValue(const QString& path, const QString& sql, const QVariantList& values = {});
// Every value of the first column, in order.
QVariantList QueryColumn(const QString& path, const QString& sql, const QVariantList& values = {});
// The file's bytes, to check that something was left exactly as it was.
QByteArray FileBytes(const QString& path);
