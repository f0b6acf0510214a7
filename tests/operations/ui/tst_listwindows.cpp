// The context and assignee list windows: adding, renaming, deleting and dragging entries into
// order, with the data file, the grids and the task dialog following; and the task dialog's
// "New Project..." and "Edit List..." entries.
#include "MainWindowEnv.h"
#include "ProjectTestHelpers.h"
#include "app/ui/FramedPanel.h"
#include "app/ui/PictureButton.h"
#include "data/DataSession.h"
#include "operations/ui/ListDragOrder.h"
#include "operations/ui/frmAddEditTask.h"
#include "operations/ui/frmListEntries.h"
#include "shell/ui/MainMenus.h"
#include "views/ui/GroupedView.h"

#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QTableView>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
QStringList storedContexts(const QString& path) {
    QStringList out;
    for (const QVariant& v : QueryColumn(path, u"SELECT ContextName FROM tblContexts ORDER BY ID"_s))
        out << v.toString();
    return out;
}

int tasksWithContext(const QString& path, const QString& context) {
    return QueryValue(path, u"SELECT COUNT(*) FROM tblTasks WHERE TaskContext = ? COLLATE BINARY"_s, {context}).toInt();
}

void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
}

// Opens the context list window from the Actions menu and acts in it.
void inContextWindow(WindowEnv& env, const std::function<void(frmListEntries*)>& act) {
    answerDialog<frmListEntries>(env.dialogs, act);
    env.window->menus().mnuEditContexts->trigger();
    QCOMPARE(env.dialogs.answers.size(), 0);
}
} // namespace

class TestListWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The frame carries the window's sentence, the label above the list names the list. The buttons
    // and the label have access keys of their own; the label's leads to the list.
    void frameTextAndAccessKeys() {
        WindowEnv env;
        env.messages.defaultAnswer = false;
        inContextWindow(env, [&](frmListEntries* w) {
            auto* panel = w->findChild<FramedPanel*>(u"fraPanel"_s);
            QVERIFY(panel);
            QCOMPARE(panel->caption(), u"Use this dialog to add, rename, or delete items from the \"Context\" list."_s);
            QVERIFY(!w->findChild<QLabel*>(u"lblText"_s));
            auto* label = w->findChild<QLabel*>(u"lblList"_s);
            QCOMPARE(label->text(), u"&Context:"_s);
            QCOMPARE(label->buddy(), w->list);
            QCOMPARE((QStringList{w->cmdAdd->text(), w->cmdRename->text(), w->cmdDelete->text(), w->cmdOK->text()}),
                     (QStringList{u"&Add"_s, u"&Rename"_s, u"&Delete"_s, u"&OK"_s}));
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            QTest::keyClick(w, Qt::Key_D, Qt::AltModifier);
            QTRY_COMPARE(env.messages.shown.size(), 1);
            QCOMPARE(env.messages.shown.last().title, u"Delete Context?"_s);
        });
    }

    void contexts() {
        WindowEnv env;
        const QString path = env.ctx.DataFilePath;
        const int phoneTasks = tasksWithContext(path, u"@Phone"_s);
        const int errandTasks = tasksWithContext(path, u"@Errands"_s);
        QVERIFY(phoneTasks > 0 && errandTasks > 0);
        env.messages.defaultAnswer = true;
        inContextWindow(env, [&](frmListEntries* w) {
            QCOMPARE(w->windowTitle(), u" Add/Remove \"Context\" Entries"_s);
            QCOMPARE(ListEntries(w->list), (QStringList{u"@Home"_s, u"@Errands"_s, u"@Computer"_s, u"@Office"_s,
                                                        u"@Phone"_s, u"@Waiting For"_s, u"@Anywhere"_s}));
            QCOMPARE(w->list->currentRow(), 0);

            AnswerName(env.dialogs, u" @Garage "_s);
            click(w->cmdAdd);
            QCOMPARE(ListEntries(w->list).last(), u"@Garage"_s);
            QTRY_COMPARE(w->list->currentItem()->text(), u"@Garage"_s);
            AnswerName(env.dialogs, u"@Home"_s);
            click(w->cmdAdd);
            QCOMPARE(env.messages.texts().last(),
                     u"There's already a context named \"@Home.\" Please select another name."_s);
            AnswerName(env.dialogs, u"@home"_s); // tasks match entries case-blind: a twin is refused
            click(w->cmdAdd);
            QCOMPARE(env.messages.texts().last(),
                     u"There's already a context named \"@home.\" Please select another name."_s);
            QCOMPARE(ListEntries(w->list).last(), u"@Garage"_s);

            // Rename by a double click on the entry.
            w->list->setCurrentRow(4);
            AnswerName(env.dialogs, u"@Call & text"_s, true);
            const QRect phone = w->list->visualItemRect(w->list->item(4));
            QTest::mouseClick(w->list->viewport(), Qt::LeftButton, {}, phone.center());
            QTest::mouseDClick(w->list->viewport(), Qt::LeftButton, {}, phone.center());
            QCOMPARE(env.messages.shown.last().title, u"Continue?"_s);
            QTRY_COMPARE(w->list->currentItem()->text(), u"@Call & text"_s);

            w->list->setCurrentRow(1);
            click(w->cmdDelete);
            QCOMPARE(env.messages.shown.last().title, u"Delete Context?"_s);
            QVERIFY(env.messages.shown.last().text.startsWith(
                u"If any tasks are using the context \"@Errands\", their context information will be\n"_s));

            // "@Call & text" (now the fourth) dragged to the top.
            QCOMPARE(w->list->item(3)->text(), u"@Call & text"_s);
            QMimeData data;
            data.setData(ListDragOrder::kMimeType, "dListContexts\n3");
            const QPoint top = w->list->visualItemRect(w->list->item(0)).center();
            QDragEnterEvent enter(top, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w->list->viewport(), &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(top, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w->list->viewport(), &drop);
            QTest::keyClick(w, Qt::Key_F1);
            click(w->cmdOK);
        });
        QCOMPARE(storedContexts(path), (QStringList{u"@Call && text"_s, u"@Home"_s, u"@Computer"_s, u"@Office"_s,
                                                    u"@Waiting For"_s, u"@Anywhere"_s, u"@Garage"_s}));
        QCOMPARE(tasksWithContext(path, u"@Call & text"_s), phoneTasks);
        QCOMPARE(tasksWithContext(path, u"@Phone"_s), 0);
        QCOMPARE(tasksWithContext(path, u"@Errands"_s), 0);
        QCOMPARE(tasksWithContext(path, QString(u""_s)) >= errandTasks, true);
        QCOMPARE(env.help.topics, QList<int>{12});
        // The grids offer the new order after the empty entry and "Edit List...".
        const QStringList offered = env.grid()->offeredDropDownList(u"cboContext"_s);
        QCOMPARE(offered.mid(0, 3), (QStringList{QString(), u"Edit List..."_s, u"@Call & text"_s}));
    }

    // Tasks are matched to entries without regard to letter case, so an entry that differs from
    // another only in letter case (in any alphabet) is refused when added or renamed: deleting or
    // renaming one twin would change the other's tasks as well. An entry may change its own case.
    void twinsRefused_data() {
        QTest::addColumn<bool>("assignees");
        QTest::addColumn<bool>("rename"); // the entry "Other", else an entry added
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("twin");
        QTest::newRow("context added, Latin") << false << false << u"Work"_s << u"WORK"_s;
        QTest::newRow("context added, umlaut") << false << false << u"wörk"_s << u"WÖRK"_s;
        QTest::newRow("context renamed, umlaut") << false << true << u"Wörk"_s << u" wörk "_s;
        QTest::newRow("assignee added, Greek") << true << false << u"Σίσυφος"_s << u"ΣΊΣΥΦΟΣ"_s;
        QTest::newRow("assignee renamed, Latin") << true << true << u"Work"_s << u"work"_s;
    }
    void twinsRefused() {
        QFETCH(bool, assignees);
        QFETCH(bool, rename);
        QFETCH(QString, existing);
        QFETCH(QString, twin);
        const QString table = assignees ? u"tblAssignees (AssigneeName)"_s : u"tblContexts (ContextName)"_s;
        const QString message =
            (assignees ? u"There's already an entry called \""_s : u"There's already a context named \""_s) + twin +
            u".\" Please select another name."_s;
        WindowEnv env([&](const QString& path) {
            DataSession s(path);
            QVERIFY(s.exec(u"INSERT INTO "_s + table + u" VALUES (?), ('Other')"_s, {existing}));
        });
        const QString path = env.ctx.DataFilePath;
        env.messages.defaultAnswer = true;
        answerDialog<frmListEntries>(env.dialogs, [&](frmListEntries* w) {
            const QStringList before = ListEntries(w->list);
            const QByteArray file = FileBytes(path);
            AnswerName(env.dialogs, twin, true);
            if (rename) {
                w->list->setCurrentRow(before.indexOf(u"Other"_s));
                click(w->cmdRename);
            } else {
                click(w->cmdAdd);
            }
            QCOMPARE(env.messages.texts().last(), message);
            QCOMPARE(FileBytes(path), file);
            QCOMPARE(ListEntries(w->list), before);

            // The entry itself in another letter case is no twin.
            w->list->setCurrentRow(before.indexOf(existing));
            AnswerName(env.dialogs, existing.toUpper(), true);
            click(w->cmdRename);
            QTRY_COMPARE(w->list->currentItem()->text(), existing.toUpper());
            click(w->cmdOK);
        });
        (assignees ? env.window->menus().mnuEditAssignees : env.window->menus().mnuEditContexts)->trigger();
        QCOMPARE(env.dialogs.answers.size(), 0);
    }

    // The assignee window is the same window with its own texts and the user's word for the list.
    void assigneeTexts() {
        WindowEnv env;
        env.ctx.AssigneeColName = u"Owner"_s;
        env.messages.defaultAnswer = true;
        answerDialog<frmListEntries>(env.dialogs, [&](frmListEntries* w) {
            QCOMPARE(w->objectName(), u"frmAssignees"_s);
            QCOMPARE(w->windowTitle(), u" Add/Remove \"Owner\" Entries"_s);
            QCOMPARE(w->list->objectName(), u"dListAssignees"_s);
            answerDialog<NameDialog>(env.dialogs, [&](NameDialog* n) {
                QCOMPARE(n->objectName(), u"frmAddEditAssignee"_s);
                QCOMPARE(n->windowTitle(), u" Add New \"Owner\" Entry."_s);
                PutName(n->txtName, u"  "_s, false);
                click(n->cmdOK);
                QCOMPARE(env.messages.texts().last(),
                         u"Please enter a name for this entry (can't be blank or all spaces.)"_s);
                PutName(n->txtName, u"Dana"_s, false);
                click(n->cmdOK);
            });
            click(w->cmdAdd);
            QCOMPARE(env.messages.texts().last(),
                     u"There's already an entry called \"Dana.\" Please select another name."_s);
            click(w->cmdDelete);
            QCOMPARE(env.messages.shown.last().title, u"Delete Entry?"_s);
            click(w->cmdOK);
        });
        env.window->menus().mnuEditAssignees->trigger();
        QCOMPARE(env.dialogs.answers.size(), 0);
    }

    // In the view grouped by context, a rename reloads the grid, so that an edit afterwards never
    // writes the old name back.
    void renameInAGroupedViewThenEdit() {
        WindowEnv env({}, [](SettingsStore& s) { s.writeInt(u"Mode"_s, 3); });
        const QString path = env.ctx.DataFilePath;
        TaskGrid* grid = env.areas()->grdNA;
        int row = 1;
        while (row <= grid->rowCount() && (grid->isGroupRow(row) || grid->value(row, u"TaskContext"_s) != u"@Phone"_s))
            ++row;
        QVERIFY(row <= grid->rowCount());
        grid->setCurrentRow(row);
        const TaskId id = *grid->taskAt(row);
        env.messages.defaultAnswer = true;
        inContextWindow(env, [&](frmListEntries* w) {
            w->list->setCurrentItem(w->list->findItems(u"@Phone"_s, Qt::MatchExactly).first());
            AnswerName(env.dialogs, u"@Call"_s);
            click(w->cmdRename);
            click(w->cmdOK);
        });
        const int shown = grid->rowOf(id).value_or(0);
        QVERIFY(shown > 0);
        QCOMPARE(grid->value(shown, u"TaskContext"_s).toString(), u"@Call"_s);
        // Edited afterwards in the task dialog: the context stays the new one.
        grid->setCurrentRow(shown);
        answerDialog<frmAddEditTask>(env.dialogs, [](frmAddEditTask* w) {
            QCOMPARE(w->cboContext->currentText(), u"@Call"_s);
            QTest::keyClicks(w->txtTaskName, u" again"_s);
            click(w->cmdSave);
        });
        QTest::keyClick(grid->view(), Qt::Key_F2);
        QCOMPARE(QueryValue(path, u"SELECT TaskContext FROM tblTasks WHERE TaskID = ?"_s, {id.toVariant()}).toString(),
                 u"@Call"_s);
    }

    // The task dialog offers "New Project..." and "Edit List..." before the entries; choosing them
    // from the list opens their windows; browsing the closed box does not.
    void taskDialogEntries() {
        WindowEnv env;
        const QString path = env.ctx.DataFilePath;
        answerDialog<frmAddEditTask>(env.dialogs, [&](frmAddEditTask* w) {
            QCOMPARE(w->cboProject->itemText(0), u"New Project..."_s);
            QCOMPARE(w->cboContext->itemText(1), u"Edit List..."_s);
            QCOMPARE(w->cboAssignee->itemText(1), u"Edit List..."_s);
            const QString selected = w->cboProject->currentText();
            QCOMPARE(selected, env.window->projectView()->selectedProject());
            // Browsing up with the keys passes the entry without opening anything.
            w->cboProject->setFocus();
            QTest::keyClick(w->cboProject, Qt::Key_Home);
            QCOMPARE(env.recordedDialogs.shown.count(u"frmAddEditProject"_s), 0);

            // Chosen from the list: a duplicate name is asked again, then a new one is added.
            AnswerName(env.dialogs, u"misc."_s);
            AnswerName(env.dialogs, u"Garden"_s);
            w->cboProject->showPopup();
            QTRY_VERIFY(w->cboProject->view()->isVisible());
            w->cboProject->view()->setCurrentIndex(w->cboProject->model()->index(0, 0));
            QTest::keyClick(w->cboProject->view(), Qt::Key_Return);
            QCOMPARE(env.recordedDialogs.shown.count(u"frmAddEditProject"_s), 2);
            QCOMPARE(w->cboProject->currentIndex(), -1);
            QVERIFY(w->cboProject->findText(u"Garden"_s) > 0);
            w->cboProject->hidePopup();
            click(w->cmdCancel);
        });
        QTest::keyClick(env.grid()->view(), Qt::Key_Insert);
        QCOMPARE(env.dialogs.answers.size(), 0);
        QVERIFY(StoredProjects(path, false).contains(u"Garden"_s));
        QVERIFY(env.areas()->grdNA->dropDownList(u"cboProject"_s).contains(u"Garden"_s));
    }
};

QTEST_MAIN(TestListWindows)
#include "tst_listwindows.moc"
