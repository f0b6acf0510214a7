/*
 * Changes a project's task order by giving its tasks new TaskIDs. ComposeProjectOrder merges the
 * ids a view shows, in their new order, with the project's hidden ids. Inside one WriteToDataFile
 * call, RewriteProjectOrder then reads the project's ids and the table's columns, composes the
 * order, copies each row in that order and deletes the old rows. It reports the old-to-new id
 * pairs through a TaskIdMap.
 */
#include "data/TaskOrderStore.h"

#include "app/AppContext.h"
#include "data/DataSession.h"
#include "data/Schema.h"

#include <QSet>
#include <QSqlQuery>
#include <QStringList>

std::optional<QList<qint64>> ComposeProjectOrder(const QList<qint64>& stored, const QList<qint64>& shownInNewOrder,
                                                 TasksToShow show) {
    const QSet<qint64> storedSet(stored.cbegin(), stored.cend());
    QSet<qint64> shownSet;
    shownSet.reserve(shownInNewOrder.size());
    for (qint64 id : shownInNewOrder) {
        // Any shown id that is missing from stored, or listed twice, rejects the whole order. For
        // example, stored {3,5,8} with shown {8,3} passes and leaves 5 hidden.
        if (!storedSet.contains(id) || shownSet.contains(id))
            return std::nullopt;
        shownSet.insert(id);
    }
    QList<qint64> hidden;
    for (qint64 id : stored) {
        if (!shownSet.contains(id))
            hidden.append(id);
    }
    // Tracing the example: Incomplete or All gives {8,3,5}, and Completed gives {5,8,3}.
    return show == kShowCompleted ? hidden + shownInNewOrder : shownInNewOrder + hidden;
}

TaskOrderStore::TaskOrderStore(AppContext& ctx) : m_ctx(ctx) {}

namespace {
// Every column of tblTasks but its key, so that a copied row keeps all the others, whatever they are;
// quoted, since another tool may have added one whose name is no plain identifier ("Due Time").
bool copiedColumns(DataSession& session, QStringList* columns) {
    *columns = TableColumns(session, QStringLiteral("tblTasks"));
    // TaskID is left out so that each copied row gets a new key from the table.
    columns->removeIf(
        [](const QString& name) { return name.compare(QLatin1String("TaskID"), Qt::CaseInsensitive) == 0; });
    for (QString& name : *columns)
        name = QuoteIdentifier(name);
    // An empty list, whether no columns were read or only TaskID exists, fails the write.
    return !columns->isEmpty();
}

bool readProjectIds(DataSession& session, const QString& projectName, QList<qint64>* ids) {
    // ORDER BY TaskID makes the hidden ids keep their old relative order in the composed list.
    QSqlQuery q = session.query(QStringLiteral("SELECT TaskID FROM tblTasks WHERE ProjectName = ? ORDER BY TaskID"),
                                {projectName});
    if (!q.isActive())
        return false;
    while (q.next())
        ids->append(q.value(0).toLongLong());
    return true;
}
} // namespace

WriteResult TaskOrderStore::RewriteProjectOrder(const QString& projectName, TasksToShow show,
                                                const QList<qint64>& shownInNewOrder, TaskIdMap* newIds) {
    TaskIdMap made;
    const WriteResult result = WriteToDataFile(
        m_ctx.DataFilePath, "rewriting a project's task order", 0, [&](DataSession& session, QString& refusal) {
            QList<qint64> stored;
            QStringList columns;
            if (!readProjectIds(session, projectName, &stored) || !copiedColumns(session, &columns))
                return false;
            const std::optional<QList<qint64>> order = ComposeProjectOrder(stored, shownInNewOrder, show);
            if (!order) {
                refusal = QStringLiteral("The project's tasks in the file differ from the tasks shown.");
                return false;
            }
            // Copies first, in the new order, so that their new TaskIDs grow in it; then the old rows.
            const QString list = columns.join(QStringLiteral(", "));
            // Every kept column is taken from the old row itself, so values need not pass through
            // the program.
            const QString copy = QStringLiteral("INSERT INTO tblTasks (") + list + QStringLiteral(") SELECT ") + list +
                                 QStringLiteral(" FROM tblTasks WHERE TaskID = ?");
            QList<QVariantList> each;
            each.reserve(order->size());
            for (qint64 id : *order)
                each.append(QVariantList{id});
            // next pairs the n-th copy with the n-th id of order, and the new key comes from
            // lastInsertId.
            qsizetype next = 0;
            const bool copied = session.execEach(copy, each, [&](const QSqlQuery& q) {
                // A copy that inserts no row (for example, because its source row vanished) fails
                // the whole write.
                if (q.numRowsAffected() != 1)
                    return false;
                made.insert(TaskId(order->at(next++)), TaskId(q.lastInsertId().toLongLong()));
                return true;
            });
            if (!copied) {
                // An empty error text means every statement ran but a row check failed, so a
                // refusal explains the failure; otherwise the database error stands.
                if (session.errorText().isEmpty())
                    refusal = QStringLiteral("A task of the project could not be copied.");
                return false;
            }
            // The same per-id value lists are reused, so only the old rows are deleted, never the
            // new copies.
            const bool removed = session.execEach(QStringLiteral("DELETE FROM tblTasks WHERE TaskID = ?"), each,
                                                  [](const QSqlQuery& q) { return q.numRowsAffected() == 1; });
            if (!removed && session.errorText().isEmpty())
                refusal = QStringLiteral("A task of the project could not be replaced.");
            return removed;
        });
    // newIds is filled only on success; after a failure, made is dropped.
    if (result.isOk() && newIds)
        *newIds = std::move(made);
    return result;
}
