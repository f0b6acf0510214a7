// Loads of the next-actions, grouped and ungrouped views in the main window on the generated data
// file, each against its bare query in the same run; collapsing and expanding a thousand groups;
// sorting the whole ungrouped view.
#include "Bench.h"
#include "app/AppContext.h"
#include "app/SettingsStore.h"
#include "data/ViewStore.h"
#include "shell/ui/MainToolbar.h"
#include "shell/ui/frmMain.h"
#include "views/GroupRows.h"
#include "views/ui/GroupedView.h"
#include "views/ui/TaskGrid.h"
#include "views/ui/UngroupedView.h"
#include "views/ui/WorkAreas.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalBlocker>
#include <QTableView>

namespace {

// Shows the view of `mode` with "Tasks To Show" at `show` (the switch loads it once).
frmMain* showView(ViewMode mode, TasksToShow show) {
    // Changes "Tasks To Show" with the combo box's signals blocked, so the change by itself loads
    // nothing; only a change of view loads. If the window already shows `mode`, no load happens
    // here, and loadView then loads the view itself.
    frmMain* window = BenchWindow();
    QComboBox* box = window->toolbar()->cboWhichTasks;
    // The combo box's index is compared with `show` directly, since the index is the TasksToShow
    // value.
    if (box->currentIndex() != show) {
        const QSignalBlocker block(box);
        box->setCurrentIndex(show);
    }
    if (BenchWindowContext().viewMode != mode) {
        window->SwitchView(toInt(mode));
        QApplication::processEvents();
    }
    return window;
}

// The ungrouped view has its own grid; every other mode shown here uses grdNA.
TaskGrid* gridOf(frmMain* window, ViewMode mode) {
    return mode == ViewMode::Ungrouped ? window->workAreas()->grdAllTasksATUG : window->workAreas()->grdNA;
}

// The resident memory of the process in MB, from /proc.
QString residentMemory() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return QString();
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return QStringLiteral("resident memory: %1 MB")
                .arg(line.mid(6).trimmed().split(' ').first().toLongLong() / 1024);
    }
    return QString();
}

// The bare query runs first, outside the timer, as `querySeconds`. The timer then covers the
// view's own load and a synchronous repaint, so the first paint is counted. The row count is read
// only after the remaining events are processed.
BenchResult loadView(ViewMode mode, TasksToShow show) {
    frmMain* window = showView(mode, show);
    AppContext& ctx = BenchWindowContext();
    BenchResult result;
    int rows = 0;
    result.querySeconds = BareViewQuerySeconds(ctx, {mode, show, false, NextActionCount(*ctx.settings)}, &rows);
    QElapsedTimer timer;
    timer.start();
    if (mode == ViewMode::Ungrouped)
        window->ungroupedView()->LoadAllTasksATUG();
    else
        window->groupedView()->LoadNA();
    gridOf(window, mode)->view()->viewport()->repaint(); // on screen
    result.seconds = timer.nsecsElapsed() / 1e9;
    QApplication::processEvents();
    result.rows = gridOf(window, mode)->rowCount();
    // Memory is noted only for the largest load, the ungrouped view with every task.
    if (mode == ViewMode::Ungrouped && show == kShowAll)
        result.note = residentMemory();
    return result;
}

// Runs at static initialisation and adds one load case for each view that BenchViews lists, with
// the stored ints turned back into the view's enums.
const bool registered = [] {
    for (const BenchView& view : BenchViews()) {
        const ViewMode mode = ViewMode(view.mode);
        const TasksToShow show = TasksToShow(view.show);
        benchCases().push_back(
            {QStringLiteral("view load: ") + view.name, [mode, show] { return loadView(mode, show); }});
    }
    return true;
}();

// Entering the ungrouped view from the project view, as a click on its button does.
BenchRegistrar enterUngrouped(QStringLiteral("enter the ungrouped view (7), All Tasks, from the project view"), [] {
    // Showing the project view first makes every run a real switch, so the ungrouped view loads
    // inside the timed switch.
    frmMain* window = showView(ViewMode::Project, kShowAll);
    QApplication::processEvents();
    AppContext& ctx = BenchWindowContext();
    int rows = 0;
    const double query = BareViewQuerySeconds(ctx, {ViewMode::Ungrouped, kShowAll, false, 2}, &rows);
    QElapsedTimer timer;
    timer.start();
    window->SwitchView(toInt(ViewMode::Ungrouped));
    window->workAreas()->grdAllTasksATUG->view()->viewport()->repaint();
    BenchResult result{window->workAreas()->grdAllTasksATUG->rowCount(), timer.nsecsElapsed() / 1e9, query, QString()};
    QApplication::processEvents();
    result.note = residentMemory();
    return result;
});

// Times one collapse-all or expand-all on the by-project view with every task; the reported rows
// are the group rows counted in grdNA afterwards.
BenchResult groupPass(bool collapse) {
    frmMain* window = showView(ViewMode::ByProject, kShowAll);
    GroupedView* view = window->groupedView();
    // Start from the other state, so that every group changes.
    if (collapse)
        view->expandAll();
    else
        view->collapseAll();
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    if (collapse)
        view->collapseAll();
    else
        view->expandAll();
    // Events are processed before the timer is read, so work the pass leaves queued is counted.
    QApplication::processEvents();
    TaskGrid* grid = window->workAreas()->grdNA;
    int groups = 0;
    for (int row = 1; row <= grid->rowCount(); ++row)
        groups += grid->isGroupRow(row) ? 1 : 0;
    return BenchResult{groups, timer.nsecsElapsed() / 1e9, 0, QString()};
}

BenchRegistrar collapseAll(QStringLiteral("collapse all: by project (2), All Tasks (rows = groups)"),
                           [] { return groupPass(true); });
BenchRegistrar expandAll(QStringLiteral("expand all: by project (2), All Tasks (rows = groups)"),
                         [] { return groupPass(false); });

BenchRegistrar sortUngrouped(QStringLiteral("sort: ungrouped (7), All Tasks, by due date"), [] {
    frmMain* window = showView(ViewMode::Ungrouped, kShowAll);
    TaskGrid* grid = window->workAreas()->grdAllTasksATUG;
    // Any sort is cleared and settled before timing, so the timed sort starts from the unsorted
    // order of the rows.
    grid->setSortLayoutText(QString());
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    // The sort is given as text in the form key:letter, here on the due-date column.
    grid->setSortLayoutText(QStringLiteral("TaskDueDateString:A"));
    QApplication::processEvents();
    const double seconds = timer.nsecsElapsed() / 1e9;
    // The sort is cleared again, so later cases and runs find the grid unsorted.
    grid->setSortLayoutText(QString());
    return BenchResult{grid->rowCount(), seconds, 0, QString()};
});

} // namespace
