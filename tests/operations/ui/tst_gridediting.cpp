// Editing tasks in the cells of the main window's grids: what each edit stores and shows, the
// refused and failed values, the regrouping of the grouped views, the double clicks and the
// right-click menu.
#include "DialogAnswers.h"
#include "GridEditFixture.h"
#include "app/DialogMarkers.h"
#include "app/SettingsKeys.h"
#include "app/ui/PictureButton.h"
#include "data/ProjectStore.h"
#include "operations/GridEditRules.h"
#include "operations/ui/GridEditing.h"
#include "operations/ui/frmAddEditTask.h"
#include "shell/ui/MainToolbar.h"
#include "views/GridColumns.h"
#include "views/ui/GridMenus.h"
#include "views/ui/GroupedView.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTableView>
#include <QTimer>
#include <QtTest>

namespace {

// Messages that take the focus while they are shown, as a message window does: the control that
// had it loses it, and gets it back when the message closes.
class FocusTakingMessages : public FakeMessages {
public:
    void information(const QString& text, const QString& title) override {
        FakeMessages::information(text, title);
        QPointer<QWidget> had = QApplication::focusWidget();
        if (had)
            had->clearFocus();
        if (had)
            had->setFocus(Qt::ActiveWindowFocusReason);
    }
};

} // namespace

class TestGridEditing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cellEdits_data();
    void cellEdits();
    void blankDescriptionIsRefusedOnce();
    void failedWriteKeepsTheStoredValue_data();
    void failedWriteKeepsTheStoredValue();
    void regroupReleasesTheWindowWhenTheViewChanged();
    void listEntriesEndTheEditBeforeTheirWindow();
    void projectGoneInAnotherWindow_data();
    void projectGoneInAnotherWindow();
    void doubleClicks();
    void rightClickMenus();
    void valueOutsideTheListIsKept_data();
    void valueOutsideTheListIsKept();
    void dueDateEditorStartsAtToday_data();
    void dueDateEditorStartsAtToday();
    void editedColumnWidensAndTheLayoutIsKept_data();
    void editedColumnWidensAndTheLayoutIsKept();
};

void TestGridEditing::cellEdits_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("how");     // type (keyboard), pick (keyboard), click (mouse in the list), date
    QTest::addColumn<QVariant>("input");  // text, entry, or date (null: cleared)
    QTest::addColumn<QVariant>("stored"); // in the data file afterwards; null: the file is untouched
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("groupAfter"); // grouped views: the group the task is listed under then

    const QVariant untouched;
    const auto day = [](int days) { return QVariant(kToday.addDays(days)); };
    const auto dayText = [](int days) { return QLocale().toString(kToday.addDays(days), QLocale::ShortFormat); };
    const auto dayStored = [](int days) { return QVariant(DayDate(kToday.addDays(days)).toStored()); };
    QTest::newRow("description trimmed") << 0 << "Call Bob"
                                         << "TaskName"
                                         << "type" << QVariant("  Call Bobby ") << QVariant("Call Bobby")
                                         << "Call Bobby"
                                         << "";
    QTest::newRow("same description") << 0 << "Call Bob"
                                      << "TaskName"
                                      << "type" << QVariant("Call Bob ") << untouched << "Call Bob"
                                      << "";
    QTest::newRow("assignee") << 0 << "Buy milk"
                              << "TaskAssignee"
                              << "pick" << QVariant("Mike") << QVariant("Mike") << "Mike"
                              << "";
    QTest::newRow("importance by mouse") << 7 << "Buy milk"
                                         << "TaskImportance"
                                         << "click" << QVariant("1 - High") << QVariant("1 - High") << "1 - High"
                                         << "";
    QTest::newRow("same context by mouse") << 7 << "Call Bob"
                                           << "TaskContext"
                                           << "click" << QVariant("@Phone") << untouched << "@Phone"
                                           << "";
    QTest::newRow("project") << 7 << "Buy milk"
                             << "ProjectName"
                             << "pick" << QVariant("Beta") << QVariant("Beta") << "Beta"
                             << "";
    // A grouped view hides the column it groups by; the other columns change without regrouping.
    QTest::newRow("project, by context") << 3 << "Call Bob"
                                         << "ProjectName"
                                         << "pick" << QVariant("Beta") << QVariant("Beta") << "Beta"
                                         << "@Phone";
    QTest::newRow("context, by project") << 2 << "Call Bob"
                                         << "TaskContext"
                                         << "pick" << QVariant("@Home") << QVariant("@Home") << "@Home"
                                         << "Alpha";
    QTest::newRow("importance, next actions by context")
        << 9 << "Call Bob"
        << "TaskImportance"
        << "pick" << QVariant("3 - Low") << QVariant("3 - Low") << "3 - Low"
        << "@Phone";
    // An erased cell stores empty text, not Null.
    QTest::newRow("context erased") << 0 << "Call Bob"
                                    << "TaskContext"
                                    << "pick" << QVariant("") << QVariant("") << ""
                                    << "";
    QTest::newRow("assignee erased by mouse, by context") << 3 << "Call Bob"
                                                          << "TaskAssignee"
                                                          << "click" << QVariant("") << QVariant("") << ""
                                                          << "@Phone";
    QTest::newRow("due date cleared") << 7 << "Write report"
                                      << "TaskDueDateString"
                                      << "date" << QVariant() << QVariant(kNoDate) << ""
                                      << "";
    QTest::newRow("due yesterday") << 0 << "Call Bob"
                                   << "TaskDueDateString"
                                   << "date" << day(-1) << dayStored(-1) << dayText(-1) << "";
    QTest::newRow("due tomorrow, by importance") << 4 << "Call Bob"
                                                 << "TaskDueDateString"
                                                 << "date" << day(1) << dayStored(1) << dayText(1) << "2 - Medium";
}

