// Adding, renaming, deleting, archiving and restoring projects from the main window, checked in the
// data file: names as typed and pasted, duplicates in any letter case and alphabet, the archived
// duplicate's window, and failures that change nothing.
#include "MainWindowEnv.h"
#include "ProjectTestHelpers.h"
#include "app/SettingsKeys.h"
#include "app/ui/PictureButton.h"
#include "data/DataSession.h"
#include "operations/ui/ListDragOrder.h"
#include "operations/ui/ProjectListPopup.h"
#include "operations/ui/frmAddEditProject.h"
#include "shell/ui/MainMenus.h"
#include "shell/ui/MainToolbar.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QTableView>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
const QString kActiveDupe = u"There's already an active project named \"%1.\" Please select another name."_s;
const QString kAnyDupe =
    u"There's already an active or archived project using that name. Please choose a different one."_s;

// The template's projects and one more whose name is not Latin.
void withUber(const QString& path) {
    // The session lives only inside this function. Its single insert gives the file an active
    // project whose name is not Latin, so that "ÜBER" can be checked as a case-only duplicate of
    // "Über".
    DataSession s(path);
    s.exec(u"INSERT INTO tblProjects (ProjectName, Archived) VALUES ('Über', 0)"_s);
}

// The entries as the main window's project list shows them. Tests compare them with what the data
// file holds.
QStringList listed(const WindowEnv& env) {
    return ListEntries(env.areas()->DList1);
}

void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
}

// Clicks the grid's row (a task row of the next-action and grouped views).
void clickRow(TaskGrid* grid, int row) {
    // cellRect gives screen coordinates; they are mapped into the viewport before the click. The
    // click lands in the middle of the row's TaskName cell.
    QWidget* viewport = grid->view()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {},
                      viewport->mapFromGlobal(grid->cellRect(row, u"TaskName"_s).center()));
}
} // namespace

class TestProjectCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every case except the last is made twice, once for add and once for rename, under tags such
    // as "add: trailing blank". An empty "stored" means the name is refused, and "message" is then
    // the only text expected on screen.
    void namesAsStored_data() {
        QTest::addColumn<bool>("rename");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("stored"); // empty: refused
        QTest::addColumn<QString>("message");
        // A 30-character paste must be stored as its first 25 characters, as the "25 characters by
        // paste" row expects.
        const QString x25 = QString(25, u'x');
        for (bool rename : {false, true}) {
            const char* op = rename ? "rename: " : "add: ";
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::newRow((QByteArray(op) + name).constData());
            };
            row("trailing blank") << rename << u"Garden  "_s << false << u"Garden"_s << QString();
            // A pasted "&" is stored doubled, so "R&D" is kept as "R&&D". The window shows it with
            // a single "&" again.
            row("ampersand") << rename << u"R&D"_s << true << u"R&&D"_s << QString();
            row("apostrophe") << rename << u"Bob's list"_s << true << u"Bob's list"_s << QString();
            row("wildcards and quotes") << rename << u"50%_\"done\""_s << false << u"50%_\"done\""_s << QString();
            row("non-Latin") << rename << u"Ремонт"_s << false << u"Ремонт"_s << QString();
            row("25 characters by paste") << rename << QString(30, u'x') << true << x25 << QString();
            // "gift IDEAS" differs from the template's "Gift Ideas" only by letter case. Add
            // refuses it with the active-duplicate text naming the name as typed; rename refuses
            // it with the general text.
            row("another case") << rename << u"gift IDEAS"_s << false << QString()
                                << (rename ? kAnyDupe : kActiveDupe.arg(u"gift IDEAS"_s));
            row("another case, non-Latin")
                << rename << u"ÜBER"_s << false << QString() << (rename ? kAnyDupe : kActiveDupe.arg(u"ÜBER"_s));
        }
        // Renamed to itself in other letters: the project view says it exists.
        QTest::newRow("rename: own name, other case") << true << u"MISC."_s << false << QString() << kAnyDupe;
    }
    // The answer is queued before the click because the name window opens inside the click's
    // handling. Rename works on "Misc.", which the test selects first.
    void namesAsStored() {
        QFETCH(bool, rename);
        QFETCH(QString, input);
        QFETCH(bool, paste);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        WindowEnv env(withUber);
        const QString path = env.ctx.DataFilePath;
        const QStringList before = StoredProjects(path, false);
        // Counted now so that a rename can be checked to have carried all of Misc.'s tasks to the
        // new name.
        const int miscTasks = TasksOf(path, u"Misc."_s);
        AnswerName(env.dialogs, input, paste);
        if (rename) {
            env.selectProject(u"Misc."_s);
            click(env.window->toolbar()->cmdEditProject);
        } else {
            click(env.window->toolbar()->cmdNewProject);
        }
        // An empty queue shows the name window really opened and took the queued answer.
        QCOMPARE(env.dialogs.answers.size(), 0);
        if (stored.isEmpty()) {
            QCOMPARE(env.messages.texts(), QStringList{message});
            // A refusal must leave the stored active list exactly as it was, order included.
            QCOMPARE(StoredProjects(path, false), before);
            return;
        }
        QCOMPARE(env.messages.texts(), QStringList());
        // A rename keeps the project's place in the order; an add puts the new name at the end.
        QStringList expected = before;
        if (rename)
            expected.replace(expected.indexOf(u"Misc."_s), stored);
        else
            expected << stored;
        QCOMPARE(StoredProjects(path, false), expected);
        // Shown with single "&", trimmed, and selected.
        const QString shown = QString(stored).replace(u"&&"_s, u"&"_s);
        QCOMPARE(env.areas()->DList1->currentItem()->text(), shown);
        QCOMPARE(env.window->projectView()->selectedProject(), shown);
        if (rename) {
            QCOMPARE(TasksOf(path, shown), miscTasks);
            // After a rename, Misc. must keep no tasks: all of them now carry the new name.
            QCOMPARE(TasksOf(path, u"Misc."_s), 0);
        }
    }

    // The name box refuses a typed "&" or "'" with a beep; a blank name is refused with a message
    // and the box emptied; Cancel adds nothing and says nothing.
    void nameWindow() {
        WindowEnv env;
        const QString path = env.ctx.DataFilePath;
        const QStringList before = StoredProjects(path, false);
        // The handler is queued before Ctrl+Insert, which opens the name window. Everything
        // checked inside it happens while the window is still open.
        answerDialog<frmAddEditProject>(env.dialogs, [&](frmAddEditProject* w) {
            QCOMPARE(w->windowTitle(), u" Add New Project"_s);
            // Typing "R&D's" leaves "RDs": the "&" and the "'" are each dropped with a beep, which
            // gives the two beeps counted below.
            QTest::keyClicks(w->txtName, u"R&D's"_s);
            QCOMPARE(w->txtName->text(), u"RDs"_s);
            // Three spaces are put in as typing, not as a paste. OK must then keep the window open
            // and empty the box.
            PutName(w->txtName, u"   "_s, false);
            click(w->cmdOK);
            QVERIFY(w->isVisible());
            QCOMPARE(w->txtName->text(), QString());
            // F1 inside the window asks for help topic 10, checked after the window closes.
            QTest::keyClick(w, Qt::Key_F1);
            click(w->cmdCancel);
        });
        QTest::keyClick(env.grid()->view(), Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(env.sounds.played.count(u"beep"_s), 2);
        QCOMPARE(env.messages.texts(), QStringList{u"Please enter a project name (can't be blank or all spaces.)"_s});
        QCOMPARE(env.help.topics, QList<int>{10});
        QCOMPARE(StoredProjects(path, false), before);
        // Cancel must leave no pending text in the context's dialog message.
        QCOMPARE(env.ctx.DialogMessage, QString());

        // Rename starts with the project's name and its own caption.
        answerDialog<frmAddEditProject>(env.dialogs, [&](frmAddEditProject* w) {
            QCOMPARE(w->windowTitle(), u" Rename Project"_s);
            QCOMPARE(w->txtName->text(), u"Gift Ideas"_s);
            click(w->cmdCancel);
        });
        env.selectProject(u"Gift Ideas"_s);
        QTest::keyClick(env.areas()->DList1, Qt::Key_F2);
        // The recorded count covers both windows: the add window above and this rename one.
        QCOMPARE(env.recordedDialogs.shown.count(u"frmAddEditProject"_s), 2);
    }

    // The check asks the data file, not the list on screen, which a grouped view at start-up has
    // not filled.
    void activeDuplicateRefusedInAGroupedViewAfterAFreshStart() {
        // Mode 2 is written to the settings before the window is built, so the window starts in
        // the grouped view.
        WindowEnv env({}, [](SettingsStore& s) { s.writeInt(u"Mode"_s, 2); });
        TaskGrid* grid = env.areas()->grdNA;
        // Rows are numbered from 1. Group rows are skipped so that the click lands on the first
        // task row.
        int row = 1;
        while (row <= grid->rowCount() && grid->isGroupRow(row))
            ++row;
        clickRow(grid, row);
        const QStringList before = StoredProjects(env.ctx.DataFilePath, false);
        // "grocery list " differs from "Grocery List" by case and a trailing blank. The refusal
        // quotes the name exactly as typed, blank included.
        AnswerName(env.dialogs, u"grocery list "_s);
        QTest::keyClick(grid->view(), Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(env.messages.texts(), QStringList{kActiveDupe.arg(u"grocery list "_s)});
        QCOMPARE(StoredProjects(env.ctx.DataFilePath, false), before);

        // A new name is added and said so.
        AnswerName(env.dialogs, u"Garden"_s);
        QTest::keyClick(grid->view(), Qt::Key_Insert, Qt::ControlModifier);
        // A successful add says so in a message, and the new name is stored at the end of the
        // active list.
        QCOMPARE(env.messages.texts().last(), u"Project \"Garden\" has been added."_s);
        QCOMPARE(StoredProjects(env.ctx.DataFilePath, false), before + QStringList{u"Garden"_s});
    }

    // "Finish Q2 Report" is archived with four tasks.
    void archivedDuplicateWindow_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("active");
        QTest::addColumn<QStringList>("archived");
        QTest::addColumn<int>("oldTasks");
        // The template's active projects in their stored order.
        const QStringList active = {u"Get to know ORVA"_s, u"Fix bathroom shower"_s, u"Finish Q3 Report"_s,
                                    u"Gift Ideas"_s,       u"Grocery List"_s,        u"Misc."_s};
        // Deleting the archived project also removes its four tasks. The typed spelling is then
        // added at the end of the active list.
        QTest::newRow("delete it and go on")
            << "delete" << active + QStringList{u"FINISH q2 report"_s} << QStringList() << 0;
        // Restoring brings back the archived name with its stored spelling, placed at index 3
        // between "Finish Q3 Report" and "Gift Ideas". The typed name is not added.
        QTest::newRow("restore it") << "unarchive"
                                    << QStringList{active.mid(0, 3) + QStringList{u"Finish Q2 Report"_s} +
                                                   active.mid(3)}
                                    << QStringList() << 4;
        // Cancel, the close box and Esc must all behave alike: both lists and the four tasks are
        // unchanged.
        QTest::newRow("cancel") << "cancel" << active << QStringList{u"Finish Q2 Report"_s} << 4;
        QTest::newRow("close box") << "close" << active << QStringList{u"Finish Q2 Report"_s} << 4;
        QTest::newRow("Esc") << "esc" << active << QStringList{u"Finish Q2 Report"_s} << 4;
    }
    // Two answers are queued in order, first the typed name and then the reply in the
    // archived-duplicate window. The name matches "Finish Q2 Report" only when letter case is
    // ignored.
    void archivedDuplicateWindow() {
        QFETCH(QString, answer);
        QFETCH(QStringList, active);
        QFETCH(QStringList, archived);
        QFETCH(int, oldTasks);
        WindowEnv env;
        const QString path = env.ctx.DataFilePath;
        AnswerName(env.dialogs, u"FINISH q2 report"_s);
        answerDialog<frmDupeArchivedProjectName>(env.dialogs, [&](frmDupeArchivedProjectName* w) {
            QCOMPARE(w->windowTitle(), u"Duplicate in Archived List"_s);
            QVERIFY(w->findChild<QLabel*>(u"lblText"_s)
                        ->text()
                        .startsWith(u"There's already an archived project named \"FINISH q2 report\"."_s));
            if (answer == u"delete")
                click(w->cmdDeleteArchived);
            else if (answer == u"unarchive")
                click(w->cmdUnarchive);
            else if (answer == u"cancel")
                click(w->cmdCancel);
            else if (answer == u"close")
                w->close();
            else
                QTest::keyClick(w, Qt::Key_Escape);
        });
        click(env.window->toolbar()->cmdNewProject);
        // Both queued answers must have been used, so the archived-duplicate window did open.
        QCOMPARE(env.dialogs.answers.size(), 0);
        QCOMPARE(StoredProjects(path, false), active);
        QCOMPARE(StoredProjects(path, true), archived);
        QCOMPARE(TasksOf(path, u"Finish Q2 Report"_s), oldTasks);
        // In every branch the archived-duplicate window takes the place of a message; no message
        // box may appear.
        QCOMPARE(env.messages.texts(), QStringList());
        QCOMPARE(listed(env), active);
    }

    // A change that fails says so once and leaves the file and the window as they were.
    void failuresChangeNothing_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("failure"); // a trigger that refuses, or "read-only"
        // Rows whose failure contains "ON " become a refusing trigger. "read-only" removes write
        // permission, and "deleted" moves the file away while the name window is open.
        QTest::newRow("rename, tasks refused") << "rename"
                                               << "UPDATE ON tblTasks";
        QTest::newRow("delete, tasks refused") << "delete"
                                               << "DELETE ON tblTasks";
        QTest::newRow("rename, read-only file") << "rename"
                                                << "read-only";
        QTest::newRow("delete, read-only file") << "delete"
                                                << "read-only";
        QTest::newRow("add, read-only file") << "add"
                                             << "read-only";
        QTest::newRow("archive, read-only file") << "archive"
                                                 << "read-only";
        QTest::newRow("file deleted while the name window is open") << "rename"
                                                                    << "deleted";
    }
    void failuresChangeNothing() {
        QFETCH(QString, command);
        QFETCH(QString, failure);
        WindowEnv env;
        const QString path = env.ctx.DataFilePath;
        env.selectProject(u"Gift Ideas"_s);
        // For example, "UPDATE ON tblTasks" builds "CREATE TRIGGER refuse BEFORE UPDATE ON
        // tblTasks …", which aborts every update of a task.
        if (failure.contains(u"ON ")) {
            DataSession s(path);
            QVERIFY(
                s.exec(u"CREATE TRIGGER refuse BEFORE "_s + failure + u" BEGIN SELECT RAISE(ABORT, 'refused'); END"_s));
        }
        // The file bytes, list, and task names are taken after the trigger exists, so the trigger
        // is part of "before".
        const QByteArray before = FileBytes(path);
        const QStringList shown = listed(env);
        const QStringList tasks = env.column(u"TaskName"_s);
        const auto rights = QFile::permissions(path);
        // The guard restores the saved permissions on any return from the test, including the
        // early return of a failed check.
        const auto restore = qScopeGuard([&] { QFile::setPermissions(path, rights); });
        if (failure == u"read-only")
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        // Every confirmation question is answered Yes, so delete and archive go on to the write
        // that fails.
        env.messages.defaultAnswer = true;
        MainToolbar* t = env.window->toolbar();
        if (failure == u"deleted") {
            // The file is moved away only after the name window has opened and before OK, so the
            // rename meets a missing file. It is moved back once the command returns.
            answerDialog<NameDialog>(env.dialogs, [&](NameDialog* w) {
                QVERIFY(QFile::rename(path, path + u".away"_s));
                PutName(w->txtName, u"Presents"_s, false);
                click(w->cmdOK);
            });
            click(t->cmdEditProject);
        } else if (command == u"rename") {
            AnswerName(env.dialogs, u"Presents"_s);
            click(t->cmdEditProject);
        } else if (command == u"delete") {
            click(t->cmdDeleteProject);
        } else if (command == u"add") {
            AnswerName(env.dialogs, u"Presents"_s);
            click(t->cmdNewProject);
        } else {
            env.window->menus().mnuArchiveProject->trigger();
        }
        if (failure == u"deleted")
            QVERIFY(QFile::rename(path + u".away"_s, path));
        int told = 0;
        // Questions are not counted: the failure must be reported by exactly one other message.
        for (const FakeMessages::Shown& m : env.messages.shown)
            told += m.kind != u"question";
        QCOMPARE(told, 1);
        // Byte equality shows nothing at all was written, not just that the project rows match.
        QCOMPARE(FileBytes(path), before);
        QCOMPARE(listed(env), shown);
        QCOMPARE(env.window->projectView()->selectedProject(), u"Gift Ideas"_s);
        QCOMPARE(env.column(u"TaskName"_s), tasks);
    }

    void deleteProject() {
        WindowEnv env;
        const QString path = env.ctx.DataFilePath;
        env.selectProject(u"Grocery List"_s);
        QVERIFY(TasksOf(path, u"Grocery List"_s) > 0);
        // The first confirmation is answered No and the second Yes, so only the second Ctrl+Delete
        // deletes.
        env.messages.answers << false << true;
        QTest::keyClick(env.areas()->DList1, Qt::Key_Delete, Qt::ControlModifier);
        QVERIFY(StoredProjects(path, false).contains(u"Grocery List"_s));
        QTest::keyClick(env.areas()->DList1, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(env.messages.shown.last().text,
                 u"Are you sure you want to delete the project \"Grocery List\" and ALL of its tasks?"_s);
        QCOMPARE(env.messages.shown.last().title, u"Delete Project?"_s);
        QVERIFY(!StoredProjects(path, false).contains(u"Grocery List"_s));
        QCOMPARE(TasksOf(path, u"Grocery List"_s), 0);
        QVERIFY(!listed(env).contains(u"Grocery List"_s));
        // Once the project is gone, the first remaining entry becomes the selected project.
        QCOMPARE(env.window->projectView()->selectedProject(), listed(env).first());
        // The grid's project drop-down must no longer offer the deleted name.
        QVERIFY(!env.grid()->dropDownList(u"cboProject"_s).contains(u"Grocery List"_s));
    }

    // Archiving the only active project empties the task grid; restoring from the ungrouped view
    // without a current row does nothing.
    void archiveAndRestore() {
        // Every project but "Misc." is archived beforehand, so "Misc." is the only active one.
        WindowEnv env([](const QString& path) {
            DataSession s(path);
            s.exec(u"UPDATE tblProjects SET Archived = -1 WHERE ProjectName <> 'Misc.'"_s);
        });
        const QString path = env.ctx.DataFilePath;
        env.selectProject(u"Misc."_s);
        env.messages.defaultAnswer = true;
        // Ctrl+R on the list archives the selected project after the confirmation.
        QTest::keyClick(env.areas()->DList1, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(env.messages.shown.last().text,
                 u"Are you sure you want to move \"Misc.\" to the Archived/Inactive Projects List?"_s);
        QCOMPARE(StoredProjects(path, false), QStringList());
        QCOMPARE(env.areas()->DList1->count(), 0);
        QCOMPARE(env.grid()->rowCount(), 0);
        // With no active project left, the list and grid are empty and the rename button is off.
        QVERIFY(!env.window->toolbar()->cmdEditProject->isEnabled());

        // The archived list is chosen first, then view 7, the ungrouped view, whose grid is
        // grdAllTasksATUG.
        env.window->menus().mnuSwitchToArchived->trigger();
        env.window->SwitchView(7);
        TaskGrid* grid = env.areas()->grdAllTasksATUG;
        QVERIFY(grid->rowCount() > 0);
        // Row 0 means no current task row. Ctrl+U must then ask nothing and restore nothing.
        grid->setCurrentRow(0);
        const int asked = env.messages.shown.size();
        QTest::keyClick(grid->view(), Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(env.messages.shown.size(), asked);
        QCOMPARE(StoredProjects(path, false), QStringList());

        // Clicking row 1 makes it current. Ctrl+U then restores the project named in that row's
        // ProjectName.
        clickRow(grid, 1);
        const QString project = grid->value(1, u"ProjectName"_s).toString();
        QTest::keyClick(grid->view(), Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(env.messages.shown.last().text,
                 u"Are you sure you want to move \""_s + project + u"\" back to the Active Projects List?"_s);
        QCOMPARE(StoredProjects(path, false), QStringList{project});
    }

    // A right click on a task of the archived list's ungrouped view opens the project menu; its
    // "Unarchive Selected Project" restores the project of the row clicked.
    void archivedUngroupedGridOpensTheProjectMenu() {
        WindowEnv env;
        const QString path = env.ctx.DataFilePath;
        const QStringList archived = StoredProjects(path, true);
        QVERIFY(!archived.isEmpty());
        // Here the view is switched before the archived list is chosen, the reverse of
        // archiveAndRestore. The view mode must still be 7 afterwards.
        env.window->SwitchView(7);
        env.window->menus().mnuSwitchToArchived->trigger();
        QCOMPARE(toInt(env.ctx.viewMode), 7);
        TaskGrid* grid = env.areas()->grdAllTasksATUG;
        QVERIFY(grid->rowCount() >= 2);
        QWidget* viewport = grid->view()->viewport();
        // Row 2 is used so that the check below shows the right click itself moved the current row
        // there.
        const QPoint at = viewport->mapFromGlobal(grid->cellRect(2, u"TaskName"_s).center());
        QTest::mouseClick(viewport, Qt::RightButton, {}, at);
        ProjectListPopup* popup = env.window->projectListPopup();
        QTRY_VERIFY(popup->menu->isVisible());
        QCOMPARE(grid->currentRow(), 2);
        // On the archived list the menu offers Unarchive and hides Archive.
        QVERIFY(!popup->mnuPopupArchiveProject->isVisible());
        QVERIFY(popup->mnuPopupUnarchiveProject->isVisible() && popup->mnuPopupUnarchiveProject->isEnabled());
        const QString project = grid->value(2, u"ProjectName"_s).toString();
        env.messages.defaultAnswer = true;
        popup->mnuPopupUnarchiveProject->trigger();
        // The menu is closed by hand after the action has run.
        popup->menu->close();
        QCOMPARE(env.messages.shown.last().text,
                 u"Are you sure you want to move \""_s + project + u"\" back to the Active Projects List?"_s);
        QVERIFY(StoredProjects(path, false).contains(project));
        QVERIFY(!StoredProjects(path, true).contains(project));
    }

    // The list's pop-up: the project under the pointer is chosen; the entries follow the list.
    void projectListPopup() {
        WindowEnv env;
        QListWidget* list = env.areas()->DList1;
        ProjectListPopup* popup = env.window->projectListPopup();
        const QRect third = list->visualItemRect(list->item(2));
        // A mouse-reason context menu event at the third entry's centre, given in viewport
        // coordinates plus the matching screen position.
        QContextMenuEvent menuKey(QContextMenuEvent::Mouse, third.center(),
                                  list->viewport()->mapToGlobal(third.center()));
        QApplication::sendEvent(list->viewport(), &menuKey);
        QTRY_VERIFY(popup->menu->isVisible());
        // The entry under the pointer becomes the selected project before the menu shows.
        QCOMPARE(env.window->projectView()->selectedProject(), list->item(2)->text());
        QVERIFY(popup->mnuPopupRenameProject->isVisible() && popup->mnuPopupRenameProject->isEnabled());
        QVERIFY(popup->mnuPopupArchiveProject->isVisible());
        QVERIFY(!popup->mnuPopupUnarchiveProject->isVisible());
        popup->menu->close();

        env.window->menus().mnuSwitchToArchived->trigger();
        list->setCurrentRow(0);
        // prepare() sets up the entries for the archived list without opening the menu. Rename is
        // hidden there, and only Unarchive is offered.
        popup->prepare();
        QVERIFY(!popup->mnuPopupRenameProject->isVisible());
        QVERIFY(popup->mnuPopupUnarchiveProject->isVisible() && popup->mnuPopupUnarchiveProject->isEnabled());
        QVERIFY(!popup->mnuPopupArchiveProject->isVisible());
    }
};

QTEST_MAIN(TestProjectCommands)
#include "tst_projectcommands.moc"
