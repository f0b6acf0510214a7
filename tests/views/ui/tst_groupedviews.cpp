// The next-actions, grouped and ungrouped views in the main window, driven by mouse and keys on the
// real grids: group rows, collapsing that lasts, sorting that lasts.
#include "DialogAnswers.h"
#include "MainWindowEnv.h"
#include "app/DialogMarkers.h"
#include "app/ui/PictureButton.h"
#include "operations/ui/frmAddEditTask.h"
#include "shell/ui/MainToolbar.h"
#include "shell/ui/ViewButtons.h"
#include "views/ui/GroupedView.h"
#include "views/ui/PreviewPane.h"
#include "views/ui/UngroupedView.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QtTest>

namespace {

// Drives the main window through ViewEnv: each test picks a view mode by clicking its view button,
// then clicks, double-clicks, presses keys or opens pop-up menus on the real grids, and checks
// group rows, hidden task rows, the preview pane, menu states and what the settings hold. ViewEnv
// reads the next-actions grid row by row, counting rows from 1, and tells group rows from task
// rows. A group's tasks are the run of non-group rows after it. kRowText is the column key whose
// text on a group row is a '+' or '-' sign, a space, then the label, so mid(2) yields the label.
// Each test builds its own ViewEnv, so state that must outlast a mode switch or a reload is
// checked within one test.
const QString kRowText = QStringLiteral("RTC");

// Adds helpers on top of WindowEnv that read and drive the window's grids. na() is the grid the
// grouped modes fill; ungrouped() is the one mode 7 fills.
struct ViewEnv : WindowEnv {
    TaskGrid* na() const { return areas()->grdNA; }
    TaskGrid* ungrouped() const { return areas()->grdAllTasksATUG; }
    // Clicks the view button for `mode` and records a failure unless ctx.viewMode then equals it,
    // so every later check runs on the view that was asked for.
    void showMode(int mode) {
        QTest::mouseClick(window->viewButtons()->button(mode), Qt::LeftButton);
        QCOMPARE(toInt(ctx.viewMode), mode);
    }
    // Group rows as their row texts ("- label" or "+ label"), in row order.
    QStringList groups() const {
        QStringList out;
        // Rows run from 1 to rowCount inclusive, here and in every loop below.
        for (int r = 1; r <= na()->rowCount(); ++r) {
            if (na()->isGroupRow(r))
                out << na()->value(r, kRowText).toString();
        }
        return out;
    }
    // Returns the first group row whose text after the two-character sign prefix equals `label`;
    // "+ Fix bathroom shower" matches "Fix bathroom shower". It returns 0 when nothing matches,
    // which no real row can be, since rows start at 1.
    int groupRow(const QString& label) const {
        for (int r = 1; r <= na()->rowCount(); ++r) {
            if (na()->isGroupRow(r) && na()->value(r, kRowText).toString().mid(2) == label)
                return r;
        }
        return 0;
    }
    // The task rows under a group row, and whether they are all hidden / all shown.
    QList<int> tasksOf(int group) const {
        QList<int> rows;
        // The run stops at the next group row or after the last row, so the last group takes every
        // row to the end.
        for (int r = group + 1; r <= na()->rowCount() && !na()->isGroupRow(r); ++r)
            rows << r;
        return rows;
    }
    // Needs at least one task row, so an empty group is never reported collapsed. expanded() holds
    // for an empty group whenever its sign is '-', so only the sign tells an empty group's state.
    bool collapsed(int group) const {
        const QList<int> rows = tasksOf(group);
        return !rows.isEmpty() && std::all_of(rows.begin(), rows.end(), [&](int r) { return na()->isRowHidden(r); }) &&
               na()->value(group, kRowText).toString().startsWith(QLatin1Char('+'));
    }
    // Every task row must be shown and the sign must be '-'. Testing both the rows and the sign
    // makes a group whose rows and sign disagree fail both collapsed() and expanded().
    bool expanded(int group) const {
        const QList<int> rows = tasksOf(group);
        return std::none_of(rows.begin(), rows.end(), [&](int r) { return na()->isRowHidden(r); }) &&
               na()->value(group, kRowText).toString().startsWith(QLatin1Char('-'));
    }
    QWidget* viewport(TaskGrid* grid) const { return grid->view()->viewport(); }
    // A point of a row in the viewport, `x` pixels from the grid's left edge.
    QPoint at(TaskGrid* grid, int row, int x) const {
        const QRect cell = grid->cellRect(row, QStringLiteral("TaskName"));
        return viewport(grid)->mapFrom(grid, QPoint(x, grid->mapFromGlobal(cell.center()).y()));
    }
    void click(TaskGrid* grid, int row, int x, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(viewport(grid), button, {}, at(grid, row, x));
    }
    // Moves the which-tasks combo box to `index` one arrow key at a time, so each change goes
    // through the same key handling a user's would. When the box is already at `index`, no key is
    // sent.
    void chooseTasksToShow(int index) {
        QComboBox* box = window->toolbar()->cboWhichTasks;
        box->setFocus();
        while (box->currentIndex() < index)
            QTest::keyClick(box, Qt::Key_Down);
        while (box->currentIndex() > index)
            QTest::keyClick(box, Qt::Key_Up);
    }
    // Clicks an entry of a pop-up menu that the last click opened.
    void chooseFromMenu(QMenu* menu, QAction* entry) {
        // Waits for the menu to appear, since it may open after the click returns, and afterwards
        // waits for it to close, so the caller's next check sees the menu gone.
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        QTRY_VERIFY(!menu->isVisible());
    }
    // columnIndex counts from 1 here and header sections from 0, hence the minus one. The click
    // lands mid-section through sectionViewportPosition, which still holds when the header is
    // scrolled. `modifiers` allows a Ctrl click that adds a sort key.
    void clickHeader(TaskGrid* grid, const QString& key, Qt::KeyboardModifiers modifiers = {}) {
        QHeaderView* header = grid->view()->horizontalHeader();
        const int section = grid->columnIndex(key) - 1;
        const QPoint pos(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                         header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, modifiers, pos);
    }
};

} // namespace

