#include "shell/ui/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
const QByteArray kActivate = QByteArrayLiteral("activate\n");
constexpr int kConnectTimeoutMs = 1000;
constexpr int kWriteTimeoutMs = 1000;
constexpr int kLockTimeoutMs = 5000;
} // namespace

QString SingleInstance::defaultName() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir())
        return QDir(runtime).filePath(QStringLiteral("ORVA1"));
#ifdef Q_OS_UNIX
    // A name without a folder: the local socket goes to the temporary folder.
    return QStringLiteral("ORVA1-") + QString::number(static_cast<qulonglong>(::getuid()));
#else
    return QStringLiteral("ORVA1-") + qEnvironmentVariable("USERNAME");
#endif
}

SingleInstance::SingleInstance(const QString& name, QObject* parent) : QObject(parent), m_name(name) {}

SingleInstance::~SingleInstance() {
    // Closing the server removes its socket, which frees the name for the next start.
    if (m_server)
        m_server->close();
}

bool SingleInstance::isPrimary() const {
    return m_server && m_server->isListening();
}

bool SingleInstance::tryBecomePrimary() {
    if (isPrimary())
        return true;

    // Two starts at the same moment must not both decide they are first: the check and the
    // listening happen under a lock file beside the socket (one a crashed process left behind is
    // taken over).
    QLockFile lock(QDir::temp().filePath(m_name + QStringLiteral(".lock")));
    lock.setStaleLockTime(kLockTimeoutMs * 2);
    const bool locked = lock.tryLock(kLockTimeoutMs);

    if (askRunningInstance())
        return false;

    // Nobody answered: a socket file left by a crashed instance would block listening.
    QLocalServer::removeServer(m_name);
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_name)) {
        delete server;
        // Without a lock someone else may have started listening just now.
        if (!locked && askRunningInstance())
            return false;
        // The name cannot be taken (for example no writable temporary folder): run on regardless
        // rather than refuse to start.
        return true;
    }
    m_server = server;
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    return true;
}

bool SingleInstance::askRunningInstance() {
    QLocalSocket socket;
    socket.connectToServer(m_name, QIODevice::WriteOnly);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;
    socket.write(kActivate);
    socket.flush();
    socket.waitForBytesWritten(kWriteTimeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kWriteTimeoutMs);
    return true;
}

void SingleInstance::acceptConnections() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            readMessage(socket);
            socket->deleteLater();
        });
        // The message may already be there (the other start does not wait for an answer).
        if (socket->bytesAvailable() > 0)
            readMessage(socket);
    }
}

void SingleInstance::readMessage(QLocalSocket* socket) {
    while (socket->canReadLine()) {
        if (socket->readLine() == kActivate)
            Q_EMIT activateRequested();
    }
}
