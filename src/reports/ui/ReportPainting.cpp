/*
 * Turns the report's font roles and page items into Qt drawing. ReportQFont builds each role's
 * font from its spec, with pixel sizes in twips. QtTextMeasure keeps one QFontMetricsF per role,
 * so the layout measures with the same fonts the painter later draws with. PaintReportPage walks a
 * page's items in order and draws boxes, lines, check marks and texts in twip coordinates.
 * Measured widths and heights are rounded up, so a text is never given less room than its drawing
 * takes.
 */
#include "reports/ui/ReportPainting.h"

#include "app/ui/Look.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {
// The pen width is in the painter's twip units, so a line keeps its thickness on paper at any
// scale.
constexpr qreal kLinePen = 12;           // twips
constexpr quint32 kMarkColor = 0x1E7B34; // the completion mark's green

QColor colorOf(quint32 rgb) {
    // QRgb keeps alpha in the top byte. OR-ing in 0xFF000000 makes every item colour fully opaque,
    // whatever its top byte held.
    return QColor(QRgb(0xFF000000u | rgb));
}

int alignmentOf(TextAlign align) {
    switch (align) {
    case TextAlign::Center:
        return Qt::AlignHCenter;
    case TextAlign::Right:
        return Qt::AlignRight;
    // Left and any other value align left.
    default:
        return Qt::AlignLeft;
    }
}

void paintCheckMark(QPainter& painter, const PageItem& item) {
    // The mark fills a square of 80% of the item's smaller side, centred in the item. For example,
    // a 200 × 300 twip cell gives a 160-twip square that starts 20 twips right and 70 twips down,
    // drawn with a pen of about 25.6 twips.
    const qreal side = std::min(item.width, item.height) * 0.8;
    const QPointF origin(item.x + (item.width - side) / 2.0, item.y + (item.height - side) / 2.0);
    QPainterPath path;
    path.moveTo(origin + QPointF(side * 0.08, side * 0.55));
    path.lineTo(origin + QPointF(side * 0.38, side * 0.85));
    path.lineTo(origin + QPointF(side * 0.95, side * 0.12));
    QPen pen(colorOf(kMarkColor), side * 0.16);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}
} // namespace

QFont ReportQFont(ReportFont font) {
    const ReportFontSpec fontSpec = ReportFontSpecOf(font);
    QFont qfont(Look::kFontFamily);
    qfont.setStyleHint(QFont::SansSerif);
    qfont.setPixelSize(fontSpec.size);
    qfont.setBold(fontSpec.bold);
    // The layout measured the texts in twips; glyphs must keep those widths at every scale.
    qfont.setHintingPreference(QFont::PreferNoHinting);
    return qfont;
}

QtTextMeasure::QtTextMeasure() {
    // There is one entry per ReportFont value, in enum order, so a font's number indexes m_metrics
    // directly.
    for (int i = 0; i < kReportFontCount; ++i)
        m_metrics << QFontMetricsF(ReportQFont(static_cast<ReportFont>(i)));
}

int QtTextMeasure::textWidth(const QString& text, ReportFont font) const {
    // Rounded up, so the layout never gives a text less width than it needs; lineHeight rounds up
    // the same way.
    return int(std::ceil(m_metrics.at(static_cast<int>(font)).horizontalAdvance(text)));
}

int QtTextMeasure::lineHeight(ReportFont font) const {
    return int(std::ceil(m_metrics.at(static_cast<int>(font)).height()));
}

void PaintReportPage(QPainter& painter, const ReportPage& page, int pageIndex, int pageCount) {
    // Save and restore return the caller's painter state, hints, pen and font included, once the
    // page is drawn.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The fonts are built once per page rather than once per text item.
    QFont fonts[kReportFontCount];
    for (int i = 0; i < kReportFontCount; ++i)
        fonts[i] = ReportQFont(static_cast<ReportFont>(i));
    QPen linePen(Qt::black, kLinePen);
    // Flat caps stop a line exactly at its end point, so ruling lines do not run half a pen width
    // past their ends.
    linePen.setCapStyle(Qt::FlatCap);
    for (const PageItem& item : page.items) {
        switch (item.kind) {
        case PageItem::Box:
            painter.fillRect(QRectF(item.x, item.y, item.width, item.height), colorOf(item.color));
            break;
        case PageItem::Line:
            linePen.setColor(colorOf(item.color));
            painter.setPen(linePen);
            // The width and height are the line's offset from its start, so a horizontal rule has
            // a height of 0.
            painter.drawLine(QPointF(item.x, item.y), QPointF(item.x + item.width, item.y + item.height));
            break;
        case PageItem::CheckMark:
            paintCheckMark(painter, item);
            break;
        case PageItem::Text:
        case PageItem::PageNumber: {
            // The page number text is made at paint time from the index and the count passed in,
            // so it follows the count the caller gives.
            const QString text = item.kind == PageItem::PageNumber ? PageNumberText(pageIndex, pageCount) : item.text;
            painter.setFont(fonts[static_cast<int>(item.font)]);
            painter.setPen(colorOf(item.color));
            painter.drawText(QRectF(item.x, item.y, item.width, item.height),
                             alignmentOf(item.align) | Qt::AlignVCenter | Qt::TextSingleLine, text);
            break;
        }
        }
    }
    painter.restore();
}
