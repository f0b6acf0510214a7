// The bare statements of the next-actions, grouped and ungrouped views on the generated data file:
// each executed and stepped through, every value of every row read. A plan that reads a table per
// row shows here at once.
#include "Bench.h"
#include "app/AppContext.h"
#include "app/Seams.h"
#include "app/SettingsStore.h"
#include "data/ViewStore.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace {
// Every case shares one context built from function-local statics: the settings file lives in a
// temporary directory kept for the whole run, and the empty DataFilePath check fills the context
// only on the first call. endProgram stops the run with qFatal, so a failing statement cannot show
// up as a quick time.
AppContext& queryContext() {
    static QTemporaryDir dir;
    static SettingsStore settings(dir.filePath(QStringLiteral("ORVA.ini")));
    static FailingMessages messages;
    static AppContext ctx;
    if (ctx.DataFilePath.isEmpty()) {
        ctx.settings = &settings;
        ctx.messages = &messages;
        ctx.endProgram = [] { qFatal("a statement failed"); };
        ctx.DataFilePath = benchDataFile();
    }
    return ctx;
}

void registerViewQuery(const QString& name, ViewMode mode, TasksToShow show) {
    benchCases().push_back(
        {QStringLiteral("view query: ") + name, [mode, show] {
             BenchResult result;
             // The whole read, with every value fetched, is timed. The row count comes back
             // through result.rows. No querySeconds is set, so main prints "-" in the ratio
             // column.
             result.seconds = BareViewQuerySeconds(queryContext(), {mode, show, false, 2}, &result.rows);
             return result;
         }});
}

// The lambda runs while this namespace-scope constant is initialised, before main. benchCases() is
// a function-local static, so it already exists when these cases are pushed into it.
const bool registered = [] {
    for (const BenchView& view : BenchViews())
        registerViewQuery(view.name, ViewMode(view.mode), TasksToShow(view.show));
    return true;
}();
} // namespace

// Builds two entries for each of the eight modes, first with Incomplete and then with All Tasks,
// which gives 16 views. The mode is stored as an int through toInt, and the view query cases turn
// it back into a ViewMode.
std::vector<BenchView> BenchViews() {
    const struct {
        const char* name;
        ViewMode mode;
    } modes[] = {{"next actions by project (1)", ViewMode::NextActionsByProject},
                 {"by project (2)", ViewMode::ByProject},
                 {"by context (3)", ViewMode::ByContext},
                 {"by importance (4)", ViewMode::ByImportance},
                 {"by due date (5)", ViewMode::ByDueDate},
                 {"by assignee (6)", ViewMode::ByAssignee},
                 {"ungrouped (7)", ViewMode::Ungrouped},
                 {"next actions by context (9)", ViewMode::NextActionsByContext}};
    std::vector<BenchView> views;
    for (const auto& m : modes) {
        views.push_back({QLatin1String(m.name) + QStringLiteral(", Incomplete"), toInt(m.mode), kShowIncomplete});
        views.push_back({QLatin1String(m.name) + QStringLiteral(", All Tasks"), toInt(m.mode), kShowAll});
    }
    return views;
}

// The field count is taken once from the record. Each value is fetched and thrown away, so that
// reading every column is part of the timed work. The query is left past its last row, and the
// result is the number of rows stepped through.
int ReadEveryValue(QSqlQuery& query) {
    const int fields = query.record().count();
    int rows = 0;
    while (query.next()) {
        for (int i = 0; i < fields; ++i)
            query.value(i);
        ++rows;
    }
    return rows;
}

// The timer starts before ViewStore is built, so building the store and running the statement are
// both timed. Rows is zeroed first, so a callback that never runs reports 0. Nanoseconds divided
// by 1e9 give seconds, for example 12,500,000 ns → 0.0125.
double BareViewQuerySeconds(AppContext& ctx, const ViewSelection& selection, int* rows) {
    QElapsedTimer timer;
    timer.start();
    *rows = 0;
    ViewStore(ctx).readViewTasks(selection, [&](QSqlQuery& q) { *rows = ReadEveryValue(q); });
    return timer.nsecsElapsed() / 1e9;
}
