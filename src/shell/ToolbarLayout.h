#pragma once
// The x of each toolbar control, worked out from the window's fixed measures (designed in twips,
// 15 twips to the pixel; every result here is in pixels): the task controls follow the left edge
// of the project view's task panel `Picture2`, and right-hand controls are hidden when the toolbar
// is too narrow for them.

namespace ToolbarLayout {

// The measured widths, in pixels, of the controls that may be hidden.
struct HideableWidths {
    int tasksToShowLabel = 0; // the label "Tasks To Show:"
    int cboWhichTasks = 0;
    int cmdPrint = 0;
    int cmdPreviewPane = 0;
};

struct Place {
    int x = 0;
    bool visible = true;
};

struct Layout {
    // The project buttons keep their places.
    int cmdNewProject = 0;
    int cmdEditProject = 0;
    int cmdDeleteProject = 0;
    // The task controls follow Picture2. cmdMoveUp and cmdMoveDown share one x, stacked.
    int cmdNewTask = 0;
    int cmdEditTask = 0;
    int cmdDeleteTask = 0;
    int cmdMoveUp = 0;
    int cmdMoveDown = 0;
    int cmdSearch = 0;
    int cmdAlarms = 0;
    // Hidden when their right edge reaches 13 pixels (195 twips) before the toolbar's right end.
    Place tasksToShowLabel;
    Place cboWhichTasks;
    Place cmdPrint;
    Place cmdPreviewPane;
};

// `picture2Left`: the x of Picture2's left edge in the window's client area (its work area's x plus
// its own x in the work area); `toolbarWidth`: the width of picToolbar.
Layout LayOut(int picture2Left, int toolbarWidth, const HideableWidths& widths);

} // namespace ToolbarLayout
