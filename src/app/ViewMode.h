#pragma once
// The main window's view modes. The numbers are what the "Mode" setting stores, so they never change.
#include <optional>

enum class ViewMode : int {
    Project = 0,              // the project view: projects on the left, the selected project's tasks
    NextActionsByProject = 1, // the first open tasks of every project
    ByProject = 2,            // all tasks grouped by project
    ByContext = 3,            // ... by context
    ByImportance = 4,         // ... by importance
    ByDueDate = 5,            // ... by due date
    ByAssignee = 6,           // ... by assignee
    Ungrouped = 7,            // all tasks in one sortable list
    BrainDump = 8,            // not a view: the brain dump button
    NextActionsByContext = 9, // the first open tasks of every context
    FindTasks = 10,           // not a view: the hidden find button
};

constexpr int toInt(ViewMode mode) { return static_cast<int>(mode); }

// Modes 1 to 6 and 9 share the next-actions grid and its group rows.
constexpr bool isGrouped(ViewMode mode) {
    const int n = toInt(mode);
    return (n >= 1 && n <= 6) || n == 9;
}
// The two next-actions views, which always show incomplete tasks.
constexpr bool isNextActions(ViewMode mode) {
    return mode == ViewMode::NextActionsByProject || mode == ViewMode::NextActionsByContext;
}
// The grouped views whose groups hold every task (modes 2 to 6).
constexpr bool isAllTasksGrouped(ViewMode mode) { return isGrouped(mode) && !isNextActions(mode); }
// A mode that shows a view and can be the current one (everything but 8 and 10).
constexpr bool isView(ViewMode mode) { return mode == ViewMode::Project || mode == ViewMode::Ungrouped || isGrouped(mode); }

// The mode a stored or requested number names, if it is a view.
constexpr std::optional<ViewMode> viewModeFromInt(int n) {
    if (n < 0 || n > 10)
        return std::nullopt;
    const auto mode = static_cast<ViewMode>(n);
    return isView(mode) ? std::optional<ViewMode>(mode) : std::nullopt;
}
