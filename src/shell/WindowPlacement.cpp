/*
 * Decides the main window's first bounds from the stored settings and the screen's available area,
 * and the texts stored back when it closes. FirstActivation picks designed, default or stored
 * bounds and passes each but the narrow-screen result through FitInto, which clamps the client
 * size between MinimumSizeOn and the room the frame leaves, then moves the frame inside the area.
 * Sizes are client sizes, so the frame margins are added wherever a frame edge is placed.
 */
#include "shell/WindowPlacement.h"

#include <algorithm>
#include <cmath>

namespace WindowPlacement {

namespace {

// The default sizes for a window without stored bounds, by screen width.
constexpr int kWideScreenTwips = 14000;
constexpr int kMediumScreenTwips = 10000;
constexpr QSize kWideSizeTwips(13830, 10365);
constexpr int kWideLiftTwips = 270;
constexpr QSize kMediumSizeTwips(10800, 8100);
constexpr int kMediumLiftTwips = 240;

QSize Outer(QSize client, const QMargins& frame) {
    return client.grownBy(frame);
}

// Sizes the window for the screen and centres its frame a little above the middle of the
// available area; a small screen keeps the given size and only centres it when `centreSmall` is set.
std::optional<Bounds> DefaultBounds(const QRect& available, const QMargins& frame, const Bounds& designed,
                                    bool centreSmall) {
    // A 1280-pixel area is 19200 twips, so wide: 13830 x 10365 twips is 922 x 691 pixels, lifted
    // 18; with 8-pixel side frames the outer width is 938 and the frame's left is the area's x +
    // 171.
    const int screenTwips = PixelsToTwips(available.width());
    QSize size;
    int lift = 0;
    if (screenTwips > kWideScreenTwips) {
        size = QSize(TwipsToPixels(kWideSizeTwips.width()), TwipsToPixels(kWideSizeTwips.height()));
        lift = TwipsToPixels(kWideLiftTwips);
    } else if (screenTwips > kMediumScreenTwips) {
        size = QSize(TwipsToPixels(kMediumSizeTwips.width()), TwipsToPixels(kMediumSizeTwips.height()));
        lift = TwipsToPixels(kMediumLiftTwips);
    } else if (centreSmall) {
        size = designed.size;
    } else {
        return std::nullopt;
    }
    // The window cannot be smaller than its minimum; centre what it will be.
    size = size.expandedTo(MinimumSizeOn(available, frame));
    const QSize outer = Outer(size, frame);
    const QPoint corner(available.x() + (available.width() - outer.width()) / 2,
                        available.y() + (available.height() - outer.height()) / 2 - lift);
    return Bounds{corner, size};
}

// Twips as stored, in pixels; text that is no number, or no sensible one, gives the fallback.
int ReadTwips(const QString& text, int fallbackPixels) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // Non-numbers, NaN, infinities and magnitudes over 1e9 fall back, which keeps lround's result
    // within int before the cast; "1500.4" rounds to 1500 twips, 100 pixels.
    if (!ok || !std::isfinite(value) || std::abs(value) > 1e9)
        return fallbackPixels;
    return TwipsToPixels(static_cast<int>(std::lround(value)));
}

} // namespace

QSize MinimumSize() {
    return QSize(TwipsToPixels(kMinimumWidthTwips), TwipsToPixels(kMinimumHeightTwips));
}

QSize MinimumSizeOn(const QRect& available, const QMargins& frame) {
    return MinimumSize().boundedTo(available.size().shrunkBy(frame)).expandedTo(QSize(0, 0));
}

StoredBounds ReadDefaults(const Bounds& current) {
    // Left defaults to the absent marker so a never-written setting can be told apart; the other
    // three default to the current bounds, so a missing one keeps them.
    return {kAbsent, QString::number(PixelsToTwips(current.position.y())),
            QString::number(PixelsToTwips(current.size.width())),
            QString::number(PixelsToTwips(current.size.height()))};
}

Bounds FitInto(const QRect& available, const QMargins& frame, Bounds b) {
    const QSize minimum = MinimumSizeOn(available, frame);
    const QSize room = available.size().shrunkBy(frame);
    b.size = QSize(std::max(minimum.width(), std::min(b.size.width(), room.width())),
                   std::max(minimum.height(), std::min(b.size.height(), room.height())));
    const QSize outer = Outer(b.size, frame);
    int x = b.position.x();
    int y = b.position.y();
    // Right and bottom are clamped before left and top, so for a frame larger than the area the
    // left and top win: area 1280 x 1000 at 0,0, frame 8,30,8,8, client 1400 x 900 gives client
    // 1264 x 900, outer 1280 x 938, x at most 0, y at most 62.
    x = std::min(x, available.x() + available.width() - outer.width());
    y = std::min(y, available.y() + available.height() - outer.height());
    b.position = QPoint(std::max(x, available.x()), std::max(y, available.y()));
    return b;
}

Placement FirstActivation(const QRect& available, const QMargins& frame, const Bounds& designed,
                          const StoredBounds& stored) {
    // Narrow screens return before any setting is read and skip FitInto.
    if (available.width() < kNarrowScreenPixels)
        return {designed, true};

    // Compared without case, so any casing of the absent marker counts as never written.
    if (stored.left.compare(kAbsent, Qt::CaseInsensitive) == 0)
        return {FitInto(available, frame, DefaultBounds(available, frame, designed, false).value_or(designed)), false};

    // Only Left is checked for the marker; the other three texts are then not read.
    if (stored.left.trimmed() == kMaximisedMarker)
        return {FitInto(available, frame, DefaultBounds(available, frame, designed, true).value_or(designed)), true};

    const Bounds read{
        QPoint(ReadTwips(stored.left, designed.position.x()), ReadTwips(stored.top, designed.position.y())),
        QSize(ReadTwips(stored.width, designed.size.width()), ReadTwips(stored.height, designed.size.height()))};
    return {FitInto(available, frame, read), false};
}

std::optional<StoredBounds> BoundsToSave(WindowState state, const Bounds& b) {
    switch (state) {
    case WindowState::Normal:
        return StoredBounds{
            QString::number(PixelsToTwips(b.position.x())), QString::number(PixelsToTwips(b.position.y())),
            QString::number(PixelsToTwips(b.size.width())), QString::number(PixelsToTwips(b.size.height()))};
    case WindowState::Maximised:
        return StoredBounds{kMaximisedMarker, kMaximisedMarker, kMaximisedMarker, kMaximisedMarker};
    case WindowState::Minimised:
        break;
    }
    return std::nullopt;
}

} // namespace WindowPlacement
