#pragma once
// Painting laid-out report pages: the report's fonts, the text measuring the layout is given, and
// one page drawn with a painter whose coordinates are twips.
#include "reports/PageModel.h"

#include <QFont>
#include <QFontMetricsF>
#include <QList>

class QPainter;

// The font of a report role, sized in twips (as pixels, for a painter working in twips).
QFont ReportQFont(ReportFont font);

class QtTextMeasure : public TextMeasure {
public:
    QtTextMeasure();
    int textWidth(const QString& text, ReportFont font) const override;
    int lineHeight(ReportFont font) const override;

private:
    QList<QFontMetricsF> m_metrics;
};

// Draws one page; the painter's coordinates are twips on the paper. The page number reads
// "Page n of m".
void PaintReportPage(QPainter& painter, const ReportPage& page, int pageIndex, int pageCount);
