#include "data/ListStore.h"

#include "data/Names.h"

ListStore::ListStore(AppContext& ctx) : m_ctx(ctx) {}

QStringList ListStore::names(ListKind list) const {
    return ReadShownNames(m_ctx, list == ListKind::Contexts
                                     ? QStringLiteral("SELECT ContextName FROM tblContexts ORDER BY ID")
                                     : QStringLiteral("SELECT AssigneeName FROM tblAssignees ORDER BY ID"));
}
