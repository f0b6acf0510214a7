#include "DialogAnswers.h"
#include "MainWindowEnv.h"
#include "app/DialogMarkers.h"
#include "app/SettingsKeys.h"
#include "app/ui/PictureButton.h"
#include "data/DataFailures.h"
#include "data/DataSession.h"
#include "data/ProjectStore.h"
#include "data/TaskStore.h"
#include "operations/ui/ListDragOrder.h"
#include "operations/ui/NameDialog.h"
#include "operations/ui/TaskCommands.h"
#include "operations/ui/frmAddEditTask.h"
#include "shell/ui/MainToolbar.h"
#include "shell/ui/TrayController.h"
#include "shell/ui/ViewButtons.h"
#include "views/ui/PreviewPane.h"
#include "views/ui/TaskGrid.h"
#include "views/ui/ViewGrid.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTableView>

#include <QtTest>

namespace {
const QString kTaskName = QStringLiteral("TaskName");

void clickRow(TaskGrid* grid, int row) {
    QWidget* viewport = grid->view()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, viewport->mapFromGlobal(grid->cellRect(row, kTaskName).center()));
}

void doubleClickAt(QWidget* viewport, const QPoint& local) {
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, local);
    // The dialog shown inside the double click (not modal under the fake seam) took the last
    // release: let the button up again, as the real modal run does.
    if (QGuiApplication::mouseButtons() & Qt::LeftButton)
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, local);
}

// Answers the task dialog: `act` fills it, then OK is clicked.
void answerTaskDialog(TestEnv& env, std::function<void(frmAddEditTask*)> act, bool clickOk = true) {
    answerDialog<frmAddEditTask>(env.dialogs, [act, clickOk](frmAddEditTask* w) {
        act(w);
        if (clickOk)
            QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    });
}

qint64 currentTaskId(TaskGrid* grid) {
    return grid->currentTask().value_or(TaskId()).value();
}

QStringList boxEntries(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// Chooses an entry from the box's open list with the mouse, opening the list first when it is closed.
void chooseByMouse(QComboBox* box, const QString& text) {
    QAbstractItemView* list = box->view();
    if (!list->isVisible())
        QTest::mouseClick(box, Qt::LeftButton);
    QTRY_VERIFY(list->isVisible());
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    // The pointer moves onto the entry (the list takes no release before it moved), then clicks.
    const QPoint at = list->visualRect(list->model()->index(index, 0)).center();
    QMouseEvent move(QEvent::MouseMove, at, list->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &move);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(box->currentText(), text);
}
} // namespace

class TestTaskCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The toolbar's Add opens the dialog on the selected project; the new task is stored, shown and current.
    void newTaskFromTheToolbar() {
        WindowEnv env;
        TaskGrid* grid = env.grid();
        const int before = grid->rowCount();
        QString shownProject;
        answerTaskDialog(env, [&](frmAddEditTask* w) {
            shownProject = w->cboProject->currentText();
            QTest::keyClicks(w->txtTaskName, QStringLiteral("Brand new"));
        });
        PictureButton* add = env.window->toolbar()->cmdNewTask;
        QVERIFY(add->isEnabled());
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(env.dialogs.answers.size(), 0);
        QCOMPARE(shownProject, QStringLiteral("Get to know ORVA"));
        QVERIFY(env.ctx.DialogMessage.isEmpty()); // nothing left for a later key
        QCOMPARE(grid->rowCount(), before + 1);
        QCOMPARE(grid->value(grid->currentRow(), kTaskName).toString(), QStringLiteral("Brand new"));
        const std::optional<Task> stored = TaskStore(env.ctx).task(TaskId(currentTaskId(grid)));
        QVERIFY(stored);
        QCOMPARE(stored->projectName, QStringLiteral("Get to know ORVA"));
    }

    // Edit opens the current row's task by its TaskID; after OK that task is still the current row.
    void editFromTheMenuKeepsTheTaskCurrent() {
        WindowEnv env;
        TaskGrid* grid = env.grid();
        QVERIFY(grid->rowCount() >= 3);
        clickRow(grid, 3);
        const qint64 id = currentTaskId(grid);
        std::optional<TaskId> opened;
        answerTaskDialog(env, [&](frmAddEditTask* w) {
            opened = w->editedTaskId();
            w->txtTaskName->setFocus();
            w->txtTaskName->selectAll();
            QTest::keyClicks(w->txtTaskName, QStringLiteral("Renamed"));
        });
        env.window->menus().mnuEditTask->trigger();
        QCOMPARE(opened, std::optional<TaskId>(TaskId(id)));
        QCOMPARE(TaskStore(env.ctx).task(TaskId(id))->name, QStringLiteral("Renamed"));
        QCOMPARE(grid->currentRow(), 3);
        QCOMPARE(grid->value(3, kTaskName).toString(), QStringLiteral("Renamed"));
    }

    // "Open:" + TaskID opens that task whatever the grid shows.
    void openRequest() {
        WindowEnv env;
        const qint64 id = env.grid()->value(2, QStringLiteral("TaskID")).toLongLong();
        std::optional<TaskId> opened;
        answerTaskDialog(
            env, [&](frmAddEditTask* w) { opened = w->editedTaskId(); }, false);
        env.ctx.DialogMessage = Marker::Open + QString::number(id);
        env.window->taskCommands()->EditTaskCommand();
        QCOMPARE(opened, std::optional<TaskId>(TaskId(id)));

        // A group toggle's NoEdit left behind refuses the next double-click edit only, not the button.
        opened.reset();
        answerTaskDialog(
            env, [&](frmAddEditTask* w) { opened = w->editedTaskId(); }, false);
        env.ctx.DialogMessage = Marker::NoEdit;
        QTest::mouseClick(env.window->toolbar()->cmdEditTask, Qt::LeftButton);
        QVERIFY(opened.has_value());
    }

    // A double click below the last row adds a task; on a task row it edits the task only while
    // the grids do not edit in their cells.
    void doubleClicks() {
        WindowEnv env;
        TaskGrid* grid = env.grid();
        QStringList modes;
        auto record = [&] {
            answerTaskDialog(
                env, [&](frmAddEditTask* w) { modes << w->mode(); }, false);
        };
        const QRect last = grid->view()->viewport()->rect();
        record();
        doubleClickAt(grid->view()->viewport(), QPoint(last.center().x(), last.bottom() - 2));
        QCOMPARE(modes, QStringList{"Add"});

        record();
        env.settings->write(Key::InCellEditing, false);
        doubleClickAt(grid->view()->viewport(),
                      grid->view()->viewport()->mapFromGlobal(grid->cellRect(1, kTaskName).center()));
        QCOMPARE(modes, (QStringList{"Add", "Edit"}));

        env.settings->write(Key::InCellEditing, true);
        doubleClickAt(grid->view()->viewport(),
                      grid->view()->viewport()->mapFromGlobal(grid->cellRect(2, kTaskName).center()));
        QCOMPARE(env.recordedDialogs.shown.count(QStringLiteral("frmAddEditTask")), 2);
    }

    // A double click on the preview pane opens the task it shows.
    void doubleClickOnThePreviewPane() {
        WindowEnv env;
        TaskGrid* grid = env.grid();
        QTRY_VERIFY(grid->rowCount() >= 2);
        clickRow(grid, 2);
        QCOMPARE(grid->currentRow(), 2);
        std::optional<TaskId> opened;
        answerTaskDialog(
            env, [&](frmAddEditTask* w) { opened = w->editedTaskId(); }, false);
        QWidget* pane = env.areas()->picPreviewPane;
        QTRY_VERIFY(pane->isVisible());
        doubleClickAt(pane, QPoint(4, 4));
        QCOMPARE(opened, std::optional<TaskId>(TaskId(currentTaskId(grid))));
    }

    // A saved task the view would hide is brought into sight and made current: the project view
    // moves to its project and a collapsed group opens. A task the dialog completed leaves
    // "Incomplete" as it is, as a task ticked done in the grid does.
    void savedTaskIsBroughtIntoSight() {
        WindowEnv env;
        const QString elsewhere = QStringLiteral("Fix bathroom shower");
        QVERIFY(env.areas()->DList1->currentItem()->text() != elsewhere);
        answerTaskDialog(env, [&](frmAddEditTask* w) {
            QTest::keyClicks(w->txtTaskName, QStringLiteral("Filed elsewhere"));
            w->cboProject->setCurrentIndex(w->cboProject->findText(elsewhere));
        });
        QTest::mouseClick(env.window->toolbar()->cmdNewTask, Qt::LeftButton);
        TaskGrid* grid = env.grid();
        QCOMPARE(env.areas()->DList1->currentItem()->text(), elsewhere);
        QCOMPARE(grid->value(grid->currentRow(), kTaskName).toString(), QStringLiteral("Filed elsewhere"));

        // Completing the task in the dialog (F2, tick, OK) keeps the filter and the order buttons.
        QComboBox* whichTasks = env.window->toolbar()->cboWhichTasks;
        QCOMPARE(whichTasks->currentIndex(), int(kShowIncomplete));
        QVERIFY(env.window->toolbar()->cmdMoveUp->isVisible());
        const qint64 id = currentTaskId(grid);
        answerTaskDialog(env, [&](frmAddEditTask* w) { QTest::mouseClick(w->ckCompleted, Qt::LeftButton); });
        QTest::keyClick(grid->view(), Qt::Key_F2);
        QVERIFY(TaskStore(env.ctx).task(TaskId(id))->completed);
        QCOMPARE(whichTasks->currentIndex(), int(kShowIncomplete));
        QVERIFY(env.window->toolbar()->cmdMoveUp->isVisible());
        QVERIFY(env.window->toolbar()->cmdMoveDown->isVisible());
        QVERIFY(!env.column(QStringLiteral("TaskID")).contains(QString::number(id)));

        // A new task in a collapsed group of a grouped view.
        QTest::mouseClick(env.window->viewButtons()->button(2), Qt::LeftButton);
        TaskGrid* na = env.areas()->grdNA;
        int group = 0;
        for (int r = 1; r <= na->rowCount() && !group; ++r) {
            if (na->isGroupRow(r) && na->value(r, QStringLiteral("RTC")).toString().mid(2) == elsewhere)
                group = r;
        }
        QVERIFY(group > 0);
        QWidget* viewport = na->view()->viewport();
        const int y = viewport->mapFromGlobal(na->cellRect(group, kTaskName).center()).y();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(viewport->mapFrom(na, QPoint(10, 0)).x(), y));
        QVERIFY(na->isRowHidden(group + 1));
        answerTaskDialog(env, [&](frmAddEditTask* w) {
            QTest::keyClicks(w->txtTaskName, QStringLiteral("Under a closed group"));
            w->cboProject->setCurrentIndex(w->cboProject->findText(elsewhere));
        });
        QTest::mouseClick(env.window->toolbar()->cmdNewTask, Qt::LeftButton);
        const int row = na->currentRow();
        QCOMPARE(na->value(row, kTaskName).toString(), QStringLiteral("Under a closed group"));
        QVERIFY(!na->isRowHidden(row));
        QVERIFY(na->value(group, QStringLiteral("RTC")).toString().startsWith(QLatin1Char('-')));
    }

    // F2 while another program holds the file opens no dialog, every time: the busy message says
    // why, and the task is untouched (no blank dialog that would be saved over it).
    void editUnderALockOpensNothing() {
        WindowEnv env;
        TaskGrid* grid = env.grid();
        QTRY_VERIFY(grid->rowCount() >= 1);
        clickRow(grid, 1);
        const qint64 id = currentTaskId(grid);
        const Task before = *TaskStore(env.ctx).task(TaskId(id));
        const int messagesBefore = env.messages.shown.size();
        answerTaskDialog(env, [](frmAddEditTask* w) { QTest::keyClicks(w->txtTaskName, QStringLiteral("blank")); });
        {
            FileLock lock(env.ctx.DataFilePath, FileLock::Exclusive);
            QVERIFY(lock.isHeld());
            QTest::keyClick(grid->view(), Qt::Key_F2);
            QTest::keyClick(grid->view(), Qt::Key_F2);
        }
        QCOMPARE(env.recordedDialogs.shown.count(QStringLiteral("frmAddEditTask")), 0);
        QCOMPARE(env.messages.texts().mid(messagesBefore),
                 (QStringList{DataFileInUseText(env.ctx.DataFilePath), DataFileInUseText(env.ctx.DataFilePath)}));
        QCOMPARE(*TaskStore(env.ctx).task(TaskId(id)), before);
        env.dialogs.answers.clear();
    }

    // Saving an edit in a grouped view keeps the next-actions reminder away from that reload only:
    // the marker that does so is gone afterwards, and the next entry into next actions by context
    // still shows the reminder.
    void editInAGroupedViewLeavesNoMarkerBehind() {
        WindowEnv env(
            {}, [](SettingsStore& s) { s.writeText(QStringLiteral("SkipNAContextReminder"), QStringLiteral("0")); });
        QTest::mouseClick(env.window->viewButtons()->button(2), Qt::LeftButton);
        TaskGrid* na = env.areas()->grdNA;
        int row = 1;
        while (row <= na->rowCount() && na->isGroupRow(row))
            ++row;
        QVERIFY(row <= na->rowCount());
        clickRow(na, row);
        answerTaskDialog(env, [](frmAddEditTask* w) { QTest::keyClicks(w->txtTaskName, QStringLiteral(" again")); });
        QTest::mouseClick(env.window->toolbar()->cmdEditTask, Qt::LeftButton);
        QCOMPARE(env.dialogs.answers.size(), 0);
        QVERIFY(env.ctx.DialogMessage != Marker::NoNAContextReminder);
        QCOMPARE(env.reminders(), QStringList());
        env.window->SwitchView(9);
        QCOMPARE(env.reminders(), QStringList{QStringLiteral("context")});
    }

    // Without any project the command offers to add one first: No ends it, Yes asks for the
    // project and goes on to the task once there is one.
    void noProjectQuestion_data() {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("name"); // empty: the name window cancelled
        QTest::newRow("No") << false << QString();
        QTest::newRow("Yes, then cancelled") << true << QString();
        QTest::newRow("Yes, then a project") << true << QStringLiteral("Garden");
    }
    void noProjectQuestion() {
        QFETCH(bool, yes);
        QFETCH(QString, name);
        WindowEnv env([](const QString& path) {
            DataSession s(path);
            s.exec(QStringLiteral("DELETE FROM tblTasks"));
            s.exec(QStringLiteral("DELETE FROM tblProjects"));
        });
        env.messages.answers.enqueue(yes);
        answerDialog<NameDialog>(env.dialogs, [name](NameDialog* w) {
            if (name.isEmpty()) {
                QTest::mouseClick(w->cmdCancel, Qt::LeftButton);
                return;
            }
            QTest::keyClicks(w->txtName, name);
            QTest::mouseClick(w->cmdOK, Qt::LeftButton);
        });
        env.window->tray()->mnuTrayNewTask->trigger();
        QCOMPARE(env.messages.texts(),
                 QStringList{"You need to add a project before adding a task.  Would you like to add one now?"});
        QCOMPARE(env.messages.shown.last().title, QStringLiteral("Add a Project?"));
        QCOMPARE(env.recordedDialogs.shown.contains(QStringLiteral("frmAddEditProject")), yes);
        QCOMPARE(env.recordedDialogs.shown.contains(QStringLiteral("frmAddEditTask")), !name.isEmpty());
        QCOMPARE(env.areas()->DList1->count(), name.isEmpty() ? 0 : 1);
        QCOMPARE(env.sounds.played.contains(QStringLiteral("beep")), !name.isEmpty());
    }

    // Another window (its own store on the same file) renamed or deleted the project chosen in the
    // open dialog: OK is refused with the reason and the dialog keeps the input, and what the user
    // chooses from is read again: the dialog's project box, the project list and the grids' project
    // drop-downs list the projects as the file holds them. The project chosen then takes the task.
    void projectGoneWhileTheDialogIsOpen_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("gone");    // the project chosen in the dialog, gone when OK is clicked
        QTest::addColumn<QString>("renamed"); // its new name; empty: deleted
        QTest::addColumn<QString>("chosen");  // the project chosen after the refusal
        QTest::newRow("new task, project view, renamed") << 0 << false << "Gift Ideas"
                                                         << "Presents"
                                                         << "Presents";
        QTest::newRow("edited task, ungrouped view, renamed") << 7 << true << "Gift Ideas"
                                                              << "Presents"
                                                              << "Presents";
        QTest::newRow("new task, grouped view, deleted") << 2 << false << "Misc."
                                                         << ""
                                                         << "Grocery List";
    }
    void projectGoneWhileTheDialogIsOpen() {
        QFETCH(int, mode);
        QFETCH(bool, edit);
        QFETCH(QString, gone);
        QFETCH(QString, renamed);
        QFETCH(QString, chosen);
        WindowEnv env;
        const QString path = env.ctx.DataFilePath;
        env.window->SwitchView(mode);
        env.settle();
        TaskGrid* grid = GridOfView(*env.areas(), env.ctx.viewMode);
        qint64 editedId = 0;
        if (mode == 0) {
            env.selectProject(gone);
            QTRY_COMPARE(env.window->projectView()->selectedProject(), gone);
        } else if (edit) {
            int row = 1;
            while (row <= grid->rowCount() &&
                   (grid->isGroupRow(row) || grid->value(row, QStringLiteral("ProjectName")).toString() != gone))
                ++row;
            QVERIFY(row <= grid->rowCount());
            clickRow(grid, row);
            editedId = currentTaskId(grid);
        }
        const QString typed = QStringLiteral("Typed before the refusal");

        QStringList refusedBox;
        QStringList messages;
        bool keptInput = false;
        bool stillOpen = false;
        answerTaskDialog(
            env,
            [&](frmAddEditTask* w) {
                if (w->cboProject->currentText() != gone)
                    chooseByMouse(w->cboProject, gone);
                w->txtTaskName->setFocus();
                w->txtTaskName->selectAll();
                QTest::keyClicks(w->txtTaskName, typed);
                w->txtNotes->moveCursor(QTextCursor::End);
                QTest::keyClicks(w->txtNotes, QStringLiteral("my notes"));
                TestEnv other;
                other.ctx.DataFilePath = path;
                ProjectStore otherWindow(other.ctx);
                QVERIFY(renamed.isEmpty() ? otherWindow.remove(gone).isOk() : otherWindow.rename(gone, renamed).isOk());

                QTest::mouseClick(w->cmdSave, Qt::LeftButton);
                stillOpen = w->isVisible();
                messages = env.messages.texts();
                refusedBox = boxEntries(w->cboProject);
                keptInput =
                    w->txtTaskName->text() == typed && w->txtNotes->toPlainText().endsWith(QLatin1String("my notes"));
                chooseByMouse(w->cboProject, chosen);
                QTest::mouseClick(w->cmdSave, Qt::LeftButton);
            },
            false);
        if (edit)
            env.window->menus().mnuEditTask->trigger();
        else
            QTest::mouseClick(env.window->toolbar()->cmdNewTask, Qt::LeftButton);
        QCOMPARE(env.dialogs.answers.size(), 0);

        QVERIFY(stillOpen);
        QVERIFY(keptInput);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(TaskStore::MissingProjectText(gone)), qPrintable(messages.first()));
        // The box offered the projects as they are now: the gone one left it, a new name came in.
        QVERIFY2(!refusedBox.contains(gone), qPrintable(refusedBox.join(u'|')));
        QVERIFY(renamed.isEmpty() || refusedBox.contains(renamed));
        QVERIFY(refusedBox.contains(chosen));
        // So does the main window: its project list and the grids' project drop-downs.
        if (mode == 0) {
            QStringList stored;
            for (const Project& p : ProjectStore(env.ctx).projects(false))
                stored << p.name;
            QCOMPARE(ListEntries(env.areas()->DList1), stored);
        }
        for (TaskGrid* g : {env.areas()->grdSplitView, env.areas()->grdNA, env.areas()->grdAllTasksATUG}) {
            const QStringList offered = g->dropDownList(QStringLiteral("cboProject"));
            QVERIFY2(!offered.contains(gone) && offered.contains(chosen), qPrintable(offered.join(u'|')));
            QVERIFY(renamed.isEmpty() || offered.contains(renamed));
        }
        // The second OK stored the task, as typed, under the project chosen then.
        const qint64 id =
            QueryValue(path, QStringLiteral("SELECT TaskID FROM tblTasks WHERE TaskName = ?"), {typed}).toLongLong();
        QVERIFY(id > 0);
        if (edit)
            QCOMPARE(id, editedId);
        QCOMPARE(QueryValue(path, QStringLiteral("SELECT ProjectName FROM tblTasks WHERE TaskID = ?"), {id}).toString(),
                 chosen);
        QVERIFY(QueryValue(path, QStringLiteral("SELECT TaskNotes FROM tblTasks WHERE TaskID = ?"), {id})
                    .toString()
                    .endsWith(QLatin1String("my notes")));
        QCOMPARE(QueryValue(path, QStringLiteral("SELECT COUNT(*) FROM tblTasks WHERE AlarmOnly = 0 AND ProjectName "
                                                 "NOT IN (SELECT ProjectName FROM tblProjects)"))
                     .toInt(),
                 0);
        QCOMPARE(currentTaskId(GridOfView(*env.areas(), env.ctx.viewMode)), id);
    }
};

QTEST_MAIN(TestTaskCommands)
#include "tst_taskcommands.moc"
