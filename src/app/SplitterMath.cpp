/*
 * Pure arithmetic for a two-panel splitter. ClampPosition limits a bar position, the percent
 * functions convert a position to and from a share of the extent, and LayOutPanels turns a
 * position into the rectangles of both panels and the bar.
 */
#include "app/SplitterMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace SplitterMath {

int Extent(int orientation, QSize client) {
    return orientation == kVerticalBar ? client.width() : client.height();
}

int ClampPosition(int position, int extent, int splitterSize, const PanelLimits& limits) {
    // Worked out in 64 bits, so that any position handed in (the smallest int included) compares
    // correctly instead of overflowing.
    long long p = position;
    // With extent 10, bar 4 and both minimums at 8, room is 6. Position 3 leaves panel 2 only 3,
    // so p becomes -2, and then panel 1's minimum lifts it to 8.
    const long long room = static_cast<long long>(extent) - splitterSize; // panel 2's length is room - p
    if (limits.maximum2 > 0 && room - p > limits.maximum2)
        p = room - limits.maximum2;
    if (limits.maximum1 > 0 && limits.maximum1 < p)
        p = limits.maximum1;
    if (limits.minimum2 > 0 && room - p < limits.minimum2)
        p = room - limits.minimum2;
    if (limits.minimum1 > 0 && p < limits.minimum1)
        p = limits.minimum1;
    return static_cast<int>(std::clamp<long long>(p, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double PercentFromPosition(int position, int extent, double fallback) {
    if (extent <= 0)
        return fallback;
    // For example, position 234 in an extent of 335 gives about 69.85.
    return 100.0 * position / extent;
}

double ReadablePercent(double percent) {
    return std::min(100.0, percent);
}

int PositionFromPercent(double percent, int extent) {
    // percent * extent is exact for whole percentages, so 70 % of 335 is 234.5 and rounds up.
    return static_cast<int>(std::lround(percent * extent / 100.0));
}

PanelRects LayOutPanels(int orientation, QSize client, int position, int splitterSize, QPoint origin) {
    const int width = std::max(0, client.width());
    const int height = std::max(0, client.height());
    const int bar = std::max(0, splitterSize);
    PanelRects r;
    if (orientation == kVerticalBar) {
        const int first = std::max(0, position);
        // Panel 2 starts after the bar. Position 100 and a bar of 4 in a width of 300 give panel 1
        // a width of 100, the bar at 100, and panel 2 at 104 with a width of 196. A position of
        // 320 leaves panel 2 with width 0.
        const int secondLeft = position + bar;
        r.panel1 = QRect(origin.x(), origin.y(), first, height);
        r.bar = QRect(origin.x() + position, origin.y(), bar, height);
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
