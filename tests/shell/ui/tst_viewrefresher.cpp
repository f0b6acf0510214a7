// After a change the main window shows it once: the view is read again only where its rows do not
// show the change, and the preview pane and the command states follow once per change, whichever
// command made it.
#include "MainWindowEnv.h"
#include "app/SettingsKeys.h"
#include "app/SettingsStore.h"
#include "app/ui/PictureButton.h"
#include "shell/ui/ViewButtons.h"
#include "shell/ui/ViewRefresher.h"
#include "views/ui/ViewGrid.h"

#include <QSignalSpy>
#include <QtTest>

class TestViewRefresher : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oneRefreshPerChange_data();
    void oneRefreshPerChange();
};

void TestViewRefresher::oneRefreshPerChange_data() {
    QTest::addColumn<int>("mode");        // the view button clicked first
    QTest::addColumn<QString>("command"); // Delete (answered Yes or No), or a click on the Done box
    QTest::addColumn<int>("reloads");     // views read again
    QTest::addColumn<int>("refreshes");   // preview pane and command states brought up to date
    QTest::newRow("delete, next actions") << 1 << "delete yes" << 1 << 1;
    QTest::newRow("delete, grouped view") << 3 << "delete yes" << 1 << 1;
    QTest::newRow("delete, project view") << 0 << "delete yes" << 0 << 1;
    QTest::newRow("delete, ungrouped view") << 7 << "delete yes" << 0 << 1;
    QTest::newRow("delete answered No") << 1 << "delete no" << 0 << 1;
    QTest::newRow("done box, next actions") << 1 << "done" << 1 << 1;
    QTest::newRow("done box, project view") << 0 << "done" << 0 << 1;
    QTest::newRow("done box, grouped view") << 3 << "done" << 0 << 1;
}

void TestViewRefresher::oneRefreshPerChange() {
    QFETCH(int, mode);
    QFETCH(QString, command);
    QFETCH(int, reloads);
    QFETCH(int, refreshes);
    // The Done box is clicked as a box, not edited in its cell.
    WindowEnv env({}, [](SettingsStore& s) { s.write(Key::InCellEditing, false); });
    QTest::mouseClick(env.window->viewButtons()->button(mode), Qt::LeftButton);
    env.settle();
    TaskGrid* grid = GridOfView(*env.areas(), env.ctx.viewMode);
    QVERIFY(grid);
    int row = 1;
    while (row <= grid->rowCount() && (!grid->taskAt(row) || grid->isRowHidden(row)))
        ++row;
    QVERIFY(row <= grid->rowCount());
    const TaskId task = *grid->taskAt(row);
    grid->setCurrentRow(row);
    grid->setFocusToGrid();

    QSignalSpy reloaded(env.window->viewSwitcher(), &ViewSwitcher::viewShown);
    QSignalSpy refreshed(env.window->refresher(), &ViewRefresher::currentShown);
    if (command.startsWith(QLatin1String("delete"))) {
        env.messages.answers.enqueue(command.endsWith(QLatin1String("yes")));
        QTest::keyClick(grid->view(), Qt::Key_Delete);
        QCOMPARE(env.messages.shown.last().title, QStringLiteral("Delete Task?"));
    } else {
        QTest::mouseClick(
            grid->view()->viewport(), Qt::LeftButton, {},
            grid->view()->viewport()->mapFromGlobal(grid->cellRect(row, QStringLiteral("TaskCompleted")).center()));
        QTRY_VERIFY(env.sounds.played.contains(QStringLiteral("pop")));
    }
    QCOMPARE(reloaded.count(), reloads);
    QCOMPARE(refreshed.count(), refreshes);
    // The change shows: a deleted or completed task has left the view.
    QCOMPARE(bool(grid->rowOf(task)), command == QLatin1String("delete no"));
}

QTEST_MAIN(TestViewRefresher)
#include "tst_viewrefresher.moc"
