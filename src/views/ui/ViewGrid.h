#pragma once
// The task grid of a view mode: grdSplitView for the project view, grdAllTasksATUG for the
// ungrouped view, grdNA for the next-action and grouped views; none for any other mode.
#include "app/ViewMode.h"
#include "views/ui/WorkAreas.h"

class TaskGrid;

inline TaskGrid* GridOfView(const WorkAreas& areas, ViewMode mode) {
    if (mode == ViewMode::Project)
        return areas.grdSplitView;
    if (mode == ViewMode::Ungrouped)
        return areas.grdAllTasksATUG;
    return isGrouped(mode) ? areas.grdNA : nullptr;
}
