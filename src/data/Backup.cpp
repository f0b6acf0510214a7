#include "data/Backup.h"

#include "data/DataFileLifecycle.h"
#include "data/Maintenance.h"
#include "shell/AppContext.h"
#include "shell/Seams.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString ProposedBackupName(const QString& dataFilePath, const QDate& today) {
    const QString name = QFileInfo(dataFilePath).fileName();
    return name.left(qMax(0, name.size() - 4)) + QLatin1Char('_') +
           QStringLiteral("%1-%2-%3").arg(today.month()).arg(today.day()).arg(today.year(), 4, 10, QLatin1Char('0'));
}

void BackUpToDisk(AppContext& ctx) {
    const QString source = ctx.DataFilePath;
    const QString chosen = ctx.fileDialogs->saveFile(QStringLiteral("Back Up To Disk"), DocumentsFolder(),
                                                     ProposedBackupName(source, ctx.clock->today()), kDataFileFilter);
    if (!chosen.isEmpty())
        SaveDataFileCopy(ctx, source, chosen);
}

QString EmailCopyPath(const QString& dataFilePath) {
    return QDir::tempPath() + QLatin1Char('/') + QFileInfo(dataFilePath).fileName();
}

void BackUpToEmail(AppContext& ctx) {
    ctx.DialogMessage.clear();
    const QString source = ctx.DataFilePath;
    const QString copy = EmailCopyPath(source);
    if (!QFileInfo(source).isFile() || IsSameFile(copy, source))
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
