#pragma once
// The optional columns the report dialog ticks when it opens: those the current view shows.
#include "app/ViewMode.h"
#include "reports/ReportOptions.h"

#include <optional>

// `shown` tells, for each optional column, whether the current view's grid shows it wider than 5
// pixels. The column a grouped view groups by (context in modes 3 and 9, importance in 4, due date in
// 5, assignee in 6) is hidden there as the group's title, so it is not consulted and stays ticked.
// None for a mode without a task grid.
std::optional<OptionalColumns> OptionalColumnDefaults(ViewMode mode, const OptionalColumns& shown);
