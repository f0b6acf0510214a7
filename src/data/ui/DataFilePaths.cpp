/*
 * Shows the data file dialogs through the context's FileDialogs seam, always with the data file
 * filter, and wraps the save dialog as the AskCopyPath callable the data layer asks with.
 */
#include "data/ui/DataFilePaths.h"

#include "app/AppContext.h"
#include "app/Seams.h"

QString AskDataFileToOpen(AppContext& ctx, const QString& startDir) {
    return ctx.fileDialogs->openFile(kOpenDataFileTitle, startDir, kDataFileFilter);
}

QString AskDataFileCopyPath(AppContext& ctx, const QString& title, const QString& startDir,
                            const QString& proposedName) {
    return ctx.fileDialogs->saveFile(title, startDir, proposedName, kDataFileFilter);
}

AskCopyPath DataFileCopyDialog(AppContext& ctx) {
    // The context is captured by reference, so the returned callable must not outlive it.
    return [&ctx](const QString& title, const QString& startDir, const QString& proposedName) {
        return AskDataFileCopyPath(ctx, title, startDir, proposedName);
    };
}
