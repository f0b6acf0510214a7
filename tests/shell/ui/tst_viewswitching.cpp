/*
 * Drives the main window over its sample data through WindowEnv to check each view mode: the work
 * area and title shown, the controls that are enabled or visible, the remembered project (LastPV)
 * and mode, the reminders shown after loads, the archived project list and the preview pane
 * toggle. Each test builds its own WindowEnv; the lambdas it may be given change the data file or
 * the settings before the window opens. Views are switched through SwitchView, the view buttons,
 * keys or menus, and env.settle() is called where the test waits for a switch or a selection to
 * finish.
 */
#include "MainWindowEnv.h"
#include "app/DialogMarkers.h"
#include "app/ui/PictureButton.h"
#include "data/DataFileLifecycle.h"
#include "data/DataSession.h"
#include "data/DateStrings.h"
#include "shell/ui/MainToolbar.h"
#include "shell/ui/ViewButtons.h"
#include "shell/ui/ViewSwitcher.h"
#include "shell/ui/frmMain.h"
#include "views/ui/GroupedView.h"
#include "views/ui/PreviewPane.h"
#include "views/ui/ProjectView.h"
#include "views/ui/TaskGrid.h"
#include "views/ui/WorkAreas.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

class TestViewSwitching : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void projectViewOnTheSampleData() {
        WindowEnv env;
        // Mode 0 is the project view, shown in work area 0.
        QCOMPARE(toInt(env.ctx.viewMode), 0);
        QCOMPARE(env.areas()->visibleArea(), 0);
        // The sample data list six projects, and the first of them is "Get to know ORVA".
        QCOMPARE(env.areas()->DList1->count(), 6); // the archived project is not listed
        QCOMPARE(env.areas()->DList1->item(0)->text(), QStringLiteral("Get to know ORVA"));
        // No "LastPV": the first project is selected and its open tasks shown in order.
        QCOMPARE(env.areas()->DList1->currentRow(), 0);
        QCOMPARE(env.areas()->lblTasks->text(), QStringLiteral("Get to know ORVA - Incomplete Tasks"));
        QCOMPARE(env.window->toolbar()->cboWhichTasks->currentIndex(), 0);
        QVERIFY(env.grid()->rowCount() > 0);
        // Grid rows are numbered from 1, so row 1 holds the first task.
        QCOMPARE(env.grid()->currentRow(), 1);
        const QStringList ids = env.column(QStringLiteral("TaskID"));
        QStringList sorted = ids;
        // Sorts by the numeric value, because a text sort would put "10" before "2"; equal lists
        // mean the tasks come in rising TaskID.
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        QCOMPARE(ids, sorted);
        QCOMPARE(env.column(QStringLiteral("Order")).first(), QStringLiteral("1"));
        // The project chosen by default is stored under LastPV as well.
        QCOMPARE(env.settings->readText(QStringLiteral("LastPV"), QString()), QStringLiteral("Get to know ORVA"));
    }

    void reloadKeepsTheCurrentTask() {
        WindowEnv env;
        TaskGrid* grid = env.grid();
        QVERIFY(grid->rowCount() >= 3);
        QWidget* viewport = grid->view()->viewport();
        // Clicks the centre of the TaskName cell in row 3, with the cell's global position mapped
        // into viewport coordinates.
        QTest::mouseClick(viewport, Qt::LeftButton, {},
                          viewport->mapFromGlobal(grid->cellRect(3, QStringLiteral("TaskName")).center()));
        QCOMPARE(grid->currentRow(), 3);
        const QString id = grid->value(3, QStringLiteral("TaskID")).toString();
        // The spy is attached after the window is built, so the first load does not count and only
        // the reload below does.
        QSignalSpy loads(env.window->projectView(), &ProjectView::tasksLoaded);
        env.window->viewSwitcher()->ReloadCurrentView();
        QCOMPARE(loads.count(), 1);
        // A reload loads once and keeps the same row and the same task current.
        QCOMPARE(grid->currentRow(), 3);
        QCOMPARE(grid->value(grid->currentRow(), QStringLiteral("TaskID")).toString(), id);
    }

    void allTasksListsOpenTasksFirstNumberedAcross() {
        WindowEnv env;
        env.selectProject(QStringLiteral("Fix bathroom shower"));
        // In the which-tasks box, index 0 shows Incomplete, 1 Completed and 2 All, as the titles
        // checked below show.
        env.window->toolbar()->cboWhichTasks->setCurrentIndex(2);
        QCOMPARE(env.areas()->lblTasks->text(), QStringLiteral("Fix bathroom shower - All Tasks"));
        const int rows = env.grid()->rowCount();
        QVERIFY(rows > 1);
        // Rows must show open tasks first and completed tasks after them; lastId goes back to 0
        // where the block changes, so IDs rise inside each block: open 3, 7 then completed 2, 5
        // passes, while open 7 followed by open 3 fails.
        bool seenCompleted = false;
        int lastId = 0;
        for (int r = 1; r <= rows; ++r) {
            const bool completed = env.grid()->value(r, QStringLiteral("TaskCompleted")).toInt() != 0;
            const int id = env.grid()->value(r, QStringLiteral("TaskID")).toInt();
            QVERIFY2(!(seenCompleted && !completed), "an open task after a completed one");
            if (completed != seenCompleted)
                lastId = 0;
            QVERIFY(id > lastId);
            lastId = id;
            seenCompleted = seenCompleted || completed;
            // Order follows the row number across both blocks.
            QCOMPARE(env.grid()->value(r, QStringLiteral("Order")).toInt(), r);
        }
        // The project has at least one completed task, so both blocks were checked.
        QVERIFY(seenCompleted);
        env.window->toolbar()->cboWhichTasks->setCurrentIndex(1);
        QCOMPARE(env.areas()->lblTasks->text(), QStringLiteral("Fix bathroom shower - Completed Tasks"));
        for (int r = 1; r <= env.grid()->rowCount(); ++r)
            QVERIFY(env.grid()->value(r, QStringLiteral("TaskCompleted")).toInt() != 0);
        // Promote and demote only with "Incomplete".
        QVERIFY(!env.window->toolbar()->cmdMoveUp->isVisibleTo(env.window.get()));
    }

    void clickingTheSelectedProjectReloadsNothing() {
        WindowEnv env;
        QSignalSpy loads(env.window->projectView(), &ProjectView::tasksLoaded);
        // The project that is already selected is clicked again, so no load is expected.
        env.window->projectView()->projectListClick();
        QCOMPARE(loads.count(), 0);
        env.selectProject(QStringLiteral("Misc."));
        QCOMPARE(loads.count(), 1);
        QCOMPARE(env.settings->readText(QStringLiteral("LastPV"), QString()), QStringLiteral("Misc."));
    }

    // After a round trip through the ungrouped view, the project view selects Grocery List again;
    // env.settle() lets the deferred selection finish.
    void lastProjectIsSelectedAgainThroughTheDeferredSelection() {
        WindowEnv env;
        env.selectProject(QStringLiteral("Grocery List"));
        env.window->SwitchView(7);
        env.window->SwitchView(0);
        env.settle();
        QCOMPARE(env.window->projectView()->selectedProject(), QStringLiteral("Grocery List"));
        QCOMPARE(env.areas()->lblTasks->text(), QStringLiteral("Grocery List - Incomplete Tasks"));
    }

    void noDateValueShowsAnEmptyCellAndNamesKeepTheirAmpersand() {
        // Replaces the sample projects with a single one and adds three tasks whose name equals
        // their due-date text: a bare number text, the no-date marker, and 1 May 2026 encoded.
        WindowEnv env([](const QString& path) {
            DataSession s(path);
            s.exec(QStringLiteral("DELETE FROM tblProjects"));
            s.exec(QStringLiteral("INSERT INTO tblProjects (ProjectName, Archived) VALUES ('R&&D', 0)"));
            const QString due = EncodeDateString(QDate(2026, 5, 1));
            for (const QString& text : {QStringLiteral("72686"), NoDateString(), due})
                s.exec(QStringLiteral(
                           "INSERT INTO tblTasks (TaskName, ProjectName, TaskDueDateString) VALUES (?, 'R&D', ?)"),
                       {text, text});
        });
        QCOMPARE(env.areas()->DList1->item(0)->text(), QStringLiteral("R&D"));
        QCOMPARE(env.grid()->rowCount(), 3);
        // Neither the bare number text nor the no-date marker shows as a date.
        QVERIFY(env.grid()->displayText(1, QStringLiteral("TaskDueDateString")).isEmpty());
        QVERIFY(env.grid()->displayText(2, QStringLiteral("TaskDueDateString")).isEmpty());
        // Only the properly encoded string gives a date back.
        QCOMPARE(env.grid()->value(3, QStringLiteral("TaskDueDateString")).toDate(), QDate(2026, 5, 1));
    }

    // With no projects, the list is empty and the title is only "Tasks".
    void emptyProjectList() {
        WindowEnv env([](const QString& path) {
            DataSession s(path);
            s.exec(QStringLiteral("DELETE FROM tblProjects"));
        });
        QCOMPARE(env.areas()->DList1->count(), 0);
        QCOMPARE(env.areas()->lblTasks->text(), QStringLiteral("Tasks"));
        QCOMPARE(env.grid()->rowCount(), 0);
        // The "x" default tells an absent key from an empty one; reading back an empty text means
        // LastPV was stored as empty.
        QCOMPARE(env.settings->readText(QStringLiteral("LastPV"), QStringLiteral("x")), QString());
        // With no task shown, Edit Task is disabled.
        QVERIFY(!env.window->menus().mnuEditTask->isEnabled());
    }

    // Each row gives a mode, its work area (0 project, 1 grouped, 3 ungrouped), its title and
    // whether the which-tasks box is enabled; only the two next-actions modes, 1 and 9, disable
    // the box.
    void viewModes_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("area");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("boxEnabled");
        QTest::newRow("next actions by project") << 1 << 1 << "Next Actions by Project" << false;
        QTest::newRow("by project") << 2 << 1 << "Tasks by Project (Incomplete)" << true;
        QTest::newRow("by context") << 3 << 1 << "Tasks by Context (Incomplete)" << true;
        QTest::newRow("by importance") << 4 << 1 << "Tasks by Importance (Incomplete)" << true;
        QTest::newRow("by due date") << 5 << 1 << "Tasks by Due Date (Incomplete)" << true;
        QTest::newRow("by assignee") << 6 << 1 << "Tasks by Assignee (Incomplete)" << true;
        QTest::newRow("ungrouped") << 7 << 3 << "All Tasks - Incomplete" << true;
        QTest::newRow("next actions by context") << 9 << 1 << "Next Actions by Context" << false;
        QTest::newRow("project view") << 0 << 0 << "Get to know ORVA - Incomplete Tasks" << true;
    }
    void viewModes() {
        QFETCH(int, mode);
        QFETCH(int, area);
        QFETCH(QString, title);
        QFETCH(bool, boxEnabled);
        WindowEnv env;
        // The window starts in mode 0, so the project view is reached by way of mode 7 to make the
        // switch to 0 actually happen.
        env.window->SwitchView(mode == 0 ? 7 : mode);
        if (mode == 0)
            env.window->SwitchView(0);
        env.settle();
        QCOMPARE(toInt(env.ctx.viewMode), mode);
        // The mode is stored under "Mode"; the default of -1 shows up only when nothing was
        // written.
        QCOMPARE(env.settings->readInt(QStringLiteral("Mode"), -1), mode);
        QCOMPARE(env.areas()->visibleArea(), area);
        const QLabel* titleLabel = area == 0   ? env.areas()->lblTasks
                                   : area == 1 ? env.areas()->lblNATasksTitle
                                               : env.areas()->lblAllTasksTitle;
        QCOMPARE(titleLabel->text(), title);
        QCOMPARE(env.window->toolbar()->cboWhichTasks->isEnabled(), boxEnabled);
        // The move buttons show only in the project view.
        QCOMPARE(env.window->toolbar()->cmdMoveUp->isVisibleTo(env.window.get()), mode == 0);
        QVERIFY(env.window->viewButtons()->button(mode)->isChecked());
        // For mode 9 the menu check marks are not compared.
        if (mode != 9) {
            for (int m : {0, 1, 2, 3, 4, 5, 6, 7})
                QCOMPARE(env.window->menus().mnuViewMode[m]->isChecked(), m == mode);
        }
        // The one preview pane is moved into the holder of whichever work area is showing.
        QCOMPARE(env.areas()->picPreviewPane->parentWidget(), area == 0   ? env.areas()->picPPHolder0
                                                              : area == 1 ? env.areas()->picPPHolder1
                                                                          : env.areas()->picPPHolder3);
        // Only mode 9 shows a reminder, the "context" one.
        QCOMPARE(env.reminders(), mode == 9 ? QStringList{QStringLiteral("context")} : QStringList());
    }

    // Next actions by context reminds that tasks without a context do not show at the end of every
    // load of the view, not only when it is switched to; a save that reloads asks to skip it once,
    // and "Don't show this reminder in the future." ends it.
    void contextReminderAfterEveryLoad() {
        // SkipNAContextReminder is set to "0" before the window opens, so the reminder starts on.
        WindowEnv env(
            {}, [](SettingsStore& s) { s.writeText(QStringLiteral("SkipNAContextReminder"), QStringLiteral("0")); });
        env.window->SwitchView(9);
        QCOMPARE(env.reminders(), QStringList{QStringLiteral("context")});
        env.window->viewSwitcher()->ReloadCurrentView();
        QCOMPARE(env.reminders(), (QStringList{QStringLiteral("context"), QStringLiteral("context")}));
        // With this marker set, the next reload skips the reminder once and clears DialogMessage.
        env.ctx.DialogMessage = Marker::NoNAContextReminder;
        env.window->viewSwitcher()->ReloadCurrentView();
        QCOMPARE(env.reminders().size(), 2);
        QVERIFY(env.ctx.DialogMessage.isEmpty());
        // Loading the next-actions view directly also shows the reminder.
        env.window->groupedView()->LoadNA();
        QCOMPARE(env.reminders().size(), 3);
        // "1" stops the reminder, so the reload that follows adds none.
        env.settings->writeText(QStringLiteral("SkipNAContextReminder"), QStringLiteral("1"));
        env.window->viewSwitcher()->ReloadCurrentView();
        QCOMPARE(env.reminders().size(), 3);
    }

    // The view buttons show the captions of the views, wrapped by the button where they are too wide;
    // only buttons 3, 5 and 6 break after "All Tasks by".
    void viewButtonCaptions() {
        WindowEnv env;
        // An explicit "\n" forces the break in a caption; the other captions wrap only where they
        // are too wide.
        const QStringList captions{QStringLiteral("Project View (Order Tasks)"),
                                   QStringLiteral("Next Actions by Project"),
                                   QStringLiteral("All Tasks by Project"),
                                   QStringLiteral("All Tasks by \n\"Context\""),
                                   QStringLiteral("All Tasks by Importance"),
                                   QStringLiteral("All Tasks by\nDue Date"),
                                   QStringLiteral("All Tasks by \n\"Assignee\""),
                                   QStringLiteral("All Tasks (Ungrouped)"),
                                   QStringLiteral("Brain Dump...")};
        for (int mode = 0; mode < captions.size(); ++mode) {
            PictureButton* button = env.window->viewButtons()->button(mode);
            QCOMPARE(button->text(), captions.at(mode));
            QVERIFY(button->captionWraps());
            // The wrapped caption fits beside the picture.
            const int room = button->width() - 12 - button->iconSize().width() - 6;
            // Lays the caption out with word wrap and mnemonics at that width, and checks that its
            // height fits within the button height less 4.
            const QRect text = button->fontMetrics().boundingRect(
                QRect(0, 0, room, 1000), Qt::TextWordWrap | Qt::TextShowMnemonic, button->text());
            QVERIFY2(text.height() <= button->height() - 4, qPrintable(button->text()));
        }
    }

    void clickingTheCurrentViewReloadsNothing() {
        WindowEnv env;
        QSignalSpy loads(env.window->projectView(), &ProjectView::tasksLoaded);
        // Button 0 belongs to the project view, which is already showing.
        env.window->viewButtons()->button(0)->click();
        QCOMPARE(loads.count(), 0);
    }

    void viewKeys() {
        WindowEnv env;
        // Ctrl+F8, Ctrl+F3 and Ctrl+F1 give modes 7, 2 and 0: for these keys, Ctrl+Fn selects mode
        // n-1.
        QTest::keyClick(env.window.get(), Qt::Key_F8, Qt::ControlModifier);
        QCOMPARE(toInt(env.ctx.viewMode), 7);
        QTest::keyClick(env.window.get(), Qt::Key_F3, Qt::ControlModifier);
        QCOMPARE(toInt(env.ctx.viewMode), 2);
        QTest::keyClick(env.window.get(), Qt::Key_F1, Qt::ControlModifier);
        QCOMPARE(toInt(env.ctx.viewMode), 0);
    }

    // Opening the archived list from a grouped view ends in the project view, while the ungrouped
    // and project views stay where they are.
    void archivedList_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("landsIn");
        QTest::newRow("from a grouped view") << 3 << 0;
        QTest::newRow("from the ungrouped view") << 7 << 7;
        QTest::newRow("from the project view") << 0 << 0;
    }
    void archivedList() {
        QFETCH(int, from);
        QFETCH(int, landsIn);
        WindowEnv env;
        env.window->SwitchView(from);
        env.window->menus().mnuSwitchToArchived->trigger();
        env.settle();
        QVERIFY(env.ctx.ShowingArchived);
        QCOMPARE(toInt(env.ctx.viewMode), landsIn);
        QCOMPARE(env.reminders(), QStringList{QStringLiteral("archive")});
        // The archived list shows All tasks, with the projects header shown in red.
        QCOMPARE(env.window->toolbar()->cboWhichTasks->currentIndex(), 2);
        QCOMPARE(env.areas()->lblProjects->text(), QStringLiteral("Archived Projects"));
        QCOMPARE(env.areas()->lblProjects->palette().color(QPalette::Window), QColor(192, 0, 0));
        QVERIFY(env.window->menus().mnuSwitchToActive->isVisible());
        QVERIFY(!env.window->menus().mnuSwitchToArchived->isVisible());
        // View buttons 1 to 6 are disabled and button 0 stays enabled; button 7 is not checked.
        for (int m : {1, 2, 3, 4, 5, 6})
            QVERIFY(!env.window->viewButtons()->button(m)->isEnabled());
        QVERIFY(env.window->viewButtons()->button(0)->isEnabled());
        if (landsIn == 0) {
            // The sample data hold one archived project, "Finish Q2 Report", with four tasks.
            QCOMPARE(env.areas()->DList1->count(), 1);
            QCOMPARE(env.areas()->lblTasks->text(), QStringLiteral("Finish Q2 Report - All Tasks"));
            QCOMPARE(env.grid()->rowCount(), 4);
        }
        // And back.
        env.window->menus().mnuSwitchToActive->trigger();
        env.settle();
        QVERIFY(!env.ctx.ShowingArchived);
        QCOMPARE(env.areas()->lblProjects->text(), QStringLiteral("Projects"));
        QCOMPARE(env.window->toolbar()->cboWhichTasks->currentIndex(), 0);
        QVERIFY(env.window->viewButtons()->button(3)->isEnabled());
        // Going back to the active projects adds no reminder, so the single "archive" one is still
        // all there is.
        QCOMPARE(env.reminders().size(), 1);
    }

    // The preview pane starts shown; the toolbar toggle hides it and stores "False", and the menu
    // caption then offers to show it.
    void previewToggle() {
        WindowEnv env;
        PictureButton* toggle = env.window->toolbar()->cmdPreviewPane;
        QVERIFY(toggle->isChecked());
        toggle->click();
        QVERIFY(!env.areas()->picPPHolder0->isVisible());
        QCOMPARE(env.settings->readText(QStringLiteral("ShowPreviewPane"), QString()), QStringLiteral("False"));
        QVERIFY(env.window->menus().mnuPreviewPane->text().startsWith(QStringLiteral("S&how Preview Pane")));
        // The next view keeps it hidden; showing it again brings the holder back.
        env.window->SwitchView(7);
        QVERIFY(!env.areas()->picPPHolder3->isVisible());
        env.window->menus().mnuPreviewPane->trigger();
        QVERIFY(env.areas()->picPPHolder3->isVisible());
        QCOMPARE(env.settings->readBool(QStringLiteral("ShowPreviewPane"), false), true);
    }
};

// QTEST_MAIN creates the application object and runs the private slots of TestViewSwitching.
QTEST_MAIN(TestViewSwitching)
#include "tst_viewswitching.moc"
