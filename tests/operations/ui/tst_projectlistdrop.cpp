// Drag and drop on the project list, with the drag events a user's drag sends: a task dropped on a
// project moves there, a project dragged to another place reorders the list; deleting tasks.
#include "MainWindowEnv.h"
#include "ProjectTestHelpers.h"
#include "app/SettingsKeys.h"
#include "app/ui/PictureButton.h"
#include "data/DataSession.h"
#include "data/ProjectStore.h"
#include "operations/ui/ListDragOrder.h"
#include "shell/ui/MainToolbar.h"
#include "views/ui/GroupedView.h"

#include <QDrag>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QTableView>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// A drag of `data` entering the list's viewport, moving to `pos` and dropped there (or leaving
// instead). Returns whether the drop was taken.
bool dragOnto(QListWidget* list, const QMimeData& data, const QPoint& pos, bool drop = true) {
    // Enter and move are sent before the drop, as a real drag does. With drop false the function
    // stops after the move and leaves the hover state for the caller to end, as hoverAndOwnProject
    // does with a leave event.
    QWidget* viewport = list->viewport();
    QDragEnterEvent enter(pos, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(pos, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    if (!drop)
        return false;
    QDropEvent dropped(pos, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &dropped);
    // The result says whether the list accepted the drop, not whether the change was saved:
    // refused drops below still return true.
    return dropped.isAccepted();
}

// What the project view's grid drags for its row.
std::unique_ptr<QMimeData> taskRow(int row) {
    auto data = std::make_unique<QMimeData>();
    // The payload is the source grid's name and the row, separated by a newline, e.g.
    // "grdSplitView\n2" for row 2.
    data->setData(TaskGrid::kRowMimeType, "grdSplitView\n" + QByteArray::number(row));
    return data;
}

// Starts the drag of a task row from the project view's grid with the mouse, as a user does; the
// platform's drag loop is left out (the drag events follow by hand).
void startTaskDrag(TaskGrid* grid, int row) {
    // Setting *cancel stops the grid from running its own drag. The press, the move past
    // startDragDistance and the release still take the grid's drag-start path. Disconnecting
    // afterwards keeps later drags in the same test uncancelled.
    const auto stop =
        QObject::connect(grid, &TaskGrid::dragStarting, [](int, QMimeData*, bool* cancel) { *cancel = true; });
    QWidget* viewport = grid->view()->viewport();
    const QPoint start = viewport->mapFromGlobal(grid->cellRect(row, u"TaskName"_s).center());
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    QTest::mouseMove(viewport, start + QPoint(0, 8));
    QTest::mouseMove(viewport, start + QPoint(0, QApplication::startDragDistance() + 20));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, start + QPoint(0, 40));
    QObject::disconnect(stop);
}

QPoint entryCentre(QListWidget* list, const QString& name) {
    // Viewport coordinates of the centre of the first entry whose text matches the name exactly.
    return list->visualItemRect(list->findItems(name, Qt::MatchExactly).first()).center();
}

QPoint belowTheEntries(QListWidget* list) {
    // A point 20 pixels below the last entry's bottom edge, in the list's empty space.
    return QPoint(10, list->visualItemRect(list->item(list->count() - 1)).bottom() + 20);
}

qint64 lastTaskOf(const QString& path, const QString& project) {
    // A moved task gets a new TaskID, so the highest ID under the target project finds it.
    return QueryValue(path, u"SELECT MAX(TaskID) FROM tblTasks WHERE ProjectName = ?"_s, {project}).toLongLong();
}
} // namespace

