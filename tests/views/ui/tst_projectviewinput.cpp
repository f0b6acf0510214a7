// The project view under the mouse and the keyboard, on the real main window: a click on a project
// loads it once the button is up, and "Tasks To Show" after a restart.
//
// Mouse events go through the window system layer, as a user's do, so that the program sees the
// button held down between press and release.
#define QTEST_QPA_MOUSE_HANDLING
#include "MainWindowEnv.h"
#include "shell/ui/MainToolbar.h"
#include "views/ui/PreviewPane.h"
#include "views/ui/ProjectView.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

class TestProjectViewInput : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clickLoadsTheProjectOnceTheButtonIsUp() {
        WindowEnv env;
        QVERIFY(QTest::qWaitForWindowExposed(env.window.get()));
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
        QCOMPARE(env.areas()->picPreviewPane->previewedTaskId(),
                 env.grid()->value(1, QStringLiteral("TaskID")).toString());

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
        QCOMPARE(env.ctx.ViewMode, mode);
        QComboBox* box = env.window->toolbar()->cboWhichTasks;
        QCOMPARE(box->currentText(), QStringLiteral("Incomplete"));
        // The view's grid has the focus, as after a choice in the box.
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), grid);
    }
};

QTEST_MAIN(TestProjectViewInput)
#include "tst_projectviewinput.moc"
