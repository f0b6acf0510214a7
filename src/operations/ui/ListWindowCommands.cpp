/*
 * Opens the list window for contexts or assignees as a modal dialog and re-emits its changes as
 * listChanged.
 */
#include "operations/ui/ListWindowCommands.h"

#include "app/AppContext.h"
#include "app/Seams.h"
#include "data/ListStore.h"
#include "operations/ui/frmListEntries.h"

ListWindowCommands::ListWindowCommands(AppContext& ctx, QWidget* dialogParent, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_dialogParent(dialogParent) {}

void ListWindowCommands::EditContexts() {
    open(ListKind::Contexts);
}

void ListWindowCommands::EditAssignees() {
    open(ListKind::Assignees);
}

void ListWindowCommands::open(ListKind kind) {
    // The window lives on the stack only while exec runs, and each change it reports is forwarded
    // through the signal.
    frmListEntries window(
        m_ctx, kind, [this] { Q_EMIT listChanged(); }, m_dialogParent);
    m_ctx.dialogs->exec(window);
}
