#pragma once
// Positions inside the main window, worked out from the window's fixed measures (designed in
// twips, 15 twips to the pixel; every result here is in pixels):
//  - ToolbarLayout: the x of each toolbar control, the task controls following the left edge of
//    the project view's task panel `Picture2`, and which right-hand controls are hidden because the
//    toolbar is too narrow for them;
//  - WorkAreaGeometry: the work areas below the toolbar and right of the view buttons, and the
//    inner rectangles of their panels (`Picture1`, `picGrid0`, `picGrid1`, `picGrid3`) and of the
//    preview pane inside its holders.
#include <QRect>
#include <QSize>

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

namespace WorkAreaGeometry {

// The rectangle of every work area, given the size of the area that holds the toolbar, the view
// buttons and the work areas (the window's client area) and the height of the status bar docked
// at its bottom (0 when the status bar lies outside that area). The work area sits at 1760 x 840
// twips (just right of the view buttons and under the toolbar), reaches down to the status bar,
// and reaches 120 twips (8 pixels) past the right edge: the panels inside keep their right-hand
// controls 150 to 270 twips in from their own right edge, so with this overhang the grids end a
// few pixels from the window's edge, as far from it as they are from the view buttons on the left.
QRect WorkArea(QSize client, int statusBarHeight);

struct PanelRects {
    QRect header;
    QRect body; // the project list or the grid
};

// Inside Picture1 (size of Picture1): the header "Groups/Projects" and the project list.
PanelRects ProjectListPanel(QSize panel);

// Inside picGrid0 (size of picGrid0, which spans Picture2's width): lblTasks and grdSplitView.
PanelRects ProjectGridPanel(QSize panel);

// Inside picGrid1 or picGrid3: the header label (at the panel's top-left, as high as the other
// headers) and grdNA or grdAllTasksATUG.
PanelRects GridPanel(QSize panel);

// The preview pane inside its holder: `holder` is 0 for picPPHolder0, 1 or 3 for the others.
QRect PreviewPane(int holder, QSize holderSize);

} // namespace WorkAreaGeometry
