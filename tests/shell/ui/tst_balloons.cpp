// The balloons of the main window's toolbar, view buttons and "Tasks To Show" box under the mouse:
// their texts, the count they share (every fifth carries the hint), none while "ToolTips" is off,
// one per visit to the box, and their closing.
#include "MainWindowEnv.h"
#include "app/ui/BalloonTip.h"
#include "app/ui/PictureButton.h"
#include "shell/ui/MainToolbar.h"
#include "shell/ui/ToolbarBalloons.h"
#include "shell/ui/ViewButtons.h"

#include <QComboBox>
#include <QScreen>
#include <QtTest>

namespace {
const QString kHint = QStringLiteral("\n---\nHint: You can turn tool tips off by\nclicking on File, Options.");

// Moves the mouse onto the middle of a control (from another one).
void hover(QWidget* control) {
    QTest::mouseMove(control, control->rect().center());
    QTRY_VERIFY(control->underMouse());
}

// The pointer in the screen's bottom right corner, off every window the tests show.
void movePointerAway() {
    const QPoint corner = QGuiApplication::primaryScreen()->geometry().bottomRight();
    QCursor::setPos(corner);
    QTRY_COMPARE(QCursor::pos(), corner);
}

// Wide enough for every toolbar control, and all of it on the screen where the mouse can go.
void showWhole(WindowEnv& env) {
    env.window->resize(1100, 700);
    env.window->move(0, 0);
    QTRY_VERIFY(env.window->toolbar()->cmdPreviewPane->isVisible());
    QTRY_VERIFY(env.window->screen()->geometry().contains(env.window->frameGeometry()));
}
} // namespace

class TestBalloons : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test starts with the pointer away from where its window will be, wherever the test
    // before left it: a window shown under the pointer would take a visit that test never made.
    void init() { movePointerAway(); }
    void cleanup() { movePointerAway(); }

    // Ten balloons one after another across the controls: the fifth and the tenth carry the hint.
    void countRunsAcrossControls_data() {
        QTest::addColumn<bool>("toolTips");
        QTest::newRow("tool tips on") << true;
        QTest::newRow("tool tips off") << false;
    }
    void countRunsAcrossControls() {
        QFETCH(bool, toolTips);
        WindowEnv env({}, [&](SettingsStore& s) { s.write(Key::ToolTips, toolTips); });
        env.ctx.ToolTips = toolTips; // as start-up reads it
        showWhole(env);
        BalloonTip* balloon = env.window->balloons()->balloon();
        // A balloon that start-up left under the mouse (before "ToolTips" was set here) goes; it counted.
        balloon->closeBalloon();
        const int start = env.window->balloons()->counter().value();
        MainToolbar* t = env.window->toolbar();
        ViewButtons* v = env.window->viewButtons();
        const struct {
            QWidget* control;
            QString title;
            QString text;
        } steps[] = {
            {t->cmdNewProject, "Add Project  (CTRL+INS)",
             "Click to add a project to the database.\nEach project has it's own list of tasks."},
            {t->cmdEditTask, "Edit Task  (F2)", "Click to change the name (description)\nof the selected task."},
            {t->cmdSearch, "Find Tasks  (CTRL+F)", "Search for Orvane Tasks."},
            {v->button(0), "Project View  (CTRL+F1)",
             "This view shows projects on the left\nand the selected project's tasks on\nthe right."},
            {t->cboWhichTasks, "Choose Tasks to Show",
             "Choose which tasks to show in the\nlist using this drop-down box."},
            {t->cmdPreviewPane, "Preview Pane  (CTRL+SHIFT+P)", "Click to hide the preview pane"},
            {v->button(3), "All Tasks by \"Context\"  (CTRL+F4)", "This view shows all tasks, grouped\nby \"Context\""},
            {t->cmdAlarms, "Quick Alarms  (F9)", "Click to view, set, and delete\nQuick Alarms."},
            {v->button(8), "Brain Dump  (CTRL+F9)",
             "Use this feature to quickly get lots\nof tasks out of your head and into\nOrvane."},
            {t->cmdPrint, "Print/Preview  (CTRL+P)", "Click to print to-do lists\nand reports."},
        };
        int number = 0;
        for (const auto& step : steps) {
            ++number;
            hover(step.control);
            if (!toolTips) {
                QVERIFY(!balloon->isShowing());
                continue;
            }
            QTRY_VERIFY2(balloon->isShowing() && balloon->control() == step.control,
                         qPrintable(step.control->objectName()));
            QCOMPARE(balloon->title(), step.title);
            QCOMPARE(balloon->text(), (start + number) % 5 == 0 ? step.text + kHint : step.text);
        }
        QCOMPARE(env.window->balloons()->counter().value(), start);
    }

    // The box counts one balloon per visit, however the mouse moves over it, and goes when the box's
    // choice changes.
    void tasksToShowCountsOncePerVisit() {
        WindowEnv env;
        showWhole(env);
        QComboBox* box = env.window->toolbar()->cboWhichTasks;
        PictureButton* alarms = env.window->toolbar()->cmdAlarms;
        BalloonTip* balloon = env.window->balloons()->balloon();
        hover(alarms);
        QTRY_VERIFY(balloon->isShowing() && balloon->control() == alarms);
        const int start = env.window->balloons()->counter().value();
        hover(box);
        QTRY_VERIFY(balloon->isShowing() && balloon->control() == box);
        for (int x = 2; x < box->width() - 2; x += 7)
            QTest::mouseMove(box, QPoint(x, box->height() / 2));
        QCOMPARE(env.window->balloons()->counter().value(), (start + 1) % 5);
        hover(alarms);
        QTRY_VERIFY(balloon->control() == alarms);
        hover(box);
        QTRY_VERIFY(balloon->isShowing() && balloon->control() == box);
        QCOMPARE(env.window->balloons()->counter().value(), (start + 3) % 5);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down); // a new choice
        QVERIFY(!balloon->isShowing());
    }

    // The user's words, "&" and all, as typed; the preview button says what a click does now.
    void wordsAndState() {
        WindowEnv env({}, [](SettingsStore& s) { s.write(Key::AssigneeColName, QStringLiteral("R&D")); });
        env.ctx.AssigneeColName = QStringLiteral("R&D");
        showWhole(env);
        BalloonTip* balloon = env.window->balloons()->balloon();
        hover(env.window->viewButtons()->button(6));
        QTRY_VERIFY(balloon->isShowing());
        QCOMPARE(balloon->title(), QStringLiteral("All Tasks by \"R&D\"  (CTRL+F7)"));
        QCOMPARE(balloon->text(), QStringLiteral("This view shows all tasks, grouped\nby \"R&D\""));
        PictureButton* preview = env.window->toolbar()->cmdPreviewPane;
        QTest::mouseClick(preview, Qt::LeftButton); // hides the pane
        hover(env.window->toolbar()->cmdPrint);
        hover(preview);
        QTRY_VERIFY(balloon->isShowing() && balloon->control() == preview);
        QCOMPARE(balloon->text(), QStringLiteral("Click to show the preview pane"));
    }
};

int main(int argc, char** argv) {
    // A screen of a desktop's size, where the whole toolbar fits.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ORVANE_FIXTURES_DIR "/desktop-screen.json");
    QApplication app(argc, argv);
    TestBalloons test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_balloons.moc"
