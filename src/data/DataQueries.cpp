/*
 * Empties a data file's four tables through WriteToDataFile, stopping at the first DELETE that
 * fails.
 */
#include "data/DataQueries.h"

#include "data/DataSession.h"

WriteResult DeleteAllData(const QString& path) {
    return WriteToDataFile(path, "deleting all data", 0, [](DataSession& session, QString&) {
        return session.exec(QStringLiteral("DELETE FROM tblProjects")) &&
               session.exec(QStringLiteral("DELETE FROM tblTasks")) &&
               session.exec(QStringLiteral("DELETE FROM tblContexts")) &&
               session.exec(QStringLiteral("DELETE FROM tblAssignees"));
    });
}
