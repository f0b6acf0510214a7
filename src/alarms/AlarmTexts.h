#pragma once
// Texts of the quick alarm list and of the status bar's clock.
#include <QDateTime>
#include <QLocale>
#include <QString>

// The time in the "medium time" form: hours and minutes on the 12-hour clock with two digits each
// and the AM/PM designator ("09:05 AM").
QString MediumTimeText(const QTime& time, const QLocale& locale = QLocale());

// The quick alarm list's Date/Time cell: the short date, a blank and the time ("H:mm" on the
// 24-hour clock, else the medium time), every zero that leads a number after a blank then taken
// away so that the hour has no leading zero ("3/14/26 9:05 AM", "3/15/26 0:05").
QString QuickAlarmListText(const QDateTime& when, bool use24Hour, const QLocale& locale = QLocale());

// The question before a quick alarm is deleted: by its message, or for an untitled one ("-") by
// its date and time.
QString DeleteAlarmQuestion(const QString& message, const QDateTime& when, bool use24Hour,
                            const QLocale& locale = QLocale());

// The message of a quick alarm as stored: "-" when the user typed none.
QString QuickAlarmMessage(const QString& typed);
