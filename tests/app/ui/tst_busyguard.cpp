/*
 * Checks that a BusyGuard, while alive, sets the wait override cursor, turns off the window's
 * updates and makes OperationGuard::active() true, and that all three are undone once it leaves
 * scope. The release test runs once per data row, leaving load by a normal end, an early return or
 * an exception. The nesting test requires an inner guard's end to leave the outer guard's state in
 * place.
 */
#include "app/ui/BusyGuard.h"

#include <QtTest>
#include <stdexcept>

class TestBusyGuard : public QObject {
    Q_OBJECT
private slots:
    void releasedOnEveryPath_data();
    void releasedOnEveryPath();
    void nestedGuardsKeepTheOuterLock();
};

namespace {
// Carried by a data column, which is why the metatype is declared below.
enum class Leave { Normally, EarlyReturn, Exception };
} // namespace
Q_DECLARE_METATYPE(Leave)

namespace {

// A load that takes the guard and leaves the way the row says; true when it got to the end.
bool load(QWidget& window, Leave how, bool* busyInside) {
    BusyGuard busy(&window);
    *busyInside = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor &&
                  !window.updatesEnabled() && OperationGuard::active();
    if (how == Leave::EarlyReturn)
        return false;
    if (how == Leave::Exception)
        throw std::runtime_error("load failed");
    return true;
}
} // namespace

void TestBusyGuard::releasedOnEveryPath_data() {
    QTest::addColumn<Leave>("how");
    QTest::newRow("normal end") << Leave::Normally;
    QTest::newRow("early return") << Leave::EarlyReturn;
    QTest::newRow("exception") << Leave::Exception;
}

void TestBusyGuard::releasedOnEveryPath() {
    QFETCH(Leave, how);
    QWidget window;
    window.show();
    bool busyInside = false;
    try {
        load(window, how, &busyInside);
    } catch (const std::runtime_error&) {
        QVERIFY(how == Leave::Exception);
    }
    // Written before any exit, so every row also proves that the guard took hold.
    QVERIFY(busyInside);
    QVERIFY(window.updatesEnabled());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(!OperationGuard::active());
}

void TestBusyGuard::nestedGuardsKeepTheOuterLock() {
    QWidget window;
    {
        BusyGuard outer(&window);
        {
            BusyGuard inner(&window);
        }
        // The inner guard has ended, yet the outer one still holds all three.
        QVERIFY(!window.updatesEnabled());
        QVERIFY(QApplication::overrideCursor());
        QVERIFY(OperationGuard::active());
    }
    QVERIFY(window.updatesEnabled());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(!OperationGuard::active());
}

QTEST_MAIN(TestBusyGuard)
#include "tst_busyguard.moc"
