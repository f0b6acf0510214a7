/*
 * Checks that date-times are written as text holding a day count since 1899-12-30 plus the
 * fraction of the day, using the default locale's decimal separator, and that they read back
 * unchanged. Each test sets QLocale's default before encoding or decoding. cleanup puts the C
 * locale back after every test function. The rows pin fixed values: day 39368 is 2007-10-13, half
 * a day is noon, and 72686 (2099-01-01) is a day count that IsNoDateString accepts.
 */
#include "LocalTimeZone.h"
#include "data/DateStrings.h"

#include <QLocale>
#include <QtTest>

class TestDateStrings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after each test function, so a locale set by one test cannot change the separator that
    // another test expects.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void encode_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("expected");
        // 12:00 is half a day, hence the fraction .5 after day 39368; the 19 fraction digits are
        // part of the expected text.
        const QDateTime noon(QDate(2007, 10, 13), QTime(12, 0));
        QTest::newRow("noon, dot") << "en_US" << noon << QTime(0, 0) << "39368.5000000000000000000";
        QTest::newRow("noon, comma") << "de_DE" << noon << QTime(0, 0) << "39368,5000000000000000000";
        // A midnight date-time with an 18:00 time gives 18/24 = 0.75 of a day.
        QTest::newRow("time given separately") << "en_US" << QDateTime(QDate(2007, 10, 13), QTime(0, 0))
                                               << QTime(18, 0) << "39368.7500000000000000000";
        // With a non-midnight time the date's own 12:00 is ignored: 6/24 = 0.25.
        QTest::newRow("time given wins over the date's own") << "en_US" << noon << QTime(6, 0)
                                                             << "39368.2500000000000000000";
        QTest::newRow("no date, dot") << "en_US" << QDateTime(QDate(2099, 1, 1), QTime(0, 0)) << QTime(0, 0)
                                      << "72686.0000000000000000000";
        QTest::newRow("no date, comma") << "fr_FR" << QDateTime(QDate(2099, 1, 1), QTime(0, 0)) << QTime(0, 0)
                                        << "72686,0000000000000000000";
        QTest::newRow("day zero") << "en_US" << QDateTime(QDate(1899, 12, 30), QTime(0, 0)) << QTime(0, 0)
                                  << "0.0000000000000000000";
    }
    void encode() {
        QFETCH(QString, locale);
        QFETCH(QDateTime, date);
        QFETCH(QTime, time);
        QFETCH(QString, expected);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(EncodeDateString(date, time), expected);
        // Decoding should give the date with the time that was encoded. A midnight time argument
        // means the date-time's own time was used; any other time replaced it.
        QCOMPARE(DecodeDateString(expected), QDateTime(date.date(), time == QTime(0, 0) ? date.time() : time));
    }

    void everySecondRoundTrips_data() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("dot") << "en_US";
        QTest::newRow("comma") << "de_DE";
    }
    void everySecondRoundTrips() {
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        const QDate day(2026, 12, 12);
        // 86400 seconds cover one day, so every one-second fraction is encoded and decoded under
        // both separators. DecodeTimeOfDay is compared only from the first second after midnight
        // on.
        for (int s = 0; s < 86400; ++s) {
            const QTime t = QTime(0, 0).addSecs(s);
            const QString text = EncodeDateString(QDateTime(day, t), QTime(0, 0));
            const QDateTime back = DecodeDateString(text);
            // QFAIL reports the exact second that failed to round-trip, together with what came
            // back.
            if (back != QDateTime(day, t) || (s > 0 && DecodeTimeOfDay(text) != t))
                QFAIL(qPrintable(QStringLiteral("%1 came back as %2").arg(t.toString(), back.toString())));
        }
    }

    void decodeForms_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        QTest::addColumn<QTime>("timeOfDay");
        // A day count without a fraction decodes to midnight, and its time of day is 00:00.
        QTest::newRow("day only") << "39368" << QDateTime(QDate(2007, 10, 13), QTime(0, 0)) << QTime(0, 0);
        // Trailing spaces after the number are accepted.
        QTest::newRow("padded") << "39368.5000000000000000000      "
                                << QDateTime(QDate(2007, 10, 13), QTime(12, 0)) << QTime(12, 0);
        // A fraction with fewer digits is read too: .25 of a day is 06:00.
        QTest::newRow("short fraction") << "39368.25" << QDateTime(QDate(2007, 10, 13), QTime(6, 0)) << QTime(6, 0);
    }
    void decodeForms() {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        QFETCH(QTime, timeOfDay);
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        QCOMPARE(DecodeDateString(text), expected);
        QCOMPARE(DecodeTimeOfDay(text), timeOfDay);
    }

    void noDateValue() {
        // The no-date string must decode to a no-date value whichever separator the locale uses.
        for (const char* locale : {"en_US", "de_DE"}) {
            QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
            QVERIFY(IsNoDate(DecodeDateString(NoDateString())));
            QVERIFY(IsNoDateString(NoDateString()));
        }
        // IsNoDateString accepts either separator, a run of zero fraction digits and trailing
        // spaces, but only for day 72686 with a zero fraction. A longer number that begins with
        // 72686 is rejected.
        QVERIFY(IsNoDateString(QStringLiteral("72686")));
        QVERIFY(IsNoDateString(QStringLiteral("72686,0000000000000000000")));
        QVERIFY(IsNoDateString(QStringLiteral("72686.0000000000000000000   ")));
        QVERIFY(!IsNoDateString(QStringLiteral("72686.5000000000000000000")));
        QVERIFY(!IsNoDateString(QStringLiteral("72685.0000000000000000000")));
        QVERIFY(!IsNoDateString(QStringLiteral("726860")));
        // IsNoDate is exact to the second: one second past midnight on 2099-01-01 counts as a real
        // date.
        QVERIFY(!IsNoDate(QDateTime(QDate(2099, 1, 1), QTime(0, 0, 1))));
        // The loop left de_DE as the default locale, so the separator is a comma.
        QCOMPARE(LocaleDecimalSeparator(), QStringLiteral(","));
    }

    // A stored time of day is a wall-clock time: on the days the clocks change it reads back as the
    // same time, not an hour off.
    void wallClockTimeOnTheDaysTheClocksChange() {
        LocalTimeZone berlin("Europe/Berlin");
        if (!LocalTimeZone::isCentralEuropean())
            QSKIP("no Europe/Berlin time zone on this machine");
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        for (const QDate day : {QDate(2026, 3, 29), QDate(2026, 10, 25)}) {
            const QDateTime eight(day, QTime(8, 0));
            // Comparing time() as well as the whole value shows that 08:00 itself came back, not
            // an equal instant read at another wall-clock hour.
            const QDateTime decoded = DecodeDateString(EncodeDateString(eight));
            QCOMPARE(decoded, eight);
            QCOMPARE(decoded.time(), QTime(8, 0));
        }
    }
};

QTEST_GUILESS_MAIN(TestDateStrings)
#include "tst_datestrings.moc"
