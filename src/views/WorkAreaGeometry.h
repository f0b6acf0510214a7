#pragma once
// The work areas below the toolbar and right of the view buttons, and the inner rectangles of
// their panels (`Picture1`, `picGrid0`, `picGrid1`, `picGrid3`) and of the preview pane inside its
// holders, worked out from the window's fixed measures (designed in twips; every result here is in
// pixels).
#include <QRect>
#include <QSize>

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
