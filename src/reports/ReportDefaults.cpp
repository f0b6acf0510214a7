/*
 * Starts from the columns the view shows and also ticks the column a grouped view groups by, since
 * that one is hidden as group titles. Returns none when isView rejects the mode.
 */
#include "reports/ReportDefaults.h"

std::optional<OptionalColumns> OptionalColumnDefaults(ViewMode mode, const OptionalColumns& shown) {
    if (!isView(mode))
        return std::nullopt;
    OptionalColumns ticked = shown;
    switch (mode) {
    case ViewMode::ByContext:
    case ViewMode::NextActionsByContext:
        ticked[kOptContext] = true;
        break;
    case ViewMode::ByImportance:
        ticked[kOptImportance] = true;
        break;
    case ViewMode::ByDueDate:
        ticked[kOptDueDate] = true;
        break;
    case ViewMode::ByAssignee:
        ticked[kOptAssignee] = true;
        break;
    default:
        break;
    }
    return ticked;
}
