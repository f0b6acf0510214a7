/*
 * Converts between the widths text and column shares, turns shares into pixel widths, and adjusts
 * those widths. parseShares reads what formatShares writes, with ten significant digits. The pixel
 * functions work on plain integer vectors, so the caller maps columns to indexes.
 */
#include "views/ColumnWidths.h"

#include <QChar>
#include <QStringList>
#include <QtGlobal>
#include <cmath>
#include <numeric>

namespace ColumnWidths {

namespace {
const QChar kSeparator = QChar(0x00A4); // "¤"
}

QString formatShares(const QList<Share>& shares) {
    QStringList items;
    items.reserve(shares.size() * 2);
    for (const Share& s : shares)
        items << s.key << QString::number(s.share, 'g', 10);
    return items.join(kSeparator);
}

QList<Share> parseShares(const QString& text) {
    QList<Share> shares;
    if (text == kAbsent)
        return shares;
    const QStringList items = text.split(kSeparator);
    // Items are taken in pairs of key and share. With an odd count, the last key has no partner,
    // and the loop ends before it.
    for (qsizetype i = 0; i + 1 < items.size(); i += 2) {
        const QString key = items.at(i).trimmed();
        QString number = items.at(i + 1).trimmed();
        number.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double share = number.toDouble(&ok);
        if (key.isEmpty() || !ok || !std::isfinite(share) || share < 0)
            continue;
        shares.append({key, share});
    }
    return shares;
}

QVector<int> sharesToWidths(const QVector<double>& shares, int room) {
    QVector<int> widths(shares.size());
    double sum = 0;
    long long placed = 0;
    for (qsizetype i = 0; i < shares.size(); ++i) {
        sum += shares.at(i) * room;
        // Each width is the step between rounded running sums, so rounding errors never pile up.
        // Shares 0.5 and 0.5 of 101 pixels give the sums 50.5 and 101, rounded to 51 and 101, so
        // the widths are 51 and 50.
        const long long end = std::llround(sum);
        widths[i] = int(end - placed);
        placed = end;
    }
    return widths;
}

OrderFix fixOrderWidth(int order, int description) {
    if (order == kOrderWidth)
        return {order, description};
    // Examples: order 30 with description 200 gives {28, 202}; order 20 with description 9 stays
    // {20, 9}; order 20 with description 100 gives {28, 92}.
    if (order < kOrderWidth && description <= 29 - order)
        return {order, description};
    return {kOrderWidth, description + order - kOrderWidth};
}

bool narrowToFit(QVector<int>& widths, const QList<Narrowing>& columns, int threshold, int room) {
    long long total = std::accumulate(widths.cbegin(), widths.cend(), 0LL);
    bool changed = false;
    while (total > room) {
        bool narrowed = false;
        for (const Narrowing& c : columns) {
            // A column at or below the larger of threshold and its floor is passed over in this
            // pass.
            if (c.index < 0 || c.index >= widths.size() || widths.at(c.index) <= qMax(threshold, c.floor))
                continue;
            // A step wider than what is left above the floor stops at the floor.
            const int given = qMin(c.step, widths.at(c.index) - c.floor);
            widths[c.index] -= given;
            total -= given;
            narrowed = true;
        }
        // Every eligible column gives up its step in each pass, so the total may end below room. A
        // pass in which no column narrowed ends the loop.
        if (!narrowed)
            break;
        changed = true;
    }
    return changed;
}

} // namespace ColumnWidths
