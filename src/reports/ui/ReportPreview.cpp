/*
 * A scroll area that paints the document's pages itself instead of hosting a widget. The scroll
 * bar values are pixel offsets into a column of pages that sit pageStep pixels apart below a
 * kMargin top margin. scale turns twips into pixels from the zoom, and pageSize, pageRect and
 * updateScrollBars all derive from it. Any scroll runs scrollContentsBy, which works out the
 * current page from what is in view and emits currentPageChanged. Zoom changes and resizes rebuild
 * the scroll ranges, and paintEvent draws only the pages in the index range that meets the view.
 */
#include "reports/ui/ReportPreview.h"

#include "reports/ui/ReportPainting.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

namespace {
constexpr int kMargin = 12; // around and between the pages, in pixels
const QColor kGround(128, 128, 128);
} // namespace

ReportPreview::ReportPreview(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills every exposed rectangle itself, so the viewport's own background fill is
    // turned off.
    viewport()->setAutoFillBackground(false);
    setFrameShape(QFrame::StyledPanel);
}

void ReportPreview::setDocument(const ReportDocument* document, int pageCount) {
    m_document = document;
    // A null document also sets the count to 0, which stops painting and page moves; the view goes
    // back to the first page.
    m_pageCount = document ? pageCount : 0;
    m_current = 0;
    updateScrollBars();
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

// Used while the layout grows: the scroll position and the current page stay where they are, and
// only the scroll range changes.
void ReportPreview::setPageCount(int pageCount) {
    if (pageCount == m_pageCount)
        return;
    m_pageCount = pageCount;
    updateScrollBars();
    viewport()->update();
}

void ReportPreview::setZoom(int zoom) {
    if (zoom == m_zoom)
        return;
    // The current page is remembered before the scale changes, then scrolled back to its top at
    // the new scale.
    const int page = m_current;
    m_zoom = zoom;
    updateScrollBars();
    setCurrentPage(page);
    viewport()->update();
}

qreal ReportPreview::scale() const {
    // Without a document, Letter paper gives the size.
    const PageSetup setup = m_document ? m_document->setup : PageSetup::letter();
    // The fit zooms divide the viewport, less its margins, by the paper size in twips, and never
    // go below 0.01, so a tiny viewport still gives the pages a size. A percentage uses the
    // screen's logical dpi instead: 100% at 96 dpi and 1440 twips to the inch gives 96 / 1440 ≈
    // 0.067 pixels per twip.
    const qreal fitWidth = qreal(viewport()->width() - 2 * kMargin) / setup.paperWidth;
    if (m_zoom == kPageWidthZoom)
        return std::max<qreal>(fitWidth, 0.01);
    if (m_zoom == kWholePageZoom) {
        const qreal fitHeight = qreal(viewport()->height() - 2 * kMargin) / setup.paperHeight;
        return std::max<qreal>(std::min(fitWidth, fitHeight), 0.01);
    }
    return m_zoom / 100.0 * logicalDpiX() / kTwipsPerInch;
}

QSize ReportPreview::pageSize() const {
    const PageSetup setup = m_document ? m_document->setup : PageSetup::letter();
    const qreal s = scale();
    return QSize(qRound(setup.paperWidth * s), qRound(setup.paperHeight * s));
}

int ReportPreview::pageStep() const {
    return pageSize().height() + kMargin;
}

QRect ReportPreview::pageRect(int index) const {
    const QSize size = pageSize();
    const int contentWidth = size.width() + 2 * kMargin;
    // Pages are centred when they fit across the view. Otherwise they start at the left margin and
    // move with the horizontal scroll bar.
    const int x = contentWidth <= viewport()->width() ? (viewport()->width() - size.width()) / 2
                                                      : kMargin - horizontalScrollBar()->value();
    // The page's y is its place in the column less the vertical scroll.
    const int y = kMargin + index * pageStep() - verticalScrollBar()->value();
    return QRect(QPoint(x, y), size);
}

void ReportPreview::updateScrollBars() {
    const QSize size = pageSize();
    const int contentHeight = kMargin + m_pageCount * pageStep();
    // Every page, the last one too, can be scrolled up to the top of the view.
    const int lastTop = std::max(0, (m_pageCount - 1) * pageStep());
    verticalScrollBar()->setRange(0, std::max(contentHeight - viewport()->height(), lastTop));
    verticalScrollBar()->setPageStep(viewport()->height());
    // An arrow-key step is a twentieth of a page's height, at least 20 pixels; an 1100-pixel page
    // steps 55.
    verticalScrollBar()->setSingleStep(std::max(20, size.height() / 20));
    horizontalScrollBar()->setRange(0, std::max(0, size.width() + 2 * kMargin - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(20);
}

void ReportPreview::setCurrentPage(int index) {
    if (m_pageCount <= 0)
        return;
    // An index out of range is clamped, so a step past the last page stays on it. The setValue may
    // already run scrollContentsBy, which moves m_current and signals; the check below covers a
    // page whose top was already in place.
    index = std::clamp(index, 0, m_pageCount - 1);
    verticalScrollBar()->setValue(index * pageStep());
    if (index != m_current) {
        m_current = index;
        emit currentPageChanged(m_current);
    }
}

// Starts at the page the view's top falls in and measures the visible pixel rows of each page
// until one starts below the view. For example, with a step of 1000, a page height of 988, a top
// of 1500 and an 800-pixel view, page 1 shows 500 rows and page 2 shows 288, so page 1 wins.
int ReportPreview::pageMostInView() const {
    const int step = std::max(1, pageStep());
    const int height = pageSize().height();
    const int top = verticalScrollBar()->value();
    const int bottom = top + viewport()->height();
    const int first = std::clamp((top - kMargin) / step, 0, m_pageCount - 1);
    int best = first;
    int bestShown = -1;
    // The earlier page wins a tie, so a page scrolled to the top stays current however many fit.
    for (int i = first; i < m_pageCount; ++i) {
        const int pageTop = kMargin + i * step;
        if (pageTop >= bottom)
            break;
        const int shown = std::min(bottom, pageTop + height) - std::max(top, pageTop);
        if (shown > bestShown) {
            best = i;
            bestShown = shown;
        }
    }
    return best;
}

void ReportPreview::followScroll() {
    if (m_pageCount <= 0)
        return;
    const int index = pageMostInView();
    if (index != m_current) {
        m_current = index;
        emit currentPageChanged(m_current);
    }
}

// The deltas are ignored: pages are placed from the scroll values, so a full repaint stands in for
// the default scroll of the viewport.
void ReportPreview::scrollContentsBy(int, int) {
    followScroll();
    viewport()->update();
}

void ReportPreview::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    const int page = m_current;
    updateScrollBars();
    // With a negative zoom the current page is scrolled back to its top. Any other zoom keeps the
    // scroll position and lets the current page follow it.
    if (m_zoom < 0)
        setCurrentPage(page);
    else
        followScroll(); // a taller or shorter view may be filled most by another page
}

void ReportPreview::keyPressEvent(QKeyEvent* event) {
    // Only keys with no modifier are taken here; Ctrl+Home and the like go to the scroll area.
    if (event->key() == Qt::Key_Home && event->modifiers() == Qt::NoModifier) {
        setCurrentPage(0);
        return;
    }
    if (event->key() == Qt::Key_End && event->modifiers() == Qt::NoModifier) {
        setCurrentPage(m_pageCount - 1);
        return;
    }
    // A page at a time, as the page buttons go, rather than a screenful.
    if (event->key() == Qt::Key_PageDown && event->modifiers() == Qt::NoModifier) {
        setCurrentPage(m_current + 1);
        return;
    }
    if (event->key() == Qt::Key_PageUp && event->modifiers() == Qt::NoModifier) {
        setCurrentPage(m_current - 1);
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void ReportPreview::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        // Without Ctrl the wheel scrolls, and any partial zoom turn is dropped, so a later Ctrl
        // turn starts from zero.
        m_zoomWheel = 0;
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // A wheel notch is 120; a touchpad sends smaller turns that add up.
    constexpr int kNotch = 120;
    m_zoomWheel += event->angleDelta().y();
    event->accept();
    // Each whole notch emits one step and the rest carries over; three touchpad turns of 50 give
    // one step and keep 30.
    while (std::abs(m_zoomWheel) >= kNotch) {
        const int step = m_zoomWheel > 0 ? 1 : -1;
        m_zoomWheel -= step * kNotch;
        emit zoomStepRequested(step);
    }
}

void ReportPreview::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), kGround);
    if (!m_document || m_pageCount <= 0)
        return;
    const int step = std::max(1, pageStep());
    // first and last are worked out from the scroll value. Pages outside the exposed rectangle are
    // skipped, and i also stays below the document's page count.
    const int first = std::max(0, (verticalScrollBar()->value() - kMargin) / step);
    const int last = std::min(m_pageCount - 1, (verticalScrollBar()->value() + viewport()->height()) / step);
    const qreal s = scale();
    const int total = int(m_document->pages.size());
    for (int i = first; i <= last && i < total; ++i) {
        const QRect rect = pageRect(i);
        if (!rect.intersects(event->rect()))
            continue;
        // A dark copy 3 pixels down and right, drawn behind the white page, gives it a shadow.
        painter.fillRect(rect.translated(3, 3), QColor(60, 60, 60));
        painter.fillRect(rect, Qt::white);
        painter.save();
        painter.setClipRect(rect);
        // Moving to the page's corner and scaling by s lets PaintReportPage draw in twips; the
        // clip keeps items from spilling onto the grey.
        painter.translate(rect.topLeft());
        painter.scale(s, s);
        PaintReportPage(painter, m_document->pages.at(i), i, m_pageCount);
        painter.restore();
    }
}