void TestGridEditing::cellEdits() {
    QFETCH(int, mode);
    QFETCH(QString, task);
    QFETCH(QString, key);
    QFETCH(QString, how);
    QFETCH(QVariant, input);
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    QFETCH(QString, groupAfter);
    EditEnv env;
    env.show(mode);
    TaskGrid* grid = env.currentGrid();
    const qint64 id = env.taskId(task);
    const QByteArray before = FileBytes(env.ctx.DataFilePath);
    const int row = env.rowOf(task);
    QVERIFY(row > 0);

    if (how == QLatin1String("type")) {
        // The keyboard: the cell made current, Enter edits it, Enter commits.
        grid->setCurrentCell(row, key);
        QTest::keyClick(grid->view(), Qt::Key_Return);
        auto* edit = env.editor<QLineEdit>(grid);
        QVERIFY(edit);
        QCOMPARE(edit->maxLength(), 80);
        edit->selectAll();
        QTest::keyClicks(edit, input.toString());
        QTest::keyClick(edit, Qt::Key_Return);
    } else if (how == QLatin1String("date")) {
        env.doubleClickCell(grid, row, key);
        auto* edit = env.editor<QDateEdit>(grid);
        QVERIFY(edit);
        QCOMPARE(edit->objectName(), QStringLiteral("dtpFloater%1").arg(mode == 0 ? 0 : mode == 7 ? 3 : 1));
        if (input.isNull())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            edit->setDate(input.toDate());
        QTest::keyClick(edit, Qt::Key_Return);
    } else {
        env.doubleClickCell(grid, row, key);
        auto* combo = env.editor<QComboBox>(grid);
        QVERIFY(combo);
        // The list's window is offered first: "Edit List..." for the lists, "New Project..." for projects.
        const bool projects = key == QLatin1String("ProjectName");
        const bool lists = key == QLatin1String("TaskContext") || key == QLatin1String("TaskAssignee");
        QCOMPARE(combo->findText(kEditListEntry) >= 0, lists);
        // The ungrouped view cannot add a project, so its Project cell leaves that entry out.
        QCOMPARE(combo->findText(kNewProjectEntry) >= 0, projects && mode != 7);
        env.pick(combo, input.toString(), how == QLatin1String("click"));
    }
    QTRY_VERIFY(!env.openEditor(grid));

    if (stored.isNull()) {
        QCOMPARE(FileBytes(env.ctx.DataFilePath), before);
    } else {
        QCOMPARE(env.stored(id, key), stored);
        if (TextFieldOfColumn(key))
            QCOMPARE(env.stored(id, QStringLiteral("typeof(%1)").arg(key)), QVariant("text"));
    }
    QVERIFY(env.messages.shown.isEmpty());
    if (grid == env.areas()->grdNA) {
        // The grouped view is loaded again after the commit when the change regroups it.
        QTRY_VERIFY(!env.window->gridEditing()->tmrResetNA->isActive());
        QCOMPARE(env.groupOf(env.rowOfId(id)), groupAfter);
        QVERIFY(env.window->updatesEnabled());
        QVERIFY(!QApplication::overrideCursor());
    }
    const int after = env.rowOfId(id);
    QCOMPARE(grid->displayText(after, key), shown);
    if (key == QLatin1String("TaskDueDateString")) {
        const bool overdue = input.toDate().isValid() && input.toDate() < kToday;
        QCOMPARE(grid->foreColor(after, QStringLiteral("TaskName")), overdue ? QColor(255, 0, 0) : QColor());
        QCOMPARE(grid->value(after, key).toDate(), input.toDate());
    }
    // The preview pane follows the edited task.
    QCOMPARE(env.previewTitle(), grid->value(grid->currentRow(), QStringLiteral("TaskName")).toString());
}

