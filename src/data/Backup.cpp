/*
 * Makes copies of the data file: a backup at a path the user chose, and a copy in the temporary
 * folder for mail. The backup is written through QSaveFile, so the target is replaced only by a
 * complete copy. The mail copy is created new with owner-only permissions, after any older copy is
 * removed. Both stream the source through copyInto, and IsSameFile compares canonical paths so
 * that no copy targets its own source.
 */
#include "data/Backup.h"

#include "app/AppContext.h"
#include "app/Seams.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QString ProposedBackupName(const QString& dataFilePath, const QDate& today) {
    const QString name = QFileInfo(dataFilePath).fileName();
    // The name loses its last four characters, floored at none, and month and day are unpadded
    // while the year is zero-padded to four digits: "ab" on 12/31/987 gives "_12-31-0987".
    return name.left(qMax(0, name.size() - 4)) + QLatin1Char('_') +
           QStringLiteral("%1-%2-%3").arg(today.month()).arg(today.day()).arg(today.year(), 4, 10, QLatin1Char('0'));
}

namespace {
// Copies the whole of source into out, which is open for writing. The reason when it failed, else
// an empty text.
QString copyInto(const QString& source, QFileDevice& out) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return in.errorString();
    while (!in.atEnd()) {
        // Reads in chunks of 1 MiB (1,048,576 bytes).
        const QByteArray chunk = in.read(1 << 20);
        // An empty chunk with an error is a read failure; one without an error just ends the loop
        // through atEnd.
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            return in.errorString();
        // A short write counts as a failure.
        if (out.write(chunk) != chunk.size())
            return out.errorString();
    }
    if (!out.flush() || out.error() != QFileDevice::NoError)
        return out.errorString();
    return QString();
}
} // namespace

bool IsSameFile(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    // A path that does not exist has an empty canonical path, so it never matches anything, even
    // another missing path.
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

void SaveDataFileCopy(AppContext& ctx, const QString& source, const QString& chosen) {
    if (QFileInfo::exists(chosen)) {
        if (!ctx.messages->question(chosen + QStringLiteral(" already exists.  Overwrite?"),
                                    QStringLiteral("Overwrite File?")))
            return;
        // After the user agreed to overwrite, replacing the source with itself or copying from
        // something that is not a regular file ends without a message.
        if (IsSameFile(chosen, source) || !QFileInfo(source).isFile())
            return;
    }
    QSaveFile copy(chosen);
    // An empty text means success so far; a target that cannot be opened gives its error.
    QString failure = copy.open(QIODevice::WriteOnly) ? copyInto(source, copy) : copy.errorString();
    // The chosen path is replaced only at commit, after the whole copy was written.
    if (failure.isEmpty() && !copy.commit())
        failure = copy.errorString();
    if (!failure.isEmpty()) {
        // Throws away the unfinished copy so the existing file is left as it was.
        copy.cancelWriting();
        ctx.messages->warning(QStringLiteral("The data file could not be copied to \"%1\" (%2). No backup was made; "
                                             "a file of that name is left as it was.")
                                  .arg(QDir::toNativeSeparators(chosen), failure));
        return;
    }
    ctx.messages->information(QStringLiteral("Backup Complete."));
}

QString EmailCopyPath(const QString& dataFilePath) {
    return QDir::tempPath() + QLatin1Char('/') + QFileInfo(dataFilePath).fileName();
}

namespace {
// Copies source to a new file at target that only its owner can read: the temporary folder is
// shared with every user. An existing target is never written through.
bool copyPrivately(const QString& source, const QString& target) {
    QFile out(target);
    // NewOnly fails when the target already exists, and the file is created readable and writable
    // by its owner only.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    if (copyInto(source, out).isEmpty())
        return true;
    // A partial copy is closed and deleted, so no half copy is left behind.
    out.close();
    out.remove();
    return false;
}
} // namespace

QString MakeEmailCopy(const QString& dataFilePath) {
    const QString copy = EmailCopyPath(dataFilePath);
    // No copy when there is no data file, or when the copy's path is the data file itself (a data
    // file kept in the temporary folder).
    if (!QFileInfo(dataFilePath).isFile() || IsSameFile(copy, dataFilePath))
        return QString();
    // The older copy must go first, because copyPrivately refuses an existing target.
    if (QFileInfo::exists(copy) && !QFile::remove(copy))
        return QString();
    return copyPrivately(dataFilePath, copy) ? copy : QString();
}
