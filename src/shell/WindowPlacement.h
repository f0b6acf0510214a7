#pragma once
// Where the main window goes at its first activation, and which bounds are remembered when it
// closes. The bounds are kept in the settings "Left", "Top", "Width" and "Height" as twips
// (15 twips to the pixel), or as "-999" in all four when the window was closed maximised.
// "Left" and "Top" are the position of the window's outer frame, title bar included; "Width" and
// "Height" the size of its client area, as a top-level widget's pos() and size() are.
// Pure functions: the window reads and writes the settings and applies the result.
#include "app/Twips.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

namespace WindowPlacement {

// The main window never gets smaller than 10695 x 8940 twips.
constexpr int kMinimumWidthTwips = 10695;
constexpr int kMinimumHeightTwips = 8940;
QSize MinimumSize(); // in pixels: 713 x 596
// The minimum size on a screen whose available area is smaller than that (with the frame around
// the window): as large as the area allows, so that the whole window stays on the screen.
QSize MinimumSizeOn(const QRect& available, const QMargins& frame);

// Screens narrower than this many pixels get a maximised window.
constexpr int kNarrowScreenPixels = 900;

// The text "Left" reads as when it was never written, and the marker of a maximised window.
inline const QString kAbsent = QStringLiteral("xxx");
inline const QString kMaximisedMarker = QStringLiteral("-999");

// A window's normal bounds: where its frame's top-left corner is and how large its client area is.
struct Bounds {
    QPoint position; // the frame's top-left corner, in screen pixels
    QSize size;      // the client area, in pixels
    bool operator==(const Bounds&) const = default;
};

// The stored bounds as read from the settings: "Left" with the default "xxx", the other three
// with the window's current bounds (in twips) as their defaults.
struct StoredBounds {
    QString left;
    QString top;
    QString width;
    QString height;
};

// The default texts for reading the four settings, given the window's current bounds.
StoredBounds ReadDefaults(const Bounds& current);

struct Placement {
    Bounds bounds;          // the window's normal (restored) bounds
    bool maximised = false; // show the window maximised over those bounds
};

// The first-activation placement in the screen's `available` area (without the desktop's panels),
// for a window designed with the bounds `designed` whose frame adds `frame` around its client
// area (no margins while the desktop has not framed the window yet):
//  - a screen narrower than 900 pixels: maximised, designed bounds kept;
//  - "Left" absent: on a screen wider than 14000 twips 13830 x 10365 twips centred 270 twips above
//    the middle; wider than 10000 twips 10800 x 8100 (made as large as the minimum size) centred
//    240 twips above the middle; else as designed;
//  - "Left" is "-999": sized and centred as when absent (a screen of at most 10000 twips keeps the
//    designed size and is only centred), then maximised;
//  - otherwise the stored bounds, no smaller than the minimum size. A stored number that cannot be
//    read falls back to the designed bound.
// Every result is then fitted into the available area (FitInto).
Placement FirstActivation(const QRect& available, const QMargins& frame, const Bounds& designed,
                          const StoredBounds& stored);

// Bounds whose frame lies inside the available area: the client area shrunk until the frame is no
// larger than the area (but never below MinimumSizeOn), then the frame moved in where it passes
// the area's right or bottom edge, and finally where it passes the left or top edge, so that a
// window larger than the area keeps its title bar on it.
Bounds FitInto(const QRect& available, const QMargins& frame, Bounds bounds);

enum class WindowState { Normal, Maximised, Minimised };

// What closing saves: the normal bounds as twips; "-999" four times for a maximised window;
// nothing for a minimised one.
std::optional<StoredBounds> BoundsToSave(WindowState state, const Bounds& bounds);

} // namespace WindowPlacement
