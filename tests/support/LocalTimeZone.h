#pragma once
// For tests of local time: the program's local time zone set to a named zone while the guard
// lives, and back to UTC afterwards.
#include <QByteArray>
#include <QDateTime>
#include <QtGlobal>
#include <ctime>

struct LocalTimeZone {
    explicit LocalTimeZone(const char* zone) { use(zone); }
    ~LocalTimeZone() { use("UTC"); }
    LocalTimeZone(const LocalTimeZone&) = delete;
    LocalTimeZone& operator=(const LocalTimeZone&) = delete;

    static void use(const char* zone) {
        qputenv("TZ", QByteArray(zone));
        tzset();
    }
    // Whether local time now follows Central European time, which changes its clocks: winter an hour
    // ahead of UTC, summer two.
    static bool isCentralEuropean() {
        return QDateTime(QDate(2026, 1, 15), QTime(12, 0)).offsetFromUtc() == 3600 &&
               QDateTime(QDate(2026, 7, 15), QTime(12, 0)).offsetFromUtc() == 7200;
    }
};
