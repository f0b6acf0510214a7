#pragma once
// Where the main window goes at its first activation, and which bounds are remembered when it
// closes. The bounds are kept in the settings "Left", "Top", "Width" and "Height" as twips
// (15 twips to the pixel), or as "-999" in all four when the window was closed maximised.
// Pure functions: the window reads and writes the settings and applies the result.
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

namespace WindowPlacement {

constexpr int kTwipsPerPixel = 15;

// The main window never gets smaller than 10695 x 8940 twips.
constexpr int kMinimumWidthTwips = 10695;
constexpr int kMinimumHeightTwips = 8940;
QSize MinimumSize(); // in pixels: 713 x 596

// Screens narrower than this many pixels get a maximised window.
constexpr int kNarrowScreenPixels = 900;

// The text "Left" reads as when it was never written, and the marker of a maximised window.
inline const QString kAbsent = QStringLiteral("xxx");
inline const QString kMaximisedMarker = QStringLiteral("-999");

int TwipsToPixels(int twips); // rounded to the nearest pixel
int PixelsToTwips(int pixels);

// The stored bounds as read from the settings: "Left" with the default "xxx", the other three
// with the window's current bounds (in twips) as their defaults.
struct StoredBounds {
    QString left;
    QString top;
    QString width;
    QString height;
};

// The default texts for reading the four settings, given the window's current bounds in pixels.
StoredBounds ReadDefaults(const QRect& currentBounds);

struct Placement {
    QRect geometry;         // the window's normal (restored) bounds, in pixels
    bool maximised = false; // show the window maximised over those bounds
};

// The first-activation placement on a screen of `screen` pixels, for a window designed with the
// bounds `designed` (pixels):
//  - a screen narrower than 900 pixels: maximised, designed bounds kept;
//  - "Left" absent: on a screen wider than 14000 twips 13830 x 10365 twips centred 270 twips above
//    the middle; wider than 10000 twips 10800 x 8100 centred 240 twips above the middle; else as
//    designed;
//  - "Left" is "-999": sized and centred as when absent (a screen of at most 10000 twips keeps the
//    designed size and is only centred), then maximised;
//  - otherwise the stored bounds, no smaller than the minimum size, moved to 0 where left or top is
//    negative, moved left until the right edge fits and up until the bottom edge fits. A window
//    larger than the screen keeps its top-left corner on the screen so its title bar stays
//    reachable. A stored number that cannot be read falls back to the designed bound.
Placement FirstActivation(QSize screen, const QRect& designed, const StoredBounds& stored);

enum class WindowState { Normal, Maximised, Minimised };

// What closing saves: the normal bounds (pixels) as twips; "-999" four times for a maximised
// window; nothing for a minimised one.
std::optional<StoredBounds> BoundsToSave(WindowState state, const QRect& bounds);

} // namespace WindowPlacement
