#include "data/Backup.h"

#include "data/DataFileLifecycle.h"
#include "data/Maintenance.h"
#include "shell/AppContext.h"
#include "shell/Seams.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
bool sameFile(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}
} // namespace

QString ProposedBackupName(const QString& dataFilePath, const QDate& today) {
    const QString name = QFileInfo(dataFilePath).fileName();
    return name.left(qMax(0, name.size() - 4)) + QLatin1Char('_') +
           QStringLiteral("%1-%2-%3").arg(today.month()).arg(today.day()).arg(today.year(), 4, 10, QLatin1Char('0'));
}

void BackUpToDisk(AppContext& ctx) {
    const QString source = ctx.DataFilePath;
    const QString chosen = ctx.fileDialogs->saveFile(QStringLiteral("Back Up To Disk"), DocumentsFolder(),
                                                     ProposedBackupName(source, ctx.clock->today()), kDataFileFilter);
    if (chosen.isEmpty())
        return;
    if (QFileInfo::exists(chosen)) {
        if (!ctx.messages->question(chosen + QStringLiteral(" already exists.  Overwrite?"),
                                    QStringLiteral("Overwrite File?")))
            return;
        // The data file itself is never deleted to make room for its own copy, nor is an older
        // backup deleted when there is nothing to copy over it.
        if (sameFile(chosen, source) || !QFileInfo(source).isFile() || !QFile::remove(chosen))
            return;
    }
    if (QFile::copy(source, chosen))
        ctx.messages->information(QStringLiteral("Backup Complete."));
}

QString EmailCopyPath(const QString& dataFilePath) {
    return QDir::tempPath() + QLatin1Char('/') + QFileInfo(dataFilePath).fileName();
}

void BackUpToEmail(AppContext& ctx) {
    ctx.DialogMessage.clear();
    const QString source = ctx.DataFilePath;
    const QString copy = EmailCopyPath(source);
    if (!QFileInfo(source).isFile() || sameFile(copy, source))
        return;
    if (QFileInfo::exists(copy) && !QFile::remove(copy))
        return;
    if (!QFile::copy(source, copy))
        return;
    ctx.desktop->mailFile(copy, QString());
}

void BackUpDataFile(AppContext& ctx) {
    if (ctx.DialogMessage == kEmailMarker)
        BackUpToEmail(ctx);
    else
        BackUpToDisk(ctx);
}