// A blank description is refused with one message, also while the message takes the focus from the
// editor and when the user then clicks another row; the editor keeps the text until then.
void TestGridEditing::blankDescriptionIsRefusedOnce() {
    FocusTakingMessages modal;
    EditEnv env;
    env.ctx.messages = &modal;
    TaskGrid* grid = env.grid();
    const QByteArray before = FileBytes(env.ctx.DataFilePath);
    env.doubleClickCell(grid, 1, QStringLiteral("TaskName"));
    QLineEdit* edit = env.editor<QLineEdit>(grid);
    QVERIFY(edit);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("   "));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(modal.texts(), QStringList{"Task Description can't be zero length (or all spaces.)"});
    QCOMPARE(env.openEditor(grid), edit);
    QCOMPARE(edit->text(), QStringLiteral("   "));

    QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {},
                      env.cellCenter(grid, 2, QStringLiteral("TaskName")));
    QTRY_VERIFY(!env.openEditor(grid));
    QCOMPARE(modal.shown.size(), 1);
    QCOMPARE(grid->value(1, QStringLiteral("TaskName")).toString(), QStringLiteral("Call Bob"));
    QCOMPARE(FileBytes(env.ctx.DataFilePath), before);
}

void TestGridEditing::failedWriteKeepsTheStoredValue_data() {
    QTest::addColumn<QString>("fault"); // readOnly, deleted
    QTest::addColumn<QString>("key");
    QTest::newRow("read-only file, description") << "readOnly"
                                                 << "TaskName";
    QTest::newRow("read-only file, context") << "readOnly"
                                             << "TaskContext";
    QTest::newRow("read-only file, Done box") << "readOnly"
                                              << "TaskCompleted";
    QTest::newRow("task deleted meanwhile, due date") << "deleted"
                                                      << "TaskDueDateString";
}

void TestGridEditing::failedWriteKeepsTheStoredValue() {
    QFETCH(QString, fault);
    QFETCH(QString, key);
    EditEnv env;
    TaskGrid* grid = env.grid();
    const int row = env.rowOf(QStringLiteral("Call Bob"));
    const QVariant shownBefore = grid->value(row, key);
    if (fault == QLatin1String("readOnly"))
        env.makeReadOnly();
    else
        env.change(QStringLiteral("DELETE FROM tblTasks WHERE TaskName = 'Call Bob'"));
    const QByteArray before = FileBytes(env.ctx.DataFilePath);

    if (key == QLatin1String("TaskCompleted")) {
        QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {}, env.cellCenter(grid, row, key));
    } else {
        env.doubleClickCell(grid, row, key);
        if (auto* edit = env.editor<QLineEdit>(grid)) {
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("Call Alice"));
            QTest::keyClick(edit, Qt::Key_Return);
        } else if (auto* combo = env.editor<QComboBox>(grid)) {
            env.pick(combo, QStringLiteral("@Office"), false);
        } else {
            auto* date = env.editor<QDateEdit>(grid);
            QVERIFY(date);
            date->setDate(kToday.addDays(5));
            QTest::keyClick(date, Qt::Key_Return);
        }
    }
    QTRY_VERIFY(!env.openEditor(grid));
    QCOMPARE(env.messages.shown.size(), 1);
    QCOMPARE(env.messages.shown[0].kind, QStringLiteral("warning"));
    QCOMPARE(FileBytes(env.ctx.DataFilePath), before);
    QCOMPARE(grid->rowCount(), 3);
    QCOMPARE(grid->value(row, key), shownBefore);
    // No completion feedback for a change that was not written.
    QVERIFY(env.sounds.played.isEmpty());
    QVERIFY(!grid->isStrikeThrough(row, QStringLiteral("TaskName")));
}

