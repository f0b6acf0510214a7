/*
 * Runs the two capture commands as modal dialogs in turn. DialogMessage in AppContext is the
 * channel that decides whether the search loop goes on.
 */
#include "capture/ui/CaptureCommands.h"

#include "app/AppContext.h"
#include "app/DialogMarkers.h"
#include "app/Seams.h"
#include "capture/ui/frmBrainDump.h"
#include "capture/ui/frmSearch.h"
#include "capture/ui/frmSearchResults.h"

CaptureCommands::CaptureCommands(AppContext& ctx, Hooks hooks, QWidget* dialogParent, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_hooks(std::move(hooks)), m_dialogParent(dialogParent) {}

void CaptureCommands::BrainDump() {
    frmBrainDump dialog(m_ctx, m_hooks.showTaskDialog, m_dialogParent);
    m_ctx.dialogs->exec(dialog);
}

void CaptureCommands::SearchCommand() {
    m_ctx.DialogMessage = Marker::Again;
    while (m_ctx.DialogMessage == Marker::Again) {
        SearchCriteria criteria;
        {
            frmSearch query(m_ctx, m_dialogParent);
            m_ctx.dialogs->exec(query);
            criteria = query.criteria();
        }
        // frmSearch leaves DialogMessage empty on cancel, so the command ends without a result
        // window. The query window has already been destroyed here, after its criteria were copied
        // out.
        if (m_ctx.DialogMessage.isEmpty())
            break;
        frmSearchResults results(m_ctx, criteria, m_hooks.editTaskCommand, m_dialogParent);
        m_ctx.dialogs->exec(results);
    }
}
