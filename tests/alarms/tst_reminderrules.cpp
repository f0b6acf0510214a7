// The rules of reminders without a window: the due test, the snooze table and arithmetic (also
// across the clocks' changes), the choice a reminder offers first, and the texts of the quick
// alarm list.
#include "LocalTimeZone.h"
#include "alarms/AlarmTexts.h"
#include "alarms/ReminderRules.h"
#include "data/DateStrings.h"

#include <QLocale>
#include <QtTest>

namespace {
// Builds a local-time moment; the seconds default to 0.
QDateTime at(int y, int m, int d, int h, int min, int s = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min, s));
}

} // namespace

class TestReminderRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every case runs in UTC unless a test switches zones itself, so wall-clock times do not shift
    // between machines.
    void initTestCase() { LocalTimeZone::use("UTC"); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // A reminder is due once its stored moment is not after now; empty, non-numeric and the
    // no-date text are never due, and a comma in place of the dot reads as the same moment.
    void dueTest_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("due");
        const QDateTime now = at(2026, 3, 14, 14, 3, 27);
        QTest::newRow("exactly now") << EncodeDateString(now) << true;
        QTest::newRow("a second ago") << EncodeDateString(now.addSecs(-1)) << true;
        QTest::newRow("a second ahead") << EncodeDateString(now.addSecs(1)) << false;
        QTest::newRow("days ago") << EncodeDateString(now.addDays(-3)) << true;
        QTest::newRow("comma separator") << EncodeDateString(now).replace(QLatin1Char('.'), QLatin1Char(',')) << true;
        QTest::newRow("no date (2099)") << NoDateString() << false;
        QTest::newRow("empty text") << QString() << false;
        QTest::newRow("not a number") << QStringLiteral("soon") << false;
    }
    void dueTest() {
        QFETCH(QString, stored);
        QFETCH(bool, due);
        // Now carries 400 ms, so "a second ahead" (14:03:28) is still 600 ms away and must stay
        // not due.
        QCOMPARE(IsReminderDue(stored, at(2026, 3, 14, 14, 3, 27).addMSecs(400)), due);
    }

    // Every choice maps to its index and back; a length of none of them has no index.
    void snoozeTable() {
        // Mapping each entry's seconds back to its own index also requires all 20 lengths to be
        // distinct.
        QCOMPARE(kSnoozeChoices.size(), size_t(20));
        for (size_t i = 0; i < kSnoozeChoices.size(); ++i)
            QCOMPARE(SnoozeIndexOfSeconds(kSnoozeChoices[i].seconds), std::optional<int>(int(i)));
        QCOMPARE(QString::fromLatin1(kSnoozeChoices[6].text), QStringLiteral("2 Hours"));
        QCOMPARE(SnoozeIndexOfSeconds(1234), std::nullopt);
        QCOMPARE(SnoozeIndexOfSeconds(0), std::nullopt);

        // "2 Hours" at 14:03:27 (and a few milliseconds): 16:03:27 the same day.
        const QDateTime until = SnoozedUntil(at(2026, 3, 14, 14, 3, 27).addMSecs(750), 7200);
        QCOMPARE(until, at(2026, 3, 14, 16, 3, 27));
        // Seven days from 23:50 on the 14th cross a week of date changes and keep the wall time:
        // the 21st at 23:50.
        QCOMPARE(SnoozedUntil(at(2026, 3, 14, 23, 50), 86400 * 7), at(2026, 3, 21, 23, 50));
    }

    // As the rows assert: with no row, the last choice is used, or 2 on a fresh run (last 0); a
    // stored index inside the table is kept, 0 included; a null uses the last choice, or 5 on a
    // fresh run; an index outside the table or an empty text gives 2 whatever the last choice.
    void defaultSnoozeIndex_data() {
        QTest::addColumn<bool>("rowFound");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("expected");
        // An int-typed null QVariant, unlike the empty QString of the last row.
        const QVariant null(QMetaType::fromType<int>());
        QTest::newRow("no such task, fresh run") << false << null << 0 << 2;
        QTest::newRow("no such task, last choice") << false << null << 7 << 7;
        QTest::newRow("never snoozed (0)") << true << QVariant(0) << 9 << 0;
        QTest::newRow("snoozed 1 Day before") << true << QVariant(13) << 0 << 13;
        QTest::newRow("Null, last choice") << true << null << 4 << 4;
        QTest::newRow("Null, fresh run") << true << null << 0 << 5;
        QTest::newRow("out of the table, high") << true << QVariant(25) << 4 << 2;
        QTest::newRow("out of the table, negative") << true << QVariant(-1) << 4 << 2;
        QTest::newRow("empty text") << true << QVariant(QString()) << 4 << 2;
    }
    void defaultSnoozeIndex() {
        QFETCH(bool, rowFound);
        QFETCH(QVariant, stored);
        QFETCH(int, last);
        QFETCH(int, expected);
        QCOMPARE(DefaultSnoozeIndex(rowFound, stored, last), expected);
    }

    void titles() {
        // A quick alarm takes the fixed program title and ignores the name; otherwise "Project: "
        // is put before the name, with "&" and "¤" kept as they are.
        QCOMPARE(ReminderTitle(true, QString()), QStringLiteral("Orvane Alarm"));
        QCOMPARE(ReminderTitle(false, QStringLiteral("R&D ¤ Plans")), QStringLiteral("Project: R&D ¤ Plans"));
        // The fields are joined in order (id, description, time, title) with "¤", and a "¤" inside
        // a field is not escaped.
        const ReminderFields fields{42, QStringLiteral("Call ¤ Bob"), QStringLiteral("09:05:00"),
                                    QStringLiteral("Project: Home")};
        QCOMPARE(fields.joined(), QStringLiteral("42¤Call ¤ Bob¤09:05:00¤Project: Home"));
    }

    // Across the change to summer time a snooze lasts its real length, and the wall-clock moment it
    // stores is due exactly then.
    void snoozeAcrossTheChangeToSummerTime() {
        LocalTimeZone berlin("Europe/Berlin");
        if (!LocalTimeZone::isCentralEuropean())
            QSKIP("no Europe/Berlin time zone on this machine");
        // 29 March 2026: 2:00 becomes 3:00.
        const QDateTime before = at(2026, 3, 29, 1, 50);
        // The wall clock skips 2:00 to 3:00, so 1:50 plus 1800 real seconds reads 3:20, and
        // secsTo() confirms the full 1800 s passed.
        const QDateTime until = SnoozedUntil(before, 1800);
        QCOMPARE(until.time(), QTime(3, 20));
        QCOMPARE(before.secsTo(until), 1800);
        const QString stored = EncodeDateString(until.date(), until.time());
        QVERIFY(!IsReminderDue(stored, until.addSecs(-1)));
        QVERIFY(IsReminderDue(stored, until));
    }

    // Across the change back the wall clock repeats an hour: a reminder snoozed into the repeated
    // hour rings after its real length, not at once.
    void snoozeIntoTheRepeatedHour() {
        LocalTimeZone berlin("Europe/Berlin");
        if (!LocalTimeZone::isCentralEuropean())
            QSKIP("no Europe/Berlin time zone on this machine");
        // 25 October 2026: 3:00 summer time becomes 2:00 winter time.
        const QDateTime start = QDateTime::fromSecsSinceEpoch(at(2026, 10, 25, 0, 50).toSecsSinceEpoch() + 2 * 3600);
        QCOMPARE(start.time(), QTime(2, 50));
        QCOMPARE(start.offsetFromUtc(), 7200);
        const QDateTime until = SnoozedUntil(start, 1800);
        QCOMPARE(start.secsTo(until), 1800);
        // 2:50 summer time plus 30 minutes is 3:20 summer time, which the wall clock shows as 2:20
        // winter time, earlier on the wall than the start.
        QCOMPARE(until.time(), QTime(2, 20));
        const QString stored = EncodeDateString(until.date(), until.time());

        // The stored text alone reads 2:20, which the 2:50 start already passes; SnoozedReminders
        // keeps the exact moment per id while the stored text still matches.
        SnoozedReminders snoozed;
        snoozed.remember(7, stored, until);
        QVERIFY(!snoozed.isDue(7, stored, start));
        QVERIFY(!snoozed.isDue(7, stored, until.addSecs(-1)));
        QVERIFY(snoozed.isDue(7, stored, until));
        // Once the row holds another moment (the task dialog changed it), the stored moment decides.
        QVERIFY(snoozed.isDue(7, EncodeDateString(at(2026, 10, 25, 1, 0)), start));
        // Another reminder is not affected.
        QVERIFY(snoozed.isDue(8, stored, start));
    }

    // The short US date has no leading zeros; the 24-hour form drops AM/PM, shows midnight as
    // 0:05, and noon in 12-hour form is 12:00 PM.
    void listTexts_data() {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<bool>("use24Hour");
        QTest::addColumn<QString>("text");
        QTest::newRow("five past nine, 12-hour") << at(2026, 3, 14, 9, 5) << false << "3/14/26 9:05 AM";
        QTest::newRow("five past nine, 24-hour") << at(2026, 3, 14, 9, 5) << true << "3/14/26 9:05";
        QTest::newRow("evening, 12-hour") << at(2026, 3, 14, 21, 30) << false << "3/14/26 9:30 PM";
        QTest::newRow("evening, 24-hour") << at(2026, 3, 14, 21, 30) << true << "3/14/26 21:30";
        QTest::newRow("just after midnight, 24-hour") << at(2026, 12, 1, 0, 5) << true << "12/1/26 0:05";
        QTest::newRow("noon, 12-hour") << at(2026, 12, 1, 12, 0) << false << "12/1/26 12:00 PM";
    }
    void listTexts() {
        QFETCH(QDateTime, when);
        QFETCH(bool, use24Hour);
        QFETCH(QString, text);
        // The locale is passed in, so the result does not depend on the default locale that
        // cleanup() resets.
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QCOMPARE(QuickAlarmListText(when, use24Hour, english), text);
    }

    void deleteQuestions() {
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QDateTime when = at(2026, 3, 14, 9, 5);
        // The title is quoted as given; its own quotes are not escaped.
        QCOMPARE(DeleteAlarmQuestion(QStringLiteral("Call \"Bob\""), when, false, english),
                 QStringLiteral("Are you sure you want to delete the alarm called \"Call \"Bob\"\"?"));
        // "-" counts as untitled; in the 12-hour form this question pads the hour (09:05 AM),
        // unlike the quick alarm list.
        QCOMPARE(DeleteAlarmQuestion(QStringLiteral("-"), when, false, english),
                 QStringLiteral("Are you sure you want to delete the (untitled) alarm set to go off on 3/14/26 at "
                                "09:05 AM?"));
        QCOMPARE(DeleteAlarmQuestion(QStringLiteral("-"), when, true, english),
                 QStringLiteral("Are you sure you want to delete the (untitled) alarm set to go off on 3/14/26 at "
                                "9:05?"));
        // A message of only blanks becomes "-"; any other text is kept untrimmed, its outer spaces
        // included.
        QCOMPARE(QuickAlarmMessage(QStringLiteral("   ")), QStringLiteral("-"));
        QCOMPARE(QuickAlarmMessage(QStringLiteral(" Tea ")), QStringLiteral(" Tea "));
    }
};

QTEST_GUILESS_MAIN(TestReminderRules)
#include "tst_reminderrules.moc"
