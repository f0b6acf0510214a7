// One running program per login session: a later start activates the first and is told to end; the
// name is freed when the first ends, also when it left a dead socket behind; another session runs
// its own.
#include "shell/ui/SingleInstance.h"
#include "shell/ui/Startup.h"

#include <QApplication>
#include <QDialog>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>
#include <memory>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class TestSingleInstance : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void secondStartActivatesTheFirst();
    void everyLaterStartActivatesAgain();
    void endingTheFirstFreesTheName();
    void deadSocketLeftByACrashIsTakenOver();
    void nameIsPerUser();
    void nameIsPerSession();
    void anotherSessionStartsItsOwn();
    void laterStartBringsTheStartUpWindowToTheFront();

private:
    QString m_name;
};

void TestSingleInstance::init() {
    m_name = QStringLiteral("ORVA1-test-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

void TestSingleInstance::cleanup() {
    QLocalServer::removeServer(m_name);
}

void TestSingleInstance::secondStartActivatesTheFirst() {
    SingleInstance first(m_name);
    QSignalSpy activated(&first, &SingleInstance::activateRequested);
    QVERIFY(first.tryBecomePrimary());
    QVERIFY(first.isPrimary());

    SingleInstance second(m_name);
    QSignalSpy secondActivated(&second, &SingleInstance::activateRequested);
    QVERIFY(!second.tryBecomePrimary());
    QVERIFY(!second.isPrimary());
    QVERIFY(activated.wait(5000));
    QCOMPARE(activated.count(), 1);
    QCOMPARE(secondActivated.count(), 0);
    // Asking again changes nothing for the one already running.
    QVERIFY(first.tryBecomePrimary());
}

void TestSingleInstance::everyLaterStartActivatesAgain() {
    SingleInstance first(m_name);
    QSignalSpy activated(&first, &SingleInstance::activateRequested);
    QVERIFY(first.tryBecomePrimary());
    for (int i = 0; i < 3; ++i) {
        SingleInstance later(m_name);
        QVERIFY(!later.tryBecomePrimary());
    }
    QTRY_COMPARE_WITH_TIMEOUT(activated.count(), 3, 5000);
}

void TestSingleInstance::endingTheFirstFreesTheName() {
    auto first = std::make_unique<SingleInstance>(m_name);
    QVERIFY(first->tryBecomePrimary());
    first.reset();

    SingleInstance next(m_name);
    QVERIFY(next.tryBecomePrimary());
    QVERIFY(next.isPrimary());
}

void TestSingleInstance::deadSocketLeftByACrashIsTakenOver() {
    // A socket file that nobody listens on, as a crashed instance leaves it.
    const QString path = QDir::temp().filePath(m_name);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(path);
    QVERIFY(size_t(encoded.size()) < sizeof(addr.sun_path));
    memcpy(addr.sun_path, encoded.constData(), encoded.size());
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    ::close(fd);
    QVERIFY(QFile::exists(path));

    SingleInstance restarted(m_name);
    QVERIFY(restarted.tryBecomePrimary());
    SingleInstance second(m_name);
    QSignalSpy activated(&restarted, &SingleInstance::activateRequested);
    QVERIFY(!second.tryBecomePrimary());
    QVERIFY(activated.wait(5000));
}

void TestSingleInstance::nameIsPerUser() {
    // Without a session runtime folder: the temporary folder, under a name with the user's id.
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
    const QString name = SingleInstance::defaultName();
    // Another user's instance has a name of its own: the name carries the user's id.
    QVERIFY(name.contains(QString::number(::getuid())));
    QCOMPARE(SingleInstance().name(), name);
    // A runtime folder that is not there changes nothing.
    qputenv("XDG_RUNTIME_DIR", QByteArrayLiteral("/no/such/folder"));
    QCOMPARE(SingleInstance::defaultName(), name);
    qputenv("XDG_RUNTIME_DIR", saved);
}

void TestSingleInstance::nameIsPerSession() {
    QTemporaryDir runtime;
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QCOMPARE(SingleInstance::defaultName(), runtime.filePath(QStringLiteral("ORVA1")));
    {
        SingleInstance first;
        QVERIFY(first.tryBecomePrimary());
        QVERIFY(QFileInfo(runtime.filePath(QStringLiteral("ORVA1"))).exists()); // the socket is there
    }
    qputenv("XDG_RUNTIME_DIR", saved);
}

void TestSingleInstance::anotherSessionStartsItsOwn() {
    // Two login sessions of the same user, each with its runtime folder.
    QTemporaryDir sessionA;
    QTemporaryDir sessionB;
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(sessionA.path()));
    SingleInstance inA;
    QSignalSpy activated(&inA, &SingleInstance::activateRequested);
    QVERIFY(inA.tryBecomePrimary());

    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(sessionB.path()));
    SingleInstance inB;
    QVERIFY(inB.tryBecomePrimary());
    QVERIFY(inB.isPrimary());

    // A second start in session A still raises A's window.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(sessionA.path()));
    SingleInstance againInA;
    QVERIFY(!againInA.tryBecomePrimary());
    QVERIFY(activated.wait(5000));
    qputenv("XDG_RUNTIME_DIR", saved);
}

// Before the main window exists (the tip of the day, the sample-data question), a later start brings
// the window on the screen back and to the front.
void TestSingleInstance::laterStartBringsTheStartUpWindowToTheFront() {
    SingleInstance first(m_name);
    QVERIFY(first.tryBecomePrimary());
    BringToFrontOnLaterStart(first, [] { return nullptr; });
    QDialog tip;
    tip.setWindowModality(Qt::ApplicationModal);
    tip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tip));
    tip.setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(tip.isMinimized());
    SingleInstance second(m_name);
    QVERIFY(!second.tryBecomePrimary());
    QTRY_VERIFY(!tip.isMinimized());
    QVERIFY(tip.isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &tip);
}

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
