/*
 * Table-driven checks of CommandStatesFor, which turns one set of view inputs into flags that say
 * which commands are enabled or shown. Each row gives the view mode, whether the archived list is
 * shown, whether projects and rows exist, whether a group header row is current, and the
 * tasks-to-show choice. On() turns the returned flags into a list of names. states() then compares
 * that list with the row's expected names without regard to order. Shared base lists keep rows
 * short: one for every active-list view and one for archived views.
 */
#include "data/Task.h"
#include "shell/CommandRules.h"

#include <QtTest>

// Registering CommandInputs as a metatype lets it serve as a QTest column type and be read back
// with QFETCH.
Q_DECLARE_METATYPE(CommandInputs)

namespace {

// The commands a state enables or shows, by name, so that a table row reads as a list.
QStringList On(const CommandStates& s) {
    // Names are added in a fixed order, one for each of the fifteen flags checked here. A flag
    // left out of this list can never show up in a comparison.
    QStringList on;
    const auto add = [&](bool flag, const char* name) {
        if (flag)
            on << QString::fromLatin1(name);
    };
    add(s.otherViews, "otherViews");
    add(s.switchToActive, "switchToActive");
    add(s.switchToArchived, "switchToArchived");
    add(s.newProject, "newProject");
    add(s.renameProject, "renameProject");
    add(s.deleteProject, "deleteProject");
    add(s.archiveShown, "archiveShown");
    add(s.archiveProject, "archiveProject");
    add(s.unarchiveShown, "unarchiveShown");
    add(s.unarchiveProject, "unarchiveProject");
    add(s.newTask, "newTask");
    add(s.editTask, "editTask");
    add(s.editLists, "editLists");
    add(s.promoteDemoteShown, "promoteDemoteShown");
    add(s.tasksToShow, "tasksToShow");
    return on;
}

// Arguments are passed on by position into CommandInputs, in this order. A show of -1 is used by
// the row for a first load, before any tasks-to-show choice exists.
CommandInputs In(ViewMode mode, bool archived, bool projects, bool rows, bool groupRow, int show) {
    return {mode, archived, projects, rows, groupRow, show};
}

// What every view of the active list enables whatever the selection.
const QStringList kActive{"otherViews", "switchToArchived", "archiveShown", "newTask", "editLists"};
// What every archived-list row enables, whatever the selection.
const QStringList kArchived{"switchToActive", "unarchiveShown"};

} // namespace

class TestCommandRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void states_data();
    void states();
};

void TestCommandRules::states_data() {
    QTest::addColumn<CommandInputs>("inputs");
    QTest::addColumn<QStringList>("expected");

    // The commands a project view of the active list adds when projects exist.
    const QStringList projectCommands{"newProject", "renameProject", "deleteProject", "archiveProject"};
    QTest::newRow("project view, a project with tasks")
        << In(ViewMode::Project, false, true, true, false, kShowIncomplete)
        << kActive + projectCommands + QStringList{"editTask", "promoteDemoteShown", "tasksToShow"};
    QTest::newRow("project view, no projects")
        << In(ViewMode::Project, false, false, false, false, kShowIncomplete)
        << kActive + QStringList{"newProject", "promoteDemoteShown", "tasksToShow"};
    // With no choice made yet, the project commands stay on, but Edit Task does not while there
    // are no rows.
    QTest::newRow("project view, first load (no choice yet)")
        << In(ViewMode::Project, false, true, false, false, -1)
        << kActive + projectCommands + QStringList{"promoteDemoteShown", "tasksToShow"};
    QTest::newRow("project view, completed tasks: no promote or demote")
        << In(ViewMode::Project, false, true, true, false, kShowCompleted)
        << kActive + projectCommands + QStringList{"editTask", "tasksToShow"};
    // The archived list allows deleting and unarchiving a project, but not renaming or archiving
    // it.
    QTest::newRow("project view, archived list")
        << In(ViewMode::Project, true, true, true, false, kShowAll)
        << kArchived + QStringList{"deleteProject", "unarchiveProject", "tasksToShow"};
    QTest::newRow("project view, empty archived list")
        << In(ViewMode::Project, true, false, false, false, kShowAll) << kArchived + QStringList{"tasksToShow"};
    // Next-action views show neither the tasks-to-show choice nor promote or demote.
    QTest::newRow("next actions, task row")
        << In(ViewMode::NextActionsByProject, false, true, true, false, kShowIncomplete)
        << kActive + QStringList{"newProject", "renameProject", "deleteProject", "editTask"};
    QTest::newRow("next actions by context, empty grid")
        << In(ViewMode::NextActionsByContext, false, true, false, false, kShowIncomplete)
        << kActive + QStringList{"newProject"};
    // With a group header current, none of the project or task commands are enabled; only the
    // shared ones and the tasks-to-show choice remain.
    QTest::newRow("grouped, group header current")
        << In(ViewMode::ByContext, false, true, true, true, kShowAll) << kActive + QStringList{"tasksToShow"};
    QTest::newRow("grouped, task row after a group header")
        << In(ViewMode::ByContext, false, true, true, false, kShowAll)
        << kActive + QStringList{"newProject", "renameProject", "deleteProject", "editTask", "tasksToShow"};
    QTest::newRow("ungrouped, active list")
        << In(ViewMode::Ungrouped, false, true, true, false, kShowIncomplete)
        << kActive + QStringList{"editTask", "tasksToShow"};
    QTest::newRow("ungrouped, archived list")
        << In(ViewMode::Ungrouped, true, true, true, false, kShowAll)
        << kArchived + QStringList{"unarchiveProject", "tasksToShow"};
    QTest::newRow("ungrouped, archived list without tasks")
        << In(ViewMode::Ungrouped, true, true, false, false, kShowAll) << kArchived + QStringList{"tasksToShow"};
}

void TestCommandRules::states() {
    QFETCH(CommandInputs, inputs);
    QFETCH(QStringList, expected);
    QStringList actual = On(CommandStatesFor(inputs));
    // Both lists are sorted so the table can name commands in any order. A repeated name would
    // still make the comparison fail.
    actual.sort();
    expected.sort();
    QCOMPARE(actual, expected);
}

QTEST_GUILESS_MAIN(TestCommandRules)
#include "tst_commandrules.moc"
