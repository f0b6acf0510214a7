#pragma once
// The arithmetic of a grid's column widths, kept without the grid: the widths text that stores
// each column's share of the room the columns have, putting shares back as pixels, the `#` column
// held at 28 pixels, and narrowing columns until they fit.
//
// Widths text: the column keys and their shares joined by "¤", "TaskName¤0.42¤TaskContext¤0.1".
// Shares are written with "." and read with "." or "," (files written under another locale).
#include <QList>
#include <QString>
#include <QVector>

namespace ColumnWidths {

// The text a missing widths setting reads as.
inline const QString kAbsent = QStringLiteral("XXX");

struct Share {
    QString key;
    double share = 0;
    friend bool operator==(const Share&, const Share&) = default;
};

QString formatShares(const QList<Share>& shares);
// Pairs whose share cannot be read (or is negative, or not finite) are skipped; a key without a
// share at the end is dropped. kAbsent and empty text give none.
QList<Share> parseShares(const QString& text);

// Pixel widths for shares of `room` pixels. Rounded so that the widths add up to the rounded sum of
// the shares: putting back the shares of the room they were taken from gives the same widths.
QVector<int> sharesToWidths(const QVector<double>& shares, int room);

// The `#` column kept at 28 pixels, the difference moved into the description: {order, description}.
// Nothing changes when the description could not give up what a narrower `#` column needs.
struct OrderFix {
    int order;
    int description;
};
inline constexpr int kOrderWidth = 28;
OrderFix fixOrderWidth(int order, int description);

// One column that may narrow: its index in `widths`, the pixels it gives up at each pass and the
// width it keeps in any case (its header's text, say).
struct Narrowing {
    int index;
    int step;
    int floor = 0;
};
// Narrows, pass after pass, each listed column still wider than `threshold` (and its own floor) by
// its step, never below its floor, until the total of `widths` fits in `room` or no listed column can narrow. Returns
// whether anything changed.
bool narrowToFit(QVector<int>& widths, const QList<Narrowing>& columns, int threshold, int room);

} // namespace ColumnWidths
