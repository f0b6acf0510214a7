#include "views/ViewTitles.h"

QString SplitViewTitle(const QString& project, int tasksToShow) {
    if (project.isEmpty())
        return QStringLiteral("Tasks");
    switch (tasksToShow) {
    case kShowCompleted:
        return project + QStringLiteral(" - Completed Tasks");
    case kShowAll:
        return project + QStringLiteral(" - All Tasks");
    default:
        return project + QStringLiteral(" - Incomplete Tasks");
    }
}

QString NextActionTitle(int mode, int tasksToShow, const QString& contextWord, const QString& assigneeWord) {
    const QString suffix = tasksToShow == kShowCompleted ? QStringLiteral(" (Completed)")
                           : tasksToShow == kShowAll     ? QStringLiteral(" (Incomplete AND Complete)")
                                                         : QStringLiteral(" (Incomplete)");
    switch (mode) {
    case 1:
        return QStringLiteral("Next Actions by Project");
    case 9:
        return QStringLiteral("Next Actions by Context");
    case 2:
        return QStringLiteral("Tasks by Project") + suffix;
    case 3:
        return QStringLiteral("Tasks by ") + contextWord + suffix;
    case 4:
        return QStringLiteral("Tasks by Importance") + suffix;
    case 5:
        return QStringLiteral("Tasks by Due Date") + suffix;
    case 6:
        return QStringLiteral("Tasks by ") + assigneeWord + suffix;
    default:
        return QString();
    }
}

QString UngroupedTitle(int tasksToShow) {
    switch (tasksToShow) {
    case kShowCompleted:
        return QStringLiteral("All Tasks - Completed");
    case kShowAll:
        return QStringLiteral("All Tasks");
    default:
        return QStringLiteral("All Tasks - Incomplete");
    }
}

Statement ProjectListStatement(bool showingArchived) {
    return {QStringLiteral("SELECT * FROM tblProjects WHERE Archived = ? ORDER BY ProjectID"),
            {showingArchived ? -1 : 0}};
}

Statement SplitViewStatement(const QString& project, int tasksToShow) {
    const QString base = QStringLiteral("SELECT * FROM tblTasks WHERE ProjectName = ?");
    switch (tasksToShow) {
    case kShowCompleted:
        return {base + QStringLiteral(" AND TaskCompleted <> 0 ORDER BY TaskID"), {project}};
    case kShowAll:
        // Completed is -1, so descending puts the open tasks (0) first.
        return {base + QStringLiteral(" ORDER BY TaskCompleted DESC, TaskID ASC"), {project}};
    default:
        return {base + QStringLiteral(" AND TaskCompleted = 0 ORDER BY TaskID"), {project}};
    }
}