// The deferred reload gives the window and the pointer back even when another view was chosen
// before it ran.
void TestGridEditing::regroupReleasesTheWindowWhenTheViewChanged() {
    EditEnv env;
    env.show(1);
    TaskGrid* grid = env.areas()->grdNA;
    // Completing a next action regroups the view once the grid is done.
    grid->setCurrentCell(env.rowOf(QStringLiteral("Call Bob")), QStringLiteral("TaskCompleted"));
    QTest::keyClick(grid->view(), Qt::Key_Space);
    QTimer* reset = env.window->gridEditing()->tmrResetNA;
    QVERIFY(reset->isActive());
    QVERIFY(!env.window->updatesEnabled());
    QVERIFY(QApplication::overrideCursor());
    QTest::keyClick(env.window.get(), Qt::Key_F1, Qt::ControlModifier);
    QCOMPARE(toInt(env.ctx.viewMode), 0);
    QTRY_VERIFY(!reset->isActive());
    QVERIFY(env.window->updatesEnabled());
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(env.stored(env.taskId(QStringLiteral("Call Bob")), QStringLiteral("TaskCompleted")).toInt(), -1);
}

// "Edit List..." and "New Project..." are offered only with their windows; choosing one ends the
// edit with the old value before the window opens, and the cell does not open again.
void TestGridEditing::listEntriesEndTheEditBeforeTheirWindow() {
    EditEnv env;
    env.show(7);
    TaskGrid* grid = env.currentGrid();
    const int row = env.rowOf(QStringLiteral("Call Bob"));
    QStringList opened;
    QWidget* editorWhenOpened = nullptr;
    QVariant cellWhenOpened;
    env.window->gridEditing()->setListWindows({[&] {
                                                   opened << QStringLiteral("contexts");
                                                   editorWhenOpened = env.openEditor(grid);
                                                   cellWhenOpened = grid->value(row, QStringLiteral("TaskContext"));
                                               },
                                               {},
                                               [&] { opened << QStringLiteral("project"); }});
    const QByteArray before = FileBytes(env.ctx.DataFilePath);
    env.doubleClickCell(grid, row, QStringLiteral("TaskContext"));
    auto* combo = env.editor<QComboBox>(grid);
    QVERIFY(combo);
    QCOMPARE(combo->itemText(1), kEditListEntry);
    env.pick(combo, kEditListEntry, true);
    QTRY_COMPARE(opened, QStringList{"contexts"});
    QCOMPARE(editorWhenOpened, nullptr);
    QCOMPARE(cellWhenOpened, QVariant("@Phone"));
    QCOMPARE(FileBytes(env.ctx.DataFilePath), before);
    // Leaving the cell afterwards opens nothing again.
    QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {},
                      env.cellCenter(grid, row, QStringLiteral("TaskName")));
    QVERIFY(!env.openEditor(grid));

    // The assignee list has no window here: its cells do not offer the entry.
    env.doubleClickCell(grid, row, QStringLiteral("TaskAssignee"));
    combo = env.editor<QComboBox>(grid);
    QVERIFY(combo);
    QCOMPARE(combo->findText(kEditListEntry), -1);
    QTest::keyClick(combo, Qt::Key_Escape);
    // No project is added in the ungrouped view (its command is disabled there): its project
    // cells do not offer "New Project...". A grouped view does.
    QVERIFY(!env.window->toolbar()->cmdNewProject->isEnabled());
    env.doubleClickCell(grid, row, QStringLiteral("ProjectName"));
    combo = env.editor<QComboBox>(grid);
    QVERIFY(combo);
    QCOMPARE(combo->findText(kNewProjectEntry), -1);
    QCOMPARE(combo->itemText(0), QStringLiteral("Alpha"));
    QTest::keyClick(combo, Qt::Key_Escape);
    QTRY_VERIFY(!env.openEditor(grid));

    env.show(3);
    grid = env.currentGrid();
    const int grouped = env.rowOf(QStringLiteral("Call Bob"));
    env.doubleClickCell(grid, grouped, QStringLiteral("ProjectName"));
    QVERIFY(env.window->toolbar()->cmdNewProject->isEnabled());
    combo = env.editor<QComboBox>(grid);
    QVERIFY(combo);
    QCOMPARE(combo->itemText(0), kNewProjectEntry);
    env.pick(combo, kNewProjectEntry, false);
    QTRY_COMPARE(opened, (QStringList{"contexts", "project"}));
    QCOMPARE(grid->value(grouped, QStringLiteral("ProjectName")), QVariant("Alpha"));
}

