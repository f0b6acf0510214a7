// Opening the generated data file: the checks that it is a usable data file and the opening-time
// maintenance, as every open of a data file runs them.
#include "Bench.h"
#include "app/AppContext.h"
#include "data/DataSession.h"
#include "data/Maintenance.h"
#include "data/Schema.h"
#include "shell/ui/QtMessages.h"

#include <QElapsedTimer>

namespace {
// Times the checks and the maintenance of one opening; `unmark` first clears the maintenance mark,
// as on the first opening after an older version wrote the file: every scan runs.
// `maintain` false times the checks alone.
BenchResult openOnce(bool unmark, bool maintain = true) {
    static QtMessages messages;
    AppContext ctx;
    ctx.messages = &messages;
    ctx.DataFilePath = benchDataFile();
    if (unmark && !DataSession(ctx.DataFilePath).exec(QStringLiteral("PRAGMA user_version = 0")))
        qFatal("could not clear the maintenance mark");
    QElapsedTimer timer;
    timer.start();
    if (!DataFileProblem(ctx.DataFilePath).isEmpty())
        qFatal("the benchmark data file is not usable");
    if (maintain && UpgradeDataFile(ctx, ctx.DataFilePath) == MaintenanceOutcome::Failed)
        qFatal("the maintenance of the benchmark data file failed");
    return BenchResult{100000, timer.nsecsElapsed() / 1e9, 0, QString()};
}
} // namespace

static BenchRegistrar openUnmarked(QStringLiteral("open a data file: checks and every maintenance scan"),
                                   [] { return openOnce(true); });
static BenchRegistrar openMarked(QStringLiteral("open a data file: checks, maintained file"),
                                 [] { return openOnce(false); });
static BenchRegistrar openChecksOnly(QStringLiteral("open a data file: the checks alone"),
                                     [] { return openOnce(false, false); });
