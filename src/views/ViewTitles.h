#pragma once
// Titles above the task grids and the statements behind the project view.
#include <QString>
#include <QVariantList>

// "Tasks To Show": 0 "Incomplete", 1 "Completed", 2 "All Tasks".
enum TasksToShow { kShowIncomplete = 0, kShowCompleted = 1, kShowAll = 2 };

// lblTasks: the project followed by " - Incomplete Tasks", " - Completed Tasks" or " - All Tasks";
// "Tasks" without a project.
QString SplitViewTitle(const QString& project, int tasksToShow);
// lblNATasksTitle for modes 1 to 6 and 9.
QString NextActionTitle(int mode, int tasksToShow, const QString& contextWord, const QString& assigneeWord);
// lblAllTasksTitle.
QString UngroupedTitle(int tasksToShow);

struct Statement {
    QString sql;
    QVariantList values;
};
// The project list: the active or the archived projects in list order.
Statement ProjectListStatement(bool showingArchived);
// The tasks of one project for the project view: open tasks, completed ones, or all with the open
// ones first, each in task order.
Statement SplitViewStatement(const QString& project, int tasksToShow);
