// What the task commands decide before anything is shown: how a tick of the Done box ends, what a
// text cell's commit comes to, and what a task dropped on the project list does.
#include "data/TaskStore.h"
#include "operations/GridEditRules.h"
#include "operations/TaskMoveRules.h"
#include "views/GridColumns.h"

#include <QtTest>

// Registering these enums as metatypes lets them serve as QTest data columns and be read back with
// QFETCH.
Q_DECLARE_METATYPE(CompletionPath)
Q_DECLARE_METATYPE(RowAfterCompletion)
Q_DECLARE_METATYPE(TaskTextField)
Q_DECLARE_METATYPE(TextEdit::Outcome)
Q_DECLARE_METATYPE(ListWindow)
Q_DECLARE_METATYPE(TaskDrop)
Q_DECLARE_METATYPE(AfterTaskMove)

class TestCommandFlows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void completion_data();
    void completion();
    void textEdit_data();
    void textEdit();
    void taskDrop_data();
    void taskDrop();
    void afterMove_data();
    void afterMove();
};

// The tasks-to-show filter is 0 for Incomplete, 1 for Completed and 2 for All Tasks, as the row
// names show.
void TestCommandFlows::completion_data() {
    QTest::addColumn<CompletionPath>("path");
    QTest::addColumn<bool>("completed");
    QTest::addColumn<int>("tasksToShow");
    QTest::addColumn<bool>("nextActions");
    QTest::addColumn<bool>("stampToday");
    QTest::addColumn<bool>("pause");
    QTest::addColumn<RowAfterCompletion>("row");
    const auto click = CompletionPath::Click;
    const auto cell = CompletionPath::InCell;
    using R = RowAfterCompletion;
    QTest::newRow("click completes under Incomplete") << click << true << 0 << false << true << true << R::Leaves;
    // A click always stamps today, even when reopening, while an in-cell edit stamps only when
    // completing. The pause plays only under filters 0 and 1. A next action leaves under an
    // in-cell edit, but a click reloads the view.
    QTest::newRow("click completes a next action") << click << true << 0 << true << true << true << R::ViewReloads;
    QTest::newRow("click reopens under Completed") << click << false << 1 << false << true << true << R::Leaves;
    QTest::newRow("click under All Tasks") << click << true << 2 << false << true << false << R::ViewReloads;
    QTest::newRow("click reopens under All Tasks") << click << false << 2 << false << true << false << R::ViewReloads;
    QTest::newRow("cell completes under Incomplete") << cell << true << 0 << false << true << true << R::Leaves;
    QTest::newRow("cell completes a next action") << cell << true << 0 << true << true << true << R::Leaves;
    QTest::newRow("cell reopens under Completed") << cell << false << 1 << false << false << true << R::Leaves;
    QTest::newRow("cell completes under All Tasks") << cell << true << 2 << false << true << false << R::Stays;
    QTest::newRow("cell reopens under All Tasks") << cell << false << 2 << false << false << false << R::Stays;
}

void TestCommandFlows::completion() {
    QFETCH(CompletionPath, path);
    QFETCH(bool, completed);
    QFETCH(int, tasksToShow);
    QFETCH(bool, nextActions);
    QFETCH(bool, stampToday);
    QFETCH(bool, pause);
    QFETCH(RowAfterCompletion, row);
    CompletionInputs in;
    in.path = path;
    in.completed = completed;
    // wasCompleted is always the opposite of completed, so every row is a real change of state.
    in.wasCompleted = !completed;
    in.tasksToShow = tasksToShow;
    // crossOut is held true in every row, so its effect is not varied here.
    in.crossOut = true;
    in.nextActions = nextActions;
    const CompletionPlan plan = PlanCompletion(in);
    QCOMPARE(plan.stampToday, stampToday);
    QCOMPARE(plan.feedback.clickAndPause, pause);
    QCOMPARE(plan.row, row);
}