// Another window (its own store on the same file) renamed or deleted a project that the open
// Project cell editor offers: choosing it is refused with the reason and the cell keeps the stored
// value; the grids' project drop-downs and the view are read again, so the next editor offers the
// projects as the file holds them, and the project chosen there is stored.
void TestGridEditing::projectGoneInAnotherWindow_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("renamed"); // Beta's new name; empty: Beta deleted and Delta added
    QTest::addColumn<QString>("chosen");  // the project chosen in the next editor
    QTest::newRow("ungrouped view, renamed") << 7 << "Gamma"
                                             << "Gamma";
    QTest::newRow("grouped by context, deleted") << 3 << ""
                                                 << "Delta";
}

void TestGridEditing::projectGoneInAnotherWindow() {
    QFETCH(int, mode);
    QFETCH(QString, renamed);
    QFETCH(QString, chosen);
    EditEnv env;
    env.show(mode);
    TaskGrid* grid = env.currentGrid();
    const QString project = QStringLiteral("ProjectName");
    const QString gone = QStringLiteral("Beta");
    const qint64 id = env.taskId(QStringLiteral("Buy milk"));
    env.doubleClickCell(grid, env.rowOf(QStringLiteral("Buy milk")), project);
    auto* combo = env.editor<QComboBox>(grid);
    QVERIFY(combo);
    QVERIFY(combo->findText(gone) >= 0);

    TestEnv other;
    other.ctx.DataFilePath = env.ctx.DataFilePath;
    ProjectStore otherWindow(other.ctx);
    if (renamed.isEmpty())
        QVERIFY(otherWindow.remove(gone).isOk() && otherWindow.add(chosen).isOk());
    else
        QVERIFY(otherWindow.rename(gone, renamed).isOk());
    env.pick(combo, gone, false);
    QTRY_VERIFY(!env.openEditor(grid));
    QCOMPARE(env.messages.shown.size(), 1);
    QCOMPARE(env.messages.shown[0].kind, QStringLiteral("warning"));
    QVERIFY2(env.messages.shown[0].text.contains(TaskStore::MissingProjectText(gone)),
             qPrintable(env.messages.shown[0].text));
    QCOMPARE(env.stored(id, project), QVariant("Alpha"));
    QCOMPARE(grid->value(env.rowOfId(id), project), QVariant("Alpha"));

    // Every grid's project editor offers the projects as they are now; the view shows them too.
    for (TaskGrid* g : {env.areas()->grdSplitView, env.areas()->grdNA, env.areas()->grdAllTasksATUG}) {
        const QStringList offered = g->dropDownList(QStringLiteral("cboProject"));
        QTRY_VERIFY2(!g->dropDownList(QStringLiteral("cboProject")).contains(gone), qPrintable(offered.join(u'|')));
        QVERIFY2(g->dropDownList(QStringLiteral("cboProject")).contains(chosen), qPrintable(offered.join(u'|')));
    }
    const int report = env.rowOf(QStringLiteral("Write report"));
    QCOMPARE(report > 0, !renamed.isEmpty());
    if (report > 0)
        QCOMPARE(grid->value(report, project), QVariant(renamed));

    env.doubleClickCell(grid, env.rowOfId(id), project);
    combo = env.editor<QComboBox>(grid);
    QVERIFY(combo);
    QCOMPARE(combo->findText(gone), -1);
    env.pick(combo, chosen, true);
    QTRY_VERIFY(!env.openEditor(grid));
    QCOMPARE(env.messages.shown.size(), 1);
    QCOMPARE(env.stored(id, project), QVariant(chosen));
    QCOMPARE(
        QueryValue(env.ctx.DataFilePath, QStringLiteral("SELECT COUNT(*) FROM tblTasks WHERE AlarmOnly = 0 AND "
                                                        "ProjectName NOT IN (SELECT ProjectName FROM tblProjects)"))
            .toInt(),
        0);
}

