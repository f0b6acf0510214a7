// orvane_bench: runs every registered case several times and prints one table of medians.
#include "Bench.h"

#include <QApplication>
#include <QTextStream>
#include <algorithm>

// A function-local static, so registrars in other files can push their cases during static
// initialisation, whatever order those files are initialised in.
std::vector<BenchCase>& benchCases() {
    static std::vector<BenchCase> cases;
    return cases;
}

// Takes a copy and sorts it. With an even count it takes the upper of the two middle values, for
// example index 2 of four. An empty list gives 0, which main prints as "-".
static double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

int main(int argc, char** argv) {
    // With no display and no platform chosen, the offscreen platform lets the widgets be created
    // anyway.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // An optional first argument keeps only the cases whose name contains it, ignoring case.
    const QString filter = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int runs = 5;
    QTextStream out(stdout);
    // A negative field width pads on the right, so the operation names are left-aligned.
    out << QStringLiteral("%1 %2 %3 %4\n").arg(QStringLiteral("operation"), -52).arg(QStringLiteral("rows"), 8)
               .arg(QStringLiteral("median ms"), 11).arg(QStringLiteral("x query"), 8);
    for (const BenchCase& c : benchCases()) {
        if (!filter.isEmpty() && !c.name.contains(filter, Qt::CaseInsensitive))
            continue;
        std::vector<double> times, queries;
        int rows = 0;
        QString note;
        for (int i = 0; i < runs; ++i) {
            const BenchResult r = c.run();
            // The rows and the note shown are those of the last run.
            rows = r.rows;
            note = r.note;
            times.push_back(r.seconds);
            // Runs without a query time are left out, so a case that never sets one has an empty
            // list and a median of 0.
            if (r.querySeconds > 0)
                queries.push_back(r.querySeconds);
        }
        const double t = median(times);
        const double q = median(queries);
        out << QStringLiteral("%1 %2 %3 %4\n").arg(c.name, -52).arg(rows, 8).arg(t * 1000.0, 11, 'f', 1)
                   .arg(q > 0 ? QString::number(t / q, 'f', 2) : QStringLiteral("-"), 8);
        if (!note.isEmpty())
            out << QStringLiteral("    ") << note << QLatin1Char('\n');
        out.flush();
    }
    return 0;
}
