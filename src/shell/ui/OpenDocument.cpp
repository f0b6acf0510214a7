/*
 * Plays the click and opens the address, skipping any service that is null.
 */
#include "shell/ui/OpenDocument.h"

#include "app/AppContext.h"
#include "app/Seams.h"

void OpenDocument(AppContext& ctx, const QString& address) {
    if (ctx.sounds)
        ctx.sounds->playClick();
    if (ctx.desktop)
        ctx.desktop->openUrl(address);
}
