/*
 * Start-up tests call StartOrvane inside a StartupEnv, which gives each test its own home, data
 * and documents folders and hooks that record in `order` which start-up questions were asked. A
 * test first writes the settings it needs (often TipOfTheDay off, then MRU List, Mode or splitter
 * values), then starts and checks the returned main window, the context and the settings written
 * back. The refusal tests pass DialogStartupHooks so the real choice window opens. They queue its
 * answer with chooseOnRefusal before starting, and checkChoiceOutcome then judges either button's
 * result.
 */
#include "DataFixtures.h"
#include "DialogAnswers.h"
#include "FakeSeams.h"
#include "app/DialogMarkers.h"
#include "app/ui/PictureButton.h"
#include "app/ui/cSplitter.h"
#include "data/DataFileLifecycle.h"
#include "data/DataSession.h"
#include "data/Maintenance.h"
#include "data/SampleData.h"
#include "data/ui/DataFileDialogs.h"
#include "shell/WindowPlacement.h"
#include "shell/ui/MainToolbar.h"
#include "shell/ui/Startup.h"
#include "shell/ui/TrayController.h"
#include "shell/ui/frmMain.h"
#include "views/ui/TaskGrid.h"
#include "views/ui/WorkAreas.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

namespace {
// A throw-away home, so the documents and data folders are the test's own.
struct StartupEnv : TestEnv {
    // Filled by the hooks in the order they run; an empty list means start-up asked no question.
    QStringList order;
    // Passed to StartOrvane by most tests; the refusal tests pass DialogStartupHooks instead.
    StartupHooks hooks;
    StartupEnv() {
        // Set before any path is derived, so DefaultDataFilePath and the documents folder resolve
        // under this test's temporary folder and every test starts with no data file.
        qputenv("HOME", dir.path().toUtf8());
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_DOCUMENTS_DIR", dir.filePath(QStringLiteral("Documents")).toUtf8());
        hooks.showTipOfTheDay = [this] { order << QStringLiteral("tip"); };
        hooks.askDataFileNotFound = [this] {
            order << QStringLiteral("not found");
            // Choosing a new file here sends start-up on to the default file; the marker is empty
            // again once StartOrvane returns, as missingRecentFileFallsBackToTheDefault checks.
            ctx.StartupMarker = Marker::StartupNew;
        };
        hooks.askSampleData = [this] {
            order << QStringLiteral("sample data");
            // Keeps the sample data as the answer; a failing QVERIFY here returns only from the
            // lambda, but the failure is still recorded for the test.
            QVERIFY(KeepSampleData(ctx).isOk());
        };
    }
    // Answers the window that refuses a data file with the button named; "cmdBrowse" picks `other`.
    void chooseOnRefusal(const QString& button, const QString& other, bool& asked) {
        // The path the browse dialog will return; it is queued for both buttons and stays unused
        // after cmdExit.
        fileDialogs.answers << other;
        // Registered before start-up so the answer is ready when the refusal window opens; `asked`
        // proves the window appeared at all.
        answerDialog<frmDataFileNotFound>(dialogs, [button, &asked](frmDataFileNotFound* choice) {
            asked = true;
            // The button is found by its object name and clicked with the mouse, as a user would.
            QTest::mouseClick(choice->findChild<PictureButton*>(button), Qt::LeftButton);
        });
    }
};

// After a refused file: "cmdExit" started no window; "cmdBrowse" shows the chosen file's tasks.
void checkChoiceOutcome(StartupEnv& env, frmMain* w, const QString& button, const QString& other) {
    // Ending from the choice window makes StartOrvane return no window rather than end the
    // program.
    if (button == QLatin1String("cmdExit")) {
        QVERIFY(!w);
        return;
    }
    QVERIFY(w);
    // Browsing makes the picked file the data file; the title is " Orvane: " with a leading space,
    // then the path.
    QCOMPARE(env.ctx.DataFilePath, other);
    QCOMPARE(w->windowTitle(), QStringLiteral(" Orvane: ") + other);
    QVERIFY(w->workAreas()->grdSplitView->rowCount() > 0);
}
} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Keeps QStandardPaths away from the real user's folders for the whole run.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void firstStartWithEmptySettings() {
        StartupEnv env;
        std::unique_ptr<frmMain> w = StartOrvane(env.ctx, env.hooks);
        // No recent file is set, so the not-found question is skipped: the tip comes first, then
        // the sample-data question.
        QCOMPARE(env.order, (QStringList{QStringLiteral("tip"), QStringLiteral("sample data")}));
        QCOMPARE(env.ctx.DataFilePath, DefaultDataFilePath());
        QVERIFY(env.ctx.DataFilePath.endsWith(QStringLiteral("/Orvane Data/ORVADefaultDB.orv")));
        QVERIFY(QFile::exists(env.ctx.DataFilePath));
        // The "XXX" default makes an unwritten MRU List fail the compare instead of matching an
        // empty path.
        QCOMPARE(env.settings->readText(QStringLiteral("MRU List"), QStringLiteral("XXX")), env.ctx.DataFilePath);
        QCOMPARE(w->windowTitle(), QStringLiteral(" Orvane: ") + env.ctx.DataFilePath);
        // The sounds were written to the application folder.
        for (const char* sound : {"alarm.wav", "click.wav", "pop.wav"})
            QVERIFY(QFile::exists(env.ctx.AppDataFolder + QLatin1String(sound)));
        // Project view, in the default placement for this screen.
        QCOMPARE(toInt(env.ctx.viewMode), 0);
        // View mode 0 is shown in work area 0.
        QCOMPARE(w->workAreas()->visibleArea(), 0);
        // Cleared once the first showing has placed the window.
        QVERIFY(!env.ctx.FirstActivation);
        const QSize screen = w->screen()->availableGeometry().size();
        // On screens narrower than kNarrowScreenPixels the window opens maximised; otherwise its
        // size must equal what FirstActivation computes for the available area, no margins, a 960
        // by 680 request and the default placement settings.
        if (screen.width() < WindowPlacement::kNarrowScreenPixels)
            QVERIFY(w->isMaximized());
        else
            QCOMPARE(w->size(),
                     WindowPlacement::FirstActivation(w->screen()->availableGeometry(), QMargins(),
                                                      {QPoint(), QSize(960, 680)}, WindowPlacement::ReadDefaults({}))
                         .bounds.size);
        // The alarm timer runs and the status date label is filled as soon as the window exists.
        QVERIFY(w->findChild<QTimer*>(QStringLiteral("tmrAlarms"))->isActive());
        QVERIFY(!w->findChild<QLabel*>(QStringLiteral("stDate"))->text().isEmpty());
        // The grids carry their columns and drop-down lists.
        QCOMPARE(w->workAreas()->grdSplitView->columnCount(), 16);
        // The split view grid has 16 columns, one more than the two other task grids.
        QCOMPARE(w->workAreas()->grdNA->columnCount(), 15);
        QCOMPARE(w->workAreas()->grdAllTasksATUG->columnCount(), 15);
        // The drop-down lists are filled from the data file opened at start-up.
        QCOMPARE(w->workAreas()->grdNA->dropDownList(QStringLiteral("cboContext")).size(), 9);
        QCOMPARE(w->workAreas()->grdNA->dropDownList(QStringLiteral("cboProject")).size(), 8);
    }

    void missingRecentFileFallsBackToTheDefault() {
        StartupEnv env;
        const QString gone = env.path(QStringLiteral("Gone.orv"));
        // A recent file that was never created; with the tip off, `order` holds only the not-found
        // and sample-data entries.
        env.settings->writeText(QStringLiteral("MRU List"), gone);
        env.settings->writeBool(QStringLiteral("TipOfTheDay"), false);
        std::unique_ptr<frmMain> w = StartOrvane(env.ctx, env.hooks);
        QCOMPARE(env.order, (QStringList{QStringLiteral("not found"), QStringLiteral("sample data")}));
        QCOMPARE(env.ctx.DataFilePath, DefaultDataFilePath());
        // The marker set by the not-found hook does not outlive start-up.
        QCOMPARE(env.ctx.StartupMarker, QString());
        // Falling back does not create the missing file at its old path.
        QVERIFY(!QFile::exists(gone));
    }

    // A damaged default data file is refused at start-up and left as it is, without the upgrade
    // question; the user browses for another file or ends the program (the choice window's buttons).
    void aDamagedDefaultDataFileIsRefused_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("exit") << "cmdExit";
        QTest::newRow("browse") << "cmdBrowse";
    }
    void aDamagedDefaultDataFileIsRefused() {
        QFETCH(QString, button);
        StartupEnv env;
        env.settings->writeBool(QStringLiteral("TipOfTheDay"), false);
        QVERIFY(QDir().mkpath(DefaultDataFolder()));
        // A template file under the default name, resized to 3000 bytes to damage it; `before`
        // keeps its bytes to prove start-up wrote nothing to it.
        const QString damaged = MakeTemplateFile(DefaultDataFolder(), kDefaultDataFileName);
        QVERIFY(QFile(damaged).resize(3000));
        const QByteArray before = FileBytes(damaged);
        const QString other = MakeTemplateFile(env.dir.path(), QStringLiteral("Other.orv"));
        bool asked = false;
        env.chooseOnRefusal(button, other, asked);
        // The dialog hooks are used so the real choice window opens and the handler queued above
        // answers it.
        std::unique_ptr<frmMain> w = StartOrvane(env.ctx, DialogStartupHooks(env.ctx));
        QVERIFY(asked);
        // One warning mentioning the damage and no other message: the upgrade question is never
        // asked for this file.
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.shown[0].kind, QStringLiteral("warning"));
        QVERIFY(env.messages.shown[0].text.contains(QStringLiteral("damaged")));
        QCOMPARE(FileBytes(damaged), before);
        // Even with cmdExit the end-program call is never made; start-up only returns no window.
        QCOMPARE(env.endProgramCalls, 0);
        checkChoiceOutcome(env, w.get(), button, other);
    }

    // The first recent file is one whose opening-time maintenance fails: an old file whose date
    // column a stored query of another tool reads, so the conversion cannot drop it. The file is
    // refused and left as it was, with the choices; the program never ends on it.
    void aDataFileThatCannotBePreparedIsRefused_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("exit") << "cmdExit";
        QTest::newRow("browse") << "cmdBrowse";
    }
    void aDataFileThatCannotBePreparedIsRefused() {
        QFETCH(QString, button);
        StartupEnv env;
        env.settings->writeBool(QStringLiteral("TipOfTheDay"), false);
        const QString old = MakeFileFromScript(QStringLiteral("olddatafile.sql"), env.path(QStringLiteral("Old.orv")));
        // A view over TaskDueDate stops the conversion from dropping that column, so the
        // opening-time maintenance fails.
        QVERIFY(
            DataSession(old).exec(QStringLiteral("CREATE VIEW qryDue AS SELECT TaskName, TaskDueDate FROM tblTasks")));
        const QByteArray before = FileBytes(old);
        env.settings->writeText(QStringLiteral("MRU List"), old);
        // Answers the copy question that comes before the conversion.
        env.messages.answers.enqueue(false); // no copy before the conversion
        const QString other = MakeTemplateFile(env.dir.path(), QStringLiteral("Other.orv"));
        bool asked = false;
        env.chooseOnRefusal(button, other, asked);
        std::unique_ptr<frmMain> w = StartOrvane(env.ctx, DialogStartupHooks(env.ctx));
        QVERIFY(asked);
        QCOMPARE(env.endProgramCalls, 0);
        // First the copy question, then the warning that the file could not be prepared.
        QCOMPARE(env.messages.shown.size(), 2);
        QCOMPARE(env.messages.shown[0].title, QStringLiteral("Save copy of original data file?"));
        QCOMPARE(env.messages.shown[1].kind, QStringLiteral("warning"));
        QVERIFY2(env.messages.shown[1].text.contains(QStringLiteral("could not prepare the data file")),
                 qPrintable(env.messages.shown[1].text));
        QCOMPARE(FileBytes(old), before);
        checkChoiceOutcome(env, w.get(), button, other);
    }

    // Files that other tools changed start and show their tasks in the view mode saved: an old file
    // with an index on an old date column is converted, a stored query or an index replaced under
    // its own name is made again.
    void filesOtherToolsChangedStart_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("mode");
        // "index" builds an old file with an index on its date column; the other rows replace
        // qryAllTasks after maintenance. The int is the view mode saved in settings.
        QTest::newRow("old file, index on a date column") << "index" << 0;
        QTest::newRow("qryAllTasks replaced, ungrouped view")
            << "CREATE VIEW qryAllTasks AS SELECT * FROM tblTasks" << 7;
        QTest::newRow("qryAllTasks replaced, all tasks by project")
            << "CREATE VIEW qryAllTasks AS SELECT * FROM tblTasks" << 2;
    }
    void filesOtherToolsChangedStart() {
        QFETCH(QString, change);
        QFETCH(int, mode);
        StartupEnv env;
        env.settings->writeBool(QStringLiteral("TipOfTheDay"), false);
        env.settings->writeInt(QStringLiteral("Mode"), mode);
        QString path;
        if (change == QLatin1String("index")) {
            path = MakeFileFromScript(QStringLiteral("olddatafile.sql"), env.path(QStringLiteral("Old.orv")));
            QVERIFY(DataSession(path).exec(QStringLiteral("CREATE INDEX idxDue ON tblTasks(TaskDueDate)")));
            env.messages.answers.enqueue(false); // no copy before the conversion
        } else {
            // Maintained by this version, then changed.
            path = MakeTemplateFile(env.dir.path(), QStringLiteral("Work.orv"));
            env.ctx.DataFilePath = path;
            // Brings the template up to date first, so the change below comes after this version's
            // maintenance.
            QCOMPARE(UpgradeDataFile(env.ctx, path), MaintenanceOutcome::Maintained);
            DataSession session(path);
            // section(' ', 2, 2) of "CREATE VIEW qryAllTasks AS ..." is "qryAllTasks", so the
            // maintained view is dropped before the replacement takes its name.
            QVERIFY(session.exec(QStringLiteral("DROP VIEW ") + change.section(QLatin1Char(' '), 2, 2)));
            QVERIFY(session.exec(change));
        }
        env.settings->writeText(QStringLiteral("MRU List"), path);
        std::unique_ptr<frmMain> w = StartOrvane(env.ctx, env.hooks);
        QVERIFY(w);
        QCOMPARE(env.endProgramCalls, 0);
        QCOMPARE(env.ctx.DataFilePath, path);
        QCOMPARE(toInt(env.ctx.viewMode), mode);
        // Only the old file asks the conversion question; the replaced view is made again
        // silently.
        QCOMPARE(env.messages.shown.size(), change == QLatin1String("index") ? 1 : 0); // the conversion question
        // Mode 0 shows the split view, 7 the ungrouped all-tasks grid, and the other mode used
        // here (2) shows grdNA.
        TaskGrid* grid = mode == 0   ? w->workAreas()->grdSplitView
                         : mode == 7 ? w->workAreas()->grdAllTasksATUG
                                     : w->workAreas()->grdNA;
        QVERIFY(grid->rowCount() > 0);
        // No start-up hook ran: the saved file opened directly.
        QVERIFY(env.order.isEmpty());
    }

    void storedViewAndSplitterAreRestored() {
        StartupEnv env;
        env.settings->writeBool(QStringLiteral("TipOfTheDay"), false);
        env.settings->writeInt(QStringLiteral("Mode"), 7);
        env.settings->writeInt(QStringLiteral("SplitterVPosition"), 200);
        std::unique_ptr<frmMain> w = StartOrvane(env.ctx, env.hooks);
        QCOMPARE(toInt(env.ctx.viewMode), 7);
        // Mode 7 is shown in work area 3; its menu item alone is checked, and the splitter takes
        // the saved 200.
        QCOMPARE(w->workAreas()->visibleArea(), 3);
        QCOMPARE(w->workAreas()->m_cSplitMain->position(), 200);
        QVERIFY(w->menus().mnuViewMode[7]->isChecked());
        QVERIFY(!w->menus().mnuViewMode[0]->isChecked());
    }

    void closeBoxGoesToTheTrayAndExitEnds() {
        StartupEnv env;
        env.settings->writeBool(QStringLiteral("TipOfTheDay"), false);
        env.settings->writeText(QStringLiteral("LastSearch"), QStringLiteral("milk"));
        std::unique_ptr<frmMain> w = StartOrvane(env.ctx, env.hooks);
        // The refused close minimises the window instead of ending the program.
        QVERIFY(!w->close()); // ExitToTray is on by default: the close is refused
        QVERIFY(w->isMinimized());
        QCoreApplication::processEvents();
        // Without a system tray the window stays minimised so it can be brought back.
        if (!TrayController::trayAvailable())
            QVERIFY(w->isMinimized() && !w->tray()->isInTray());
        // Closing to the tray keeps LastSearch; only the exit below clears it.
        QCOMPARE(env.settings->readText(QStringLiteral("LastSearch"), QString()), QStringLiteral("milk"));
        w->bringBack();
        QVERIFY(!w->isMinimized());
        w->menus().mnuExit->trigger();
        QVERIFY(!w->isVisible());
        // Exiting clears LastSearch, writes LastSnoozeInterval as "0", and saves the window
        // position and the splitter position.
        QCOMPARE(env.settings->readText(QStringLiteral("LastSearch"), QStringLiteral("x")), QString());
        QCOMPARE(env.settings->readText(QStringLiteral("LastSnoozeInterval"), QStringLiteral("x")),
                 QStringLiteral("0"));
        QVERIFY(env.settings->contains(QStringLiteral("Left")));
        QCOMPARE(env.settings->readInt(QStringLiteral("SplitterVPosition"), 0),
                 w->workAreas()->m_cSplitMain->position());
    }

    void maximisedWindowIsRememberedAsSuch() {
        StartupEnv env;
        env.settings->writeBool(QStringLiteral("TipOfTheDay"), false);
        // With ExitToTray off the close is accepted and the placement is saved.
        env.settings->writeBool(QStringLiteral("ExitToTray"), false);
        std::unique_ptr<frmMain> w = StartOrvane(env.ctx, env.hooks);
        w->showMaximized();
        QCoreApplication::processEvents();
        QVERIFY(w->close());
        // A maximised window stores -999 in all four placement keys instead of its real bounds.
        for (const char* key : {"Left", "Top", "Width", "Height"})
            QCOMPARE(env.settings->readText(QLatin1String(key), QString()), QStringLiteral("-999"));
    }

    void draggedPreviewHeightIsSavedAtMostNinety() {
        StartupEnv env;
        env.settings->writeBool(QStringLiteral("TipOfTheDay"), false);
        std::unique_ptr<frmMain> w = StartOrvane(env.ctx, env.hooks);
        w->showNormal();
        w->resize(1000, 760);
        QCoreApplication::processEvents();
        cSplitter* split = w->workAreas()->m_cSplitRight;
        QWidget* container = split->container();
        // Let the grid take nearly all of the height, as a long drag down would.
        split->setMinimumSize(2, 0);
        const QRect bar = split->barRect();
        const QPoint start = bar.center();
        QTest::mousePress(container, Qt::LeftButton, Qt::NoModifier, start);
        // The move carries LeftButton among its held buttons so the splitter treats it as a drag;
        // it ends 2 pixels above the container's bottom.
        QMouseEvent move(QEvent::MouseMove, QPointF(start.x(), container->height() - 2),
                         container->mapToGlobal(QPointF(start.x(), container->height() - 2)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(container, &move);
        QTest::mouseRelease(container, Qt::LeftButton, Qt::NoModifier, QPoint(start.x(), container->height() - 2));
        // On screen the preview may be pushed past 90, but the saved proportion is capped at 90.
        QVERIFY(split->proportion() > 90);
        QTRY_COMPARE_WITH_TIMEOUT(env.settings->readInt(QStringLiteral("SplitterHProportion"), 0), 90, 2000);
        // A drag to the middle is saved as it is.
        const QPoint again = split->barRect().center();
        QTest::mousePress(container, Qt::LeftButton, Qt::NoModifier, again);
        QMouseEvent back(QEvent::MouseMove, QPointF(again.x(), container->height() / 2),
                         container->mapToGlobal(QPointF(again.x(), container->height() / 2)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(container, &back);
        QTest::mouseRelease(container, Qt::LeftButton, Qt::NoModifier, QPoint(again.x(), container->height() / 2));
        // A middle drag is saved as its rounded proportion, which must sit within 3 of 50.
        QTRY_COMPARE_WITH_TIMEOUT(env.settings->readInt(QStringLiteral("SplitterHProportion"), 0),
                                  qRound(split->proportion()), 2000);
        QVERIFY(qAbs(split->proportion() - 50) < 3);
    }

    void narrowWindowHidesTheRightHandToolbarControls() {
        StartupEnv env;
        env.settings->writeBool(QStringLiteral("TipOfTheDay"), false);
        std::unique_ptr<frmMain> w = StartOrvane(env.ctx, env.hooks);
        w->showNormal();
        // At the minimum size, any right-hand control still shown must end inside the toolbar's
        // width; hidden ones are skipped.
        w->resize(w->minimumSize());
        QCoreApplication::processEvents();
        MainToolbar* t = w->toolbar();
        for (QWidget* c : {static_cast<QWidget*>(t->cmdPrint), static_cast<QWidget*>(t->cmdPreviewPane)}) {
            if (c->isVisibleTo(t))
                QVERIFY(c->geometry().right() < t->width());
        }
        // Once the window is wide again, the preview-pane control is shown.
        w->resize(1400, 900);
        QCoreApplication::processEvents();
        QVERIFY(t->cmdPreviewPane->isVisibleTo(t));
    }
};

// Builds a QApplication-backed main that runs every private slot above in order.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
