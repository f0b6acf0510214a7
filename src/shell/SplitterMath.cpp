/*
 * Computes the two-panel splitter's geometry without widgets. The position is the first panel's
 * size along the split axis and the second panel gets what is left after the bar. ClampPosition
 * applies the panel limits, the percent functions convert between position and share of the
 * extent, and LayOutPanels turns a position into the three rectangles.
 */
#include "shell/SplitterMath.h"

#include <algorithm>
#include <cmath>

namespace SplitterMath {

int Extent(int orientation, QSize client) {
    // A vertical bar divides the width, so the extent is the width; otherwise it is the height.
    return orientation == kVerticalBar ? client.width() : client.height();
}

int ClampPosition(int position, int extent, int splitterSize, const PanelLimits& limits) {
    // The limits are applied in turn, so a later one overrides an earlier one: minimum1, applied
    // last, wins. A limit of 0 or less is ignored. With extent 500, bar 5, minimum2 100 and
    // position 450, the second panel would get 45, so the position becomes 395.
    if (limits.maximum2 > 0 && extent - position - splitterSize > limits.maximum2)
        position = extent - limits.maximum2 - splitterSize;
    if (limits.maximum1 > 0 && limits.maximum1 < position)
        position = limits.maximum1;
    if (limits.minimum2 > 0 && extent - position - splitterSize < limits.minimum2)
        position = extent - limits.minimum2 - splitterSize;
    if (limits.minimum1 > 0 && position < limits.minimum1)
        position = limits.minimum1;
    return position;
}

double PercentFromPosition(int position, int extent, double fallback) {
    // An empty or negative extent would divide by zero or give a meaningless share, so the
    // caller's fallback is returned.
    if (extent <= 0)
        return fallback;
    return 100.0 * position / extent;
}

double ReadablePercent(double percent) {
    // Caps the percentage at 100 and leaves lower values as they are.
    return std::min(100.0, percent);
}

int PositionFromPercent(double percent, int extent) {
    // percent * extent is exact for whole percentages, so 70 % of 335 is 234.5 and rounds up.
    return static_cast<int>(std::lround(percent * extent / 100.0));
}

PanelRects LayOutPanels(int orientation, QSize client, int position, int splitterSize, QPoint origin) {
    // Negative client sizes and bar sizes are treated as zero.
    const int width = std::max(0, client.width());
    const int height = std::max(0, client.height());
    const int bar = std::max(0, splitterSize);
    PanelRects r;
    if (orientation == kVerticalBar) {
        const int first = std::max(0, position);
        const int secondLeft = position + bar;
        r.panel1 = QRect(origin.x(), origin.y(), first, height);
        r.bar = QRect(origin.x() + position, origin.y(), bar, height);
        // With width 300, position 200 and bar 4, panel 1 spans 0 to 200, the bar starts at 200
        // with width 4, and panel 2 starts at 204 with width 96; a bar reaching past the width
        // leaves panel 2 with width 0.
        r.panel2 = QRect(origin.x() + secondLeft, origin.y(), std::max(0, width - secondLeft), height);
    } else {
        const int first = std::max(0, position);
        const int secondTop = position + bar;
        r.panel1 = QRect(origin.x(), origin.y(), width, first);
        r.bar = QRect(origin.x(), origin.y() + position, width, bar);
        r.panel2 = QRect(origin.x(), origin.y() + secondTop, width, std::max(0, height - secondTop));
    }
    return r;
}

} // namespace SplitterMath
