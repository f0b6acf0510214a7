/*
 * Checks and adjusts file-name texts. ShortenPath trims a path for display. IsValidFileName tests
 * a typed name against the characters and device names it may not use. WithDefaultExtension
 * appends a file type when the name has none.
 */
#include "data/FileNames.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

QString ShortenPath(const QString& text, int maxLength) {
    if (text.size() <= maxLength)
        return text;
    const QChar separator = text.contains(QLatin1Char('/')) ? QLatin1Char('/') : QLatin1Char('\\');
    QStringList parts = text.split(separator);
    QString joined = text;
    // Example: "/work/projects/tasks.orv" with maxLength 20. The empty first part keeps the
    // leading "/". "/.../projects/tasks.orv" (23) is still too long, and "/.../.../tasks.orv" (18)
    // fits. The last part is never replaced, so the result can stay longer than maxLength.
    for (int i = 1; i < parts.size() - 1; ++i) {
        parts[i] = QStringLiteral("...");
        joined = parts.join(separator);
        if (joined.size() <= maxLength)
            break;
    }
    return joined;
}

bool IsValidFileName(const QString& name) {
    bool onlySpaces = true;
    for (const QChar c : name) {
        if (c != QLatin1Char(' '))
            onlySpaces = false;
    }
    if (onlySpaces) // also the empty name
        return false;
    if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        return false;
    static const QString forbidden = QStringLiteral("\"/\\:|<>*?");
    for (const QChar c : name) {
        if (c.unicode() < 32 || forbidden.contains(c))
            return false;
    }
    const QString lower = name.toLower();
    static const QStringList reserved = {QStringLiteral("nul"), QStringLiteral("clock$"), QStringLiteral("aux"),
                                         QStringLiteral("prn"), QStringLiteral("con")};
    if (reserved.contains(lower))
        return false;
    if (lower.size() == 4 && (lower.startsWith(QLatin1String("com")) || lower.startsWith(QLatin1String("lpt"))) &&
        lower.at(3) >= QLatin1Char('1') && lower.at(3) <= QLatin1Char('9'))
        return false;
    return true;
}

QString WithDefaultExtension(const QString& path, const QString& extension) {
    static const QRegularExpression ownExtension(QStringLiteral("\\.[A-Za-z0-9]{1,8}$"));
    const QString name = QFileInfo(path).fileName();
    // A path whose file name is empty, such as one that ends in a separator, comes back unchanged.
    if (extension.isEmpty() || name.isEmpty() || ownExtension.match(name).hasMatch())
        return path;
    return path + QLatin1Char('.') + extension;
}
