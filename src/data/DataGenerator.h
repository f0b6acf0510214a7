#pragma once
// Makes large data files for tests and the benchmark. The same options always give the same file.
#include <QDate>
#include <QString>

struct GeneratorOptions {
    int projects = 1000;
    int tasks = 100000;
    int contexts = 10;
    int assignees = 10;
    int archivedPercent = 10;  // share of projects in the archive
    int completedPercent = 30; // share of tasks completed
    int duePercent = 40;       // share of tasks with a due date
    int notesPercent = 20;     // share of tasks with notes
    int reminders = 100;       // open tasks with a pending reminder
    int firstProjectTasks = 255; // the first project holds this many tasks (a long project view)
    quint32 seed = 20261212;
    QDate baseDate = QDate(2026, 6, 1); // dates are spread around this day
};

// Writes a new data file at path (an existing file is replaced). False when it cannot be written.
bool GenerateDataFile(const QString& path, const GeneratorOptions& options = {});