// QTEST_MAIN runs each private slot as a test in turn, and every slot builds a fresh ViewEnv.
class TestGroupedViews : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The header message below names mode 1 "Next Actions by Project"; here each project is a
    // group row.
    void nextActionsByProject() {
        ViewEnv env;
        env.showMode(1);
        TaskGrid* grid = env.na();
        // At least three projects contribute, and the first group starts expanded, shown by its
        // '-' sign.
        QVERIFY(env.groups().size() >= 3);
        QCOMPARE(env.groups().first(), QStringLiteral("- Get to know ORVA"));
        // The archived project never contributes; each project shows at most its first two tasks,
        // in their order.
        QCOMPARE(env.groupRow(QStringLiteral("Finish Q2 Report")), 0);
        // Each group holds one or two task rows. When it holds two, their TaskIDs must rise: 12
        // then 15 passes, 15 then 12 fails.
        for (const QString& g : env.groups()) {
            const QList<int> rows = env.tasksOf(env.groupRow(g.mid(2)));
            QVERIFY(rows.size() >= 1 && rows.size() <= 2);
            if (rows.size() == 2)
                QVERIFY(grid->value(rows[0], "TaskID").toInt() < grid->value(rows[1], "TaskID").toInt());
        }
        // The project column is hidden (the group rows show it); the first task row is current.
        QVERIFY(grid->isColumnHidden(QStringLiteral("ProjectName")));
        QCOMPARE(grid->currentRow(), 2);
        // The which-tasks box is disabled in this mode, unlike modes 2 and 7, where later tests
        // use it.
        QVERIFY(!env.window->toolbar()->cboWhichTasks->isEnabled());
        // Out of sight, the grid holds no rows.
        env.showMode(0);
        QCOMPARE(grid->rowCount(), 0);
    }

    // Collapse state is kept per mode. Mode 3 groups differently, so the project label is absent
    // there. Coming back to mode 2 restores the collapsed project, while another project stays
    // expanded.
    void collapsedGroupsLastPerMode() {
        ViewEnv env;
        env.showMode(2);
        const int group = env.groupRow(QStringLiteral("Fix bathroom shower"));
        QVERIFY(group > 0);
        QVERIFY(env.expanded(group));
        env.click(env.na(), group, 10); // on the plus/minus picture
        QVERIFY(env.collapsed(group));
        // The toggle records exactly one sound, "click".
        QCOMPARE(env.sounds.played, QStringList{QStringLiteral("click")});
        env.click(env.na(), group, 120); // on the label: selects, does not toggle
        QVERIFY(env.collapsed(group));

        env.showMode(3);
        // In mode 3 the project's name is not a group label at all, collapsed or not.
        QVERIFY(!env.groups().contains(QStringLiteral("+ Fix bathroom shower")));
        QVERIFY(!env.groups().filter(QStringLiteral("+ ")).isEmpty()); // its own missing-value group
        env.showMode(2);
        QVERIFY(env.collapsed(env.groupRow(QStringLiteral("Fix bathroom shower"))));
        QVERIFY(env.expanded(env.groupRow(QStringLiteral("Get to know ORVA"))));
    }

    // In mode 5 the "[No Due Date Set]" group comes last and starts collapsed. An expand by the
    // user does not outlast a reload, set off here by choosing entry 2 of the which-tasks box.
    // groupRow is looked up again because the reload may move the group to another row.
    void missingValueGroupStartsCollapsed() {
        ViewEnv env;
        env.showMode(5);
        const QString label = QStringLiteral("[No Due Date Set]");
        QCOMPARE(env.groups().last(), QStringLiteral("+ ") + label);
        int group = env.groupRow(label);
        QVERIFY(env.collapsed(group));
        // The user expands it; the next load collapses it again.
        env.click(env.na(), group, 10);
        QVERIFY(env.expanded(group));
        env.chooseTasksToShow(2);
        group = env.groupRow(label);
        QVERIFY(env.collapsed(group));
    }

    // Four cases cover each arrow key from each starting state. Right on a collapsed group and
    // left on an expanded one change the state; the other two leave it as it was.
    void arrowKeysOnGroupRows_data() {
        QTest::addColumn<bool>("startCollapsed");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("endCollapsed");
        QTest::newRow("right expands a collapsed group") << true << int(Qt::Key_Right) << false;
        QTest::newRow("left collapses an expanded group") << false << int(Qt::Key_Left) << true;
        QTest::newRow("right leaves an expanded group") << false << int(Qt::Key_Right) << false;
        QTest::newRow("left leaves a collapsed group") << true << int(Qt::Key_Left) << true;
    }
    // A label click, which does not toggle, first makes the group row current, so the key goes to
    // that row.
    void arrowKeysOnGroupRows() {
        QFETCH(bool, startCollapsed);
        QFETCH(int, key);
        QFETCH(bool, endCollapsed);
        ViewEnv env;
        env.showMode(2);
        const int group = env.groupRow(QStringLiteral("Get to know ORVA"));
        if (startCollapsed)
            env.click(env.na(), group, 10);
        env.click(env.na(), group, 120);
        QCOMPARE(env.na()->currentRow(), group);
        QTest::keyClick(env.na()->view(), Qt::Key(key));
        // Checking both collapsed and expanded makes a group that is only half hidden fail either
        // way.
        QCOMPARE(env.collapsed(group), endCollapsed);
        QCOMPARE(env.expanded(group), !endCollapsed);
    }

    void doubleClickOnTheLabelToggles() {
        ViewEnv env;
        env.showMode(2);
        const int group = env.groupRow(QStringLiteral("Get to know ORVA"));
        const QPoint label = env.at(env.na(), group, 120);
        // The single click makes the group row current first; the double click on the label then
        // collapses the expanded group.
        QTest::mouseClick(env.viewport(env.na()), Qt::LeftButton, {}, label);
        QTest::mouseDClick(env.viewport(env.na()), Qt::LeftButton, {}, label);
        QVERIFY(env.collapsed(group));
        // The edit the double click asks for is refused, which takes the NoEdit it left.
        QVERIFY(env.ctx.DialogMessage.isEmpty());
        QVERIFY(!env.viewport(env.na())->findChild<QLineEdit*>());
    }

    // Row 2 is a task row under the first group, which starts expanded, so the right click there
    // opens the task pop-up.
    void expandAndCollapseAllFromThePopup() {
        ViewEnv env;
        env.showMode(2);
        const GroupedView* view = env.window->groupedView();
        const int groups = env.groups().size();
        env.click(env.na(), 2, 120, Qt::RightButton);
        env.chooseFromMenu(view->taskPopup().menu, view->taskPopup().mnuCollapseAll);
        for (const QString& g : env.groups())
            QVERIFY2(env.collapsed(env.groupRow(g.mid(2))), qPrintable(g));
        // Setting "2Con" holds the collapsed groups of mode 2 joined by QChar(0x00A4). N groups
        // give N-1 separators, so 5 groups give 4.
        QCOMPARE(env.settings->readText(QStringLiteral("2Con"), QString()).count(QChar(0x00A4)), groups - 1);
        // Row 1 is a group row, which stays visible while its tasks are hidden, so the pop-up can
        // be opened again from it.
        env.click(env.na(), 1, 120, Qt::RightButton);
        env.chooseFromMenu(view->taskPopup().menu, view->taskPopup().mnuExpandAll);
        for (const QString& g : env.groups())
            QVERIFY2(env.expanded(env.groupRow(g.mid(2))), qPrintable(g));
        // After Expand All the key is still present but empty; had it been removed, the "absent"
        // default would come back instead.
        QCOMPARE(env.settings->readText(QStringLiteral("2Con"), QStringLiteral("absent")), QString());
    }

    // The pop-up's "New Task..." and "Edit Selected Task..." open the task dialog; editing needs a
    // current task row, a group row refuses it.
    void taskPopupOpensTheTaskDialog() {
        ViewEnv env;
        env.showMode(2);
        const GroupedView* view = env.window->groupedView();
        const TaskPopup& popup = view->taskPopup();
        QStringList modes;
        std::optional<TaskId> opened;
        // record sets up the answer to the next frmAddEditTask dialog, noting its mode and edited
        // task id. It is set up again before each menu choice that opens the dialog.
        const auto record = [&] {
            answerDialog<frmAddEditTask>(env.dialogs, [&](frmAddEditTask* w) {
                modes << w->mode();
                opened = w->editedTaskId();
            });
        };
        const int group = env.groupRow(QStringLiteral("Fix bathroom shower"));
        // A left click first makes the task row current, since the edit entry acts on the current
        // task.
        env.click(env.na(), group + 1, 120);
        const qint64 id = env.na()->value(group + 1, QStringLiteral("TaskID")).toLongLong();
        record();
        env.click(env.na(), group + 1, 120, Qt::RightButton);
        QVERIFY(popup.mnuEditTask->isEnabled());
        env.chooseFromMenu(popup.menu, popup.mnuEditTask);
        QCOMPARE(modes, QStringList{"Edit"});
        // The dialog edits exactly the task of that row, matched by its TaskID.
        QCOMPARE(opened, std::optional<TaskId>(TaskId(id)));

        record();
        env.click(env.na(), group + 1, 120, Qt::RightButton);
        env.chooseFromMenu(popup.menu, popup.mnuNewTask);
        // New Task opens the dialog in Add mode; here it was chosen from a right click on a task
        // row.
        QCOMPARE(modes, (QStringList{"Edit", "Add"}));

        // A left click first makes the group row current. On it, New Task stays enabled while Edit
        // and Delete are both disabled.
        env.click(env.na(), group, 120);
        env.click(env.na(), group, 120, Qt::RightButton);
        QTRY_VERIFY(popup.menu->isVisible());
        QVERIFY(popup.mnuNewTask->isEnabled());
        QVERIFY(!popup.mnuEditTask->isEnabled());
        QVERIFY(!popup.mnuDeleteTask->isEnabled());
        // The menu is closed by hand, so no pop-up is left open when the test ends.
        popup.menu->close();
    }

    // Selecting a task row fills the preview and enables Edit in the window's menus. Moving to its
    // group row hides the preview's task name and disables Edit again.
    void groupRowClearsThePreviewAndTheTaskCommands() {
        ViewEnv env;
        env.showMode(2);
        const int group = env.groupRow(QStringLiteral("Fix bathroom shower"));
        env.click(env.na(), group + 1, 120);
        QVERIFY(env.areas()->picPreviewPane->findChild<QLabel*>(QStringLiteral("lblPreviewTaskName"))->isVisible());
        QVERIFY(env.na()->taskAt(group + 1));
        // The preview shows the same task the grid holds at that row.
        QCOMPARE(env.areas()->picPreviewPane->previewedTaskId(), env.na()->taskAt(group + 1));
        QVERIFY(env.window->menus().mnuEditTask->isEnabled());
        env.click(env.na(), group, 120);
        QVERIFY(!env.areas()->picPreviewPane->findChild<QLabel*>(QStringLiteral("lblPreviewTaskName"))->isVisible());
        QVERIFY(!env.window->menus().mnuEditTask->isEnabled());
    }

    // Each grouped view shows a task on one row: taskAt and rowOf agree on every task row, group rows
    // hold no task, and a task of the archived project has no row.
    void tasksAndTheirRows_data() {
        QTest::addColumn<int>("mode");
        // Runs once for each grouped mode in the list.
        for (int mode : {1, 2, 3, 4, 5, 6, 9})
            QTest::addRow("mode %d", mode) << mode;
    }
    void tasksAndTheirRows() {
        QFETCH(int, mode);
        ViewEnv env;
        env.showMode(mode);
        TaskGrid* grid = env.na();
        int tasks = 0;
        int groups = 0;
        for (int r = 1; r <= grid->rowCount(); ++r) {
            const std::optional<TaskId> task = grid->taskAt(r);
            QCOMPARE(!task, grid->isGroupRow(r));
            if (!task) {
                ++groups;
                continue;
            }
            ++tasks;
            QCOMPARE(grid->rowOf(*task), std::optional<int>(r));
        }
        // Both kinds of row must occur, or the loop would have proved nothing.
        QVERIFY(tasks > 0 && groups > 0);
        // The archived project's task id is read straight from the data file, not from the grid,
        // and must have no row.
        const QVariant archived =
            QueryValue(env.ctx.DataFilePath, QStringLiteral("SELECT TaskID FROM tblTasks WHERE ProjectName = ?"),
                       {QStringLiteral("Finish Q2 Report")});
        QVERIFY(archived.isValid());
        QCOMPARE(grid->rowOf(TaskId(archived.toLongLong())), std::nullopt);
    }

    // In mode 1 a header click shows one message naming the view. The order stays as it was, with
    // the same task at row 2, and the sort layout stays empty.
    void headerClickInNextActionsIsRefused() {
        ViewEnv env;
        env.showMode(1);
        const QString before = env.na()->value(2, "TaskID").toString();
        env.clickHeader(env.na(), QStringLiteral("TaskName"));
        QCOMPARE(env.messages.shown.size(), 1);
        QVERIFY(env.messages.shown.first().text.startsWith(QStringLiteral("This view (\"Next Actions by Project\")")));
        QCOMPARE(env.na()->value(2, "TaskID").toString(), before);
        QCOMPARE(env.na()->sortLayoutText(), QString());
    }

    // A header click in mode 2 sorts by importance, and the layout is stored under
    // "grdNA_SortOrder2". Choosing entry 2 of the which-tasks box reloads the grid, and the stored
    // layout comes back. The sort never moves a task out of its project's group.
    void groupedSortStaysWithinGroupsAndLasts() {
        ViewEnv env;
        env.showMode(2);
        env.clickHeader(env.na(), QStringLiteral("TaskImportance"));
        const QString stored = env.settings->readText(QStringLiteral("grdNA_SortOrder2"), QString());
        QVERIFY(stored.contains(QStringLiteral("TaskImportance")));
        env.chooseTasksToShow(2);
        QCOMPARE(env.na()->sortLayoutText(), stored);
        // Every group keeps its own tasks: the project of each task row is its group's label.
        QString group;
        for (int r = 1; r <= env.na()->rowCount(); ++r) {
            if (env.na()->isGroupRow(r))
                group = env.na()->value(r, kRowText).toString().mid(2);
            else
                QCOMPARE(env.na()->value(r, "ProjectName").toString(), group);
        }
    }

    // In mode 7 a plain header click sets the first sort key and a Ctrl click adds a second. Both
    // keys are stored together under "grdAllTasksATUG_SortOrder" and survive a reload.
    void ungroupedSortLastsAndClearKeepsTheTask() {
        ViewEnv env;
        QCOMPARE(env.ungrouped()->rowCount(), 0); // filled when first shown, not at start-up
        env.showMode(7);
        TaskGrid* grid = env.ungrouped();
        QVERIFY(grid->rowCount() > 10);
        env.clickHeader(grid, QStringLiteral("TaskAssignee"));
        env.clickHeader(grid, QStringLiteral("TaskImportance"), Qt::ControlModifier);
        const QString stored = env.settings->readText(QStringLiteral("grdAllTasksATUG_SortOrder"), QString());
        QVERIFY(stored.contains(QStringLiteral("TaskAssignee")) && stored.contains(QStringLiteral("TaskImportance")));
        // After sorting, the current row is row 1.
        QCOMPARE(grid->currentRow(), 1);
        env.chooseTasksToShow(2);
        QCOMPARE(grid->sortLayoutText(), stored);

        // Clear Sort from the header's column pop-up empties the layout and removes the stored key
        // entirely, not just its value. The task that was current, on row 5 here, stays current
        // even if it moves to another row.
        env.click(grid, 5, 120);
        const QString current = grid->value(5, "TaskID").toString();
        const ColumnPopup& popup = env.window->ungroupedView()->columnPopup();
        QHeaderView* header = grid->view()->horizontalHeader();
        // A right click on the header's viewport opens the column pop-up, not the task pop-up.
        QTest::mouseClick(header->viewport(), Qt::RightButton, {}, QPoint(20, header->height() / 2));
        env.chooseFromMenu(popup.menu, popup.mnuClearSort);
        QCOMPARE(grid->sortLayoutText(), QString());
        QVERIFY(!env.settings->contains(QStringLiteral("grdAllTasksATUG_SortOrder")));
        QCOMPARE(grid->value(grid->currentRow(), "TaskID").toString(), current);
    }
};

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestGroupedViews)
#include "tst_groupedviews.moc"
