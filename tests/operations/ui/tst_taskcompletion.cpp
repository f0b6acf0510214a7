// Completing and reopening tasks with the Done box of the grids: what is written, the feedback on
// the row, the row leaving the filter, and the click band of the box.
#include "GridEditFixture.h"
#include "app/OperationGuard.h"
#include "app/ui/PictureButton.h"
#include "shell/ui/MainToolbar.h"

#include <QHeaderView>
#include <QTimer>
#include <QtTest>

namespace {

// The sounds seam, looking at the row when the pop sounds: the feedback is over then and the row
// not yet gone.
class FeedbackSounds : public FakeSounds {
public:
    std::function<void()> atPop;
    void playPop() override {
        FakeSounds::playPop();
        if (atPop)
            atPop();
    }
};

} // namespace

class TestTaskCompletion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void completion_data();
    void completion();
    void clickBandFollowsTheCell();
    void lastTaskTakesItsGroupRow_data();
    void lastTaskTakesItsGroupRow();
};

void TestTaskCompletion::completion_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("filter");      // "Tasks To Show"
    QTest::addColumn<QString>("project"); // the project view's project
    QTest::addColumn<QString>("path");    // box (mouse, in-cell), space (key, in-cell), click (mouse, in-cell off)
    QTest::addColumn<bool>("crossOut");
    QTest::addColumn<QString>("task");
    QTest::addColumn<bool>("completedAfter");
    QTest::addColumn<bool>("stamped");      // reminder off and today's completion date written
    QTest::addColumn<QString>("lookAtPop"); // the row's cells when the feedback ends: bold, struck
    QTest::addColumn<bool>("rowStays");
    QTest::addColumn<QStringList>("tasksAfter"); // the grid's tasks afterwards

    QTest::newRow("incomplete, box") << 0 << 0 << "Alpha"
                                     << "box" << true << "Call Bob" << true << true << "bold struck" << false
                                     << QStringList{"Buy milk", "Pay rent"};
    QTest::newRow("incomplete, Space, next actions move up")
        << 1 << 0 << ""
        << "space" << true << "Call Bob" << true << true << "bold struck" << false
        << QStringList{"Buy milk", "Pay rent", "Write report"};
    QTest::newRow("incomplete, click, next actions move up")
        << 1 << 0 << ""
        << "click" << true << "Call Bob" << true << true << "bold struck" << false
        << QStringList{"Buy milk", "Pay rent", "Write report"};
    QTest::newRow("completed, reopened in the cell, last row")
        << 0 << 1 << "Alpha"
        << "box" << true << "Old chore" << false << false << "bold" << false << QStringList{};
    QTest::newRow("all tasks, click") << 7 << 2 << ""
                                      << "click" << true << "Buy milk" << true << true << "struck" << true
                                      << QStringList{"Call Bob", "Pay rent", "Buy milk", "Old chore", "Write report"};
    QTest::newRow("all tasks, reopened by a click") << 0 << 2 << "Alpha"
                                                    << "click" << true << "Old chore" << false << true << "" << true
                                                    << QStringList{"Call Bob", "Buy milk", "Old chore", "Pay rent"};
    QTest::newRow("all tasks, strike-through off") << 0 << 2 << "Alpha"
                                                   << "box" << false << "Buy milk" << true << true << "" << true
                                                   << QStringList{"Call Bob", "Buy milk", "Pay rent", "Old chore"};
    QTest::newRow("incomplete, last open task by a click")
        << 0 << 0 << "Beta"
        << "click" << true << "Write report" << true << true << "bold struck" << false << QStringList{};
}

