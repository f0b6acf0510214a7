// The main window with the keyboard alone: Tab, Shift+Tab, Ctrl+Tab and Ctrl+Shift+Tab visit its
// controls in order and leave the grids; the focused grid or list shows it; Ctrl+Shift+A and
// Ctrl+Shift+P work from the controls whose keys the window dispatches; Insert, F2 and Enter open
// the task dialog, but not while the user types.
#include "DialogAnswers.h"
#include "MainWindowEnv.h"
#include "app/DialogMarkers.h"
#include "app/SettingsKeys.h"
#include "app/ui/PictureButton.h"
#include "operations/ui/frmAddEditTask.h"
#include "shell/ui/MainMenus.h"
#include "shell/ui/MainToolbar.h"
#include "shell/ui/ViewButtons.h"
#include "views/ui/PreviewPane.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

namespace {
QString focusName() {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("(none)");
}

// Presses the key until the focus is back where it started; the names of the controls on the way.
QStringList walk(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    const QString start = focusName();
    QStringList visited;
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        visited << focusName();
        if (visited.last() == start)
            break;
    }
    return visited;
}

// Gives the control of this name the focus (a grid's item view for a grid); the widget that has it.
QWidget* focusControl(WindowEnv& env, const QString& control) {
    auto* widget = env.window->findChild<QWidget*>(control);
    if (!widget)
        return nullptr;
    QWidget* target = widget;
    if (auto* grid = qobject_cast<TaskGrid*>(widget))
        target = grid->view();
    target->setFocus();
    return target;
}

QImage look(QWidget* widget, const QRect& rect) {
    return widget->grab(rect).toImage();
}
} // namespace

class TestMainKeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tabVisitsTheControlsInOrder_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("forward");
        const QStringList buttons = {"cmdMode0", "cmdMode1", "cmdMode2", "cmdMode3", "cmdMode4",
                                     "cmdMode5", "cmdMode6", "cmdMode7", "cmdMode8"};
        const QStringList toolbar = {"txtPreviewTaskNotes", "cmdNewProject", "cmdEditProject", "cmdDeleteProject",
                                     "cmdNewTask",          "cmdEditTask",   "cmdDeleteTask",  "cmdSearch",
                                     "cmdAlarms",           "cboWhichTasks", "cmdPrint",       "cmdPreviewPane"};
        // The project view adds the promote and demote buttons after the task buttons.
        QStringList projectToolbar = toolbar;
        projectToolbar.insert(projectToolbar.indexOf(QStringLiteral("cmdSearch")), QStringLiteral("cmdMoveUp"));
        projectToolbar.insert(projectToolbar.indexOf(QStringLiteral("cmdSearch")), QStringLiteral("cmdMoveDown"));
        const QStringList project = projectToolbar + buttons + QStringList{"DList1", "grdSplitView"};
        // The ungrouped view has no project commands of its own.
        QStringList ungrouped = toolbar + buttons + QStringList{"grdAllTasksATUG"};
        for (const char* name : {"cmdNewProject", "cmdEditProject", "cmdDeleteProject"})
            ungrouped.removeOne(QLatin1String(name));
        QTest::newRow("Tab") << 0 << int(Qt::Key_Tab) << int(Qt::NoModifier) << project;
        QTest::newRow("Ctrl+Tab") << 0 << int(Qt::Key_Tab) << int(Qt::ControlModifier) << project;
        QTest::newRow("Shift+Tab") << 0 << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << project;
        QTest::newRow("Ctrl+Shift+Tab") << 0 << int(Qt::Key_Tab) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                        << project;
        QTest::newRow("Tab, ungrouped view") << 7 << int(Qt::Key_Tab) << int(Qt::NoModifier) << ungrouped;
    }
    void tabVisitsTheControlsInOrder() {
        QFETCH(int, mode);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QStringList, forward);
        WindowEnv env({}, [mode](SettingsStore& s) { s.writeInt(QStringLiteral("Mode"), mode); });
        env.window->resize(1100, 700); // wide enough for every toolbar control
        // Start-up leaves the focus in the view's grid; the walk starts and ends there.
        QCOMPARE(focusName(), forward.last());
        QStringList expected = forward;
        if (modifiers & Qt::ShiftModifier) {
            std::reverse(expected.begin(), expected.end() - 1);
        }
        QCOMPARE(walk(Qt::Key(key), Qt::KeyboardModifiers(modifiers)), expected);
    }

    void focusedGridAndListShowIt() {
        WindowEnv env;
        TaskGrid* grid = env.grid();
        QTableView* view = grid->view();
        QCOMPARE(focusName(), QStringLiteral("grdSplitView"));
        const QString due = QStringLiteral("TaskDueDateString");
        const QRect dueCell(view->viewport()->mapFromGlobal(grid->cellRect(1, due).topLeft()),
                            grid->cellRect(1, due).size());
        // The keyboard's cell carries a mark: the empty due date cell of the current row looks
        // different once the arrow keys made it the current cell.
        const QImage elsewhere = look(view->viewport(), dueCell);
        while (grid->currentColumnKey() != due)
            QTest::keyClick(view, Qt::Key_Right);
        const QImage current = look(view->viewport(), dueCell);
        QVERIFY(current != elsewhere);
        QTest::keyClick(view, Qt::Key_Right);

        // The current row shows whether the grid has the focus; so does the list's selected line.
        QListWidget* list = env.areas()->DList1;
        const QRect line = list->visualItemRect(list->currentItem());
        const QImage rowFocused = look(view->viewport(), dueCell);
        const QImage lineUnfocused = look(list->viewport(), line);
        QTest::keyClick(view, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusName(), QStringLiteral("DList1"));
        QVERIFY(look(view->viewport(), dueCell) != rowFocused);
        QVERIFY(look(list->viewport(), line) != lineUnfocused);
    }

    void archivedListKey_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("grid") << "grdSplitView";
        QTest::newRow("project list") << "DList1";
        QTest::newRow("view button") << "cmdMode1";
        QTest::newRow("Tasks To Show") << "cboWhichTasks";
        QTest::newRow("notes box") << "txtPreviewTaskNotes";
    }
    void archivedListKey() {
        QFETCH(QString, control);
        WindowEnv env;
        auto* widget = env.window->findChild<QWidget*>(control);
        QVERIFY(widget);
        widget->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(env.ctx.ShowingArchived);
        QCOMPARE(env.areas()->lblProjects->text(), QStringLiteral("Archived Projects"));
        QCOMPARE(env.areas()->DList1->count(), 1);
        QCOMPARE(env.reminders(), QStringList{QStringLiteral("archive")});
        // And back, from wherever the switch left the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!env.ctx.ShowingArchived);
        QCOMPARE(env.areas()->lblProjects->text(), QStringLiteral("Projects"));
        QCOMPARE(env.areas()->DList1->count(), 6);
    }

    // Which dialog a task key opens from a control: "Add", "Edit" or nothing.
    void taskKeys_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("inCellEditing");
        QTest::addColumn<QString>("opened");
        const int none = int(Qt::NoModifier);
        QTest::newRow("Insert, grid") << "grdSplitView" << int(Qt::Key_Insert) << none << true << "Add";
        QTest::newRow("Insert, project list") << "DList1" << int(Qt::Key_Insert) << none << true << "Add";
        QTest::newRow("Insert, view button") << "cmdMode1" << int(Qt::Key_Insert) << none << true << "Add";
        QTest::newRow("Shift+Insert") << "grdSplitView" << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << true << "";
        QTest::newRow("Insert, typing notes") << "txtPreviewTaskNotes" << int(Qt::Key_Insert) << none << true << "";
        QTest::newRow("F2, grid") << "grdSplitView" << int(Qt::Key_F2) << none << true << "Edit";
        QTest::newRow("F2, project list") << "DList1" << int(Qt::Key_F2) << none << true << "";
        QTest::newRow("F2, typing notes") << "txtPreviewTaskNotes" << int(Qt::Key_F2) << none << true << "";
        QTest::newRow("Enter, editing in cells") << "grdSplitView" << int(Qt::Key_Return) << none << true << "";
        QTest::newRow("Enter") << "grdSplitView" << int(Qt::Key_Return) << none << false << "Edit";
        QTest::newRow("keypad Enter") << "grdSplitView" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false
                                      << "Edit";
        QTest::newRow("Shift+Enter") << "grdSplitView" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false
                                     << "Edit";
        QTest::newRow("Ctrl+Enter") << "grdSplitView" << int(Qt::Key_Return) << int(Qt::ControlModifier) << false
                                    << "Edit";
        QTest::newRow("Ctrl+Enter, project list")
            << "DList1" << int(Qt::Key_Return) << int(Qt::ControlModifier) << false << "Edit";
        QTest::newRow("Enter, typing notes") << "txtPreviewTaskNotes" << int(Qt::Key_Return) << none << false << "";
    }
    void taskKeys() {
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, inCellEditing);
        QFETCH(QString, opened);
        WindowEnv env({}, [&](SettingsStore& s) { s.write(Key::InCellEditing, inCellEditing); });
        QString mode;
        answerDialog<frmAddEditTask>(env.dialogs, [&](frmAddEditTask* w) { mode = w->mode(); });
        QWidget* target = focusControl(env, control);
        QVERIFY(target);
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(mode, opened);
    }

    // With in-cell editing off, Enter opens the task again right after the dialog closed, however
    // it was closed: the key that closed it went to the dialog, so no later key is lost.
    void enterAfterTheDialogClosed_data() {
        QTest::addColumn<int>("closeKey");
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("Enter (OK)") << int(Qt::Key_Return);
    }
    void enterAfterTheDialogClosed() {
        QFETCH(int, closeKey);
        WindowEnv env({}, [](SettingsStore& s) { s.write(Key::InCellEditing, false); });
        QStringList modes;
        for (int i = 0; i < 2; ++i) {
            answerDialog<frmAddEditTask>(env.dialogs, [&](frmAddEditTask* w) {
                modes << w->mode();
                QTest::keyClick(w->txtTaskName, Qt::Key(closeKey));
                QVERIFY(!w->isVisible());
            });
        }
        QWidget* grid = focusControl(env, QStringLiteral("grdSplitView"));
        QTest::keyClick(grid, Qt::Key_Return);
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(modes, (QStringList{"Edit", "Edit"}));
    }

    // What a project or delete key asks from a control: the window it opens or the title of its
    // question ("" for nothing). Every question is answered No.
    void projectKeys_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("archived");
        QTest::addColumn<QString>("asked");
        const int none = int(Qt::NoModifier);
        const int ctrl = int(Qt::ControlModifier);
        QTest::newRow("Ctrl+Insert, grid")
            << "grdSplitView" << int(Qt::Key_Insert) << ctrl << false << "frmAddEditProject";
        QTest::newRow("Ctrl+Insert, typing notes")
            << "txtPreviewTaskNotes" << int(Qt::Key_Insert) << ctrl << false << "";
        QTest::newRow("F2, project list") << "DList1" << int(Qt::Key_F2) << none << false << "frmAddEditProject";
        QTest::newRow("F2, archived project list") << "DList1" << int(Qt::Key_F2) << none << true << "";
        QTest::newRow("Delete, grid") << "grdSplitView" << int(Qt::Key_Delete) << none << false << "Delete Task?";
        QTest::newRow("Delete, view button") << "cmdMode1" << int(Qt::Key_Delete) << none << false << "Delete Task?";
        QTest::newRow("Shift+Delete") << "grdSplitView" << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << false << "";
        QTest::newRow("Delete, typing notes") << "txtPreviewTaskNotes" << int(Qt::Key_Delete) << none << false << "";
        QTest::newRow("Ctrl+Delete, project list")
            << "DList1" << int(Qt::Key_Delete) << ctrl << false << "Delete Project?";
        QTest::newRow("Ctrl+R, grid") << "grdSplitView" << int(Qt::Key_R) << ctrl << false << "Confirm Project Move";
        QTest::newRow("Ctrl+R, typing notes")
            << "txtPreviewTaskNotes" << int(Qt::Key_R) << ctrl << false << "Confirm Project Move";
        QTest::newRow("Ctrl+Delete, typing notes")
            << "txtPreviewTaskNotes" << int(Qt::Key_Delete) << ctrl << false << "";
        QTest::newRow("Ctrl+R, archived list") << "DList1" << int(Qt::Key_R) << ctrl << true << "";
        QTest::newRow("Ctrl+U, archived list") << "DList1" << int(Qt::Key_U) << ctrl << true << "Confirm Project Move";
        QTest::newRow("Ctrl+U, active list") << "DList1" << int(Qt::Key_U) << ctrl << false << "";
    }
    void projectKeys() {
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, archived);
        QFETCH(QString, asked);
        WindowEnv env;
        if (archived) {
            env.window->menus().mnuSwitchToArchived->trigger();
            env.areas()->DList1->setCurrentRow(0);
        }
        QWidget* target = focusControl(env, control);
        QVERIFY(target);
        const int dialogsBefore = env.recordedDialogs.shown.size();
        const int messagesBefore = env.messages.shown.size();
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QString seen;
        if (env.recordedDialogs.shown.size() > dialogsBefore)
            seen = env.recordedDialogs.shown.at(dialogsBefore);
        else if (env.messages.shown.size() > messagesBefore)
            seen = env.messages.shown.at(messagesBefore).title;
        QCOMPARE(seen, asked);
        // Ctrl+R and Ctrl+U leave no marker behind that would swallow a later Enter.
        QVERIFY(env.ctx.DialogMessage.isEmpty());
    }

    // Keys pressed in one control leave nothing behind for the next key elsewhere: an arrow in the
    // project list does not make the next F2 in the grid a rename, nor do keys typed in the notes
    // change what the grid's keys do.
    void earlierKeysDoNotCarryOver_data() {
        QTest::addColumn<QString>("before");  // the control the earlier keys go to
        QTest::addColumn<QList<int>>("keys"); // the earlier keys
        QTest::addColumn<int>("key");         // then this key in the grid
        QTest::addColumn<QString>("opened");
        QTest::newRow("arrow in the project list, F2 in the grid")
            << "DList1" << QList<int>{Qt::Key_Down, Qt::Key_Up} << int(Qt::Key_F2) << "Edit";
        QTest::newRow("keys typed in the notes, F2 in the grid")
            << "txtPreviewTaskNotes" << QList<int>{Qt::Key_Insert, Qt::Key_Delete, Qt::Key_F2, Qt::Key_X}
            << int(Qt::Key_F2) << "Edit";
        QTest::newRow("keys typed in the notes, Insert in the grid")
            << "txtPreviewTaskNotes" << QList<int>{Qt::Key_Delete, Qt::Key_Return} << int(Qt::Key_Insert) << "Add";
    }
    void earlierKeysDoNotCarryOver() {
        QFETCH(QString, before);
        QFETCH(QList<int>, keys);
        QFETCH(int, key);
        QFETCH(QString, opened);
        WindowEnv env;
        QStringList modes;
        answerDialog<frmAddEditTask>(env.dialogs, [&](frmAddEditTask* w) { modes << w->mode(); });
        auto* first = env.window->findChild<QWidget*>(before);
        QVERIFY(first);
        first->setFocus();
        for (int k : keys)
            QTest::keyClick(first, Qt::Key(k));
        QCOMPARE(modes, QStringList());           // none of them opened anything
        QVERIFY(env.ctx.DialogMessage.isEmpty()); // nor left a marker behind
        env.grid()->view()->setFocus();
        QTest::keyClick(env.grid()->view(), Qt::Key(key));
        QCOMPARE(modes, QStringList{opened});
    }

    // The menu accelerators: each entry carries its key, and the key runs the entry once from the
    // grid as from the project list (never a second time through the key dispatcher).
    void accelerators_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("print") << "mnuPrint" << QKeySequence(Qt::CTRL | Qt::Key_P);
        for (int mode = 0; mode <= 7; ++mode)
            QTest::addRow("view %d", mode)
                << QStringLiteral("mnuViewMode%1").arg(mode) << QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_F1 + mode));
        QTest::newRow("promote") << "mnuPromote" << QKeySequence(Qt::Key_F11);
        QTest::newRow("demote") << "mnuDemote" << QKeySequence(Qt::Key_F12);
        QTest::newRow("brain dump") << "mnuBrainDump" << QKeySequence(Qt::CTRL | Qt::Key_F9);
        QTest::newRow("find") << "mnuFind" << QKeySequence(Qt::CTRL | Qt::Key_F);
        QTest::newRow("quick alarms") << "mnuQuickAlarms" << QKeySequence(Qt::Key_F9);
        QTest::newRow("help") << "mnuViewHelp" << QKeySequence(Qt::Key_F1);
    }
    void accelerators() {
        QFETCH(QString, entry);
        QFETCH(QKeySequence, keys);
        WindowEnv env;
        auto* action = env.window->findChild<QAction*>(entry);
        QVERIFY(action);
        QCOMPARE(action->shortcut(), keys);
        QSignalSpy runs(action, &QAction::triggered);
        const QKeyCombination combination = keys[0];
        for (QWidget* from : {static_cast<QWidget*>(env.grid()->view()), static_cast<QWidget*>(env.areas()->DList1)}) {
            // A command that is not part of the program yet stays inert.
            const bool enabled = action->isEnabled();
            env.window->SwitchView(0);
            from->setFocus();
            const int before = runs.count();
            QTest::keyClick(from, combination.key(), combination.keyboardModifiers());
            QCOMPARE(runs.count() - before, enabled ? 1 : 0);
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w != env.window.get() && w->isVisible() && qobject_cast<QDialog*>(w))
                    w->close();
            }
        }
    }

    void previewPaneKey() {
        WindowEnv env;
        PictureButton* toggle = env.window->toolbar()->cmdPreviewPane;
        QTest::keyClick(env.grid()->view(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!toggle->isChecked());
        QVERIFY(!env.areas()->picPPHolder0->isVisible());
        QCOMPARE(env.settings->readBool(QStringLiteral("ShowPreviewPane"), true), false);
        QVERIFY(env.window->menus().mnuPreviewPane->text().startsWith(QStringLiteral("S&how Preview Pane")));
        QTest::keyClick(env.areas()->DList1, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(toggle->isChecked());
        QVERIFY(env.areas()->picPPHolder0->isVisible());
        // Only the exact keys: Ctrl+P alone is the print command's, Ctrl+Alt+Shift+P nothing.
        QTest::keyClick(env.grid()->view(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
        QVERIFY(toggle->isChecked());
    }
};

QTEST_MAIN(TestMainKeys)
#include "tst_mainkeys.moc"
