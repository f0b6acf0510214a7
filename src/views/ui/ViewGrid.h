#pragma once
// The task grid of a view mode: grdSplitView for the project view, grdAllTasksATUG for the
// ungrouped view, grdNA for the next-action and grouped views; none for any other mode.
#include "app/ViewMode.h"
#include "views/ui/WorkAreas.h"

class TaskGrid;

// The three grids, for a collaborator that is given them without the work areas.
struct ViewGrids {
    TaskGrid* project = nullptr;   // grdSplitView
    TaskGrid* grouped = nullptr;   // grdNA
    TaskGrid* ungrouped = nullptr; // grdAllTasksATUG
};

inline TaskGrid* GridOfView(const ViewGrids& grids, ViewMode mode) {
    if (mode == ViewMode::Project)
        return grids.project;
    if (mode == ViewMode::Ungrouped)
        return grids.ungrouped;
    return isGrouped(mode) ? grids.grouped : nullptr;
}

inline TaskGrid* GridOfView(const WorkAreas& areas, ViewMode mode) {
    return GridOfView(ViewGrids{areas.grdSplitView, areas.grdNA, areas.grdAllTasksATUG}, mode);
}
