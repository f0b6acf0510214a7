// The project view under the mouse and the keyboard, on the real main window: a click on a project
// loads it once the button is up, the Done box and the cells keep their values, "Tasks To Show"
// after a restart, and the project grid's columns fitting the grid.
//
// Mouse events go through the window system layer, as a user's do, so that the program sees the
// button held down between press and release.
#define QTEST_QPA_MOUSE_HANDLING
#include "MainWindowEnv.h"
#include "app/ui/PictureButton.h"
#include "data/DataSession.h"
#include "shell/ui/MainToolbar.h"
#include "shell/ui/ViewButtons.h"
#include "views/ui/PreviewPane.h"
#include "views/ui/ProjectView.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

namespace {
QPoint inViewport(const TaskGrid* grid, int row, const QString& key) {
    return grid->view()->viewport()->mapFromGlobal(grid->cellRect(row, key).center());
}
} // namespace

class TestProjectViewInput : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clickLoadsTheProjectOnceTheButtonIsUp() {
        WindowEnv env;
        QListWidget* list = env.areas()->DList1;
        QSignalSpy loads(env.window->projectView(), &ProjectView::tasksLoaded);
        const QPoint line = list->visualItemRect(env.project(QStringLiteral("Fix bathroom shower"))).center();

        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, line);
        QCOMPARE(loads.count(), 0); // the button is still down
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, line);
        QCOMPARE(loads.count(), 1);
        QCOMPARE(env.areas()->lblTasks->text(), QStringLiteral("Fix bathroom shower - Incomplete Tasks"));
        QCOMPARE(env.settings->readText(QStringLiteral("LastPV"), QString()), QStringLiteral("Fix bathroom shower"));
        QCOMPARE(env.grid()->value(1, QStringLiteral("ProjectName")).toString(), QStringLiteral("Fix bathroom shower"));
        QVERIFY(env.grid()->taskAt(1));
        QCOMPARE(env.areas()->picPreviewPane->previewedTaskId(), env.grid()->taskAt(1));

        // A second click on the same line reloads nothing: the task row the user went to stays.
        QTest::keyClick(env.grid()->view(), Qt::Key_Down);
        QTest::keyClick(env.grid()->view(), Qt::Key_Down);
        QCOMPARE(env.grid()->currentRow(), 3);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line);
        QCOMPARE(loads.count(), 1);
        QCOMPARE(env.grid()->currentRow(), 3);
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Fix bathroom shower"));

        // The keyboard still loads at once.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(loads.count(), 2);
        QCOMPARE(env.areas()->lblTasks->text(), QStringLiteral("Finish Q3 Report - Incomplete Tasks"));
    }

    // A project or a view read while another program holds the file locked is no empty project: the
    // grid says it could not be read, the status line too (also after the first warning), and the
    // next click on the same project, or on the view, reads it again.
    void busyReadsSaySoAndReloadOnTheNextClick() {
        WindowEnv env;
        QListWidget* list = env.areas()->DList1;
        const QPoint line = list->visualItemRect(env.project(QStringLiteral("Fix bathroom shower"))).center();
        auto* status = env.window->findChild<QLabel*>(QStringLiteral("stMsg"));
        QVERIFY(status);
        auto notice = [](TaskGrid* grid) {
            auto* label = grid->findChild<QLabel*>(QStringLiteral("lblViewNotRead"));
            return label && label->isVisible();
        };
        auto lock = std::make_unique<FileLock>(env.ctx.DataFilePath, FileLock::Exclusive);
        QVERIFY(lock->isHeld());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line);
        QCOMPARE(env.grid()->rowCount(), 0);
        QVERIFY(notice(env.grid()));
        QVERIFY(status->text().contains(QStringLiteral("in use by another program")));
        QCOMPARE(env.messages.shown.size(), 1);
        lock.reset();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line);
        QVERIFY(env.grid()->rowCount() > 0);
        QVERIFY(!notice(env.grid()));
        QCOMPARE(env.grid()->value(1, QStringLiteral("ProjectName")).toString(), QStringLiteral("Fix bathroom shower"));

        // A view switch under a new lock: a new episode, so one box again; then the status line alone.
        lock = std::make_unique<FileLock>(env.ctx.DataFilePath, FileLock::Exclusive);
        TaskGrid* ungrouped = env.areas()->grdAllTasksATUG;
        for (int click = 0; click < 2; ++click) {
            status->clear();
            QTest::mouseClick(env.window->viewButtons()->button(7), Qt::LeftButton);
            QCOMPARE(ungrouped->rowCount(), 0);
            QVERIFY(notice(ungrouped));
            QVERIFY(status->text().contains(QStringLiteral("in use by another program")));
            QCOMPARE(env.messages.shown.size(), 2);
        }
        lock.reset();
        QTest::mouseClick(env.window->viewButtons()->button(7), Qt::LeftButton);
        QVERIFY(ungrouped->rowCount() > 0);
        QVERIFY(!notice(ungrouped));

        // Back to the project view under a lock: the project list keeps its names rather than
        // looking empty, and a click on one after the lock reads its tasks.
        const int projects = list->count();
        QVERIFY(projects > 1);
        lock = std::make_unique<FileLock>(env.ctx.DataFilePath, FileLock::Exclusive);
        QTest::mouseClick(env.window->viewButtons()->button(0), Qt::LeftButton);
        QCOMPARE(list->count(), projects);
        QTRY_VERIFY(notice(env.grid())); // the remembered project is chosen a moment after the switch
        lock.reset();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line);
        QVERIFY(!notice(env.grid()));
        QCOMPARE(env.grid()->value(1, QStringLiteral("ProjectName")).toString(), QStringLiteral("Fix bathroom shower"));
    }

    void doneBoxAndCellsEditTheTask() {
        // The Done box completes the task, which leaves the list of open tasks; a double click
        // edits the cell in place.
        WindowEnv env;
        TaskGrid* grid = env.grid();
        QWidget* viewport = grid->view()->viewport();
        const QString done = QStringLiteral("TaskCompleted");
        const QVariant id = grid->value(2, QStringLiteral("TaskID"));
        const int rows = grid->rowCount();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, inViewport(grid, 2, done));
        QCOMPARE(grid->rowCount(), rows - 1);
        QCOMPARE(QueryValue(env.ctx.DataFilePath, QStringLiteral("SELECT TaskCompleted FROM tblTasks WHERE TaskID = ?"),
                            {id})
                     .toInt(),
                 -1);

        const QPoint name = inViewport(grid, 2, QStringLiteral("TaskName"));
        QTest::mouseClick(viewport, Qt::LeftButton, {}, name);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, name);
        QVERIFY(viewport->findChild<QLineEdit*>());
    }

    void tasksToShowHasAChoiceAfterARestart_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("grid");
        QTest::newRow("ungrouped") << 7 << "grdAllTasksATUG";
        QTest::newRow("grouped by context") << 3 << "grdNA";
        QTest::newRow("project view") << 0 << "grdSplitView";
    }
    void tasksToShowHasAChoiceAfterARestart() {
        QFETCH(int, mode);
        QFETCH(QString, grid);
        WindowEnv env({}, [mode](SettingsStore& s) { s.writeInt(QStringLiteral("Mode"), mode); });
        QCOMPARE(toInt(env.ctx.viewMode), mode);
        QComboBox* box = env.window->toolbar()->cboWhichTasks;
        QCOMPARE(box->currentText(), QStringLiteral("Incomplete"));
        // The view's grid has the focus, as after a choice in the box.
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), grid);
    }

    void projectGridFitsWithoutHorizontalScrollBar() {
        WindowEnv env([](const QString& path) {
            DataSession s(path);
            s.exec(QStringLiteral("INSERT INTO tblProjects (ProjectName, Archived) VALUES ('Big', 0)"));
            for (int i = 1; i <= 120; ++i)
                s.exec(QStringLiteral("INSERT INTO tblTasks (TaskName, ProjectName) VALUES (?, 'Big')"),
                       {QStringLiteral("Task %1 with a description long enough to be cut short").arg(i)});
        });
        env.window->resize(1100, 700); // room for every column beside a description of 150 pixels
        env.selectProject(QStringLiteral("Big"));
        TaskGrid* grid = env.grid();
        QTableView* view = grid->view();
        QCOMPARE(grid->rowCount(), 120);
        QCOMPARE(grid->columnWidth(QStringLiteral("Order")), 28); // "120" needs that much
        const auto fitsExactly = [&] {
            return !view->horizontalScrollBar()->isVisible() &&
                   view->horizontalHeader()->length() == view->viewport()->width() - 1;
        };
        QTRY_VERIFY(view->verticalScrollBar()->isVisible());
        QTRY_VERIFY(fitsExactly());

        // Wider and back, as when the window is maximised and restored: the description follows.
        const QSize normal = env.window->size();
        const int description = grid->columnWidth(QStringLiteral("TaskName"));
        env.window->resize(normal.width() + 300, normal.height());
        QTRY_VERIFY(grid->columnWidth(QStringLiteral("TaskName")) > description);
        QTRY_VERIFY(fitsExactly());
        env.window->resize(normal);
        QTRY_VERIFY(fitsExactly());
        QCOMPARE(grid->columnWidth(QStringLiteral("TaskName")), description);
        QCOMPARE(grid->columnWidth(QStringLiteral("Order")), 28);
    }
};

QTEST_MAIN(TestProjectViewInput)
#include "tst_projectviewinput.moc"
