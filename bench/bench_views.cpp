// View loads on the generated data file, each against the bare query on the same rows.
#include "Bench.h"
#include "app/AppContext.h"
#include "app/Seams.h"
#include "app/SettingsStore.h"
#include "data/DataFileLifecycle.h"
#include "data/TaskStore.h"
#include "shell/ui/MainToolbar.h"
#include "shell/ui/QtMessages.h"
#include "shell/ui/Startup.h"
#include "shell/ui/frmMain.h"
#include "views/ui/ProjectView.h"
#include "views/ui/TaskGrid.h"
#include "views/ui/WorkAreas.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

namespace {
// The members are built in declaration order, so dir exists before settings builds its path from
// it. ctx then points at the sibling members. The constructor writes the bench data file under
// "MRU List" and opens it with SetDataFile.
struct BenchApp {
    QTemporaryDir dir;
    SettingsStore settings{dir.filePath(QStringLiteral("ORVA.ini"))};
    QtMessages messages;
    SystemClock clock;
    AppContext ctx;
    BenchApp() {
        ctx.settings = &settings;
        ctx.messages = &messages;
        ctx.clock = &clock;
        ctx.endProgram = [] { qFatal("a statement failed"); };
        settings.writeText(QStringLiteral("MRU List"), benchDataFile());
        SetDataFile(ctx, benchDataFile());
    }
};

// The project view's own read of a project's tasks, every value of every row read and nothing else.
double bareProjectTasksSeconds(AppContext& ctx, const QString& project, TasksToShow show, int* rows) {
    QElapsedTimer timer;
    timer.start();
    *rows = 0;
    TaskStore(ctx).readProjectTasks(project, show, [&](QSqlQuery& q) { *rows = ReadEveryValue(q); });
    return timer.nsecsElapsed() / 1e9;
}
} // namespace

// Kept for the whole run (and never torn down after the application object).
static BenchApp* benchApp() {
    // Built on the first call and shared by BenchWindowContext and BenchWindow, so the window and
    // the bare reads use the same context.
    static BenchApp* app = new BenchApp;
    return app;
}

AppContext& BenchWindowContext() {
    return benchApp()->ctx;
}

// The three settings are written before frmMain is built, so they are already in place when load
// and firstActivation run. tmrAlarms is stopped so that reminder ticks cannot fall inside a timed
// load. processEvents lets pending work finish before the window is returned.
frmMain* OpenBenchWindow(AppContext& ctx) {
    ctx.settings->writeBool(QStringLiteral("TipOfTheDay"), false);
    ctx.settings->writeText(QStringLiteral("SkipNAContextReminder"), QStringLiteral("1"));
    ctx.settings->writeText(QStringLiteral("SkipArchiveReminder"), QStringLiteral("1"));
    auto* window = new frmMain(ctx);
    window->load(nullptr);
    window->show();
    window->firstActivation();
    window->findChild<QTimer*>(QStringLiteral("tmrAlarms"))->stop();
    QApplication::processEvents();
    return window;
}

frmMain* BenchWindow() {
    // Opened once, and reused by every case that asks for the window.
    static frmMain* window = OpenBenchWindow(benchApp()->ctx);
    return window;
}

static BenchRegistrar projectView(QStringLiteral("project view: load a 255-task project (All Tasks)"), [] {
    BenchApp* app = benchApp();
    frmMain* window = BenchWindow();
    // Switches to view 0 and picks All Tasks. processEvents applies those changes before anything
    // is timed.
    window->SwitchView(0);
    window->toolbar()->cboWhichTasks->setCurrentIndex(kShowAll);
    QApplication::processEvents();
    QListWidget* list = window->workAreas()->DList1;
    list->setCurrentRow(0); // "Project 1", the long one
    int rows = 0;
    // The bare read of the same project runs before the timer starts, so it is not part of the
    // load time. It becomes the querySeconds that main divides by.
    const double query = bareProjectTasksSeconds(app->ctx, list->item(0)->text(), kShowAll, &rows);
    QElapsedTimer timer;
    timer.start();
    // Only LoadSplitView and the events it posts are timed. The reported row count is the grid's,
    // not the bare query's.
    window->projectView()->LoadSplitView();
    QApplication::processEvents();
    return BenchResult{window->workAreas()->grdSplitView->rowCount(), timer.nsecsElapsed() / 1e9, query, QString()};
});

static BenchRegistrar startUp(QStringLiteral("start-up to the first filled view"), [] {
    // Each run gets a fresh BenchApp, so its temporary directory and settings start empty. The
    // hooks replace the start-up dialogs with no-ops, so nothing waits for a user.
    BenchApp app;
    StartupHooks hooks;
    hooks.showTipOfTheDay = [] {};
    hooks.askDataFileNotFound = [] {};
    hooks.askSampleData = [] {};
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<frmMain> window = StartOrvane(app.ctx, hooks);
    // Events are pumped until the grid has rows, until there are no projects to fill it from, or
    // until 5000 ms have passed, whichever comes first.
    while (window->projectView()->projectCount() > 0 && window->workAreas()->grdSplitView->rowCount() == 0 &&
           timer.elapsed() < 5000)
        QApplication::processEvents();
    QApplication::processEvents();
    // querySeconds is 0 because there is no bare query to compare with, so main prints "-".
    return BenchResult{window->workAreas()->grdSplitView->rowCount(), timer.nsecsElapsed() / 1e9, 0, QString()};
});
