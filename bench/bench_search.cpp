// Task search over the generated data file: the search statement alone, and the result window
// from the query to its filled, marked and painted grid, for a common word and for one letter
// that nearly every task holds.
#include "Bench.h"
#include "app/AppContext.h"
#include "capture/ui/frmSearchResults.h"
#include "data/SearchStore.h"
#include "shell/ui/frmMain.h"
#include "views/ui/TaskGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTableView>

namespace {
BenchResult search(const QString& phrase) {
    frmMain* window = BenchWindow();
    AppContext& ctx = BenchWindowContext();
    const SearchCriteria criteria{phrase, true, true, true};
    BenchResult result;
    QElapsedTimer bare;
    bare.start();
    SearchStore(ctx).readMatches(criteria, [](QSqlQuery& q) { ReadEveryValue(q); });
    result.querySeconds = bare.nsecsElapsed() / 1e9;

    QElapsedTimer timer;
    timer.start();
    frmSearchResults results(ctx, criteria, {}, window);
    results.show();
    results.grdSearchResults->view()->viewport()->repaint();
    result.seconds = timer.nsecsElapsed() / 1e9;
    result.rows = results.grdSearchResults->rowCount();
    QApplication::processEvents();
    return result;
}

BenchRegistrar commonWord(QStringLiteral("search: a common word (\"the\"), every task kind"),
                          [] { return search(QStringLiteral("the")); });
BenchRegistrar oneLetter(QStringLiteral("search: one letter (\"e\") that nearly every task holds"),
                         [] { return search(QStringLiteral("e")); });
} // namespace
