#pragma once
// The file dialogs of data files, shown through the FileDialogs seam with the data file filter. The
// data layer says what to ask (where a dialog starts, the proposed name); these ask it.
#include "data/Backup.h"

#include <QString>

struct AppContext;

inline const QString kDataFileFilter = QStringLiteral("Orvane Data File (*.ORV)|*.orv");
inline const QString kOpenDataFileTitle = QStringLiteral("Open Data File");

// "Open Data File", starting in startDir: the chosen path, or an empty text when cancelled.
QString AskDataFileToOpen(AppContext& ctx, const QString& startDir);
// A save dialog for a copy of a data file: the chosen path, or an empty text when cancelled.
QString AskDataFileCopyPath(AppContext& ctx, const QString& title, const QString& startDir,
                            const QString& proposedName);
// The same, as the data layer asks for it (AskCopyPath).
AskCopyPath DataFileCopyDialog(AppContext& ctx);
