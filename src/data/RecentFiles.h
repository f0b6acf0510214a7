#pragma once
// The recent-files list: the setting "MRU List", up to three data file paths joined by "¤", most
// recent first; "XXX" (the default) means there is no list. Paths are compared exactly, with
// regard to letter case, as the file system does.
#include "app/SettingsKeys.h"

#include <QString>
#include <QStringList>

struct AppContext;

inline const QString kNoRecentFiles = QString(Key::MRUList.defaultValue);

// Puts the path first in the list. A path already first leaves the setting unwritten; a path
// further down moves up with the others keeping their order; a new path pushes the third out. A
// path holding the list's separator "¤" stays out of the list.
void AddToRecentFiles(AppContext& ctx, const QString& path);
// Drops every entry equal to the path. The list left may be the empty string.
void RemoveFromRecentFiles(AppContext& ctx, const QString& path);
// The entries to show in the File menu, most recent first (at most three, none for "XXX").
QStringList RecentFileList(const AppContext& ctx);
// Start-up: a list emptied by removals is deleted, so that it reads as "XXX" again.
void DeleteEmptyRecentFileList(AppContext& ctx);
