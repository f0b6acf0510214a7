#pragma once
// Every key of the settings store with its type and the default a reader assumes when it is absent.
// Code reads and writes settings through these keys only (SettingsStore::read/write), so a key has
// one spelling and one default everywhere.
#include "app/ViewMode.h"

#include <QLatin1StringView>
#include <QString>

struct BoolKey {
    QLatin1StringView name;
    bool defaultValue;
};
// A number outside [minimum, maximum], or one that cannot be read, gives the default.
struct IntKey {
    QLatin1StringView name;
    int defaultValue;
    int minimum = -1'000'000'000;
    int maximum = 1'000'000'000;
};
// Text defaults are Latin-1 literals; QString is not a literal type.
struct TextKey {
    QLatin1StringView name;
    QLatin1StringView defaultValue;
};

namespace Key {
using namespace Qt::StringLiterals;

// Data files
inline constexpr TextKey MRUList{"MRU List"_L1, "XXX"_L1}; // recent data files joined by "¤"

// Window placement, in twips; "-999" in all four after closing maximised. "xxx" marks an absent "Left".
inline constexpr TextKey Left{"Left"_L1, "xxx"_L1};
inline constexpr TextKey Top{"Top"_L1, "xxx"_L1};
inline constexpr TextKey Width{"Width"_L1, "xxx"_L1};
inline constexpr TextKey Height{"Height"_L1, "xxx"_L1};
inline constexpr IntKey SplitterVPosition{"SplitterVPosition"_L1, 150};
inline constexpr IntKey SplitterHProportion{"SplitterHProportion"_L1, 70, 0, 100};

// Views
inline constexpr IntKey Mode{"Mode"_L1, 0};
inline constexpr TextKey LastPV{"LastPV"_L1, ""_L1};
inline constexpr BoolKey ShowPreviewPane{"ShowPreviewPane"_L1, true};
inline constexpr TextKey SkipArchiveReminder{"SkipArchiveReminder"_L1, "0"_L1};
inline constexpr TextKey SkipNAContextReminder{"SkipNAContextReminder"_L1, "0"_L1};
// Open tasks per project or context in the next-actions views. Read it through NextActionCount()
// (src/views/GroupRows.h), which takes a stored number outside 1..3 as the nearest bound.
inline constexpr IntKey NANum{"NANum"_L1, 2, 1, 3};
// The sort of the ungrouped view, as the grid's sort-layout text; empty for the query's order.
inline constexpr TextKey AllTasksSortOrder{"grdAllTasksATUG_SortOrder"_L1, ""_L1};
// Column layouts (see views/ui/GridColumnLayout.h): the grid's layout text as the user arranged it
// (empty when absent), the columns' widths as shares ("XXX" marks them absent), the layout each grid
// was created with ("XYZ" marks it absent) and whether the grid showed a horizontal scroll bar when
// its widths were saved. The next-actions grid keeps its layout and widths per view mode.
inline constexpr TextKey SplitViewColOrder{"grdSplitView_ColOrder"_L1, ""_L1};
inline constexpr TextKey SplitViewColWidths{"grdSplitView_ColWidths"_L1, "XXX"_L1};
inline constexpr TextKey SplitViewOrigColOrder{"grdSplitView_OrigColOrder"_L1, "XYZ"_L1};
inline constexpr BoolKey SplitViewScrollBarShowing{"SVScrollBarShowing"_L1, false};
inline constexpr TextKey NextActionsOrigColOrder{"grdNA_OrigColOrder"_L1, "XYZ"_L1};
inline constexpr BoolKey NextActionsScrollBarShowing{"NAScrollBarShowing"_L1, false};
inline constexpr TextKey AllTasksColOrder{"grdAllTasksATUG_ColOrder"_L1, ""_L1};
inline constexpr TextKey AllTasksColWidths{"grdAllTasksATUG_ColWidths"_L1, "XXX"_L1};
inline constexpr TextKey AllTasksOrigColOrder{"grdAllTasksATUG_OrigColOrder"_L1, "XYZ"_L1};
inline constexpr BoolKey AllTasksScrollBarShowing{"ATUGScrollBarShowing"_L1, false};

// Tip of the day, tray and balloons
inline constexpr BoolKey TipOfTheDay{"TipOfTheDay"_L1, true};
inline constexpr TextKey LastTip{"LastTip"_L1, "Blank"_L1};
inline constexpr BoolKey ToolTips{"ToolTips"_L1, true};
inline constexpr IntKey TrayBalloonCount{"TrayBalloonCount"_L1, 0};

// Options
inline constexpr BoolKey CrossOut{"CrossOut"_L1, true};
inline constexpr BoolKey ShowPopupInfo{"ShowPopupInfo"_L1, true};
inline constexpr TextKey AssigneeColName{"AssigneeColName"_L1, "Assignee"_L1};
inline constexpr TextKey ContextColName{"ContextColName"_L1, "Context"_L1};
inline constexpr BoolKey FollowTasks{"FollowTasks"_L1, true};
inline constexpr BoolKey StartWithWindows{"StartWithWindows"_L1, false};
inline constexpr BoolKey MinToTray{"MinToTray"_L1, false};
inline constexpr BoolKey ExitToTray{"ExitToTray"_L1, true};
inline constexpr BoolKey InCellEditing{"InCellEditing"_L1, true};
inline constexpr BoolKey OverdueRed{"OverdueRed"_L1, true};
inline constexpr BoolKey Use24HourFormat{"Use24HourFormat"_L1, false};

// Capture, search, reminders, reports
inline constexpr TextKey NoBDReminder{"NoBDReminder"_L1, "999"_L1};
inline constexpr TextKey LastSearch{"LastSearch"_L1, ""_L1};
// The snooze choice last used in this run (an index of the reminder window's twenty choices).
inline constexpr IntKey LastSnoozeInterval{"LastSnoozeInterval"_L1, 0, 0, 19};
inline constexpr TextKey ReportOutDir{"ReportOutDir"_L1, "\xA4"_L1};
} // namespace Key

// Keys named after a view mode, built at run time; each is read with an empty default.
namespace Key {
// "grdNA_SortOrder" and the mode's number: the sort of a grouped view (modes 2 to 6).
inline QString NextActionsSortOrder(ViewMode mode) {
    return QStringLiteral("grdNA_SortOrder") + QString::number(toInt(mode));
}
// "grdNA_ColOrder" / "grdNA_ColWidths" and the mode's number: a grouped view's column layout and
// widths (modes 1 to 6 and 9); the widths read with the default "XXX".
inline QString NextActionsColOrder(ViewMode mode) {
    return QStringLiteral("grdNA_ColOrder") + QString::number(toInt(mode));
}
inline QString NextActionsColWidths(ViewMode mode) {
    return QStringLiteral("grdNA_ColWidths") + QString::number(toInt(mode));
}
// The mode's number and "Con": the collapsed groups of a grouped view (see CollapsedGroups.h).
inline QString CollapsedGroups(ViewMode mode) {
    return QString::number(toInt(mode)) + QStringLiteral("Con");
}
} // namespace Key
