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

int Centre(int screenLength, int windowLength) {
    return (screenLength - windowLength) / 2;
}

// Sizes the window for the screen and centres it a little above the middle; a small screen keeps
// the given size and only centres it when `centreSmall` is set.
std::optional<QRect> DefaultBounds(QSize screen, const QRect& designed, bool centreSmall) {
    const int screenTwips = PixelsToTwips(screen.width());
    QSize size;
    int lift = 0;
    if (screenTwips > kWideScreenTwips) {
        size = QSize(TwipsToPixels(kWideSizeTwips.width()), TwipsToPixels(kWideSizeTwips.height()));
        lift = TwipsToPixels(kWideLiftTwips);
    } else if (screenTwips > kMediumScreenTwips) {
        size = QSize(TwipsToPixels(kMediumSizeTwips.width()), TwipsToPixels(kMediumSizeTwips.height()));
        lift = TwipsToPixels(kMediumLiftTwips);
    } else if (centreSmall) {
        size = designed.size();
    } else {
        return std::nullopt;
    }
    return QRect(Centre(screen.width(), size.width()), Centre(screen.height(), size.height()) - lift, size.width(),
                 size.height());
}

int ReadTwips(const QString& text, int fallbackPixels) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::abs(value) > 1e9)
        return fallbackPixels;
    return TwipsToPixels(static_cast<int>(std::lround(value)));
}

} // namespace

QSize MinimumSize() {
    return QSize(TwipsToPixels(kMinimumWidthTwips), TwipsToPixels(kMinimumHeightTwips));
}

int TwipsToPixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

int PixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

StoredBounds ReadDefaults(const QRect& currentBounds) {
    return {kAbsent, QString::number(PixelsToTwips(currentBounds.y())),
            QString::number(PixelsToTwips(currentBounds.width())),
            QString::number(PixelsToTwips(currentBounds.height()))};
}

Placement FirstActivation(QSize screen, const QRect& designed, const StoredBounds& stored) {
    if (screen.width() < kNarrowScreenPixels)
        return {designed, true};

    if (stored.left.compare(kAbsent, Qt::CaseInsensitive) == 0)
        return {DefaultBounds(screen, designed, false).value_or(designed), false};

    if (stored.left.trimmed() == kMaximisedMarker)
        return {DefaultBounds(screen, designed, true).value_or(designed), true};

    const QSize minimum = MinimumSize();
    QRect r(ReadTwips(stored.left, designed.x()), ReadTwips(stored.top, designed.y()),
            std::max(minimum.width(), ReadTwips(stored.width, designed.width())),
            std::max(minimum.height(), ReadTwips(stored.height, designed.height())));
    if (r.x() < 0)
        r.moveLeft(0);
    if (r.y() < 0)
        r.moveTop(0);
    if (r.x() + r.width() > screen.width())
        r.moveLeft(screen.width() - r.width());
    if (r.y() + r.height() > screen.height())
        r.moveTop(screen.height() - r.height());
    r.moveTo(std::max(0, r.x()), std::max(0, r.y()));
    return {r, false};
}

std::optional<StoredBounds> BoundsToSave(WindowState state, const QRect& bounds) {
    switch (state) {
    case WindowState::Normal:
        return StoredBounds{QString::number(PixelsToTwips(bounds.x())), QString::number(PixelsToTwips(bounds.y())),
                            QString::number(PixelsToTwips(bounds.width())),
                            QString::number(PixelsToTwips(bounds.height()))};
    case WindowState::Maximised:
        return StoredBounds{kMaximisedMarker, kMaximisedMarker, kMaximisedMarker, kMaximisedMarker};
    case WindowState::Minimised:
        break;
    }
    return std::nullopt;
}

} // namespace WindowPlacement
