// The generated data file every benchmark case reads: 100,000 tasks in 1,000 projects with 10
// contexts and 10 assignees, made once per run in a temporary folder.
#include "Bench.h"
#include "data/DataGenerator.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

QString benchDataFile() {
    static QTemporaryDir dir;
    static QString path;
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("Bench.orv"));
        if (!GenerateDataFile(path))
            qFatal("could not generate the benchmark data file");
    }
    return path;
}

void CopyBenchDataFile(const QString& path) {
    if (!QFile::copy(benchDataFile(), path))
        qFatal("could not copy the benchmark data file");
    QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner);
}

static BenchRegistrar generate(QStringLiteral("generate a 100,000-task data file"), [] {
    QTemporaryDir dir;
    QElapsedTimer timer;
    timer.start();
    GenerateDataFile(dir.filePath(QStringLiteral("g.orv")));
    return BenchResult{100000, timer.nsecsElapsed() / 1e9, 0, QString()};
});
