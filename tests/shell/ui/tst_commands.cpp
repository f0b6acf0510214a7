// The main window's commands: each is one action, and its toolbar button, pop-up entry and tray
// entry run that action and follow its state.
#include "MainWindowEnv.h"
#include "app/ui/PictureButton.h"
#include "shell/ui/MainMenus.h"
#include "shell/ui/MainToolbar.h"
#include "shell/ui/TrayController.h"
#include "views/ui/GroupedView.h"

#include <QAction>
#include <QComboBox>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// Whether each of `names` (actions or buttons of the window) is enabled and shown. A menu entry
// counts as shown when its action is visible; a toolbar button when it is not hidden.
QStringList States(const frmMain& window, const QStringList& names) {
    QStringList out;
    for (const QString& name : names) {
        bool enabled = false;
        bool shown = false;
        if (const auto* b = window.findChild<PictureButton*>(name)) {
            enabled = b->isEnabled();
            shown = !b->isHidden();
        } else if (const auto* a = window.findChild<QAction*>(name)) {
            enabled = a->isEnabled();
            shown = a->isVisible();
        } else {
            out << name + u" missing"_s;
            continue;
        }
        out << name + (enabled ? u" on"_s : u" off"_s) + (shown ? u" shown"_s : u" hidden"_s);
    }
    return out;
}

QStringList Expect(const QStringList& names, const QString& state) {
    QStringList out;
    for (const QString& name : names)
        out << name + u' ' + state;
    return out;
}
} // namespace

class TestCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // A change of the command rules reaches every surface of a command at once.
    void everySurfaceFollowsItsCommand() {
        WindowEnv env;
        MainMenus& m = env.window->menus();
        const QStringList newTask{u"mnuNewTask"_s, u"cmdNewTask"_s, u"mnuPopupNewTask"_s, u"mnuTrayNewTask"_s};
        const QStringList promote{u"mnuPromote"_s, u"cmdMoveUp"_s, u"mnuDemote"_s, u"cmdMoveDown"_s};
        QCOMPARE(States(*env.window, newTask), Expect(newTask, u"on shown"_s));
        QCOMPARE(States(*env.window, promote), Expect(promote, u"on shown"_s));

        // The archived list takes no new tasks: the menu, the toolbar, the grid's pop-up and the
        // tray offer none.
        m.mnuSwitchToArchived->trigger();
        env.settle();
        QCOMPARE(States(*env.window, newTask), Expect(newTask, u"off shown"_s));
        m.mnuSwitchToActive->trigger();
        env.settle();
        QCOMPARE(States(*env.window, newTask), Expect(newTask, u"on shown"_s));

        // Completed tasks keep no order: promote and demote leave the menu and the toolbar together
        // (a hidden action is a disabled one too).
        QComboBox* tasksToShow = env.window->toolbar()->cboWhichTasks;
        tasksToShow->setCurrentIndex(1);
        env.settle();
        QCOMPARE(States(*env.window, promote), Expect(promote, u"off hidden"_s));
        tasksToShow->setCurrentIndex(0);
        env.settle();
        QCOMPARE(States(*env.window, promote), Expect(promote, u"on shown"_s));
    }

    void everySurfaceRunsItsCommand_data() {
        QTest::addColumn<QString>("surface");
        QTest::addColumn<QString>("command");
        const std::pair<const char*, const char*> rows[] = {
            {"cmdNewProject", "mnuNewProject"},
            {"cmdEditProject", "mnuRenameProject"},
            {"cmdDeleteProject", "mnuDeleteProject"},
            {"cmdNewTask", "mnuNewTask"},
            {"cmdEditTask", "mnuEditTask"},
            {"cmdDeleteTask", "mnuDeleteTask"},
            {"cmdMoveUp", "mnuPromote"},
            {"cmdMoveDown", "mnuDemote"},
            {"cmdSearch", "mnuFind"},
            {"cmdAlarms", "mnuQuickAlarms"},
            {"cmdPrint", "mnuPrint"},
            {"cmdPreviewPane", "mnuPreviewPane"},
            {"mnuPopupNewTask", "mnuNewTask"},
            {"mnuPopupEditTask", "mnuEditTask"},
            {"mnuPopupDeleteTask", "mnuDeleteTask"},
            {"mnuTrayNewTask", "mnuNewTask"},
            {"mnuTrayQuickAlarms", "mnuQuickAlarms"},
        };
        for (const auto& [surface, command] : rows)
            QTest::newRow(surface) << QString::fromLatin1(surface) << QString::fromLatin1(command);
    }

    // A button click or an entry chosen runs the command's own action, once, as its menu entry
    // does.
    void everySurfaceRunsItsCommand() {
        QFETCH(QString, surface);
        QFETCH(QString, command);
        WindowEnv env;
        auto* action = env.window->findChild<QAction*>(command);
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        QSignalSpy runs(action, &QAction::triggered);
        if (auto* button = env.window->findChild<PictureButton*>(surface)) {
            QVERIFY(button->isEnabled());
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            auto* entry = env.window->findChild<QAction*>(surface);
            QVERIFY(entry);
            QVERIFY(entry != action);
            entry->trigger();
        }
        QCOMPARE(runs.count(), 1);
    }

    // The preview pane's button shows the pane's state whichever surface toggled it.
    void previewPaneButtonAndEntryAgree() {
        WindowEnv env;
        MainMenus& m = env.window->menus();
        PictureButton* button = env.window->toolbar()->cmdPreviewPane;
        QVERIFY(button->isChecked());
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!button->isChecked());
        QCOMPARE(m.mnuPreviewPane->text(), u"S&how Preview Pane\tCTRL+SHIFT+P"_s);
        m.mnuPreviewPane->trigger();
        QVERIFY(button->isChecked());
        QCOMPARE(m.mnuPreviewPane->text(), u"&Hide Preview Pane\tCTRL+SHIFT+P"_s);
    }
};

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
