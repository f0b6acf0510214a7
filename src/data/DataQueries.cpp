#include "data/DataQueries.h"

#include "app/AppContext.h"
#include "data/DataSession.h"
#include "data/Names.h"

WriteResult DeleteAllData(const QString& path) {
    return WriteToDataFile(path, "deleting all data", 0, [](DataSession& session, QString&) {
        return session.exec(QStringLiteral("DELETE FROM tblProjects")) &&
               session.exec(QStringLiteral("DELETE FROM tblTasks")) &&
               session.exec(QStringLiteral("DELETE FROM tblContexts")) &&
               session.exec(QStringLiteral("DELETE FROM tblAssignees"));
    });
}

bool IsProjectArchived(AppContext& ctx, const QString& projectName) {
    if (projectName.isEmpty())
        return false;
    RecordSet rs = PopRS(ctx, QStringLiteral("SELECT Archived FROM tblProjects WHERE ProjectName = ?"),
                         {ToStoredName(projectName)});
    return !rs.eof() && rs.boolean(0);
}

static int countTasks(AppContext& ctx, const QString& projectName, bool completed) {
    if (projectName.isEmpty())
        return 0;
    RecordSet rs =
        PopRS(ctx, QStringLiteral("SELECT TaskCompleted FROM tblTasks WHERE ProjectName = ?"), {projectName});
    int count = 0;
    for (; !rs.eof(); rs.moveNext()) {
        if (rs.boolean(0) == completed)
            ++count;
    }
    return count;
}

int CountCompletedTasks(AppContext& ctx, const QString& projectName) {
    return countTasks(ctx, projectName, true);
}

int CountOpenTasks(AppContext& ctx, const QString& projectName) {
    return countTasks(ctx, projectName, false);
}