class TestProjectListDrop : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void taskDroppedOnAProject_data() {
        // An empty target is replaced at run time by the last entry's name, and the drop is then
        // made below the entries.
        QTest::addColumn<QString>("target"); // empty: below the last entry
        QTest::addColumn<bool>("follow");
        QTest::newRow("on a project, following") << "Gift Ideas" << true;
        QTest::newRow("on a project, staying") << "Gift Ideas" << false;
        QTest::newRow("below the last entry") << "" << true;
        // The follow-up request joins the name and the task with "¤"; a name holding one still
        // leads to its project and the task.
        QTest::newRow("on a project whose name holds ¤") << "Tools ¤ 7" << true;
    }
    void taskDroppedOnAProject() {
        QFETCH(QString, target);
        QFETCH(bool, follow);
        // The setup adds "Tools ¤ 7" as an active project. FollowTasks is written before the
        // window is built, choosing whether the view follows the moved task.
        WindowEnv env(
            [](const QString& path) {
                DataSession s(path);
                QVERIFY(s.exec(u"INSERT INTO tblProjects (ProjectName, Archived) VALUES (?, 0)"_s, {u"Tools ¤ 7"_s}));
            },
            [follow](SettingsStore& s) { s.write(Key::FollowTasks, follow); });
        const QString path = env.ctx.DataFilePath;
        QListWidget* list = env.areas()->DList1;
        if (target.isEmpty())
            target = list->item(list->count() - 1)->text();
        env.selectProject(u"Grocery List"_s);
        QTRY_VERIFY(env.grid()->rowCount() >= 2);
        // Row 2 of the 1-based grid is captured before the drag: its ID, its name, and its fields
        // joined into one value to compare after the move.
        const qint64 id = env.grid()->value(2, u"TaskID"_s).toLongLong();
        const QString name = env.grid()->value(2, u"TaskName"_s).toString();
        const QVariantList row = QueryColumn(path,
                                             u"SELECT TaskName || TaskNotes || TaskCompleted || TaskContext || "
                                             "TaskImportance FROM tblTasks WHERE TaskID = ?"_s,
                                             {id});
        startTaskDrag(env.grid(), 2);
        const auto data = taskRow(2);
        // The last entry is reached by dropping below the entries rather than on it, so that case
        // checks that the empty space counts as the last project.
        const QPoint at = env.project(target) && target != list->item(list->count() - 1)->text()
                              ? entryCentre(list, target)
                              : belowTheEntries(list);
        QVERIFY(dragOnto(list, *data, at));
        QCOMPARE(env.sounds.played.last(), u"click"_s);
        const qint64 moved = lastTaskOf(path, target);
        // A higher ID and the old ID gone show the task was written again under the target. Its
        // joined fields must be unchanged.
        QVERIFY(moved > id);
        QCOMPARE(QueryValue(path, u"SELECT COUNT(*) FROM tblTasks WHERE TaskID = ?"_s, {id}).toInt(), 0);
        QCOMPARE(QueryColumn(path,
                             u"SELECT TaskName || TaskNotes || TaskCompleted || TaskContext || "
                             "TaskImportance FROM tblTasks WHERE TaskID = ?"_s,
                             {moved}),
                 row);
        if (follow) {
            // The check waits for tmrHack to stop first. Only then are the target project and its
            // last task expected to be shown and current.
            QTRY_VERIFY(!env.window->projectView()->tmrHack->isActive());
            QCOMPARE(env.window->projectView()->selectedProject(), target);
            QCOMPARE(env.grid()->value(env.grid()->currentRow(), u"TaskID"_s).toLongLong(), moved);
            // Rows start at 1, so a current row equal to rowCount is the last task.
            QCOMPARE(env.grid()->currentRow(), env.grid()->rowCount()); // the target's last task
        } else {
            QCOMPARE(env.window->projectView()->selectedProject(), u"Grocery List"_s);
            QVERIFY(!env.column(u"TaskName"_s).contains(name));
        }
    }

    // Another window (its own store on the same file) deleted or renamed the target project after
    // this list was filled: the drop is refused with the reason, the task stays where it was, and the
    // list shows the projects as the file holds them.
    void dropOnAProjectAnotherWindowRemoved_data() {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("deleted") << true;
        QTest::newRow("renamed") << false;
    }
    void dropOnAProjectAnotherWindowRemoved() {
        QFETCH(bool, deleted);
        WindowEnv env;
        const QString path = env.ctx.DataFilePath;
        QListWidget* list = env.areas()->DList1;
        env.selectProject(u"Grocery List"_s);
        QTRY_VERIFY(env.grid()->rowCount() >= 2);
        const qint64 id = env.grid()->value(2, u"TaskID"_s).toLongLong();
        const QStringList tasks = env.column(u"TaskName"_s);

        // A second environment with its own ProjectStore on the same file changes the projects.
        // The main window's list is not told and still shows "Gift Ideas".
        TestEnv other;
        other.ctx.DataFilePath = path;
        ProjectStore otherWindow(other.ctx);
        QVERIFY(deleted ? otherWindow.remove(u"Gift Ideas"_s).isOk()
                        : otherWindow.rename(u"Gift Ideas"_s, u"Presents"_s).isOk());
        // The bytes are taken after the other store's change, so the refused drop must write
        // nothing further.
        const QByteArray before = FileBytes(path);

        startTaskDrag(env.grid(), 2);
        const auto data = taskRow(2);
        QVERIFY(dragOnto(list, *data, entryCentre(list, u"Gift Ideas"_s)));
        QCOMPARE(FileBytes(path), before);
        QCOMPARE(QueryValue(path, u"SELECT ProjectName FROM tblTasks WHERE TaskID = ?"_s, {id}).toString(),
                 u"Grocery List"_s);
        // No task other than an alarm-only one may be left naming a project that no longer exists.
        QCOMPARE(QueryValue(path, u"SELECT COUNT(*) FROM tblTasks WHERE AlarmOnly = 0 AND ProjectName NOT IN "
                                  "(SELECT ProjectName FROM tblProjects)"_s)
                     .toInt(),
                 0);
        QCOMPARE(env.messages.shown.size(), 1);
        QVERIFY2(env.messages.shown.first().text.contains(u"\"Gift Ideas\""_s),
                 qPrintable(env.messages.texts().join(u'|')));
        // After the refusal, the list is filled again from the file and shows the projects as
        // stored.
        QCOMPARE(ListEntries(list), StoredProjects(path, false));
        QCOMPARE(env.window->projectView()->selectedProject(), u"Grocery List"_s);
        QCOMPARE(env.column(u"TaskName"_s), tasks);
    }

    // Over the list the target shows without loading it; leaving shows the first project again;
    // a drop on the task's own project pops and changes nothing.
    void hoverAndOwnProject() {
        WindowEnv env;
        QListWidget* list = env.areas()->DList1;
        env.selectProject(u"Grocery List"_s);
        const QStringList tasks = env.column(u"TaskName"_s);
        const QString title = env.areas()->lblTasks->text();
        const auto data = taskRow(1);
        startTaskDrag(env.grid(), 1);
        int loads = 0;
        // Counting starts only now, so loads caused by earlier steps are not counted.
        connect(env.window->projectView(), &ProjectView::tasksLoaded, this, [&] { ++loads; });
        // Hovering over "Misc." only marks its entry: no task load happens, and the grid and
        // caption stay as they were.
        dragOnto(list, *data, entryCentre(list, u"Misc."_s), false);
        QCOMPARE(list->currentItem()->text(), u"Misc."_s);
        QCOMPARE(loads, 0);
        QCOMPARE(env.column(u"TaskName"_s), tasks);
        QCOMPARE(env.areas()->lblTasks->text(), title);
        QDragLeaveEvent leave;
        QApplication::sendEvent(list->viewport(), &leave);
        QCOMPARE(list->currentItem()->text(), u"Grocery List"_s);

        const QByteArray before = FileBytes(env.ctx.DataFilePath);
        // Dropping on the task's own project plays "pop" and writes nothing to the file.
        QVERIFY(dragOnto(list, *data, entryCentre(list, u"Grocery List"_s)));
        QCOMPARE(env.sounds.played.last(), u"pop"_s);
        QCOMPARE(FileBytes(env.ctx.DataFilePath), before);
        QCOMPARE(env.column(u"TaskName"_s), tasks);
        QCOMPARE(loads, 0);
    }

    // The third project dragged to the top comes first in the file, the list and next actions;
    // the archived projects keep their order.
    void projectsReordered() {
        WindowEnv env;
        const QString path = env.ctx.DataFilePath;
        QListWidget* list = env.areas()->DList1;
        const QStringList archived = StoredProjects(path, true);
        QMimeData data;
        // The payload names the list and the source row: row 2, the third entry, is dropped on the
        // centre of row 0.
        data.setData(ListDragOrder::kMimeType, "DList1\n2");
        QVERIFY(dragOnto(list, data, list->visualItemRect(list->item(0)).center()));
        // "Finish Q3 Report" moves to the front, and the other active projects keep their relative
        // order.
        const QStringList order = {u"Finish Q3 Report"_s, u"Get to know ORVA"_s, u"Fix bathroom shower"_s,
                                   u"Gift Ideas"_s,       u"Grocery List"_s,     u"Misc."_s};
        QCOMPARE(StoredProjects(path, false), order);
        QCOMPARE(StoredProjects(path, true), archived);
        QCOMPARE(list->item(0)->text(), order.first());
        QCOMPARE(env.sounds.played.last(), u"click"_s);
        // Dragged below the last entry: the end of the list.
        data.setData(ListDragOrder::kMimeType, "DList1\n0");
        QVERIFY(dragOnto(list, data, belowTheEntries(list)));
        QCOMPARE(StoredProjects(path, false).last(), order.first());

        // View 1 is next actions. Its first group row must follow the new order, whose first
        // project is now "Get to know ORVA".
        env.window->SwitchView(1);
        TaskGrid* na = env.areas()->grdNA;
        QVERIFY(na->isGroupRow(1));
        QVERIFY(na->groupRowText(1).contains(u"Get to know ORVA"_s));
    }

    // A project dragged to another place is the one shown afterwards: the list's choice and the
    // grid agree, and Ctrl+Delete asks about the project the grid shows.
    void reorderedProjectIsTheShownOne() {
        WindowEnv env;
        QListWidget* list = env.areas()->DList1;
        QCOMPARE(env.window->projectView()->selectedProject(), u"Get to know ORVA"_s);
        const int misc = list->row(env.project(u"Misc."_s));
        // The press that starts the drag chooses the entry; the drop comes before its release.
        const QPoint from = entryCentre(list, u"Misc."_s);
        // The press selects "Misc." and the drop arrives before the release, as in a real drag.
        // The release comes after the reorder.
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, from);
        QMimeData data;
        data.setData(ListDragOrder::kMimeType, "DList1\n" + QByteArray::number(misc));
        QVERIFY(dragOnto(list, data, list->visualItemRect(list->item(0)).center()));
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QCOMPARE(StoredProjects(env.ctx.DataFilePath, false).first(), u"Misc."_s);
        QCOMPARE(list->item(0)->text(), u"Misc."_s);
        QCOMPARE(env.window->projectView()->selectedProject(), u"Misc."_s);
        QCOMPARE(env.areas()->lblTasks->text(), u"Misc. - Incomplete Tasks"_s);
        // The grid must hold exactly Misc.'s incomplete tasks, as counted in the file.
        QCOMPARE(env.grid()->rowCount(),
                 QueryValue(env.ctx.DataFilePath,
                            u"SELECT COUNT(*) FROM tblTasks WHERE ProjectName = 'Misc.' AND TaskCompleted = 0"_s)
                     .toInt());
        // The question is answered No; only its text is checked, to confirm it names "Misc.".
        env.messages.defaultAnswer = false;
        QTest::keyClick(env.grid()->view(), Qt::Key_Delete, Qt::ControlModifier);
        QVERIFY(env.messages.shown.last().text.contains(u"\"Misc.\""_s));
    }

    // The picture dragged with a task is small and sits beside the pointer, below and to the right
    // of it, so that the project under the pointer stays in sight.
    void dragImageLeavesTheListInSight() {
        WindowEnv env;
        TaskGrid* grid = env.grid();
        QWidget* viewport = grid->view()->viewport();
        QPixmap image;
        QPoint hotSpot;
        bool completed = false;
        // The drag object lives until the events after its end are handled.
        QObject::connect(grid, &TaskGrid::dragCompleted, grid, [&] {
            const QList<QDrag*> drags = grid->view()->findChildren<QDrag*>();
            QVERIFY(!drags.isEmpty());
            image = drags.last()->pixmap();
            hotSpot = drags.last()->hotSpot();
            completed = true;
        });
        const QPoint start = viewport->mapFromGlobal(grid->cellRect(2, u"TaskName"_s).center());
        QTest::mousePress(viewport, Qt::LeftButton, {}, start);
        QTest::mouseMove(viewport, start + QPoint(0, 8));
        // The second move goes past startDragDistance, which starts the drag. The release ends it.
        QTest::mouseMove(viewport, start + QPoint(0, QApplication::startDragDistance() + 20));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, start + QPoint(0, 40));
        QTRY_VERIFY(completed);
        QVERIFY(!image.isNull());
        // The picture is placed relative to the pointer at (0,0), with its top-left at minus the
        // hot spot. For example, a hot spot of (-12,-12) puts it at (12,12), clear of the pointer
        // and below and to its right.
        const QRect picture(-hotSpot, image.deviceIndependentSize().toSize());
        QVERIFY2(!picture.contains(QPoint(0, 0)), "the picture covers the pointer");
        QVERIFY(picture.left() > 0 && picture.top() > 0);
        // The picture may be no wider than the project list and no taller than one grid row.
        QVERIFY(picture.width() <= env.areas()->DList1->width());
        QVERIFY(picture.height() <= grid->rowHeight(2));
    }

    void reorderThatFailsPutsTheEntryBack() {
        WindowEnv env;
        QListWidget* list = env.areas()->DList1;
        {
            DataSession s(env.ctx.DataFilePath);
            // The trigger aborts every insert into tblProjects, and the reorder is expected to
            // fail on it.
            QVERIFY(
                s.exec(u"CREATE TRIGGER refuse BEFORE INSERT ON tblProjects BEGIN SELECT RAISE(ABORT, 'x'); END"_s));
        }
        const QStringList before = StoredProjects(env.ctx.DataFilePath, false);
        QMimeData data;
        data.setData(ListDragOrder::kMimeType, "DList1\n2");
        // The drop is still accepted. The failure shows as one message, the stored order
        // unchanged, and the dragged entry back at row 2.
        QVERIFY(dragOnto(list, data, list->visualItemRect(list->item(0)).center()));
        QCOMPARE(StoredProjects(env.ctx.DataFilePath, false), before);
        QCOMPARE(list->item(2)->text(), before.at(2));
        QCOMPARE(env.messages.shown.size(), 1);
    }

    void deleteTask_data() {
        // The mode is written to the settings before start-up. The row tags name the views: 0
        // project view, 1 next actions, 2 grouped by project, 7 ungrouped.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("onlyTask");
        QTest::newRow("project view") << 0 << true << false;
        QTest::newRow("project view, No") << 0 << false << false;
        QTest::newRow("the project's only task") << 0 << true << true;
        QTest::newRow("grouped by project") << 2 << true << false;
        QTest::newRow("next actions") << 1 << true << false;
        QTest::newRow("ungrouped") << 7 << true << false;
    }
    void deleteTask() {
        QFETCH(int, mode);
        QFETCH(bool, yes);
        QFETCH(bool, onlyTask);
        // "Solo" is an active project holding one incomplete task, "Alone", used for the only-task
        // row.
        WindowEnv env(
            [](const QString& path) {
                DataSession s(path);
                s.exec(u"INSERT INTO tblProjects (ProjectName, Archived) VALUES ('Solo', 0)"_s);
                InsertTaskRow(s, {{u"TaskName"_s, u"Alone"_s}, {u"ProjectName"_s, u"Solo"_s}, {u"TaskCompleted"_s, 0}});
            },
            [mode](SettingsStore& s) { s.writeInt(u"Mode"_s, mode); });
        const QString path = env.ctx.DataFilePath;
        if (onlyTask)
            env.selectProject(u"Solo"_s);
        // Mode 0 uses the project view's grid and 7 the ungrouped grid. Modes 1 and 2 share grdNA.
        TaskGrid* grid = mode == 0 ? env.grid() : mode == 7 ? env.areas()->grdAllTasksATUG : env.areas()->grdNA;
        int row = 1;
        // Rows start at 1; leading group rows are skipped to reach the first task.
        while (grid->isGroupRow(row))
            ++row;
        grid->setCurrentRow(row);
        const qint64 id = grid->value(row, u"TaskID"_s).toLongLong();
        const QString name = grid->value(row, u"TaskName"_s).toString();
        const int rows = grid->rowCount();
        const auto shownIds = [grid] {
            QStringList ids;
            for (int r = 1; r <= grid->rowCount(); ++r)
                ids << grid->value(r, u"TaskID"_s).toString();
            return ids;
        };
        // One queued answer replies to the "Delete Task?" question.
        env.messages.answers << yes;
        QTest::keyClick(grid->view(), Qt::Key_Delete);
        QCOMPARE(env.messages.shown.last().title, u"Delete Task?"_s);
        QCOMPARE(env.messages.shown.last().text,
                 u"Are you sure you want to delete the task called \""_s + name + u"\" ?"_s);
        QCOMPARE(QueryValue(path, u"SELECT COUNT(*) FROM tblTasks WHERE TaskID = ?"_s, {id}).toInt(), yes ? 0 : 1);
        QCOMPARE(shownIds().contains(QString::number(id)), !yes);
        // The exact row count is checked only in the project and ungrouped views.
        if (mode == 0 || mode == 7)
            QCOMPARE(grid->rowCount(), yes ? rows - 1 : rows);
        // Deleting Solo's only task leaves no current row (0). Otherwise another task row becomes
        // current.
        if (onlyTask)
            QCOMPARE(grid->currentRow(), 0);
        else
            QVERIFY(grid->currentRow() > 0);
        if (mode == 0) {
            // In the project view, Order is numbered again from 1 without gaps. For example,
            // deleting the second of three tasks leaves 1 and 2.
            QStringList order;
            for (int r = 1; r <= grid->rowCount(); ++r)
                order << grid->value(r, u"Order"_s).toString();
            for (int r = 0; r < order.size(); ++r)
                QCOMPARE(order.at(r), QString::number(r + 1));
        }
    }
};

QTEST_MAIN(TestProjectListDrop)
#include "tst_projectlistdrop.moc"
