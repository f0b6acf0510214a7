#include "shell/ui/ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ProgramFiles {

QString shareDir() {
    QString dir = qEnvironmentVariable("ORVANE_SHARE_DIR");
    if (dir.isEmpty()) {
        // Beside the program in the build tree; in an installed tree (bin/ and share/ side by side)
        // one level up.
        const QString exeDir = QCoreApplication::applicationDirPath();
        dir = exeDir + QStringLiteral("/share/orvane");
        const QString installed = exeDir + QStringLiteral("/../share/orvane");
        if (!QFileInfo(dir).isDir() && QFileInfo(installed).isDir())
            dir = installed;
    }
    dir = QDir::cleanPath(dir);
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

QString sharePath(const QString& fileName) {
    return shareDir() + fileName;
}

} // namespace ProgramFiles
