/*
 * Turns quick alarm moments and messages into the texts the user sees, formatted with the given
 * QLocale. Times use either the "H:mm" pattern or the 12-hour medium form. The list cell joins the
 * short date and the time, then drops leading zeros that follow a blank. The "-" constant links
 * two functions: QuickAlarmMessage stores it when no message was typed, and DeleteAlarmQuestion
 * uses it to decide whether to ask by message or by date and time.
 */
#include "alarms/AlarmTexts.h"

#include <QRegularExpression>

namespace {
// The stored message of an untitled alarm. The same value is compared against in
// DeleteAlarmQuestion.
const QString kUntitled = QStringLiteral("-");

QString timeText(const QTime& time, bool use24Hour, const QLocale& locale) {
    // Only the 12-hour branch pads the hour to two digits; "H:mm" already leaves the hour
    // unpadded.
    return use24Hour ? locale.toString(time, QStringLiteral("H:mm")) : MediumTimeText(time, locale);
}
} // namespace

QString MediumTimeText(const QTime& time, const QLocale& locale) {
    return locale.toString(time, QStringLiteral("hh:mm AP"));
}

QString QuickAlarmListText(const QDateTime& when, bool use24Hour, const QLocale& locale) {
    QString text = locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                   timeText(when.time(), use24Hour, locale);
    // Only a zero that leads a number goes: the hour 0 of "0:05" stays.
    static const QRegularExpression leadingZero(QStringLiteral(" 0(?=\\d)"));
    // Only a zero that follows a blank and comes before a digit goes. For example "3/14/26 09:05
    // AM" becomes "3/14/26 9:05 AM". The blank stays because it is part of the replacement.
    return text.replace(leadingZero, QStringLiteral(" "));
}

QString DeleteAlarmQuestion(const QString& message, const QDateTime& when, bool use24Hour, const QLocale& locale) {
    // Any message other than exactly "-" is quoted as typed, blanks included.
    if (message != kUntitled)
        return QStringLiteral("Are you sure you want to delete the alarm called \"") + message + QStringLiteral("\"?");
    return QStringLiteral("Are you sure you want to delete the (untitled) alarm set to go off on ") +
           locale.toString(when.date(), QLocale::ShortFormat) + QStringLiteral(" at ") +
           timeText(when.time(), use24Hour, locale) + QLatin1Char('?');
}

QString QuickAlarmMessage(const QString& typed) {
    // Text that is only whitespace counts as no message. Any other text is stored as typed,
    // without trimming.
    return typed.trimmed().isEmpty() ? kUntitled : typed;
}