void TestTaskCompletion::completion() {
    QFETCH(int, mode);
    QFETCH(int, filter);
    QFETCH(QString, project);
    QFETCH(QString, path);
    QFETCH(bool, crossOut);
    QFETCH(QString, task);
    QFETCH(bool, completedAfter);
    QFETCH(bool, stamped);
    QFETCH(QString, lookAtPop);
    QFETCH(bool, rowStays);
    QFETCH(QStringList, tasksAfter);
    const bool inCell = path != QLatin1String("click");
    EditEnv env([&](SettingsStore& s) { s.write(Key::InCellEditing, inCell); });
    env.ctx.CrossOut = crossOut;
    FeedbackSounds sounds;
    env.ctx.sounds = &sounds;
    env.show(mode);
    if (!project.isEmpty())
        env.selectProject(project);
    if (mode != 1)
        env.window->toolbar()->cboWhichTasks->setCurrentIndex(filter);
    TaskGrid* grid = env.currentGrid();
    const int row = env.rowOf(task);
    QVERIFY(row > 0);
    const qint64 id = env.taskId(task);
    const QVariant oldDate = env.stored(id, QStringLiteral("TaskCompleteDateString"));
    const QString done = QStringLiteral("TaskCompleted");

    // The reminder check is held off from the tick until the row has ended.
    QStringList look;
    bool guardedAtPop = false;
    sounds.atPop = [&] {
        guardedAtPop = OperationGuard::active();
        for (const QString& key : {QStringLiteral("TaskName"), QStringLiteral("TaskAssignee")}) {
            const QString bold = grid->isBold(row, key) ? QStringLiteral("bold") : QString();
            look << (bold + (grid->isStrikeThrough(row, key) ? QStringLiteral(" struck") : QString())).trimmed();
        }
    };
    if (path == QLatin1String("space")) {
        grid->setCurrentCell(row, done);
        QTest::keyClick(grid->view(), Qt::Key_Space);
    } else {
        QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {}, env.cellCenter(grid, row, done));
    }
    // The grid's click or commit is over before the pause: the task is written, the pop and the
    // row's end still to come.
    const bool pause = filter != 2;
    QCOMPARE(sounds.played, pause ? QStringList{"click"} : QStringList{});
    QCOMPARE(env.stored(id, done).toInt(), completedAfter ? -1 : 0);
    QVERIFY(OperationGuard::active());

    QTRY_COMPARE(sounds.played, pause ? (QStringList{"click", "pop"}) : QStringList{"pop"});
    QVERIFY(guardedAtPop);
    QVERIFY(!OperationGuard::active());
    QCOMPARE(look, (QStringList{lookAtPop, lookAtPop}));
    if (stamped) {
        QCOMPARE(env.stored(id, QStringLiteral("TaskCompleteDateString")), DayDate(kToday).toStored());
        QCOMPARE(env.stored(id, QStringLiteral("AlarmYN")).toInt(), 0);
        QCOMPARE(env.stored(id, QStringLiteral("AlarmOnly")).toInt(), 0);
        QCOMPARE(env.stored(id, QStringLiteral("AlarmDateTimeString")), QVariant(QString()));
    } else {
        QCOMPARE(env.stored(id, QStringLiteral("TaskCompleteDateString")), oldDate);
    }

    // Next actions load again once the grid has finished; the next open task moves up.
    QTRY_VERIFY(!env.window->gridEditing()->tmrResetNA->isActive());
    QStringList listed;
    for (int r = 1; r <= grid->rowCount(); ++r)
        if (!grid->isGroupRow(r))
            listed << grid->value(r, QStringLiteral("TaskName")).toString();
    QCOMPARE(listed, tasksAfter);
    QCOMPARE(env.rowOf(task) > 0, rowStays);
    if (rowStays) {
        const int after = env.rowOf(task);
        QCOMPARE(grid->value(after, done).toBool(), completedAfter);
        QCOMPARE(grid->isStrikeThrough(after, QStringLiteral("TaskName")), crossOut && completedAfter);
        QCOMPARE(grid->icon(after, QStringLiteral("TaskName"), 0), -1);
    }
    if (grid->rowCount() > 0)
        QVERIFY(grid->currentRow() > 0);
    if (mode == 0) {
        for (int r = 1; r <= grid->rowCount(); ++r)
            QCOMPARE(grid->value(r, QStringLiteral("Order")).toInt(), r);
    }
    QVERIFY(env.window->updatesEnabled());
    QVERIFY(!QApplication::overrideCursor());
}

// With in-cell editing off the box is hit where its cell is now, also after its column was moved.
void TestTaskCompletion::clickBandFollowsTheCell() {
    EditEnv env([](SettingsStore& s) { s.write(Key::InCellEditing, false); });
    env.show(7);
    TaskGrid* grid = env.currentGrid();
    QHeaderView* header = grid->view()->horizontalHeader();
    const int done = grid->columnIndex(QStringLiteral("TaskCompleted")) - 1;
    header->moveSection(header->visualIndex(done),
                        header->visualIndex(grid->columnIndex(QStringLiteral("TaskName")) - 1));
    QVERIFY(header->sectionViewportPosition(done) > 0);
    const int row = env.rowOf(QStringLiteral("Buy milk"));
    const QPoint center = EditEnv::cellCenter(grid, row, QStringLiteral("TaskCompleted"));
    const QRect rect = grid->cellRect(row, QStringLiteral("TaskCompleted"));
    QWidget* viewport = grid->view()->viewport();
    const QPoint beside = viewport->mapFromGlobal(QPoint(rect.left() + 2, rect.center().y()));
    // Outside the band, and in another column: nothing.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, beside);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, EditEnv::cellCenter(grid, row, QStringLiteral("TaskContext")));
    QVERIFY(env.sounds.played.isEmpty());
    QCOMPARE(env.stored(env.taskId(QStringLiteral("Buy milk")), QStringLiteral("TaskCompleted")).toInt(), 0);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, center);
    QCOMPARE(env.stored(env.taskId(QStringLiteral("Buy milk")), QStringLiteral("TaskCompleted")).toInt(), -1);
    QTRY_COMPARE(env.rowOf(QStringLiteral("Buy milk")), 0);
}

