#pragma once
// The arithmetic behind a splitter bar: clamping the bar's position against the two panels' size
// limits, converting between position and proportion, and the rectangles of the two panels.
// Everything is in pixels of the container's client area; no widgets are involved.
#include <QRect>
#include <QSize>

namespace SplitterMath {

// 1: the bar lies horizontally between an upper and a lower panel.
// 2: the bar stands vertically between a left and a right panel.
constexpr int kHorizontalBar = 1;
constexpr int kVerticalBar = 2;

// Size limits of the two panels in pixels. A limit of 0 or less means "none": a minimum of 0 lets
// the panel vanish completely (the hidden preview pane relies on this), a maximum of 0 is unset.
struct PanelLimits {
    int minimum1 = 8;
    int minimum2 = 8;
    int maximum1 = 0;
    int maximum2 = 0;
};

// The container's length along the bar's axis: client height for orientation 1, width for 2.
int Extent(int orientation, QSize client);

// Clamps a bar position, in this order: maximum of panel 2, maximum of panel 1, minimum of
// panel 2, minimum of panel 1. The later rules override the earlier ones, so the minimum of
// panel 1 wins over every other rule when the container is too small for all of them.
int ClampPosition(int position, int extent, int splitterSize, const PanelLimits& limits);

// Position as a share of the extent in percent (100 = the whole extent). May exceed 100 when
// panel 1's minimum is larger than the container. Returns `fallback` when the extent is not positive.
double PercentFromPosition(int position, int extent, double fallback);

// The share as the splitter reports it: never more than 100.
double ReadablePercent(double percent);

// The position for a share in percent, rounded to the nearest pixel (halves away from zero).
int PositionFromPercent(double percent, int extent);

struct PanelRects {
    QRect panel1; // upper or left
    QRect bar;
    QRect panel2; // lower or right
};

// The rectangles of the two panels and of the bar inside a client area of the given size whose
// top-left corner is `origin`. Panel 1 is exactly `position` long even when that passes the
// container's end (a panel minimum that the container cannot hold is kept and the rest clipped);
// sizes that would be negative become 0.
PanelRects LayOutPanels(int orientation, QSize client, int position, int splitterSize, QPoint origin = {});

} // namespace SplitterMath
