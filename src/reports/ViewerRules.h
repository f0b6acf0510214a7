#pragma once
// The preview window's rules: its zoom list and the Zoom In and Zoom Out steps, the page buttons
// and the page label, and its caption.
#include <QString>
#include <QStringList>

// The zoom list, in order: "50%", "75%", "100%", "150%", "200%", "Page Width", "Whole Page".
QStringList ZoomTexts();
inline constexpr int kZoom50 = 0;
inline constexpr int kZoom100 = 2;
inline constexpr int kZoom200 = 4;
inline constexpr int kZoomPageWidth = 5;
inline constexpr int kZoomWholePage = 6;
// The viewer zooms that fit the page into the view rather than a percentage.
inline constexpr int kPageWidthZoom = -1;
inline constexpr int kWholePageZoom = -2;
// The viewer zoom of a list entry: the percentage, kPageWidthZoom or kWholePageZoom.
int ZoomValue(int index);
bool IsFittingZoom(int index);

// The entry Zoom Out and Zoom In choose from the current one: a fitting zoom, or 50% when zooming
// out, goes to 100%; otherwise the next smaller or larger percentage, up to 200%.
int ZoomOutFrom(int index);
int ZoomInFrom(int index);
bool ZoomOutEnabled(int index);
bool ZoomInEnabled(int index);

// The page label and the page buttons for the current page (from 0) of a report of pageCount pages.
struct PageButtons {
    QString label;
    bool previous = false;
    bool next = false;
    bool operator==(const PageButtons&) const = default;
};
PageButtons PageButtonsFor(int pageIndex, int pageCount);

// " Report Preview (Ready to print to <printer>)".
QString ViewerCaption(const QString& printerName);
