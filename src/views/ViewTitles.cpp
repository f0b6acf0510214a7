/*
 * Builds the title strings shown above the three task grids. Each title is picked from the project
 * or view mode and from which tasks are shown (completed, all, or otherwise incomplete).
 */
#include "views/ViewTitles.h"

QString SplitViewTitle(const QString& project, int tasksToShow) {
    // Without a project, the title is "Tasks" whatever tasksToShow holds.
    if (project.isEmpty())
        return QStringLiteral("Tasks");
    switch (tasksToShow) {
    case kShowCompleted:
        return project + QStringLiteral(" - Completed Tasks");
    case kShowAll:
        return project + QStringLiteral(" - All Tasks");
    // Any value other than kShowCompleted or kShowAll reads as incomplete, in all three functions.
    default:
        return project + QStringLiteral(" - Incomplete Tasks");
    }
}

QString NextActionTitle(int mode, int tasksToShow, const QString& contextWord, const QString& assigneeWord) {
    // The suffix is built for every mode, but modes 1 and 9 leave it out because their titles
    // stand alone.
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
        // The context and assignee words are used as passed, so the caller decides how those
        // groups are named.
        return QStringLiteral("Tasks by ") + contextWord + suffix;
    case 4:
        return QStringLiteral("Tasks by Importance") + suffix;
    case 5:
        return QStringLiteral("Tasks by Due Date") + suffix;
    case 6:
        return QStringLiteral("Tasks by ") + assigneeWord + suffix;
    // Any mode not listed gives an empty title.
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
