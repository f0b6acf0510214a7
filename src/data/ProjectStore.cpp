/*
 * Answers questions about projects and changes them in the open data file. Reads go through
 * PopQuery on the context and turn stored names back into the shown, trimmed form. Writes go
 * through WriteToDataFile on the context's data file path, each as a callback that returns whether
 * its statements succeeded. A change that names an existing project acts on the first row with
 * that stored name by ProjectID, through the kFirstProjectCalled subquery, and reports
 * noProjectCalled() through ChangeRows when there is none. Task rows are matched on the shown
 * name, because tasks carry the single-"&" form.
 */
#include "data/ProjectStore.h"

#include "app/AppContext.h"
#include "data/DataSession.h"
#include "data/Names.h"
#include "data/SharedRead.h"
#include "data/Task.h"

#include <QSqlQuery>

namespace {
// The refusal that ChangeRows reports for rename, remove and setArchived when the subquery finds
// no row.
QString noProjectCalled() {
    return QStringLiteral("No project has this name.");
}

// The key of the first project stored under this name (the engine's own comparison of names).
const QString kFirstProjectCalled =
    QStringLiteral("SELECT ProjectID FROM tblProjects WHERE ProjectName = ? ORDER BY ProjectID LIMIT 1");
} // namespace

ProjectStore::ProjectStore(AppContext& ctx) : m_ctx(ctx) {}

// Rows come in ProjectID order, which is the list order; each name is turned into the shown form
// and trimmed.
QList<Project> ProjectStore::projects(bool archived, bool* readOk) const {
    QList<Project> list;
    const bool read =
        PopQuery(m_ctx,
                 QStringLiteral("SELECT ProjectID, ProjectName, Archived FROM tblProjects WHERE Archived = ? "
                                "ORDER BY ProjectID"),
                 {StoredBool(archived)}, [&](QSqlQuery& q) {
                     while (q.next())
                         list.append({q.value(0).toLongLong(), ToShownName(q.value(1).toString()).trimmed(),
                                      q.value(2).toInt() != 0});
                 });
    // readOk passes on PopQuery's own result, so a failed read can be told apart from an empty
    // list.
    if (readOk)
        *readOk = read;
    return list;
}

QStringList ProjectStore::allNames() const {
    return ReadShownNames(m_ctx, QStringLiteral("SELECT ProjectName FROM tblProjects ORDER BY ProjectID"));
}

bool ProjectStore::isArchived(const QString& name) const {
    bool archived = false;
    // An empty name is no project, so the answer is false without a read.
    if (name.isEmpty())
        return archived;
    // An exact match on the stored form, with no case folding as findByName does. When there is no
    // row, archived stays false.
    PopQuery(m_ctx, QStringLiteral("SELECT Archived FROM tblProjects WHERE ProjectName = ? LIMIT 1"),
             {ToStoredName(name)}, [&](QSqlQuery& q) { archived = q.next() && q.value(0).toInt() != 0; });
    return archived;
}

ProjectStore::TaskCounts ProjectStore::taskCounts(const QString& name) const {
    TaskCounts counts;
    if (name.isEmpty())
        return counts;
    // Each true comparison adds 1 to its SUM, so the two sums count open and completed rows.
    // COALESCE turns the Null sums of a project without tasks into {0, 0}. The name is bound as
    // given, because tasks carry the shown form.
    PopQuery(m_ctx,
             QStringLiteral("SELECT COALESCE(SUM(TaskCompleted = 0), 0), COALESCE(SUM(TaskCompleted <> 0), 0) "
                            "FROM tblTasks WHERE ProjectName = ?"),
             {name}, [&](QSqlQuery& q) {
                 if (q.next())
                     counts = {q.value(0).toInt(), q.value(1).toInt()};
             });
    return counts;
}

