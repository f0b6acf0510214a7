/*
 * Builds, reads and paints the text of group rows. The text is a marker, a blank and the label, so
 * IsCollapsedText looks only at the first character and LabelOfRowText drops the first two.
 * DrawGroupRow paints two-pixel rules at the top and bottom, a band between them, the marker
 * picture and the bold label, elided at the right.
 */
#include "views/ui/GroupRowPainter.h"

#include "app/ui/Look.h"

#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QRect>

// For example a collapsed group "Home" gives "+ Home", and LabelOfRowText of that gives "Home"
// back.
QString GroupRowText(bool collapsed, const QString& label) {
    return (collapsed ? QStringLiteral("+ ") : QStringLiteral("- ")) + label;
}

bool IsCollapsedText(const QString& rowText) {
    return rowText.startsWith(QLatin1Char('+'));
}

QString LabelOfRowText(const QString& rowText) {
    return rowText.mid(2);
}

void DrawGroupRow(QPainter& painter, const QRect& rect, const QString& rowText, const QIcon& plus, const QIcon& minus,
                  bool current) {
    const int left = rect.left();
    const int right = rect.right();
    const int top = rect.top();
    // One past the rect's last pixel row: for a 22-pixel row at top 0 the rules fall on 0, 1, 19
    // and 20 and the band fills 2 to 18.
    const int bottom = rect.top() + rect.height();
    painter.save();
    painter.setPen(Look::kGroupRowLines);
    for (int y : {top, top + 1, bottom - 3, bottom - 2})
        painter.drawLine(left, y, right, y);
    painter.fillRect(QRect(QPoint(left, top + 2), QPoint(right, bottom - 4)), Look::kGroupRowBand);
    const QIcon& picture = IsCollapsedText(rowText) ? plus : minus;
    // A 16 by 16 picture from x 5 to 20, inside the 24-pixel marker area GroupedView treats as
    // clickable.
    picture.paint(&painter, QRect(left + 5, top + 2, 16, 16));
    QFont font(Look::kFontFamily, 10);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(current ? Look::kCurrentGroupText : Look::kNavyText);
    // The label starts 30 pixels in and is elided to the width left.
    const QRect textRect(QPoint(left + 30, top + 2), QPoint(right, bottom - 2));
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(LabelOfRowText(rowText), Qt::ElideRight, textRect.width()));
    painter.restore();
}
