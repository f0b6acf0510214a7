#pragma once
// A tiny benchmark registry: each case runs several times and reports its median.
#include "app/Seams.h"

#include <QString>
#include <functional>
#include <vector>

struct BenchResult {
    int rows = 0;
    double seconds = 0;        // one run of the operation
    double querySeconds = 0;   // the bare query on the same rows, 0 when there is none
    QString note;              // printed after the row (the last run's)
};

struct BenchCase {
    QString name;
    std::function<BenchResult()> run; // runs the operation once and times it
};

std::vector<BenchCase>& benchCases();

// A benchmark has nobody to answer: any message means a statement failed.
class FailingMessages : public Messages {
public:
    void information(const QString& text, const QString&) override { qFatal("%s", qPrintable(text)); }
    void warning(const QString& text, const QString&) override { qFatal("%s", qPrintable(text)); }
    bool question(const QString& text, const QString&) override { qFatal("%s", qPrintable(text)); }
};

struct BenchRegistrar {
    BenchRegistrar(const QString& name, std::function<BenchResult()> run) {
        benchCases().push_back({name, std::move(run)});
    }
};

// The shared generated data file (100,000 tasks in 1,000 projects), made once per run.
QString benchDataFile();
// A writable copy of it at `path`, for the cases that change data.
void CopyBenchDataFile(const QString& path);

class QSqlQuery;
// Steps an active query through every row, reading every value; returns the number of rows.
int ReadEveryValue(QSqlQuery& query);

struct AppContext;
struct ViewSelection;

// Every view with a statement of its own, with the "Tasks To Show" choices the bench measures, named
// for the tables ("by context (3), All Tasks").
struct BenchView {
    QString name;
    int mode; // a ViewMode
    int show; // a TasksToShow
};
std::vector<BenchView> BenchViews();
class frmMain;
// A main window on the context's data file, loaded, shown and activated. The tip window and the
// modal reminders of the views are switched off, and so is the reminder check (it has its own case;
// a reminder window would wait for a person).
frmMain* OpenBenchWindow(AppContext& ctx);
// The main window on the generated data file, opened once for the whole run, and its program
// context.
frmMain* BenchWindow();
AppContext& BenchWindowContext();
// The bare statement of a next-actions, grouped or ungrouped view on the open data file: executed
// and stepped through, every value of every row read. Sets *rows; returns the seconds it took.
double BareViewQuerySeconds(AppContext& ctx, const ViewSelection& selection, int* rows);
