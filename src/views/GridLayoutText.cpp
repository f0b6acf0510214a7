/*
 * Parses and formats the sort and column layout texts, and orders the rows for a sort. The parsers
 * skip bad items instead of failing, so any text yields a layout. sortAfterHeaderClick derives the
 * next layout from the current one. makeSortValue turns each cell into a SortValue once, and
 * sortedRowOrder compares those values through compareSortValues to build the permutation the grid
 * applies.
 */
#include "views/GridLayoutText.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QTime>
#include <algorithm>

namespace GridLayoutText {

namespace {

// Splits "key:rest" at the last colon; a text without a colon is all key.
void splitItem(const QString& item, QString* key, QString* rest, bool* hasRest) {
    // The last colon decides the split, so "a:b:D" gives the key "a:b" and the direction "D".
    const qsizetype colon = item.lastIndexOf(QLatin1Char(':'));
    *hasRest = colon >= 0;
    *key = (colon >= 0 ? item.left(colon) : item).trimmed();
    *rest = colon >= 0 ? item.mid(colon + 1).trimmed() : QString();
}

} // namespace

SortLayout parseSortLayout(const QString& text) {
    SortLayout layout;
    QSet<QString> seen;
    for (const QString& item : text.split(kSeparator, Qt::SkipEmptyParts)) {
        QString key, direction;
        bool hasDirection = false;
        splitItem(item, &key, &direction, &hasDirection);
        // A key is marked seen only once its item is accepted, so after a rejected item a later
        // valid item for the same key still counts.
        if (key.isEmpty() || seen.contains(key))
            continue;
        bool descending = false;
        // An item without a colon sorts ascending. "key:", or any direction other than A or D, is
        // dropped.
        if (hasDirection) {
            if (direction.compare(QLatin1String("D"), Qt::CaseInsensitive) == 0)
                descending = true;
            else if (direction.compare(QLatin1String("A"), Qt::CaseInsensitive) != 0)
                continue;
        }
        seen.insert(key);
        layout.append({key, descending});
    }
    return layout;
}

QString formatSortLayout(const SortLayout& layout) {
    QStringList items;
    items.reserve(layout.size());
    for (const SortColumn& column : layout)
        items.append(column.key + (column.descending ? QLatin1String(":D") : QLatin1String(":A")));
    return items.join(kSeparator);
}

SortLayout sortAfterHeaderClick(const SortLayout& current, const QString& key, bool addColumn) {
    if (!addColumn) {
        // Example: with current [Due:A], a plain click on Due gives [Due:D], and a plain click on
        // Name gives [Name:A] and drops Due.
        const bool flip = !current.isEmpty() && current.first().key == key;
        return {{key, flip ? !current.first().descending : false}};
    }
    SortLayout next = current;
    // An adding click on a column already sorted by flips its direction in place, keeping its
    // priority.
    for (SortColumn& column : next) {
        if (column.key == key) {
            column.descending = !column.descending;
            return next;
        }
    }
    next.append({key, false});
    return next;
}

QList<ColumnLayoutItem> parseColumnLayout(const QString& text) {
    QList<ColumnLayoutItem> items;
    QSet<QString> seen;
    for (const QString& item : text.split(kSeparator, Qt::SkipEmptyParts)) {
        QString key, widthText;
        bool hasWidth = false;
        splitItem(item, &key, &widthText, &hasWidth);
        if (key.isEmpty() || seen.contains(key))
            continue;
        int width = -1;
        // "key:" has an empty width text that fails toInt, so the item is skipped; "key" alone
        // keeps width -1.
        if (hasWidth) {
            bool ok = false;
            width = widthText.toInt(&ok);
            if (!ok || width < 0)
                continue;
        }
        seen.insert(key);
        items.append({key, width});
    }
    return items;
}

QString formatColumnLayout(const QList<ColumnLayoutItem>& items) {
    QStringList texts;
    texts.reserve(items.size());
    for (const ColumnLayoutItem& item : items)
        texts.append(item.width >= 0 ? item.key + QLatin1Char(':') + QString::number(item.width) : item.key);
    return texts.join(kSeparator);
}

SortValue makeSortValue(const QVariant& value) {
    SortValue result;
    if (value.isNull() || !value.isValid())
        return result;
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        result.rank = SortValue::Number;
        result.number = value.toBool() ? 1 : 0;
        return result;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        result.rank = SortValue::Number;
        result.number = value.toDouble();
        return result;
    case QMetaType::QDate:
        result.rank = SortValue::Number;
        result.number = double(value.toDate().toJulianDay());
        return result;
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        result.rank = SortValue::Number;
        // The time adds a fraction of a day, so noon on a date is that date's day number plus 0.5.
        result.number = double(dt.date().toJulianDay()) + dt.time().msecsSinceStartOfDay() / 86400000.0;
        return result;
    }
    case QMetaType::QTime:
        result.rank = SortValue::Number;
        result.number = value.toTime().msecsSinceStartOfDay() / 86400000.0;
        return result;
    default:
        break;
    }
    const QString text = value.toString();
    // Empty text ranks as Empty, together with null values.
    if (text.isEmpty())
        return result;
    result.rank = SortValue::Text;
    // The text is folded once here, so the comparison below can be exact.
    result.text = text.toCaseFolded();
    return result;
}

int compareSortValues(const SortValue& a, const SortValue& b) {
    if (a.rank != b.rank)
        return a.rank < b.rank ? -1 : 1;
    switch (a.rank) {
    case SortValue::Empty:
        return 0;
    case SortValue::Number:
        return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
    case SortValue::Text:
        return QString::compare(a.text, b.text, Qt::CaseSensitive);
    }
    return 0;
}

QVector<int> sortedRowOrder(const QVector<QVector<SortValue>>& keys, const QVector<bool>& descending,
                            const QVector<bool>& groupRows) {
    const int rowCount = int(groupRows.size());
    QVector<int> order(rowCount);
    for (int i = 0; i < rowCount; ++i)
        order[i] = i;
    // With no sort columns, the rows keep their order.
    if (keys.isEmpty())
        return order;

    const auto less = [&](int a, int b) {
        for (qsizetype k = 0; k < keys.size(); ++k) {
            const int c = compareSortValues(keys[k][a], keys[k][b]);
            if (c != 0)
                return descending.value(k) ? c > 0 : c < 0;
        }
        return false;
    };
    int segmentStart = 0;
    // Running up to rowCount flushes the last segment. Example: groupRows [F,T,F,F] sorts row 0
    // alone and rows 2 to 3, while row 1 stays put.
    for (int row = 0; row <= rowCount; ++row) {
        if (row == rowCount || groupRows[row]) {
            // stable_sort keeps rows that compare equal in their loaded order.
            std::stable_sort(order.begin() + segmentStart, order.begin() + row, less);
            segmentStart = row + 1;
        }
    }
    return order;
}

} // namespace GridLayoutText
