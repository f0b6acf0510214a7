#pragma once
// The preview of a laid-out report: its pages one under another on a grey ground, at a zoom
// percentage or fitted to the width or to the whole page. Only the pages in view are painted, so a
// report of thousands of pages shows at once. The current page is the one that fills most of the
// view; Page Down and Page Up go to the top of the next and the previous page.
#include "reports/PageModel.h"
#include "reports/ViewerRules.h"

#include <QAbstractScrollArea>

class ReportPreview : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit ReportPreview(QWidget* parent = nullptr);

    // The document to show and how many of its pages are complete; the document must outlive the
    // preview or be replaced.
    void setDocument(const ReportDocument* document, int pageCount);
    void setPageCount(int pageCount);
    int pageCount() const { return m_pageCount; }

    // A percentage, kPageWidthZoom or kWholePageZoom.
    void setZoom(int zoom);
    int zoom() const { return m_zoom; }

    int currentPage() const { return m_current; }
    // Scrolls the page's top into the top of the view.
    void setCurrentPage(int index);

    // Screen pixels per twip at the current zoom.
    qreal scale() const;
    // The page's rectangle in the viewport.
    QRect pageRect(int index) const;

Q_SIGNALS:
    void currentPageChanged(int index);
    // Ctrl with the wheel: one step of the zoom list, +1 larger, -1 smaller.
    void zoomStepRequested(int step);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QSize pageSize() const; // in pixels at the current zoom
    int pageStep() const;   // from one page's top to the next
    void updateScrollBars();
    void followScroll();
    int pageMostInView() const;

    const ReportDocument* m_document = nullptr;
    int m_pageCount = 0;
    int m_zoom = 100;
    int m_current = 0;
    int m_zoomWheel = 0; // wheel turn with Ctrl not yet a whole step
};
