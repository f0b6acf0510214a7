#include "shell/ui/QtDesktop.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

bool QtDesktop::openUrl(const QString& address) {
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return false;
    QUrl url(trimmed, QUrl::TolerantMode);
    // A path such as "/home/me/a b.pdf" has no scheme; one letter before ":" is no scheme either.
    if (url.scheme().size() < 2)
        url = QUrl::fromLocalFile(trimmed);
    return QDesktopServices::openUrl(url);
}

bool QtDesktop::mailFile(const QString& path, const QString& subject) {
    const QString mailer = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (mailer.isEmpty())
        return false;
    // xdg-email refuses an empty subject: the option is left out instead.
    QStringList arguments;
    if (!subject.isEmpty())
        arguments << QStringLiteral("--subject") << subject;
    arguments << QStringLiteral("--attach") << path;
    return QProcess::startDetached(mailer, arguments);
}
