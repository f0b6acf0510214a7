#pragma once
// Files that are installed beside the program (the tips file, the help pages, the link click sound).
#include <QString>

namespace ProgramFiles {
// The folder of those files, with a trailing separator: $ORVANE_SHARE_DIR when set, else
// share/orvane/ beside the executable, or ../share/orvane/ from it when only that one exists.
QString shareDir();
// The full path of a file in that folder (whether or not it exists).
QString sharePath(const QString& fileName);
} // namespace ProgramFiles
