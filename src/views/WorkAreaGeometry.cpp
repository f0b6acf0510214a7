/*
 * Computes the pixel rectangles of the work area and of the panels, headers, grids and preview
 * pane inside it. Every measure is a fixed twip offset from the enclosing size, converted with
 * TwipsToPixels. Sizes that would come out negative for a tiny window are clamped to zero by Rect.
 */
#include "views/WorkAreaGeometry.h"

#include "app/Twips.h"

#include <algorithm>

namespace {

// Rectangles with negative sizes are made empty at the same place.
QRect Rect(int x, int y, int width, int height) {
    // Only width and height are clamped; x and y stay where they are, so a squeezed control
    // collapses in place.
    return QRect(x, y, std::max(0, width), std::max(0, height));
}

} // namespace

namespace WorkAreaGeometry {

namespace {
constexpr int kLeftTwips = 1760;
constexpr int kTopTwips = 840;
constexpr int kRightOverhangTwips = 120;
constexpr int kHeaderHeightTwips = 285;
} // namespace

QRect WorkArea(QSize client, int statusBarHeight) {
    const int left = TwipsToPixels(kLeftTwips);
    const int top = TwipsToPixels(kTopTwips);
    // The width runs from the left offset to past the client's right edge: a client 1000 pixels
    // wide gives 1000 less the left offset plus the 8-pixel overhang.
    return Rect(left, top, client.width() - left + TwipsToPixels(kRightOverhangTwips), client.height() - top - statusBarHeight);
}

PanelRects ProjectListPanel(QSize panel) {
    // The header starts 45 twips left of the panel and is 60 twips wider, so it ends 15 twips past
    // the panel's right edge.
    return {Rect(TwipsToPixels(-45), 0, panel.width() + TwipsToPixels(60), TwipsToPixels(kHeaderHeightTwips)),
            Rect(TwipsToPixels(90), TwipsToPixels(300), panel.width() - TwipsToPixels(120), panel.height() - TwipsToPixels(375))};
}

PanelRects ProjectGridPanel(QSize panel) {
    return {Rect(TwipsToPixels(-45), 0, panel.width() + TwipsToPixels(60), TwipsToPixels(kHeaderHeightTwips)),
            Rect(TwipsToPixels(-15), TwipsToPixels(kHeaderHeightTwips), panel.width() - TwipsToPixels(150), panel.height() - TwipsToPixels(345))};
}

PanelRects GridPanel(QSize panel) {
    const int gridTop = TwipsToPixels(kHeaderHeightTwips);
    return {Rect(0, 0, panel.width() - TwipsToPixels(60), TwipsToPixels(kHeaderHeightTwips)),
            Rect(0, gridTop, panel.width() - TwipsToPixels(165), panel.height() - gridTop - TwipsToPixels(75))};
}

QRect PreviewPane(int holder, QSize holderSize) {
    if (holder == 0)
        return Rect(TwipsToPixels(60), TwipsToPixels(60), holderSize.width() - TwipsToPixels(270), holderSize.height() - TwipsToPixels(210));
    return Rect(TwipsToPixels(60), TwipsToPixels(90), holderSize.width() - TwipsToPixels(270), holderSize.height() - TwipsToPixels(180));
}

} // namespace WorkAreaGeometry
