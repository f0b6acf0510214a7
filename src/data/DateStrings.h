#pragma once
// Dates are stored as text: the day number since 30 December 1899, the locale's decimal separator
// and the time of day as a nineteen-digit fraction of a day. Day 72686 (1 January 2099) at
// midnight means "no date".
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

inline constexpr int kNoDateDay = 72686;

// The user's decimal symbol.
QString LocaleDecimalSeparator();

// Encodes a date with a time of day. A time of day of exactly zero takes the time from the date
// itself, so a single date-time can be passed alone.
QString EncodeDateString(const QDateTime& date, const QTime& timeOfDay = QTime(0, 0));
QString EncodeDateString(const QDate& date, const QTime& timeOfDay = QTime(0, 0));
QDateTime DecodeDateString(const QString& text);
// The calendar day of a date string (the time of day rounded to the second can carry it into the
// next day), without building a date-time: for loops over many rows.
QDate DecodeDateOnly(const QString& text);
QTime DecodeTimeOfDay(const QString& text);

QString NoDateString();
bool IsNoDate(const QDateTime& value);
// True for the no-date value in any of its stored forms (either separator, padded or not).
bool IsNoDateString(const QString& text);

int DayNumber(const QDate& date);
QDate DateFromDayNumber(qint64 day);