void TestCommandFlows::textEdit_data() {
    QTest::addColumn<TaskTextField>("field");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("offered"); // every list window is given
    QTest::addColumn<TextEdit::Outcome>("outcome");
    QTest::addColumn<QString>("text");
    QTest::addColumn<ListWindow>("window");
    using O = TextEdit::Outcome;
    // Typed text is trimmed before it is compared, so surrounding spaces alone give Unchanged and
    // the trimmed shown text.
    QTest::newRow("same value, spaces around")
        << TaskTextField::Name << "Call Bob"
        << "  Call Bob " << true << O::Unchanged << "Call Bob" << ListWindow::None;
    QTest::newRow("new description trimmed") << TaskTextField::Name << "Call Bob"
                                             << " Call Ann " << true << O::Write << "Call Ann" << ListWindow::None;
    // A blank description is refused and comes back as empty text, while the next row shows a
    // blank context written as a value.
    QTest::newRow("blank description") << TaskTextField::Name << "Call Bob"
                                       << "   " << true << O::RefuseBlank << "" << ListWindow::None;
    QTest::newRow("blank context is a value") << TaskTextField::Context << "@Home"
                                              << "" << true << O::Write << "" << ListWindow::None;
    QTest::newRow("New Project... opens its window") << TaskTextField::Project << "Alpha" << kNewProjectEntry << true
                                                     << O::OpenListWindow << kNewProjectEntry << ListWindow::NewProject;
    QTest::newRow("Edit List... of contexts") << TaskTextField::Context << "@Home" << kEditListEntry << true
                                              << O::OpenListWindow << kEditListEntry << ListWindow::Contexts;
    QTest::newRow("Edit List... of assignees") << TaskTextField::Assignee << "Bob" << kEditListEntry << true
                                               << O::OpenListWindow << kEditListEntry << ListWindow::Assignees;
    // With no window offered, the Edit List entry is written as an ordinary value.
    QTest::newRow("Edit List... without its window") << TaskTextField::Assignee << "Bob" << kEditListEntry << false
                                                     << O::Write << kEditListEntry << ListWindow::None;
    // The special entries open windows only in list columns; in the description column they are
    // plain text.
    QTest::newRow("an entry's text in another column") << TaskTextField::Name << "Call Bob" << kEditListEntry << true
                                                       << O::Write << kEditListEntry << ListWindow::None;
}

void TestCommandFlows::textEdit() {
    QFETCH(TaskTextField, field);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(bool, offered);
    QFETCH(TextEdit::Outcome, outcome);
    QFETCH(QString, text);
    QFETCH(ListWindow, window);
    // The offers argument takes three flags, all set from the one column, so a row offers either
    // every list window or none.
    const TextEdit edit = DecideTextEdit(field, shown, typed, {offered, offered, offered});
    QCOMPARE(edit.outcome, outcome);
    QCOMPARE(edit.text, text);
    QCOMPARE(edit.window, window);
}

void TestCommandFlows::taskDrop_data() {
    QTest::addColumn<QString>("taskProject"); // empty: the task is gone from the file
    QTest::addColumn<QString>("target");      // empty: dropped below the entries
    QTest::addColumn<TaskDrop>("drop");
    // A drop moves only when the task still exists and lands on a named project other than its
    // own.
    QTest::newRow("another project") << "Alpha"
                                     << "Beta" << TaskDrop::Move;
    QTest::newRow("its own project") << "Alpha"
                                     << "Alpha" << TaskDrop::SameProject;
    QTest::newRow("below the entries") << "Alpha"
                                       << "" << TaskDrop::Nothing;
    QTest::newRow("task gone") << ""
                               << "Beta" << TaskDrop::Nothing;
}

void TestCommandFlows::taskDrop() {
    QFETCH(QString, taskProject);
    QFETCH(QString, target);
    QFETCH(TaskDrop, drop);
    // given turns an empty test string into std::nullopt, so the empty cases reach DecideTaskDrop
    // as absent values rather than empty strings.
    const auto given = [](const QString& s) { return s.isEmpty() ? std::nullopt : std::optional<QString>(s); };
    QCOMPARE(DecideTaskDrop(given(taskProject), given(target)), drop);
}

void TestCommandFlows::afterMove_data() {
    QTest::addColumn<int>("result"); // 0 ok, 1 busy, 2 project gone, 3 another project gone
    QTest::addColumn<bool>("follow");
    QTest::addColumn<AfterTaskMove>("after");
    QTest::newRow("moved") << 0 << false << AfterTaskMove::StayOnProject;
    // follow matters only on success: a busy file or another project's failure gives NotMoved
    // whatever follow is.
    QTest::newRow("moved, follow tasks") << 0 << true << AfterTaskMove::FollowTask;
    QTest::newRow("file busy") << 1 << true << AfterTaskMove::NotMoved;
    QTest::newRow("project gone") << 2 << true << AfterTaskMove::ProjectGone;
    QTest::newRow("refused for another project") << 3 << false << AfterTaskMove::NotMoved;
}

void TestCommandFlows::afterMove() {
    QFETCH(int, result);
    QFETCH(bool, follow);
    QFETCH(AfterTaskMove, after);
    const QString project = QStringLiteral("Beta");
    // Codes 2 and 3 both fail with the missing-project text and differ only in the project named.
    // AfterMove gives ProjectGone only when that project is the target, "Beta".
    const WriteResult moved = result == 0   ? WriteResult::ok(42)
                              : result == 1 ? WriteResult::busy(QStringLiteral("database is locked"))
                              : result == 2
                                  ? WriteResult::failed(TaskStore::MissingProjectText(project))
                                  : WriteResult::failed(TaskStore::MissingProjectText(QStringLiteral("Alpha")));
    QCOMPARE(AfterMove(moved, project, follow), after);
}

// Runs without any application object, since these are pure decisions with no widgets.
QTEST_APPLESS_MAIN(TestCommandFlows)
#include "tst_commandflows.moc"
