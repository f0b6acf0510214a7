#include "shell/ui/ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>

namespace ProgramFiles {

QString shareDir() {
    QString dir = qEnvironmentVariable("ORVANE_SHARE_DIR");
    if (dir.isEmpty())
        dir = QCoreApplication::applicationDirPath() + QStringLiteral("/share/orvane");
    dir = QDir::cleanPath(dir);
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

QString sharePath(const QString& fileName) {
    return shareDir() + fileName;
}

} // namespace ProgramFiles
