// orvane_gendata PATH [TASKS] [PROJECTS]: writes a generated data file.
#include "data/DataGenerator.h"

#include <QCoreApplication>
#include <cstdio>

// Reads the output path and optional task and project counts, then exits 0 or 1 by
// GenerateDataFile's result, or 2 when no path is given.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: orvane_gendata PATH [TASKS] [PROJECTS]\n");
        return 2;
    }
    GeneratorOptions options;
    if (argc > 2)
        options.tasks = QString::fromLocal8Bit(argv[2]).toInt();
    if (argc > 3)
        options.projects = QString::fromLocal8Bit(argv[3]).toInt();
    // The first project cannot hold more tasks than the total; a non-numeric TASKS reads as 0,
    // which makes this 0 as well.
    options.firstProjectTasks = qMin(options.firstProjectTasks, options.tasks);
    return GenerateDataFile(QString::fromLocal8Bit(argv[1]), options) ? 0 : 1;
}
