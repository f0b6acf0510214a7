#pragma once
// Reads of the context and assignee lists (tblContexts, tblAssignees).
// The rules of every store (TaskStore.h) hold here too.
#include <QStringList>

struct AppContext;

enum class ListKind { Contexts, Assignees };

class ListStore {
public:
    explicit ListStore(AppContext& ctx);

    // The entries of a list as shown (single "&", trimmed), in list order.
    QStringList names(ListKind list) const;

private:
    AppContext& m_ctx;
};
