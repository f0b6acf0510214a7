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

bool QtDesktop::mailFile(const QString& path, const QString& subject, const std::function<void()>& failedLater) {
    const QString mailer = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (mailer.isEmpty())
        return false;
    // xdg-email refuses an empty subject: the option is left out instead.
    QStringList arguments;
    if (!subject.isEmpty())
        arguments << QStringLiteral("--subject") << subject;
    arguments << QStringLiteral("--attach") << path;
    // No parent: the process is never killed by Orvane's end, and goes once it has finished. Its
    // output goes where Orvane's goes.
    auto* process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process,
                     [process, failedLater](int exitCode, QProcess::ExitStatus status) {
                         if ((exitCode != 0 || status != QProcess::NormalExit) && failedLater)
                             failedLater();
                         process->deleteLater();
                     });
    process->start(mailer, arguments);
    if (!process->waitForStarted()) {
        process->deleteLater();
        return false;
    }
    return true;
}
