#pragma once
// Data files for tests: the template copied into a folder, or a file built from an SQL fixture.
#include <QList>
#include <QString>
#include <QVariantList>
#include <memory>
#include <utility>

class DataSession;

// Writes the template data file to dir/name and returns its path.
QString MakeTemplateFile(const QString& dir, const QString& name = QStringLiteral("Test.orv"));
// A copy of the template emptied of its data that holds these projects instead, in ProjectID order
// (names as stored, "&" doubled; true for archived). Empty when it could not be made.
QString MakeFileWithProjects(const QString& dir, const QList<std::pair<QString, bool>>& projects);
// Adds a row to tblTasks with the values given by column name. False when it failed.
bool InsertTaskRow(DataSession& session, const QList<std::pair<QString, QVariant>>& columns);
// Builds a database at path from an SQL script of the fixtures folder (statements end with ";").
QString MakeFileFromScript(const QString& script, const QString& path);
// The single value of a query on the file, for checks.
QVariant QueryValue(const QString& path, const QString& sql, const QVariantList& values = {});
// Every value of the first column, in order.
QVariantList QueryColumn(const QString& path, const QString& sql, const QVariantList& values = {});
// The file's bytes, to check that something was left exactly as it was.
QByteArray FileBytes(const QString& path);

// Another program's lock on a data file while it lives: "write" lets others read but not write (a
// change under way); "exclusive" keeps them from reading as well (a change being committed).
class FileLock {
public:
    enum Kind { Write, Exclusive };
    FileLock(const QString& path, Kind kind);
    ~FileLock();
    bool isHeld() const { return m_held; }
    void release();

private:
    std::unique_ptr<DataSession> m_session;
    bool m_held = false;
};

// Leaves a copy of the data file as a program leaves it when it is killed in the middle of a change:
// the file partly rewritten and its journal beside it. The change replaces every task's notes with
// "interrupted". Returns the copy's path.
QString MakeInterruptedCopy(const QString& path, const QString& copyPath);
