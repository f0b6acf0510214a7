/*
 * Converts dates and times to and from their stored text: whole days since kDayZero, the locale's
 * decimal separator, then the time of day as a fraction of a day. Encoding and every decode get
 * the separator from separatorChar, so a text is split only at the current locale's separator. A
 * text written with the other separator decodes to its day at midnight, because leadingNumber
 * stops at that character. The no-date helpers build, compare and recognise day kNoDateDay at
 * midnight.
 */
#include "data/DateStrings.h"

#include <QLocale>
#include <cmath>

namespace {
// Day 0 of the count. DayNumber and DateFromDayNumber both measure from it, so each undoes the
// other.
const QDate kDayZero(1899, 12, 30);
constexpr int kSecondsPerDay = 86400;

QChar separatorChar() {
    const QString sep = LocaleDecimalSeparator();
    // Falls back to '.' when the locale gives no symbol, so encoding and decoding still agree on
    // one separator.
    return sep.isEmpty() ? QLatin1Char('.') : sep.at(0);
}

// The leading whole number of a text ("39368" of "39368.5"), 0 when there is none.
qint64 leadingNumber(const QString& text) {
    qint64 n = 0;
    int i = 0;
    bool negative = false;
    if (i < text.size() && text.at(i) == QLatin1Char('-')) {
        negative = true;
        ++i;
    }
    // Digits stop at the first other character, so "72686,000" gives 72686. A text that starts
    // with a non-digit, or is a lone "-", gives 0.
    for (; i < text.size() && text.at(i).isDigit(); ++i)
        n = n * 10 + text.at(i).digitValue();
    return negative ? -n : n;
}

// Whole seconds of the day held by the digits after the separator.
int secondsFromFraction(const QString& digits) {
    QString clean;
    for (const QChar c : digits) {
        if (!c.isDigit())
            break;
        clean += c;
    }
    if (clean.isEmpty())
        return 0;
    const double fraction = QString(QStringLiteral("0.") + clean).toDouble();
    // Example: the digits "5" make 0.5, which is 43200 seconds (noon). The digits "99999999" make
    // 86399.999..., which rounds to 86400, a whole day; the callers carry that into the next date.
    return static_cast<int>(std::llround(fraction * kSecondsPerDay));
}
} // namespace

QString LocaleDecimalSeparator() { return QLocale().decimalPoint(); }

int DayNumber(const QDate& date) { return static_cast<int>(kDayZero.daysTo(date)); }

QDate DateFromDayNumber(qint64 day) { return kDayZero.addDays(day); }

QString EncodeDateString(const QDateTime& date, const QTime& timeOfDay) {
    const QChar sep = separatorChar();
    // An invalid or midnight timeOfDay falls back to the date-time's own time, so a QDateTime
    // passed alone keeps its clock time.
    const bool zero = !timeOfDay.isValid() || timeOfDay.msecsSinceStartOfDay() == 0;
    const QTime time = zero ? date.time() : timeOfDay;
    const int seconds = time.isValid() ? time.msecsSinceStartOfDay() / 1000 : 0;
    // Nineteen digits after the separator and none before it.
    QString fraction = QString::number(static_cast<double>(seconds) / kSecondsPerDay, 'f', 19);
    // Drops the "0" before the point: 43200 seconds give "0.5000000000000000000", which leaves
    // ".5000000000000000000" to follow the day number.
    fraction.remove(0, fraction.indexOf(QLatin1Char('.')));
    QString text = QString::number(DayNumber(date.date())) + fraction;
    // The text is built with '.' and only then given the locale's separator.
    if (sep != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), sep);
    return text.trimmed();
}

QString EncodeDateString(const QDate& date, const QTime& timeOfDay) {
    return EncodeDateString(QDateTime(date, QTime(0, 0)), timeOfDay);
}

QDateTime DecodeDateString(const QString& text) {
    const QString trimmed = text.trimmed();
    const int at = trimmed.indexOf(separatorChar());
    const qint64 day = leadingNumber(at < 0 ? trimmed : trimmed.left(at));
    const int seconds = at < 0 ? 0 : secondsFromFraction(trimmed.mid(at + 1));
    // The fraction is a time of day on the wall clock: added to midnight as a duration, it would
    // come out an hour off on the days the clocks change.
    return QDateTime(DateFromDayNumber(day + seconds / kSecondsPerDay), QTime(0, 0).addSecs(seconds % kSecondsPerDay));
}

QDate DecodeDateOnly(const QString& text) {
    const QString trimmed = text.trimmed();
    const int at = trimmed.indexOf(separatorChar());
    const qint64 day = leadingNumber(at < 0 ? trimmed : trimmed.left(at));
    const int seconds = at < 0 ? 0 : secondsFromFraction(trimmed.mid(at + 1));
    // Seconds rounded up to 86400 add one day here, so the date matches the one DecodeDateString
    // gives.
    return DateFromDayNumber(day + seconds / kSecondsPerDay);
}

QTime DecodeTimeOfDay(const QString& text) {
    const QString trimmed = text.trimmed();
    const int at = trimmed.indexOf(separatorChar());
    if (at < 0)
        return QTime(0, 0);
    // The modulo turns a rounded-up 86400 seconds into midnight.
    return QTime(0, 0).addSecs(secondsFromFraction(trimmed.mid(at + 1)) % kSecondsPerDay);
}

QString NoDateString() { return EncodeDateString(DateFromDayNumber(kNoDateDay), QTime(0, 0)); }

bool IsNoDate(const QDateTime& value) { return value == QDateTime(DateFromDayNumber(kNoDateDay), QTime(0, 0)); }

bool IsNoDateString(const QString& text) {
    const QString trimmed = text.trimmed();
    if (leadingNumber(trimmed) != kNoDateDay)
        return false;
    // Index 5 is the character after the five-digit day number. Either separator may stand there,
    // and every later character must be '0', so "72686", "72686.000" and "72686,0" all match.
    for (int i = 5; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        if (i == 5 && (c == QLatin1Char('.') || c == QLatin1Char(',')))
            continue;
        if (c != QLatin1Char('0'))
            return false;
    }
    return true;
}