// The double-click table while the grids edit in their cells.
void TestGridEditing::doubleClicks() {
    EditEnv env;
    TaskGrid* grid = env.grid();
    // The `#` column opens the task dialog, another cell its editor.
    QString mode;
    answerDialog<frmAddEditTask>(env.dialogs, [&](frmAddEditTask* w) { mode = w->mode(); });
    env.doubleClickCell(grid, 2, QStringLiteral("Order"));
    QCOMPARE(mode, QStringLiteral("Edit"));
    QVERIFY(!env.openEditor(grid));
    env.doubleClickCell(grid, 2, QStringLiteral("TaskContext"));
    QVERIFY(env.editor<QComboBox>(grid));
    QTest::keyClick(env.editor<QComboBox>(grid), Qt::Key_Escape);
    QTRY_VERIFY(!env.openEditor(grid));

    // In the grouped grid a double click on a group row toggles it and edits nothing; the next
    // double click on a task edits it.
    env.show(3);
    TaskGrid* na = env.areas()->grdNA;
    const int group = env.rowOf(QStringLiteral("Call Bob")) - 1;
    QVERIFY(na->isGroupRow(group));
    env.doubleClickCell(na, group, QStringLiteral("TaskName"));
    QVERIFY(!env.openEditor(na));
    QVERIFY(env.ctx.DialogMessage.isEmpty());
    env.doubleClickCell(na, group, QStringLiteral("TaskName")); // expanded again
    const int row = env.rowOf(QStringLiteral("Call Bob"));
    QVERIFY(!na->isRowHidden(row));
    env.doubleClickCell(na, row, QStringLiteral("TaskName"));
    QVERIFY(env.editor<QLineEdit>(na));
}

void TestGridEditing::rightClickMenus() {
    EditEnv env;
    TaskGrid* grid = env.grid();
    const TaskPopup& popup = env.window->groupedView()->taskPopup();
    QWidget* viewport = grid->view()->viewport();
    QTest::mouseClick(viewport, Qt::RightButton, {}, env.cellCenter(grid, 3, QStringLiteral("TaskName")));
    QTRY_VERIFY(popup.menu->isVisible());
    QCOMPARE(grid->currentRow(), 3);
    QVERIFY(popup.mnuNewTask->isEnabled());
    QVERIFY(popup.mnuEditTask->isEnabled());
    QVERIFY(popup.mnuDeleteTask->isEnabled());
    QVERIFY(!popup.mnuExpandAll->isVisible());
    popup.menu->close();

    // Edit Selected Task opens the row the right click chose.
    std::optional<TaskId> opened;
    answerDialog<frmAddEditTask>(env.dialogs, [&](frmAddEditTask* w) { opened = w->editedTaskId(); });
    QTest::mouseClick(viewport, Qt::RightButton, {}, env.cellCenter(grid, 2, QStringLiteral("TaskContext")));
    QTRY_VERIFY(popup.menu->isVisible());
    popup.mnuEditTask->trigger();
    popup.menu->close();
    QCOMPARE(opened, std::optional<TaskId>(TaskId(env.taskId(QStringLiteral("Buy milk")))));

    // The ungrouped grid too; over the archived list nothing opens.
    env.show(7);
    TaskGrid* all = env.currentGrid();
    QTest::mouseClick(all->view()->viewport(), Qt::RightButton, {}, env.cellCenter(all, 2, QStringLiteral("TaskName")));
    QTRY_VERIFY(popup.menu->isVisible());
    QCOMPARE(all->currentRow(), 2);
    popup.menu->close();
    env.window->menus().mnuSwitchToArchived->trigger();
    QVERIFY(all->rowCount() > 0);
    QTest::mouseClick(all->view()->viewport(), Qt::RightButton, {}, env.cellCenter(all, 1, QStringLiteral("TaskName")));
    QVERIFY(!popup.menu->isVisible());
}

// A drop-down cell opens on the stored value exactly as stored, also one its list lacks or holds in
// other letter case; leaving it without a choice writes nothing and the cell keeps the value.
void TestGridEditing::valueOutsideTheListIsKept_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value"); // stored in the file before the view loads
    QTest::addColumn<QString>("leave"); // click (another cell), enter, tab
    QTest::newRow("context outside the list, click elsewhere") << 0 << "TaskContext"
                                                               << "@Garage"
                                                               << "click";
    QTest::newRow("context in other letter case, click elsewhere") << 7 << "TaskContext"
                                                                   << "@home"
                                                                   << "click";
    QTest::newRow("assignee outside the list, Enter") << 3 << "TaskAssignee"
                                                      << "Zed"
                                                      << "enter";
    QTest::newRow("importance outside the list, Tab") << 7 << "TaskImportance"
                                                      << "4 - Someday"
                                                      << "tab";
    QTest::newRow("stored blank, click elsewhere") << 0 << "TaskImportance"
                                                   << ""
                                                   << "click";
}

