// Where rows go when a task is promoted, demoted or dropped.
#include "operations/TaskOrder.h"

#include <QtTest>

using Order = QVector<int>;

class TestTaskOrder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Rows are counted from 1, and current 0 means no row. The result lists the old zero-based
    // indices in their new order, e.g. promoting row 3 of 4 gives {0, 2, 1, 3}.
    void promoteAndDemote_data() {
        QTest::addColumn<bool>("promote");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("current");
        QTest::addColumn<Order>("expected"); // empty: nothing moves
        QTest::newRow("promote middle") << true << 4 << 3 << Order{0, 2, 1, 3};
        QTest::newRow("promote last") << true << 3 << 3 << Order{0, 2, 1};
        // A row cannot move past either end, so an empty order is returned.
        QTest::newRow("promote first") << true << 4 << 1 << Order{};
        QTest::newRow("promote single") << true << 1 << 1 << Order{};
        QTest::newRow("promote none current") << true << 4 << 0 << Order{};
        QTest::newRow("demote first") << false << 3 << 1 << Order{1, 0, 2};
        QTest::newRow("demote last") << false << 4 << 4 << Order{};
        QTest::newRow("demote none current") << false << 4 << 0 << Order{};
    }
    void promoteAndDemote() {
        QFETCH(bool, promote);
        QFETCH(int, rows);
        QFETCH(int, current);
        QFETCH(Order, expected);
        QCOMPARE(promote ? TaskOrder::promoted(rows, current) : TaskOrder::demoted(rows, current), expected);
    }

    // Five rows; the task from `source` lands right after row `target`.
    void dropped_data() {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("atEnd");
        QTest::addColumn<Order>("expected");
        QTest::newRow("onto itself") << 3 << 3 << false << Order{};
        QTest::newRow("just below the row above") << 3 << 2 << false << Order{};
        // Source and target count from 1, and target 0 means the top, so moving row 4 after row 1
        // gives {0, 3, 1, 2, 4}.
        QTest::newRow("up after row 1") << 4 << 1 << false << Order{0, 3, 1, 2, 4};
        QTest::newRow("up to the top") << 4 << 0 << false << Order{3, 0, 1, 2, 4};
        QTest::newRow("down after row 4") << 2 << 4 << false << Order{0, 2, 3, 1, 4};
        QTest::newRow("down after the last") << 1 << 5 << false << Order{1, 2, 3, 4, 0};
        // With atEnd the target is ignored and the row goes last.
        QTest::newRow("below the last row") << 2 << 0 << true << Order{0, 2, 3, 4, 1};
        QTest::newRow("last row below itself") << 5 << 0 << true << Order{};
        // Source 0, or a target past row 5, gives no move.
        QTest::newRow("source unread") << 0 << 3 << false << Order{};
        QTest::newRow("target beyond the rows") << 2 << 9 << false << Order{};
    }
    void dropped() {
        QFETCH(int, source);
        QFETCH(int, target);
        QFETCH(bool, atEnd);
        QFETCH(Order, expected);
        QCOMPARE(TaskOrder::dropped(5, source, target, atEnd), expected);
    }
};

QTEST_GUILESS_MAIN(TestTaskOrder)
#include "tst_taskorder.moc"
