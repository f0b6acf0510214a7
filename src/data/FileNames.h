#pragma once
// Texts about file names: shortening a long path for a menu entry and checking a name the user
// typed for a new data file.
#include <QString>

// A text longer than maxLength has its inner folders (all parts but the first and the last)
// replaced by "..." one after the other from the left until it fits or none is left. Parts are
// split at "/", or at "\" when the text has no "/". A text without inner parts is returned as it is.
QString ShortenPath(const QString& text, int maxLength);

// False for a name that is empty or only spaces, ends in "." or a space, holds '"', any of
// / \ : | < > * ? or a control character, or is a reserved device name (nul, clock$, aux, prn,
// con, com1 to com9, lpt1 to lpt9, in any letter case).
bool IsValidFileName(const QString& name);

// The path with "." + extension added when its file name has no extension of its own, as a save
// dialog with a file type does. An extension is what follows the last "." of the name when that
// is one to eight letters or digits: "Work_5-3-2011" and "My v1.2 tasks_3-14-2026" have none,
// "Work.bak" has one.
QString WithDefaultExtension(const QString& path, const QString& extension);