void TestGridEditing::valueOutsideTheListIsKept() {
    QFETCH(int, mode);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, leave);
    EditEnv env;
    env.change(QStringLiteral("UPDATE tblTasks SET %1 = '%2' WHERE TaskName = 'Pay rent'").arg(key, value));
    env.show(mode);
    env.window->viewSwitcher()->ReloadCurrentView();
    TaskGrid* grid = env.currentGrid();
    const int row = env.rowOf(QStringLiteral("Pay rent"));
    QVERIFY(row > 0);
    QCOMPARE(grid->displayText(row, key), value);
    const QByteArray before = FileBytes(env.ctx.DataFilePath);

    env.doubleClickCell(grid, row, key);
    auto* combo = env.editor<QComboBox>(grid);
    QVERIFY(combo);
    QCOMPARE(combo->currentText(), value);
    if (leave == QLatin1String("click"))
        QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {},
                          env.cellCenter(grid, env.rowOf(QStringLiteral("Buy milk")), QStringLiteral("TaskName")));
    else
        QTest::keyClick(combo, leave == QLatin1String("tab") ? Qt::Key_Tab : Qt::Key_Return);
    QTRY_VERIFY(env.openEditor(grid) != combo || !combo->isVisible());
    QCOMPARE(FileBytes(env.ctx.DataFilePath), before);
    QCOMPARE(grid->displayText(env.rowOf(QStringLiteral("Pay rent")), key), value);
    QVERIFY(env.messages.shown.isEmpty());
}

// The due-date editor of a task without a due date opens on today; every date it stores is the
// one it showed. Left without a choice it stores nothing.
void TestGridEditing::dueDateEditorStartsAtToday_data() {
    QTest::addColumn<QString>("keys"); // Enter commits; Click leaves for another cell
    QTest::addColumn<QDate>("shownBefore");
    QTest::addColumn<QDate>("stored"); // invalid: the file is untouched
    QTest::newRow("Enter") << "Enter" << kToday << kToday;
    QTest::newRow("Up, Enter") << "Up Enter" << kToday.addDays(1) << kToday.addDays(1);
    QTest::newRow("Down, Enter") << "Down Enter" << kToday.addDays(-1) << kToday.addDays(-1);
    QTest::newRow("18 typed, Enter") << "1 8 Enter" << QDate(2026, 3, 18) << QDate(2026, 3, 18);
    QTest::newRow("click elsewhere") << "Click" << kToday << QDate();
    QTest::newRow("emptied, Up, Enter") << "Delete Up Enter" << kToday << kToday;
    QTest::newRow("emptied, PageDown, Enter") << "Delete PageDown Enter" << kToday << kToday;
    QTest::newRow("emptied, 18 typed, Enter") << "Delete 1 8 Enter" << QDate(2026, 3, 18) << QDate(2026, 3, 18);
    QTest::newRow("emptied, click elsewhere") << "Delete Click" << QDate() << QDate();
}

