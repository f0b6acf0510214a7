/*
 * Maps each ListKind to its table and task column, then runs each write as SQL inside
 * WriteToDataFile. List rows are found by their first exact-case match (firstEntryCalled) and
 * twins by orv_fold on both sides (twinExists). Tasks are matched by orv_fold on the task column,
 * so a rename or delete reaches tasks whatever their letter case. Refusals come back as fixed
 * texts, and IsTwinRefused compares against one of them.
 */
#include "data/ListStore.h"

#include "app/AppContext.h"
#include "data/DataSession.h"
#include "data/Names.h"

#include <QSqlQuery>

namespace {
// The table, its name column and the task column that carries the entries.
struct ListColumns {
    QString table;
    QString name;
    QString taskColumn;
};

ListColumns columnsOf(ListKind list) {
    // Every kind other than Contexts maps to the assignee table.
    if (list == ListKind::Contexts)
        return {QStringLiteral("tblContexts"), QStringLiteral("ContextName"), QStringLiteral("TaskContext")};
    return {QStringLiteral("tblAssignees"), QStringLiteral("AssigneeName"), QStringLiteral("TaskAssignee")};
}

QString noEntryCalled() {
    return QStringLiteral("The list has no entry of this name.");
}

// The key of the first entry stored under exactly this name (letter case counts: two entries may
// differ in case only).
QString firstEntryCalled(const ListColumns& c) {
    // ORDER BY ID LIMIT 1 picks the oldest of several rows with the same exact name. Its one bound
    // value is that name.
    return QStringLiteral("SELECT ID FROM ") + c.table + QStringLiteral(" WHERE ") + c.name +
           QStringLiteral(" = ? COLLATE BINARY ORDER BY ID LIMIT 1");
}

QString twinRefused() {
    return QStringLiteral("The list already has an entry of this name (letter case aside).");
}

// True when an entry other than the one `except` selects (by ID) is called `name` without regard to
// letter case in every alphabet. Its values: the stored name, then those of `except`.
QString twinExists(const ListColumns& c, const QString& except) {
    // `except` is SQL text placed inside "ID IS NOT (...)". Passing "NULL" excludes no row, since
    // every stored ID IS NOT NULL.
    return QStringLiteral("EXISTS (SELECT 1 FROM ") + c.table + QStringLiteral(" WHERE orv_fold(") + c.name +
           QStringLiteral(") = orv_fold(?) AND ID IS NOT (") + except + QStringLiteral("))");
}

// Sets the task column of every task carrying `oldName` to `value`.
bool rewriteTasks(DataSession& session, const ListColumns& c, const QString& oldName, const QString& value) {
    // Tasks get the name as the caller gave it, trimmed, not in ToStoredName's form.
    return session.exec(QStringLiteral("UPDATE tblTasks SET ") + c.taskColumn + QStringLiteral(" = ? WHERE orv_fold(") +
                            c.taskColumn + QStringLiteral(") = orv_fold(?)"),
                        {value, oldName.trimmed()});
}
} // namespace

ListStore::ListStore(AppContext& ctx) : m_ctx(ctx) {}

QStringList ListStore::names(ListKind list) const {
    const ListColumns c = columnsOf(list);
    return ReadShownNames(m_ctx, QStringLiteral("SELECT ") + c.name + QStringLiteral(" FROM ") + c.table +
                                     QStringLiteral(" ORDER BY ID"));
}

bool ListStore::IsTwinRefused(const WriteResult& result) {
    // Only a Failed result with no error number and exactly the twinRefused() text counts, so that
    // text has to stay the same for both the refusal and this check.
    return result.status() == WriteResult::Status::Failed && result.errorNumber().isEmpty() &&
           result.errorText() == twinRefused();
}

WriteResult ListStore::add(ListKind list, const QString& name) {
    const ListColumns c = columnsOf(list);
    const QString stored = ToStoredName(name);
    // The values are the new entry's name, then the name the twin check folds. When a twin exists
    // the SELECT yields no row, so nothing is inserted.
    return WriteToDataFile(m_ctx.DataFilePath, "adding a list entry", 0, [&](DataSession& session, QString& refusal) {
        // The check and the insert are one statement: another window cannot add the twin between them.
        return ChangeRows(session, refusal,
                          QStringLiteral("INSERT INTO ") + c.table + QStringLiteral(" (") + c.name +
                              QStringLiteral(") SELECT ? WHERE NOT ") + twinExists(c, QStringLiteral("NULL")),
                          {stored, stored}, twinRefused());
    });
}

WriteResult ListStore::rename(ListKind list, const QString& oldName, const QString& newName) {
    const ListColumns c = columnsOf(list);
    const QString stored = ToStoredName(newName);
    const QString storedOld = ToStoredName(oldName);
    return WriteToDataFile(m_ctx.DataFilePath, "renaming a list entry", 0, [&](DataSession& session, QString& refusal) {
        // The values, in order: the new name for SET, the old name to find the row, the new name
        // for the twin check, and the old name again so the renamed row is not its own twin. That
        // last value lets an entry change only its letter case.
        const QSqlQuery renamed = session.query(QStringLiteral("UPDATE ") + c.table + QStringLiteral(" SET ") + c.name +
                                                    QStringLiteral(" = ? WHERE ID = (") + firstEntryCalled(c) +
                                                    QStringLiteral(") AND NOT ") + twinExists(c, firstEntryCalled(c)),
                                                {stored, storedOld, stored, storedOld});
        if (!renamed.isActive())
            return false;
        // No row changed means either that no entry has that name or that a twin exists. A second
        // read tells which, so the refusal gives the right cause.
        if (renamed.numRowsAffected() == 0) {
            QSqlQuery entry = session.query(firstEntryCalled(c), {storedOld});
            refusal = entry.isActive() && entry.next() ? twinRefused() : noEntryCalled();
            return false;
        }
        // Runs in the same transaction, and only after the list row has changed.
        return rewriteTasks(session, c, oldName, newName.trimmed());
    });
}

WriteResult ListStore::remove(ListKind list, const QString& name) {
    const ListColumns c = columnsOf(list);
    return WriteToDataFile(m_ctx.DataFilePath, "deleting a list entry", 0, [&](DataSession& session, QString& refusal) {
        // rewriteTasks runs only when ChangeRows returns true, so tasks are left alone when the
        // delete step fails.
        return ChangeRows(session, refusal,
                          QStringLiteral("DELETE FROM ") + c.table + QStringLiteral(" WHERE ID = (") +
                              firstEntryCalled(c) + QLatin1Char(')'),
                          {ToStoredName(name)}, noEntryCalled()) &&
               rewriteTasks(session, c, name, QString(""));
    });
}

WriteResult ListStore::reorder(ListKind list, const QStringList& names) {
    const ListColumns c = columnsOf(list);
    QList<QVariantList> rows;
    // Names are turned into their stored form before the transaction. Their insertion order gives
    // the new IDs, which names() reads back as list order.
    for (const QString& name : names)
        rows.append({ToStoredName(name)});
    return WriteToDataFile(m_ctx.DataFilePath, "reordering a list", 0, [&](DataSession& session, QString& refusal) {
        return ReplaceRows(session, refusal, QStringLiteral("DELETE FROM ") + c.table, {},
                           QStringLiteral("INSERT INTO ") + c.table + QStringLiteral(" (") + c.name +
                               QStringLiteral(") VALUES (?)"),
                           rows, QStringLiteral("The list no longer matches the data file."));
    });
}
