#pragma once
// The order of a project's tasks is the order of their TaskIDs. Changing it gives every task of the
// project a new TaskID, growing in the new order: each stored row is copied, whole, in that order
// and the old rows go, all in one transaction.
#include "data/Task.h"
#include "data/TaskId.h"
#include "data/WriteResult.h"

#include <QHash>
#include <QList>
#include <optional>

struct AppContext;

// The whole project's order from the rows a view shows in their new order: the project's other
// tasks (those the "Tasks To Show" choice hides) keep their own order, by TaskID, after the shown
// open tasks ("Incomplete"), ahead of the shown completed ones ("Completed"), or after all shown
// ones ("All Tasks", where normally none is left). `stored` is every TaskID of the project in
// TaskID order. None when a shown id is not among them or is listed twice: the view no longer
// matches the file.
std::optional<QList<qint64>> ComposeProjectOrder(const QList<qint64>& stored, const QList<qint64>& shownInNewOrder,
                                                 TasksToShow show);

class TaskOrderStore {
public:
    explicit TaskOrderStore(AppContext& ctx);

    // Rewrites every task of the project in the new order (see ComposeProjectOrder), with every
    // column of each stored row kept. On success `newIds` maps each old TaskID to its new one. Any
    // failure leaves the file as it was; a view that no longer matches the file is refused.
    WriteResult RewriteProjectOrder(const QString& projectName, TasksToShow show, const QList<qint64>& shownInNewOrder,
                                    TaskIdMap* newIds);

private:
    AppContext& m_ctx;
};