std::optional<Project> ProjectStore::findByName(const QString& name, std::optional<bool> archived, bool* readOk) const {
    QString sql = QStringLiteral("SELECT ProjectID, ProjectName, Archived FROM tblProjects "
                                 "WHERE orv_fold(ProjectName) = orv_fold(?)");
    // Both sides go through orv_fold, so "home" finds a project stored as "Home". The argument is
    // turned into the trimmed, stored form first.
    QVariantList values{ToStoredName(name)};
    // The Archived condition is added only when one list is asked for; without it, active and
    // archived projects both match.
    if (archived) {
        sql += QStringLiteral(" AND Archived = ?");
        values << StoredBool(*archived);
    }
    std::optional<Project> found;
    // ORDER BY ProjectID with LIMIT 1 keeps the earliest row when several names fold alike.
    const bool read = PopQuery(m_ctx, sql + QStringLiteral(" ORDER BY ProjectID LIMIT 1"), values, [&](QSqlQuery& q) {
        if (q.next())
            found =
                Project{q.value(0).toLongLong(), ToShownName(q.value(1).toString()).trimmed(), q.value(2).toInt() != 0};
    });
    if (readOk)
        *readOk = read;
    return found;
}

WriteResult ProjectStore::add(const QString& name) {
    // Archived is written as 0, so the new project joins the active list.
    return WriteToDataFile(m_ctx.DataFilePath, "adding a project", 0, [&](DataSession& session, QString&) {
        return session.exec(QStringLiteral("INSERT INTO tblProjects (ProjectName, Archived) VALUES (?, 0)"),
                            {ToStoredName(name)});
    });
}

WriteResult ProjectStore::rename(const QString& oldName, const QString& newName) {
    return WriteToDataFile(m_ctx.DataFilePath, "renaming a project", 0, [&](DataSession& session, QString& refusal) {
        // The && short-circuits: when ChangeRows refuses because no project has oldName, the tasks
        // are left alone. Only the first project called oldName is renamed, in stored form. Every
        // task whose ProjectName equals oldName as shown moves to newName trimmed. For example,
        // renaming "R&D" to " Lab " stores "Lab" and moves the tasks from "R&D" to "Lab".
        return ChangeRows(session, refusal,
                          QStringLiteral("UPDATE tblProjects SET ProjectName = ? WHERE ProjectID = (") +
                              kFirstProjectCalled + QLatin1Char(')'),
                          {ToStoredName(newName), ToStoredName(oldName)}, noProjectCalled()) &&
               session.exec(QStringLiteral("UPDATE tblTasks SET ProjectName = ? WHERE ProjectName = ?"),
                            {newName.trimmed(), oldName});
    });
}

WriteResult ProjectStore::remove(const QString& name) {
    return WriteToDataFile(m_ctx.DataFilePath, "deleting a project", 0, [&](DataSession& session, QString& refusal) {
        // The project row is deleted first; the tasks carrying the shown name are deleted only
        // when that row was found.
        return ChangeRows(session, refusal,
                          QStringLiteral("DELETE FROM tblProjects WHERE ProjectID = (") + kFirstProjectCalled +
                              QLatin1Char(')'),
                          {ToStoredName(name)}, noProjectCalled()) &&
               session.exec(QStringLiteral("DELETE FROM tblTasks WHERE ProjectName = ?"), {name});
    });
}

WriteResult ProjectStore::setArchived(const QString& name, bool archived) {
    return WriteToDataFile(m_ctx.DataFilePath, archived ? "archiving a project" : "restoring a project", 0,
                           [&](DataSession& session, QString& refusal) {
                               // Only the Archived flag changes, so the project keeps its
                               // ProjectID and its tasks keep their ProjectName.
                               return ChangeRows(
                                   session, refusal,
                                   QStringLiteral("UPDATE tblProjects SET Archived = ? WHERE ProjectID = (") +
                                       kFirstProjectCalled + QLatin1Char(')'),
                                   {StoredBool(archived), ToStoredName(name)}, noProjectCalled());
                           });
}

WriteResult ProjectStore::reorder(bool archived, const QStringList& names) {
    QList<QVariantList> rows;
    // Each row is (stored name, flag), in the order of names, which becomes the new ProjectID
    // order.
    for (const QString& name : names)
        rows.append({ToStoredName(name), StoredBool(archived)});
    return WriteToDataFile(
        m_ctx.DataFilePath, "reordering the projects", 0, [&](DataSession& session, QString& refusal) {
            // ReplaceRows deletes this list's rows and inserts the given ones inside the same
            // callback. The message is the refusal it reports when the list no longer matches the
            // file.
            return ReplaceRows(session, refusal, QStringLiteral("DELETE FROM tblProjects WHERE Archived = ?"),
                               {StoredBool(archived)},
                               QStringLiteral("INSERT INTO tblProjects (ProjectName, Archived) VALUES (?, ?)"), rows,
                               QStringLiteral("The project list no longer matches the data file."));
        });
}
