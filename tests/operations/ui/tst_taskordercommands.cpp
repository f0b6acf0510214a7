// Putting a project's tasks in order in the project view: F11 and F12, the toolbar buttons and
// dragging rows, each checked in the grid and in the data file.
#include "MainWindowEnv.h"
#include "app/ui/PictureButton.h"
#include "data/DataSession.h"
#include "operations/ui/TaskOrderCommands.h"
#include "shell/ui/MainToolbar.h"
#include "views/ui/PreviewPane.h"

#include <QComboBox>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTableView>
#include <QtTest>

namespace {
// Name of the one project whose tasks are reordered; every query and selection in this file keys
// on it.
const QString kProject = QStringLiteral("Order");

// Order holds A, X (done), B, Y (done), C, D in this order, with Beta's tasks between them.
void makeProject(const QString& path, const QString& trigger = QString()) {
    DataSession s(path);
    QVERIFY(s.exec(QStringLiteral("INSERT INTO tblProjects (ProjectName, Archived) VALUES (?, 0)"), {kProject}));
    // Each call adds the project's task and then a task named after it plus " elsewhere" in
    // another project, so the project's TaskIDs are not consecutive.
    const auto task = [&](const QString& name, bool done) {
        // TaskCompleted is -1 for done and 0 for open. SnoozeInterval and the due string are set
        // only on the project's rows, so the count at the end of promoteAndDemote shows whether
        // rewritten rows kept their other columns.
        QVERIFY(InsertTaskRow(s, {{QStringLiteral("TaskName"), name},
                                  {QStringLiteral("ProjectName"), kProject},
                                  {QStringLiteral("TaskCompleted"), done ? -1 : 0},
                                  {QStringLiteral("SnoozeInterval"), 10},
                                  {QStringLiteral("TaskDueDateString"), QStringLiteral("46100.625")}}));
        QVERIFY(InsertTaskRow(s, {{QStringLiteral("TaskName"), name + QStringLiteral(" elsewhere")},
                                  {QStringLiteral("ProjectName"), QStringLiteral("Elsewhere")}}));
    };
    // fileOrder reads task order from TaskID, so these rows start in the file as A, X, B, Y, C, D.
    for (const auto& [name, done] : QList<std::pair<QString, bool>>{
             {"A", false}, {"X", true}, {"B", false}, {"Y", true}, {"C", false}, {"D", false}})
        task(name, done);
    // An optional SQL statement runs after the rows exist, such as the trigger that
    // failedRewriteChangesNothing uses to make a rewrite fail.
    if (!trigger.isEmpty())
        QVERIFY(s.exec(trigger));
}

// The project's task names in task order, as the file holds them.
QStringList fileOrder(const QString& path) {
    QStringList names;
    // Order in the file is TaskID order, so a move shows up here only through the TaskIDs the rows
    // end up with.
    for (const QVariant& v : QueryColumn(path,
                                         QStringLiteral("SELECT TaskName FROM tblTasks WHERE ProjectName = ? "
                                                        "ORDER BY TaskID"),
                                         {kProject}))
        names << v.toString();
    return names;
}

// Window fixture opened on a file built by makeProject, with the Order project selected and the
// chosen task filter applied.
struct OrderEnv : WindowEnv {
    explicit OrderEnv(int filter = 0, const QString& trigger = QString())
        : WindowEnv([trigger](const QString& path) { makeProject(path, trigger); }) {
        // The filter index picks which tasks the grid shows. By the test data, 0 shows the open
        // tasks A B C D, 1 shows the completed X Y, and 2 shows all six.
        window->toolbar()->cboWhichTasks->setCurrentIndex(filter);
        selectProject(kProject);
        // Grid rows are numbered from 1. Waiting until row 1 belongs to Order ensures the
        // project's tasks have loaded before a test acts.
        QTRY_COMPARE(grid()->value(1, QStringLiteral("ProjectName")).toString(), kProject);
    }
    QString file() const { return ctx.DataFilePath; }
    QWidget* viewport() const { return grid()->view()->viewport(); }
    // Centre of the row's TaskName cell, mapped from global coordinates into the viewport's, where
    // the mouse and drag events are sent.
    QPoint at(int row) const {
        return viewport()->mapFromGlobal(grid()->cellRect(row, QStringLiteral("TaskName")).center());
    }
    // The grid's TaskIDs are the file's, in the file's order.
    void checkIdsMatchTheFile() const {
        // For each row, the TaskID shown must name the same task in the file, and the Order column
        // must equal the row number; for example, the third row holds 3.
        for (int r = 1; r <= grid()->rowCount(); ++r) {
            const QVariant name = QueryValue(file(), QStringLiteral("SELECT TaskName FROM tblTasks WHERE TaskID = ?"),
                                             {grid()->value(r, QStringLiteral("TaskID"))});
            QCOMPARE(name.toString(), grid()->value(r, QStringLiteral("TaskName")).toString());
            QCOMPARE(grid()->value(r, QStringLiteral("Order")).toInt(), r);
        }
    }
};

// Builds the payload a drag of one grid row carries: the grid's name and the 1-based row number,
// under the grid's row MIME type. The caller owns the returned object.
QMimeData* rowDrag(int row) {
    auto* data = new QMimeData;
    data->setData(TaskGrid::kRowMimeType, "grdSplitView\n" + QByteArray::number(row));
    return data;
}
} // namespace

class TestTaskOrderCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row holds the filter, the row made current, how it is moved, the names shown
    // afterwards, the file's order afterwards and the row current afterwards.
    void promoteAndDemote_data() {
        QTest::addColumn<int>("filter");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("how"); // F11, F12, up, down (the toolbar buttons)
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<int>("currentAfter");
        const QStringList unchanged{"A", "X", "B", "Y", "C", "D"};
        // F11 moves the current row up: C at row 3 swaps with B, and the hidden completed X and Y
        // follow the open tasks in the file, giving A C B D X Y.
        QTest::newRow("incomplete, F11") << 0 << 3 << "F11" << QStringList{"A", "C", "B", "D"}
                                         << QStringList{"A", "C", "B", "D", "X", "Y"} << 2;
        QTest::newRow("incomplete, toolbar down")
            << 0 << 1 << "down" << QStringList{"B", "A", "C", "D"} << QStringList{"B", "A", "C", "D", "X", "Y"} << 2;
        // Moving the first row up or the last row down changes nothing: the file keeps its order
        // and the current row stays where it was.
        QTest::newRow("first row, F11") << 0 << 1 << "F11" << QStringList{"A", "B", "C", "D"} << unchanged << 1;
        QTest::newRow("last row, F12") << 0 << 4 << "F12" << QStringList{"A", "B", "C", "D"} << unchanged << 4;
        // Under the completed filter X moves below Y, and in the file the open tasks come before
        // both.
        QTest::newRow("completed, F12") << 1 << 1 << "F12" << QStringList{"Y", "X"}
                                        << QStringList{"A", "B", "C", "D", "Y", "X"} << 2;
        QTest::newRow("all tasks, F11") << 2 << 5 << "F11" << QStringList{"A", "B", "C", "X", "D", "Y"}
                                        << QStringList{"A", "B", "C", "X", "D", "Y"} << 4;
    }
    void promoteAndDemote() {
        QFETCH(int, filter);
        QFETCH(int, row);
        QFETCH(QString, how);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, file);
        OrderEnv env(filter);
        // TaskIDs before the move, compared afterwards when nothing should have moved.
        const QStringList idsBefore = env.column(QStringLiteral("TaskID"));
        env.grid()->setCurrentRow(row);
        // Cleared after setup so the check below sees only sounds from the move.
        env.sounds.played.clear();
        if (how == QLatin1String("up") || how == QLatin1String("down")) {
            PictureButton* button =
                how == QLatin1String("up") ? env.window->toolbar()->cmdMoveUp : env.window->toolbar()->cmdMoveDown;
            // The toolbar buttons must be shown and usable for the current row before they are
            // clicked.
            QVERIFY(button->isVisible() && button->isEnabled());
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            QTest::keyClick(env.grid()->view(), how == QLatin1String("F11") ? Qt::Key_F11 : Qt::Key_F12);
        }
        QCOMPARE(env.column(QStringLiteral("TaskName")), shown);
        QCOMPARE(fileOrder(env.file()), file);
        QTEST(env.grid()->currentRow(), "currentAfter");
        // A move is judged by the file's order against the starting one. Only a real move plays
        // the click, and a refused one must leave even the TaskIDs untouched.
        const bool moved = file != QStringList{"A", "X", "B", "Y", "C", "D"};
        QCOMPARE(env.sounds.played, moved ? QStringList{"click"} : QStringList{});
        if (!moved)
            QCOMPARE(env.column(QStringLiteral("TaskID")), idsBefore);
        env.checkIdsMatchTheFile();
        // Every column of the moved rows came along.
        QCOMPARE(
            QueryValue(env.file(),
                       QStringLiteral("SELECT COUNT(*) FROM tblTasks WHERE ProjectName = ? AND SnoozeInterval = 10 "
                                      "AND TaskDueDateString = '46100.625'"),
                       {kProject})
                .toInt(),
            6);
    }

    // Notes typed after a promote reach the promoted task, now under its new TaskID.
    void notesTypedAfterPromoteReachTheFile() {
        OrderEnv env;
        // Row 2 is B. F11 makes it row 1, which is checked by name before any notes are typed.
        env.grid()->setCurrentRow(2);
        QTest::keyClick(env.grid()->view(), Qt::Key_F11);
        QCOMPARE(env.column(QStringLiteral("TaskName")).first(), QStringLiteral("B"));
        // The notes box belongs to the preview pane and is waited for until it is visible.
        auto* notes = env.window->findChild<QPlainTextEdit*>(QStringLiteral("txtPreviewTaskNotes"));
        QVERIFY(notes);
        QTRY_VERIFY(notes->isVisible());
        notes->setFocus();
        QTest::keyClicks(notes, QStringLiteral("typed"));
        // The note is looked up by name and project rather than by TaskID, since the promote gave
        // B a new one.
        QCOMPARE(QueryValue(env.file(),
                            QStringLiteral("SELECT TaskNotes FROM tblTasks WHERE TaskName = 'B' AND "
                                           "ProjectName = ?"),
                            {kProject})
                     .toString(),
                 QStringLiteral("typed"));
        // The save must succeed quietly, without any message box.
        QVERIFY(env.messages.shown.isEmpty());
    }

    // A change of notes that could not be saved (the file was busy) follows its task through a
    // promote and reaches the file under the new TaskID.
    void unsavedNotesFollowTheirTask() {
        OrderEnv env;
        env.grid()->setCurrentRow(2);
        auto* notes = env.window->findChild<QPlainTextEdit*>(QStringLiteral("txtPreviewTaskNotes"));
        QTRY_VERIFY(notes->isVisible());
        notes->setFocus();
        {
            // Holding a write lock while "late" is typed makes its save fail. The lock is released
            // at the end of this block, before F11 is pressed.
            FileLock lock(env.file(), FileLock::Write);
            QVERIFY(lock.isHeld());
            QTest::keyClicks(notes, QStringLiteral("late"));
        }
        // Told in place, under the box: no message box takes the keys typed next.
        QVERIFY(env.messages.shown.isEmpty());
        // The pane keeps the text it could not save, so it can be written later.
        QVERIFY(env.areas()->picPreviewPane->hasUnsavedNotes());
        // F11 is pressed in the notes box itself, and it still promotes the current task.
        QTest::keyClick(notes, Qt::Key_F11);
        QCOMPARE(env.column(QStringLiteral("TaskName")).first(), QStringLiteral("B"));
        // The write may land after the key is handled, so the check retries until the note reaches
        // B's row.
        QTRY_COMPARE(QueryValue(env.file(),
                                QStringLiteral("SELECT TaskNotes FROM tblTasks WHERE TaskName = 'B' AND "
                                               "ProjectName = ?"),
                                {kProject})
                         .toString(),
                     QStringLiteral("late"));
        QVERIFY(env.messages.shown.isEmpty());
    }

    // While the file stays busy every refused move says so: the first in a message box, the next in
    // the status line; once the file has answered, a new busy spell opens a box again.
    void refusedMovesAreAlwaysTold() {
        OrderEnv env;
        auto* status = env.window->findChild<QLabel*>(QStringLiteral("stMsg"));
        QVERIFY(status);
        env.grid()->setCurrentRow(3);
        // An exclusive lock keeps the file busy across both presses; C at row 3 is the task tried
        // each time.
        auto lock = std::make_unique<FileLock>(env.file(), FileLock::Exclusive);
        for (int press = 1; press <= 2; ++press) {
            status->clear();
            QTest::keyClick(env.grid()->view(), Qt::Key_F11);
            // There is still only one box after the second press, while the status line reports
            // each refusal and that the previous order stands.
            QCOMPARE(env.messages.shown.size(), 1);
            QVERIFY2(status->text().contains(QStringLiteral("in use by another program")), qPrintable(status->text()));
            QVERIFY(status->text().contains(QStringLiteral("previous order")));
        }
        // Once the lock is released, the file shows that neither refused press reached it.
        lock.reset();
        QCOMPARE(fileOrder(env.file()), (QStringList{"A", "X", "B", "Y", "C", "D"}));
        env.window->projectView()->LoadSplitView(); // the file answers
        env.grid()->setCurrentRow(3);
        // After the reload a new lock starts a fresh busy spell, so the next refusal opens a
        // second box.
        lock = std::make_unique<FileLock>(env.file(), FileLock::Exclusive);
        QTest::keyClick(env.grid()->view(), Qt::Key_F11);
        QCOMPARE(env.messages.shown.size(), 2);
    }

    // A rewrite that fails shows why and leaves the grid and the file as they were.
    void failedRewriteChangesNothing() {
        // The trigger aborts any delete of D's row, so a rewrite that deletes it fails, and the
        // message must carry the trigger's text "injected".
        OrderEnv env(0, QStringLiteral("CREATE TRIGGER boom BEFORE DELETE ON tblTasks WHEN OLD.TaskName = 'D' "
                                       "BEGIN SELECT RAISE(ABORT, 'injected'); END"));
        const QStringList ids = env.column(QStringLiteral("TaskID"));
        env.grid()->setCurrentRow(3);
        QTest::keyClick(env.grid()->view(), Qt::Key_F11);
        QCOMPARE(env.messages.shown.size(), 1);
        QVERIFY(env.messages.shown.first().text.contains(QStringLiteral("injected")));
        // Names, TaskIDs and file order all match the start, so nothing of the failed rewrite is
        // kept.
        QCOMPARE(env.column(QStringLiteral("TaskName")), (QStringList{"A", "B", "C", "D"}));
        QCOMPARE(env.column(QStringLiteral("TaskID")), ids);
        QCOMPARE(fileOrder(env.file()), (QStringList{"A", "X", "B", "Y", "C", "D"}));
        env.checkIdsMatchTheFile();
    }

    // A row pressed and dragged over the grid: the red line shows where it lands, the drop puts
    // it right after the row under the pointer.
    void dragRows_data() {
        QTest::addColumn<int>("filter");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("over"); // row under the pointer; 0: below the last row; -1: top of row 1
        QTest::addColumn<QStringList>("shown");
        // A at row 1 dropped over C at row 3 lands right after C, giving B C A D.
        QTest::newRow("down after row 3") << 0 << 1 << 3 << QStringList{"B", "C", "A", "D"};
        QTest::newRow("up after row 1") << 0 << 4 << 1 << QStringList{"A", "D", "B", "C"};
        QTest::newRow("to the top") << 0 << 3 << -1 << QStringList{"C", "A", "B", "D"};
        QTest::newRow("below the last row") << 0 << 2 << 0 << QStringList{"A", "C", "D", "B"};
        // Dropping a row onto itself, or just after the row above it, leaves it where it was, so
        // no move is written and no sound plays.
        QTest::newRow("onto itself") << 0 << 3 << 3 << QStringList{"A", "B", "C", "D"};
        QTest::newRow("just below the row above") << 0 << 3 << 2 << QStringList{"A", "B", "C", "D"};
        // Under the completed filter the grid refuses the drag, and X Y keep their order.
        QTest::newRow("refused under Completed") << 1 << 2 << 1 << QStringList{"X", "Y"};
    }
    void dragRows() {
        QFETCH(int, filter);
        QFETCH(int, from);
        QFETCH(int, over);
        QFETCH(QStringList, shown);
        OrderEnv env(filter);
        // The file and grid before the drag, compared afterwards when nothing should change.
        const QStringList before = fileOrder(env.file());
        const QStringList namesBefore = env.column(QStringLiteral("TaskName"));
        const int rows = env.grid()->rowCount();
        // The project list's selection is kept to check that the drag does not change the selected
        // project.
        const int projectIndex = env.areas()->DList1->currentRow();
        env.sounds.played.clear();

        QTest::mousePress(env.viewport(), Qt::LeftButton, {}, env.at(from));
        // A quarter row above row 1's centre lies in row 1's upper half, which the data calls the
        // top of row 1.
        const QPoint top = env.at(1) - QPoint(0, env.grid()->rowHeight(1) / 4);
        // over > 0 aims at that row's centre, over < 0 at the top point, and 0 at 40 pixels below
        // the last row's centre.
        const QPoint target = over > 0 ? env.at(over) : over < 0 ? top : env.at(rows) + QPoint(0, 40);
        std::unique_ptr<QMimeData> data(rowDrag(from));
        // The drag events are sent straight to the viewport, with no real drag started; the enter
        // event starts at the pressed row.
        QDragEnterEvent enter(env.at(from), Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(env.viewport(), &enter);
        QDragMoveEvent move(target, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(env.viewport(), &move);
        // Row number of the insertion line in the grid; 0 means the grid holds no such row.
        const int line = env.grid()->rowByKey(TaskOrderCommands::kInsertLineKey);
        if (filter != 0) {
            QVERIFY(!move.isAccepted());
            QCOMPARE(line, 0);
        } else {
            // The line lies right after the row under the pointer, painted red.
            QVERIFY(move.isAccepted());
            // For example, over 3 puts the line at row 4, the top puts it at row 1, and below the
            // last of 4 rows puts it at row 5.
            QCOMPARE(line, over > 0 ? over + 1 : over < 0 ? 1 : rows + 1);
            QCOMPARE(env.grid()->backColor(line, QStringLiteral("TaskName")), QColor(255, 0, 0));
            QCOMPARE(env.grid()->rowHeight(line), 3);
        }
        // The drop lands where the line was drawn (the line's row itself is gone by then).
        const QPoint dropAt = over > 0 ? env.at(over) : target;
        QDropEvent drop(dropAt, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(env.viewport(), &drop);
        // No drag loop runs, so the grid's end-of-drag signal is emitted by hand, with the action
        // matching whether the drop was taken.
        Q_EMIT env.grid()->dragCompleted(drop.isAccepted() ? Qt::CopyAction : Qt::IgnoreAction);
        QTest::mouseRelease(env.viewport(), Qt::LeftButton, {}, dropAt);

        // After the drop the insertion line's row has been taken out again.
        QCOMPARE(env.grid()->rowByKey(TaskOrderCommands::kInsertLineKey), 0);
        QCOMPARE(env.column(QStringLiteral("TaskName")), shown);
        // Dragging must not change which project is selected in the project list.
        QCOMPARE(env.areas()->DList1->currentRow(), projectIndex);
        const bool moved = shown != namesBefore;
        QCOMPARE(env.sounds.played, moved ? QStringList{"click"} : QStringList{});
        // A drop that changes nothing must leave the file as it was. A real move writes the shown
        // order followed by the hidden completed X and Y.
        if (!moved)
            QCOMPARE(fileOrder(env.file()), before);
        else
            QCOMPARE(fileOrder(env.file()), shown + QStringList({"X", "Y"}));
        env.checkIdsMatchTheFile();
        // The preview follows the current row's task.
        QVERIFY(env.grid()->currentTask());
        // The preview pane must show the task of the grid's current row after the reorder.
        QCOMPARE(env.window->workAreas()->picPreviewPane->previewedTaskId(), env.grid()->currentTask());
    }
};

QTEST_MAIN(TestTaskOrderCommands)
#include "tst_taskordercommands.moc"
