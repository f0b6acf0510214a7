#pragma once
// One running program per login session: the first start listens on a local socket named after
// "ORVA1" in the session's runtime folder; a later start of the same session finds it there, asks
// it to bring its window back, and ends. Another session (with a runtime folder of its own) starts
// its own window instead of raising one that nobody there can see.
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

class SingleInstance : public QObject {
    Q_OBJECT

public:
    // "ORVA1" in the folder named by XDG_RUNTIME_DIR; without one, "ORVA1-" followed by the user's
    // id in the temporary folder.
    static QString defaultName();

    explicit SingleInstance(const QString& name = defaultName(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this process is now the one running instance. False when another instance already
    // runs: it has been asked to activate its window, and this process should end.
    bool tryBecomePrimary();

    bool isPrimary() const;
    QString name() const { return m_name; }

Q_SIGNALS:
    // Another start asked this instance to restore, raise and show its main window.
    void activateRequested();

private:
    bool askRunningInstance();
    void acceptConnections();
    void readMessage(QLocalSocket* socket);

    QString m_name;
    QLocalServer* m_server = nullptr;
};
