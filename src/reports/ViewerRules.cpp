/*
 * Maps positions in the zoom list to viewer zooms, steps between them, and builds the page-button
 * state and the caption. Each function works only from the index or page numbers passed in, so the
 * preview window keeps the current zoom and page itself.
 */
#include "reports/ViewerRules.h"

#include "reports/PageModel.h"

QStringList ZoomTexts() {
    return {QStringLiteral("50%"),  QStringLiteral("75%"),        QStringLiteral("100%"),      QStringLiteral("150%"),
            QStringLiteral("200%"), QStringLiteral("Page Width"), QStringLiteral("Whole Page")};
}

int ZoomValue(int index) {
    static constexpr int kValues[] = {50, 75, 100, 150, 200, kPageWidthZoom, kWholePageZoom};
    // An index outside 0..kZoomWholePage gives 100 rather than reading past the table.
    return index >= 0 && index <= kZoomWholePage ? kValues[index] : 100;
}

bool IsFittingZoom(int index) {
    return index == kZoomPageWidth || index == kZoomWholePage;
}

int ZoomOutFrom(int index) {
    // From a fitting zoom Zoom Out returns to 100% rather than stepping: Whole Page (6) goes to
    // 100% (2), while 75% (1) goes to 50% (0).
    if (IsFittingZoom(index) || index <= kZoom50)
        return kZoom100;
    return index - 1;
}

int ZoomInFrom(int index) {
    if (IsFittingZoom(index) || index < 0)
        return kZoom100;
    return index < kZoom200 ? index + 1 : kZoom200;
}

bool ZoomOutEnabled(int index) {
    return index != kZoom50;
}

bool ZoomInEnabled(int index) {
    return index != kZoom200;
}

PageButtons PageButtonsFor(int pageIndex, int pageCount) {
    // Previous is off on the first page and Next on the last, so with pageCount 1 both are off.
    return {PageNumberText(pageIndex, pageCount), pageIndex > 0, pageIndex < pageCount - 1};
}

QString ViewerCaption(const QString& printerName) {
    return QStringLiteral(" Report Preview (Ready to print to ") + printerName + QLatin1Char(')');
}
