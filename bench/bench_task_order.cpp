// Task order on a copy of the generated data file: rewriting the 255-task project and a 10,000-task
// one, each in one transaction, and F11 held on a 1,000-task project in the project view (the time
// of one press, the rewrite with the grid's rows moved).
#include "Bench.h"
#include "app/AppContext.h"
#include "app/Seams.h"
#include "app/SettingsStore.h"
#include "data/DataFileLifecycle.h"
#include "data/DataSession.h"
#include "data/TaskOrderStore.h"
#include "shell/ui/MainMenus.h"
#include "shell/ui/frmMain.h"
#include "views/ui/ProjectView.h"
#include "views/ui/TaskGrid.h"
#include "views/ui/WorkAreas.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>

namespace {
// Sounds that do nothing, so the presses of the F11 case play nothing while they are timed.
class Silent : public Sounds {
public:
    void playClick() override {}
    void playPop() override {}
    void playAlarm() override {}
    void beep() override {}
};

const QString kLongProject = QStringLiteral("Project 1"); // the generated file's 255-task project
const QString kBigProject = QStringLiteral("Ten Thousand");
const QString kPressProject = QStringLiteral("One Thousand");

// One copy of the generated file with two added projects, shared by the three cases of this file
// and built on first use. Its context has settings, messages, a clock and sounds, and any failed
// statement ends the program.
struct OrderBench {
    QTemporaryDir dir;
    SettingsStore settings{dir.filePath(QStringLiteral("ORVA.ini"))};
    FailingMessages messages;
    SystemClock clock;
    Silent sounds;
    AppContext ctx;
    OrderBench() {
        ctx.settings = &settings;
        ctx.messages = &messages;
        ctx.clock = &clock;
        ctx.sounds = &sounds;
        ctx.endProgram = [] { qFatal("a statement failed"); };
        const QString path = dir.filePath(QStringLiteral("Order.orv"));
        CopyBenchDataFile(path);
        DataSession s(path);
        // Both projects and their 11,000 tasks go in one transaction; any failed insert returns
        // false, `made` is then false and the program stops.
        const bool made = s.transaction([&] {
            for (const auto& [project, tasks] : {std::pair{kBigProject, 10000}, std::pair{kPressProject, 1000}}) {
                if (!s.exec(QStringLiteral("INSERT INTO tblProjects (ProjectName, Archived) VALUES (?, 0)"), {project}))
                    return false;
                for (int i = 0; i < tasks; ++i) {
                    if (!s.exec(QStringLiteral("INSERT INTO tblTasks (TaskName, ProjectName, TaskNotes) "
                                               "VALUES (?, ?, 'notes')"),
                                {QStringLiteral("Task %1").arg(i), project}))
                        return false;
                }
            }
            return true;
        });
        if (!made)
            qFatal("could not add the task order projects");
        // The context is pointed at the copy only after the added projects are committed.
        SetDataFile(ctx, path);
    }
    // The project's task ids in TaskID order, read through a read-only session; an unknown project
    // gives an empty list.
    QList<qint64> ids(const QString& project) const {
        QList<qint64> found;
        DataSession s(ctx.DataFilePath, DataSession::ReadOnly);
        QSqlQuery q =
            s.query(QStringLiteral("SELECT TaskID FROM tblTasks WHERE ProjectName = ? ORDER BY TaskID"), {project});
        while (q.next())
            found << q.value(0).toLongLong();
        return found;
    }
};

OrderBench* orderBench() {
    static OrderBench* bench = new OrderBench;
    return bench;
}

// One rewrite of the whole project, reversed, timed (its budget is a time of its own, not a ratio).
BenchResult rewrite(const QString& project) {
    OrderBench* b = orderBench();
    // Reading and reversing happen before the timer starts, so only the rewrite is measured; the
    // list holds every task of the project, the last id first.
    QList<qint64> ids = b->ids(project);
    std::reverse(ids.begin(), ids.end());
    QElapsedTimer timer;
    timer.start();
    if (!TaskOrderStore(b->ctx).RewriteProjectOrder(project, kShowAll, ids, nullptr).isOk())
        qFatal("the rewrite failed");
    return BenchResult{int(ids.size()), timer.nsecsElapsed() / 1e9, 0, QStringLiteral("one transaction")};
}
} // namespace

static BenchRegistrar rewrite255(QStringLiteral("task order: rewrite the 255-task project"),
                                 [] { return rewrite(kLongProject); });
static BenchRegistrar rewrite10k(QStringLiteral("task order: rewrite a 10,000-task project"),
                                 [] { return rewrite(kBigProject); });

static BenchRegistrar heldF11(QStringLiteral("task order: F11 on a 1,000-task project, one press"), [] {
    // The window opens on the first run and is kept for every later run, so the opening and the
    // project selection are never timed.
    static frmMain* window = nullptr;
    OrderBench* b = orderBench();
    if (!window) {
        window = OpenBenchWindow(b->ctx);
        window->SwitchView(0);
        QListWidget* list = window->workAreas()->DList1;
        // The project must be in the list under its exact name; without it the case cannot run,
        // and the program stops.
        const auto found = list->findItems(kPressProject, Qt::MatchExactly);
        if (found.isEmpty())
            qFatal("no task order project");
        list->setCurrentItem(found.first());
        // Events are processed so that the selection loads the project's tasks into the grid
        // before any press.
        QApplication::processEvents();
    }
    TaskGrid* grid = window->workAreas()->grdSplitView;
    // Held down from the last row: a press moves the task one row up, as the key's repeats do.
    constexpr int kPresses = 20;
    // Each run starts again from the last row, since rows are counted from 1; on the 1,000-task
    // project, 20 presses should end on row 980.
    grid->setCurrentRow(grid->rowCount());
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kPresses; ++i) {
        // Events are processed after each trigger, so the press's rewrite and grid update finish
        // inside the timing before the next press.
        window->menus().mnuPromote->trigger();
        QApplication::processEvents();
    }
    const double perPress = timer.nsecsElapsed() / 1e9 / kPresses;
    // Each press must have moved the current row up by one; otherwise the timing did not measure
    // moves.
    if (grid->currentRow() != grid->rowCount() - kPresses)
        qFatal("F11 did not move the task");
    return BenchResult{grid->rowCount(), perPress, 0, QStringLiteral("per press, the grid's rows moved")};
});
