#pragma once
// The texts in which a task grid saves its layout, and the row ordering behind its sort.
//
// Sort layout: the sort columns in priority order, "key:A" (ascending) or "key:D" (descending),
// joined with "¤", e.g. "TaskDueDateString:A¤ProjectName:D". Column layout: the columns in their
// shown order with their widths in pixels, "key:width" joined with "¤"; a column whose width is
// unknown is written as its key alone.
//
// Sorting is stable and multi-column. Group rows never move: each one heads the rows that follow it
// up to the next group row, and only those rows are sorted among themselves.
#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>

namespace GridLayoutText {

inline constexpr QChar kSeparator = QChar(0x00A4); // "¤"

struct SortColumn {
    QString key;
    bool descending = false;
    friend bool operator==(const SortColumn&, const SortColumn&) = default;
};
using SortLayout = QList<SortColumn>;

// Reads a sort layout text. Unreadable items are skipped; a key listed twice keeps its first entry.
SortLayout parseSortLayout(const QString& text);
QString formatSortLayout(const SortLayout& layout);

// The sort after a click on the header of column `key`. A plain click sorts by that column alone,
// ascending, or flips its direction when it already was the first sort column. A click that adds
// (Ctrl held) appends the column ascending, or flips its direction when it is already sorted by.
SortLayout sortAfterHeaderClick(const SortLayout& current, const QString& key, bool addColumn);

struct ColumnLayoutItem {
    QString key;
    int width = -1; // -1: unknown, keep the column's width
    friend bool operator==(const ColumnLayoutItem&, const ColumnLayoutItem&) = default;
};

// Reads a column layout text. Unreadable items are skipped; a key listed twice keeps its first entry.
QList<ColumnLayoutItem> parseColumnLayout(const QString& text);
QString formatColumnLayout(const QList<ColumnLayoutItem>& items);

// A cell value prepared for comparison: empty values first, then numbers (Booleans, numbers, dates
// and times, dates as day numbers), then texts compared without regard to letter case.
struct SortValue {
    enum Rank : quint8 { Empty, Number, Text };
    Rank rank = Empty;
    double number = 0;
    QString text; // case-folded
};

SortValue makeSortValue(const QVariant& value);
// Negative, zero or positive as a sorts before, with or after b (ascending).
int compareSortValues(const SortValue& a, const SortValue& b);

// The new row order for a sort: result[newPosition] = old row index. keys[k][row] holds the value
// of sort column k in each row, descending[k] its direction; groupRows[row] flags group rows.
// Every keys[k] and groupRows have the same length, the number of rows.
QVector<int> sortedRowOrder(const QVector<QVector<SortValue>>& keys, const QVector<bool>& descending,
                            const QVector<bool>& groupRows);

} // namespace GridLayoutText
