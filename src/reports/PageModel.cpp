/*
 * Holds the report's font sizes, the paper chosen by locale, the page number text and the wrapping
 * of text to a column width. WrapText cuts the text into paragraphs at line breaks and wraps each
 * one by the widths a TextMeasure returns, so the layout needs no font engine of its own.
 */
#include "reports/PageModel.h"

#include <QLocale>
#include <QStringList>
#include <array>

ReportFontSpec ReportFontSpecOf(ReportFont font) {
    // Indexed by the ReportFont value in its declared order; at() throws for a value past the
    // table. Sizes are twips, 20 to the point, so 160 is 8 pt.
    static constexpr std::array<ReportFontSpec, kReportFontCount> kSpecs = {{
        {160, false}, // Brand: 8 pt
        {320, true},  // Title: 16 pt bold
        {200, false}, // Info: 10 pt
        {200, true},  // InfoBold
        {220, true},  // GroupTitle: 11 pt bold
        {170, true},  // ColumnHeader: 8.5 pt bold
        {180, false}, // Body: 9 pt
        {160, false}, // Footer: 8 pt
    }};
    return kSpecs.at(static_cast<int>(font));
}

PageSetup PageSetupForLocale(const QLocale& locale) {
    // The listed territories take Letter; any other takes Letter only when its locale measures in
    // US imperial units, so en_US gives Letter and de_DE gives A4.
    switch (locale.territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::Venezuela:
    case QLocale::Philippines:
    case QLocale::PuertoRico:
    case QLocale::CostaRica:
    case QLocale::Guatemala:
        return PageSetup::letter();
    default:
        return locale.measurementSystem() == QLocale::ImperialUSSystem ? PageSetup::letter() : PageSetup::a4();
    }
}

QString PageNumberText(int pageIndex, int pageCount) {
    // pageIndex counts from 0: index 2 of 5 pages gives "Page 3 of 5".
    return QStringLiteral("Page %1 of %2").arg(pageIndex + 1).arg(pageCount);
}

namespace {
// The longest start of `word` (at least one character) that fits the width.
int fittingPrefix(const QString& word, int width, ReportFont font, const TextMeasure& measure) {
    // Binary search; low starts at 1, so one character is taken even when none fits. With "abcdef"
    // and three characters fitting: mid 4 fails (high 3), mid 2 fits (low 2), mid 3 fits (low 3),
    // giving 3.
    int low = 1;
    int high = int(word.size());
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        if (measure.textWidth(word.left(mid), font) <= width)
            low = mid;
        else
            high = mid - 1;
    }
    return low;
}

void wrapParagraph(const QString& paragraph, int width, ReportFont font, const TextMeasure& measure,
                   QStringList& lines) {
    // A fitting paragraph keeps its spaces as they are; only wrapped ones lose runs of spaces in
    // the split.
    if (measure.textWidth(paragraph, font) <= width) {
        lines << paragraph;
        return;
    }
    QString current;
    for (QString word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        if (measure.textWidth(candidate, font) <= width) {
            current = candidate;
            continue;
        }
        if (!current.isEmpty())
            lines << current;
        // A word too wide for a line of its own is cut into fitting starts; a single character
        // stays whole even when too wide, and the last piece starts the next line.
        while (word.size() > 1 && measure.textWidth(word, font) > width) {
            const int fits = fittingPrefix(word, width, font, measure);
            lines << word.left(fits);
            word = word.mid(fits);
        }
        current = word;
    }
    // Added even when empty.
    lines << current;
}
} // namespace

QStringList WrapText(const QString& text, int width, ReportFont font, const TextMeasure& measure) {
    QStringList lines;
    // Carriage returns are dropped, so "a\r\nb" gives the paragraphs "a" and "b".
    const QStringList paragraphs = QString(text).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    for (const QString& paragraph : paragraphs)
        wrapParagraph(paragraph, width, font, measure, lines);
    return lines;
}
