/*
 * Tests the search query window and its results window, run inside a main window whose data file
 * prepareFile fills. Each test queues dialog answers with answerDialog before the key, toolbar
 * button or menu that starts the search, and afterwards checks that the queue is empty, so every
 * queued dialog did open. The helpers fill the query, read a grid column, wait for the results'
 * buttons and find a cell's centre for mouse clicks. The checks cover row order, colours and
 * strike-through, the criteria text held in ctx.DialogMessage while the results are open, and the
 * last phrase kept in the settings.
 */
#include "DialogAnswers.h"
#include "MainWindowEnv.h"
#include "app/DialogMarkers.h"
#include "app/SettingsKeys.h"
#include "app/ui/PictureButton.h"
#include "capture/ui/frmSearch.h"
#include "capture/ui/frmSearchResults.h"
#include "data/DataQueries.h"
#include "data/DataSession.h"
#include "data/DateStrings.h"
#include "operations/ui/frmAddEditTask.h"
#include "shell/ui/MainToolbar.h"
#include "views/ui/TaskGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QtTest>

namespace {
// The grid key of the description column, used for values, display text and cell rectangles.
const QString kName = QStringLiteral("TaskName");

// Two projects, Kitchen and the archived Old Stuff, and tasks that a search for "tiles" lists in
// this order with archived projects included: 3 (archived), 2 (completed), 1.
void prepareFile(const QString& path) {
    // Emptying the file first lets the fixed TaskIDs 1 to 4 below go in without clashing; a failed
    // QVERIFY here returns from this helper only, though QtTest still records the failure.
    QVERIFY(DeleteAllData(path).isOk());
    DataSession s(path);
    // Archived and TaskCompleted use -1 for true and 0 for false, as the tasks below do.
    QVERIFY(s.exec(QStringLiteral("INSERT INTO tblProjects (ProjectName, Archived) VALUES ('Kitchen', 0), "
                                  "('Old Stuff', -1)")));
    // Only task 1 gets a due date, so in the results only the row starting with "Call" shows one.
    const QString due = EncodeDateString(QDate(2026, 5, 2));
    const struct {
        int id;
        const char* project;
        const char* name;
        bool completed;
        QString due;
        const char* notes;
    } tasks[] = {
        {1, "Kitchen", "Call O'Brien about tiles", false, due, ""},
        {2, "Kitchen", "Buy tiles", true, NoDateString(), ""},
        {3, "Old Stuff", "Archived tiles", false, NoDateString(), ""},
        {4, "Kitchen", "Plain task", false, NoDateString(), "the \u00A4 sign"},
    };
    // Bound parameters carry the apostrophe in "O'Brien" and the sign in task 4's notes without
    // any quoting; context, assignee and importance are empty strings.
    for (const auto& t : tasks)
        QVERIFY(s.exec(QStringLiteral("INSERT INTO tblTasks (TaskID, ProjectName, TaskName, TaskCompleted, "
                                      "TaskDueDateString, TaskNotes, TaskContext, TaskAssignee, TaskImportance) "
                                      "VALUES (?, ?, ?, ?, ?, ?, '', '', '')"),
                       {t.id, QString::fromUtf8(t.project), QString::fromUtf8(t.name), t.completed ? -1 : 0, t.due,
                        QString::fromUtf8(t.notes)}));
}

// Types a phrase into the query window (its text is selected on entry) and sets the archive box.
void fillQuery(frmSearch* w, const QString& phrase, bool archives = false) {
    // Focus reaches the box only after the dialog is shown, so this waits for it.
    QTRY_VERIFY(w->txtSearchTerm->hasFocus());
    // Ctrl+A selects what is there, so the typed phrase replaces it: "earlier" becomes "tiles",
    // not "earliertiles".
    QTest::keyClick(w->txtSearchTerm, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w->txtSearchTerm, phrase);
    // A click flips the box, so it is clicked only when its state differs from the one wanted.
    if (w->ckSearchArchives->isChecked() != archives)
        QTest::mouseClick(w->ckSearchArchives, Qt::LeftButton);
}

// Queues a query answer that submits with Return in the text box rather than with the Search
// button.
void answerQuery(WindowEnv& env, const QString& phrase, bool archives = false) {
    answerDialog<frmSearch>(env.dialogs, [phrase, archives](frmSearch* w) {
        fillQuery(w, phrase, archives);
        QTest::keyClick(w->txtSearchTerm, Qt::Key_Return);
    });
}

// Grid rows count from 1 up to rowCount inclusive; an empty grid gives an empty list.
QStringList column(TaskGrid* grid, const QString& key) {
    QStringList values;
    for (int row = 1; row <= grid->rowCount(); ++row)
        values << grid->displayText(row, key);
    return values;
}

// Done must be disabled right after the window opens; QTRY then polls, with its default timeout,
// until it wakes.
void waitForButtons(frmSearchResults* w) {
    QVERIFY(!w->cmdDone->isEnabled());
    QTRY_VERIFY(w->cmdDone->isEnabled());
}

// cellRect is in global coordinates, so it is mapped into the viewport, where the QTest mouse
// events are sent.
QPoint cellCentre(TaskGrid* grid, int row) {
    return grid->view()->viewport()->mapFromGlobal(grid->cellRect(row, kName).center());
}
} // namespace

class TestSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A fixed locale keeps the text compared below the same on every machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The query window: the last phrase filled in, the boxes' start, the two refusals, and Esc
    // leaving no criteria behind.
    void queryWindow() {
        WindowEnv env(prepareFile);
        // A stored phrase that the query window should show when it opens.
        env.settings->write(Key::LastSearch, QStringLiteral("earlier"));
        answerDialog<frmSearch>(env.dialogs, [&](frmSearch* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral(" Orvane"));
            QCOMPARE(w->txtSearchTerm->text(), QStringLiteral("earlier"));
            QCOMPARE(w->txtSearchTerm->maxLength(), 25);
            QVERIFY(w->ckSearchIncompleteTasks->isChecked());
            QVERIFY(w->ckSearchCompletedTasks->isChecked());
            QVERIFY(!w->ckSearchArchives->isChecked());
            // No criteria exist while the query window is open; they appear only once a search
            // runs.
            QCOMPARE(env.ctx.DialogMessage, QString());

            // Blanks alone are refused with a message, and the window stays open with focus back
            // in the box.
            fillQuery(w, QStringLiteral("   "));
            QTest::keyClick(w->txtSearchTerm, Qt::Key_Return);
            QCOMPARE(env.messages.texts().last(), QStringLiteral("Please enter a word or phrase for which to search."));
            QVERIFY(w->isVisible());
            QVERIFY(w->txtSearchTerm->hasFocus());

            fillQuery(w, QStringLiteral("tiles"));
            // Unchecking both task boxes is the second refusal; focus then goes to the incomplete
            // box and Search stays enabled.
            QTest::mouseClick(w->ckSearchIncompleteTasks, Qt::LeftButton);
            QTest::mouseClick(w->ckSearchCompletedTasks, Qt::LeftButton);
            QTest::mouseClick(w->cmdSearch, Qt::LeftButton);
            QCOMPARE(env.messages.texts().last(),
                     QStringLiteral("You have to include either completed or incomplete tasks (or both) in\nthe "
                                    "search. Please check one or both of the top two checkboxes."));
            QVERIFY(w->ckSearchIncompleteTasks->hasFocus());
            QVERIFY(w->cmdSearch->isEnabled());
            QCOMPARE(env.ctx.DialogMessage, QString());
            // Shift+F1 adds no topic: after both keys the list holds only the 17 from plain F1.
            QTest::keyClick(w, Qt::Key_F1, Qt::ShiftModifier);
            QTest::keyClick(w, Qt::Key_F1);
            QCOMPARE(env.help.topics, QList<int>{17});
            QTest::keyClick(w, Qt::Key_Escape);
        });
        // Ctrl+F on the main window opens the query window that the answer above handles.
        QTest::keyClick(env.window.get(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(env.dialogs.answers.size(), 0);
        QCOMPARE(env.ctx.DialogMessage, QString());
        QCOMPARE(env.recordedDialogs.shown, QStringList{"frmSearch"});
        // Esc ran no search, so the stored phrase stays "earlier" and no criteria are left.
        QCOMPARE(env.settings->read(Key::LastSearch), QStringLiteral("earlier"));
    }

    // Phrases × archived projects → rows in order; archived rows grey, completed rows struck
    // through, no due date shown empty; the buttons wake after half a second.
    void results_data() {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<bool>("archives");
        QTest::addColumn<QStringList>("names");
        // Upper case still matches, and with archived projects left out task 3 does not appear.
        QTest::newRow("active projects") << "TILES" << false << QStringList{"Buy tiles", "Call O'Brien about tiles"};
        QTest::newRow("archived first") << "tiles" << true
                                        << QStringList{"Archived tiles", "Buy tiles", "Call O'Brien about tiles"};
        // The apostrophe in the phrase must match the stored name and be doubled in the criteria
        // text.
        QTest::newRow("apostrophe") << "o'brien" << false << QStringList{"Call O'Brien about tiles"};
        // The sign appears only in task 4's notes, so notes are searched too; it is also the
        // separator of the criteria text checked below.
        QTest::newRow("currency sign in notes") << "\u00A4" << false << QStringList{"Plain task"};
    }
    void results() {
        QFETCH(QString, phrase);
        QFETCH(bool, archives);
        QFETCH(QStringList, names);
        WindowEnv env(prepareFile);
        answerQuery(env, phrase, archives);
        QString messageWhileOpen;
        answerDialog<frmSearchResults>(env.dialogs, [&](frmSearchResults* w) {
            // Captured while the results are open, because the text is empty again once they
            // close.
            messageWhileOpen = env.ctx.DialogMessage;
            TaskGrid* grid = w->grdSearchResults;
            QCOMPARE(w->windowTitle(), QStringLiteral(" Search Results"));
            QCOMPARE(column(grid, kName), names);
            // The Archived column shows only when archived projects were searched.
            QCOMPARE(grid->isColumnHidden(QStringLiteral("Archived")), !archives);
            QVERIFY(!grid->editingAllowed());
            QVERIFY(!w->cmdOpenTask->isEnabled());
            QVERIFY(!w->cmdNewSearch->isEnabled());
            waitForButtons(w);
            QVERIFY(w->cmdOpenTask->isEnabled());
            QVERIFY(w->txtNoData->isHidden());
            // Once the buttons wake, the first row is current.
            QCOMPARE(grid->currentRow(), 1);
            for (int row = 1; row <= grid->rowCount(); ++row) {
                const QString name = grid->value(row, kName).toString();
                const bool archived = name.startsWith(QLatin1String("Archived"));
                const bool completed = name == QLatin1String("Buy tiles");
                for (const QString& key : {QStringLiteral("Archived"), kName, QStringLiteral("TaskAssignee")}) {
                    // Archived rows are grey in each checked column; the others keep the default,
                    // an invalid QColor.
                    QCOMPARE(grid->foreColor(row, key), archived ? QColor(120, 120, 120) : QColor());
                    QCOMPARE(grid->isStrikeThrough(row, key), completed);
                }
                // Only task 1 has a due date, so the due column is empty for each row but the
                // "Call" one.
                QCOMPARE(grid->displayText(row, QStringLiteral("TaskDueDateString")).isEmpty(),
                         !name.startsWith(QLatin1String("Call")));
            }
            QTest::mouseClick(w->cmdDone, Qt::LeftButton);
        });
        QTest::mouseClick(env.window->toolbar()->cmdSearch, Qt::LeftButton);
        QCOMPARE(env.dialogs.answers.size(), 0);
        // The criteria text keeps its four fields whatever the phrase holds; the results used the
        // typed criteria.
        QString doubled = phrase;
        // Single quotes are doubled in the expected criteria: "o'brien" gives "o''brien".
        doubled.replace(QLatin1Char('\''), QStringLiteral("''"));
        // The criteria are the phrase, the two task boxes (both 1) and the archive flag, joined by
        // the sign: "tiles" with archives gives "tiles¤1¤1¤1", and "¤" without gives "¤¤1¤1¤0".
        QCOMPARE(messageWhileOpen, doubled + QStringLiteral("\u00A41\u00A41\u00A4") + (archives ? "1" : "0"));
        QCOMPARE(env.ctx.DialogMessage, QString());
        // The stored phrase is the typed one, without the doubled quote.
        QCOMPARE(env.settings->read(Key::LastSearch), phrase);
    }

    // Nothing found: the no-data text and no Open Task. New Search shows the query window again
    // with the last phrase and the boxes at their start; Esc in the results means Done.
    void noMatchesAndNewSearch() {
        WindowEnv env(prepareFile);
        // Archives are checked here so that the query window New Search opens can be seen to reset
        // the box while keeping "zebra".
        answerQuery(env, QStringLiteral("zebra"), true);
        answerDialog<frmSearchResults>(env.dialogs, [](frmSearchResults* w) {
            QCOMPARE(w->grdSearchResults->rowCount(), 0);
            waitForButtons(w);
            QVERIFY(w->txtNoData->isVisible());
            QCOMPARE(w->txtNoData->text(), QStringLiteral("[No tasks match the search phrase]"));
            QVERIFY(!w->cmdOpenTask->isEnabled());
            QTest::mouseClick(w->cmdNewSearch, Qt::LeftButton);
        });
        answerDialog<frmSearch>(env.dialogs, [](frmSearch* w) {
            QCOMPARE(w->txtSearchTerm->text(), QStringLiteral("zebra"));
            QVERIFY(!w->ckSearchArchives->isChecked());
            fillQuery(w, QStringLiteral("plain"));
            QTest::mouseClick(w->cmdSearch, Qt::LeftButton);
        });
        answerDialog<frmSearchResults>(env.dialogs, [](frmSearchResults* w) {
            QCOMPARE(w->grdSearchResults->rowCount(), 1);
            QTest::keyClick(w, Qt::Key_Escape);
        });
        // The Find menu item starts the same search as Ctrl+F and the toolbar button.
        env.window->menus().mnuFind->trigger();
        QCOMPARE(env.dialogs.answers.size(), 0);
        QCOMPARE(env.recordedDialogs.shown,
                 (QStringList{"frmSearch", "frmSearchResults", "frmSearch", "frmSearchResults"}));
        QCOMPARE(env.ctx.DialogMessage, QString());
    }

    // A double click, Enter on Open Task and the pop-up open the row's task; after an edit the
    // row shows the change. A task of an archived project opens with its project chosen.
    void openAndRefresh() {
        // A description long enough that the name column has to widen to show it whole.
        const QString newName = QStringLiteral("Buy more tiles for the kitchen wall and the floor by the back door");
        WindowEnv env(prepareFile);
        answerQuery(env, QStringLiteral("tiles"), true);
        QStringList opened;
        // Queues a task dialog answer that records "name|project" and then runs act on the dialog.
        const auto openedTask = [&](std::function<void(frmAddEditTask*)> act) {
            answerDialog<frmAddEditTask>(env.dialogs, [&opened, act](frmAddEditTask* w) {
                opened << w->txtTaskName->text() + QLatin1Char('|') + w->cboProject->currentText();
                act(w);
            });
        };
        answerDialog<frmSearchResults>(env.dialogs, [&](frmSearchResults* w) {
            TaskGrid* grid = w->grdSearchResults;
            QWidget* viewport = grid->view()->viewport();
            waitForButtons(w);
            // Double click on the completed row: reopen it under a new name.
            openedTask([&newName](frmAddEditTask* t) {
                QTest::mouseClick(t->ckCompleted, Qt::LeftButton);
                t->txtTaskName->selectAll();
                QTest::keyClicks(t->txtTaskName, newName);
                QTest::mouseClick(t->cmdSave, Qt::LeftButton);
            });
            QTest::mouseDClick(viewport, Qt::LeftButton, {}, cellCentre(grid, 2));
            // If the left button is still reported as pressed once the dialog has run inside the
            // double click, a release is sent so the later clicks start clean.
            if (QGuiApplication::mouseButtons() & Qt::LeftButton)
                QTest::mouseRelease(viewport, Qt::LeftButton, {}, cellCentre(grid, 2));
            // With archived projects included the rows are Archived tiles, Buy tiles, Call
            // O'Brien, so row 2 is task 2.
            QCOMPARE(grid->currentRow(), 2);
            QCOMPARE(grid->value(2, kName).toString(), newName);
            QVERIFY(!grid->isStrikeThrough(2, kName));
            QCOMPARE(grid->value(2, QStringLiteral("TaskCompleted")).toBool(), false);
            // The longer description shows whole: its column and the window grew to it.
            const int nameWidth = QFontMetrics(grid->gridFont()).horizontalAdvance(newName);
            // On failure the message shows the column's actual width.
            QVERIFY2(grid->columnWidth(kName) > nameWidth, qPrintable(QString::number(grid->columnWidth(kName))));

            // Enter opens the current row: the archived project's task, with its project chosen.
            openedTask([](frmAddEditTask* t) { QTest::mouseClick(t->cmdCancel, Qt::LeftButton); });
            // A click makes row 1 current, and Return on the view then opens it.
            QTest::mouseClick(viewport, Qt::LeftButton, {}, cellCentre(grid, 1));
            QTest::keyClick(grid->view(), Qt::Key_Return);

            // The pop-up's Open Task, on the row under the pointer.
            openedTask([](frmAddEditTask* t) { QTest::mouseClick(t->cmdCancel, Qt::LeftButton); });
            // A right click makes row 3 current and shows the pop-up; Down and Return then choose
            // Open Task.
            QTest::mouseClick(viewport, Qt::RightButton, {}, cellCentre(grid, 3));
            QTRY_VERIFY(w->mnuPopup->isVisible());
            QCOMPARE(grid->currentRow(), 3);
            QTest::keyClick(w->mnuPopup, Qt::Key_Down);
            QTest::keyClick(w->mnuPopup, Qt::Key_Return);
            // QTRY waits for the third dialog, which opens from the menu's action rather than
            // within the key click.
            QTRY_COMPARE(opened.size(), 3);
            QTest::mouseClick(w->cmdDone, Qt::LeftButton);
        });
        QTest::mouseClick(env.window->toolbar()->cmdSearch, Qt::LeftButton);
        QCOMPARE(env.dialogs.answers.size(), 0);
        QCOMPARE(opened,
                 (QStringList{"Buy tiles|Kitchen", "Archived tiles|Old Stuff", "Call O'Brien about tiles|Kitchen"}));
        // The new name reached the data file, not only the grid.
        QCOMPARE(QueryValue(env.ctx.DataFilePath, QStringLiteral("SELECT TaskName FROM tblTasks WHERE TaskID = 2")),
                 QVariant(newName));
    }

    // A task deleted behind the results, or while its dialog was open, leaves the results; it is
    // never opened as an empty dialog.
    void deletedTaskLeaves() {
        WindowEnv env(prepareFile);
        answerQuery(env, QStringLiteral("tiles"));
        answerDialog<frmSearchResults>(env.dialogs, [&](frmSearchResults* w) {
            TaskGrid* grid = w->grdSearchResults;
            waitForButtons(w);
            // Without archived projects, row 1 is task 2 and row 2 is task 1.
            QCOMPARE(grid->rowCount(), 2);
            QVERIFY(DataSession(env.ctx.DataFilePath).exec(QStringLiteral("DELETE FROM tblTasks WHERE TaskID = 2")));
            // Opening a row whose task is gone shows no dialog and takes the row out.
            QTest::mouseClick(w->cmdOpenTask, Qt::LeftButton); // row 1 is task 2
            QCOMPARE(column(grid, kName), QStringList{"Call O'Brien about tiles"});

            // Task 1 is deleted while its dialog is open; after Cancel its row leaves as well, and
            // the no-data text shows.
            answerDialog<frmAddEditTask>(env.dialogs, [&](frmAddEditTask* t) {
                QVERIFY(
                    DataSession(env.ctx.DataFilePath).exec(QStringLiteral("DELETE FROM tblTasks WHERE TaskID = 1")));
                QTest::mouseClick(t->cmdCancel, Qt::LeftButton);
            });
            QTest::mouseClick(w->cmdOpenTask, Qt::LeftButton);
            QCOMPARE(grid->rowCount(), 0);
            QVERIFY(w->txtNoData->isVisible());
            QVERIFY(!w->cmdOpenTask->isEnabled());
            QTest::mouseClick(w->cmdDone, Qt::LeftButton);
        });
        QTest::mouseClick(env.window->toolbar()->cmdSearch, Qt::LeftButton);
        QCOMPARE(env.dialogs.answers.size(), 0);
        // Only the second open showed a task dialog, and neither case showed a message.
        QCOMPARE(env.recordedDialogs.shown.count(QStringLiteral("frmAddEditTask")), 1);
        QVERIFY(env.messages.texts().isEmpty());
    }
};

// QTEST_MAIN creates the application object that the widgets and the clipboard need.
QTEST_MAIN(TestSearch)
#include "tst_search.moc"
