#pragma once
// Reads and writes of the context and assignee lists (tblContexts, tblAssignees), and of the tasks
// that carry their names. The rules of every store (TaskStore.h) hold here too.
//
// Names are given and returned as shown (single "&"); the store writes the lists' doubled form.
#include "data/WriteResult.h"

#include <QStringList>

struct AppContext;

enum class ListKind { Contexts, Assignees };

class ListStore {
public:
    explicit ListStore(AppContext& ctx);

    // The entries of a list as shown (single "&", trimmed), in list order.
    QStringList names(ListKind list) const;

    // Tasks carry the entries' names and are matched to them without regard to letter case, so a
    // list never holds two entries that differ in letter case only ("Work" and "WORK", "wörk" and
    // "WÖRK"): adding or renaming to such a twin of another entry is refused (Failed) in the same
    // step as the write, and IsTwinRefused tells the refusal apart.
    static bool IsTwinRefused(const WriteResult& result);

    // Adds an entry at the end of the list; the name is stored trimmed.
    WriteResult add(ListKind list, const QString& name);
    // Renames the first entry called exactly `oldName` and gives every task that carries the old
    // name (letter case ignored in every alphabet) the new one, trimmed, in one transaction. Failed
    // when the list has no such entry. The entry may change its own letter case.
    WriteResult rename(ListKind list, const QString& oldName, const QString& newName);
    // Deletes the first entry called exactly `name` and empties the field of every task that
    // carries it, in one transaction. Failed when the list has no such entry.
    WriteResult remove(ListKind list, const QString& name);
    // Gives the entries new IDs in the order of `names`, in one transaction: the list's rows are
    // deleted and added again. Refused, changing nothing, when `names` does not hold exactly as
    // many entries as the list has in the file.
    WriteResult reorder(ListKind list, const QStringList& names);

private:
    AppContext& m_ctx;
};
