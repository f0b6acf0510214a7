#pragma once
// Titles above the task grids.
#include "data/Task.h"

#include <QString>

// lblTasks: the project followed by " - Incomplete Tasks", " - Completed Tasks" or " - All Tasks";
// "Tasks" without a project.
QString SplitViewTitle(const QString& project, int tasksToShow);
// lblNATasksTitle for modes 1 to 6 and 9.
QString NextActionTitle(int mode, int tasksToShow, const QString& contextWord, const QString& assigneeWord);
// lblAllTasksTitle.
QString UngroupedTitle(int tasksToShow);