// In the grouped views a completed task leaves "Incomplete" at once; when it was the last task of
// its group, the group's row goes with it, and a shown task row (never a group row) is current
// after. Only when every task left is in a collapsed group does its group row stay current, as a
// load leaves it.
void TestTaskCompletion::lastTaskTakesItsGroupRow_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("path"); // click (in-cell editing off), box (in-cell editing on)
    QTest::addColumn<bool>("expand");  // the user first expands the missing-value group, collapsed at each load
    QTest::addColumn<QString>("task");
    QTest::addColumn<QStringList>("groupsAfter");
    QTest::addColumn<QString>("currentAfter"); // empty: the first group row
    QTest::newRow("first group, click") << 3 << "click" << false << "Buy milk"
                                        << QStringList{"@Home", "@Office", "@Phone"} << "Pay rent";
    QTest::newRow("middle group, click") << 3 << "click" << false << "Write report"
                                         << QStringList{"@Errands", "@Home", "@Phone"} << "Call Bob";
    QTest::newRow("last group, click") << 3 << "click" << false << "Call Bob"
                                       << QStringList{"@Errands", "@Home", "@Office"} << "Write report";
    QTest::newRow("by assignee, box") << 6 << "box" << true << "Call Bob" << QStringList{"[No \"Assignee\" Set]"}
                                      << "Write report";
    QTest::newRow("by assignee, box, the rest collapsed")
        << 6 << "box" << false << "Call Bob" << QStringList{"[No \"Assignee\" Set]"} << "";
    QTest::newRow("group keeps its other tasks, click")
        << 2 << "click" << false << "Call Bob" << QStringList{"Alpha", "Beta"} << "Buy milk";
}

void TestTaskCompletion::lastTaskTakesItsGroupRow() {
    QFETCH(int, mode);
    QFETCH(QString, path);
    QFETCH(bool, expand);
    QFETCH(QString, task);
    QFETCH(QStringList, groupsAfter);
    QFETCH(QString, currentAfter);
    EditEnv env([&](SettingsStore& s) { s.write(Key::InCellEditing, path == QLatin1String("box")); });
    env.show(mode);
    TaskGrid* grid = env.currentGrid();
    if (expand) {
        // Right arrow on the collapsed group row.
        QVERIFY(grid->isGroupRow(1) && grid->isRowHidden(2));
        grid->setCurrentRow(1);
        QTest::keyClick(grid->view(), Qt::Key_Right);
        QVERIFY(!grid->isRowHidden(2));
    }
    const int row = env.rowOf(task);
    QVERIFY(row > 0);
    grid->setCurrentRow(row);
    QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {},
                      env.cellCenter(grid, row, QStringLiteral("TaskCompleted")));
    QCOMPARE(env.stored(env.taskId(task), QStringLiteral("TaskCompleted")).toInt(), -1);
    QTRY_COMPARE(env.rowOf(task), 0);
    QTRY_VERIFY(!env.window->gridEditing()->tmrResetNA->isActive());
    QStringList groups;
    for (int r = 1; r <= grid->rowCount(); ++r)
        if (grid->isGroupRow(r))
            groups << env.groupOf(r + 1);
    QCOMPARE(groups, groupsAfter);
    if (currentAfter.isEmpty()) {
        QCOMPARE(grid->currentRow(), 1);
        QVERIFY(grid->isGroupRow(1));
        QVERIFY(!env.window->toolbar()->cmdEditTask->isEnabled());
        return;
    }
    QVERIFY(!grid->isGroupRow(grid->currentRow()));
    QCOMPARE(grid->value(grid->currentRow(), QStringLiteral("TaskName")).toString(), currentAfter);
    // The task commands act on the current task.
    QVERIFY(env.window->toolbar()->cmdEditTask->isEnabled());
}

QTEST_MAIN(TestTaskCompletion)
#include "tst_taskcompletion.moc"