void TestGridEditing::dueDateEditorStartsAtToday() {
    QFETCH(QString, keys);
    QFETCH(QDate, shownBefore);
    QFETCH(QDate, stored);
    EditEnv env;
    TaskGrid* grid = env.grid();
    const QString key = QStringLiteral("TaskDueDateString");
    const int row = env.rowOf(QStringLiteral("Buy milk"));
    const qint64 id = env.taskId(QStringLiteral("Buy milk"));
    const QByteArray before = FileBytes(env.ctx.DataFilePath);
    env.doubleClickCell(grid, row, key);
    auto* edit = env.editor<QDateEdit>(grid);
    QVERIFY(edit);
    QCOMPARE(edit->date(), kToday);
    QCOMPARE(edit->text(), QLocale().toString(kToday, edit->displayFormat()));

    QString shown; // the editor's text when the last key was pressed
    for (const QString& k : keys.split(QLatin1Char(' '))) {
        shown = edit->text().trimmed();
        if (k == QLatin1String("Click")) {
            QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {},
                              env.cellCenter(grid, env.rowOf(QStringLiteral("Pay rent")), QStringLiteral("TaskName")));
        } else if (k.size() == 1) {
            QTest::keyClicks(edit, k);
        } else {
            static const QHash<QString, Qt::Key> named{{"Enter", Qt::Key_Return},
                                                       {"Up", Qt::Key_Up},
                                                       {"Down", Qt::Key_Down},
                                                       {"PageDown", Qt::Key_PageDown},
                                                       {"Delete", Qt::Key_Delete}};
            QTest::keyClick(edit, named.value(k));
        }
    }
    QCOMPARE(shown, shownBefore.isValid() ? QLocale().toString(shownBefore, edit->displayFormat()) : QString());
    QTRY_VERIFY(!env.openEditor(grid));
    if (!stored.isValid()) {
        QCOMPARE(FileBytes(env.ctx.DataFilePath), before);
        QCOMPARE(grid->displayText(row, key), QString());
        return;
    }
    QCOMPARE(env.stored(id, key), DayDate(stored).toStored());
    QCOMPARE(grid->value(row, key).toDate(), stored);
    QCOMPARE(grid->foreColor(row, QStringLiteral("TaskName")), stored < kToday ? QColor(255, 0, 0) : QColor());
}

// A value edited into a column too narrow for it widens the column, the description giving up the
// room; the widths are the layout's and come back as they are after the view loads again.
void TestGridEditing::editedColumnWidensAndTheLayoutIsKept_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("project view") << 0;
    QTest::newRow("by project") << 2;
    QTest::newRow("ungrouped") << 7;
}

void TestGridEditing::editedColumnWidensAndTheLayoutIsKept() {
    QFETCH(int, mode);
    EditEnv env;
    env.show(mode);
    TaskGrid* grid = env.currentGrid();
    const QString context = QStringLiteral("TaskContext");
    const QString description = QStringLiteral("TaskName");
    DragColumnEdge(grid, context, 24 - grid->columnWidth(context));
    const int narrow = grid->columnWidth(context);
    QVERIFY(narrow < 30);
    const int total = grid->view()->horizontalHeader()->length();
    const int free = qMax(0, grid->columnRoom() - 1 - total); // left beside the last column
    const int descriptionBefore = grid->columnWidth(description);

    const int row = env.rowOf(QStringLiteral("Call Bob"));
    env.doubleClickCell(grid, row, context);
    auto* combo = env.editor<QComboBox>(grid);
    QVERIFY(combo);
    env.pick(combo, QStringLiteral("@Errands"), false);
    QTRY_VERIFY(!env.openEditor(grid));
    QCOMPARE(env.stored(env.taskId(QStringLiteral("Call Bob")), context), QVariant("@Errands"));

    // The view loaded again shows the widths the edit left.
    const int wide = grid->columnWidth(context);
    QList<int> widths;
    for (int c = 1; c <= grid->columnCount(); ++c)
        widths << (grid->isColumnHidden(grid->columnKey(c)) ? -1 : grid->columnWidth(grid->columnKey(c)));
    env.show(mode == 7 ? 0 : 7);
    env.show(mode);
    env.window->viewSwitcher()->ReloadCurrentView();
    QTRY_VERIFY(grid->isVisible());
    for (int c = 1; c <= grid->columnCount(); ++c) {
        const QString key = grid->columnKey(c);
        if (widths.value(c - 1) >= 0)
            QVERIFY2(
                qAbs(grid->columnWidth(key) - widths.value(c - 1)) <= 1,
                qPrintable(key + QStringLiteral(" %1 -> %2").arg(widths.value(c - 1)).arg(grid->columnWidth(key))));
    }

    // Wide enough for the value; what it took came from the room beside the last column, then from
    // the description; no other column moved and no scroll bar came.
    const QFontMetrics metrics(grid->view()->font());
    QVERIFY2(wide - 6 >= metrics.horizontalAdvance(QStringLiteral("@Errands")), qPrintable(QString::number(wide)));
    QVERIFY(qAbs(grid->columnWidth(description) - (descriptionBefore - qMax(0, wide - narrow - free))) <= 1);
    QVERIFY(!grid->horizontalScrollBarVisible());
}

QTEST_MAIN(TestGridEditing)
#include "tst_gridediting.moc"
