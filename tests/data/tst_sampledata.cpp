/*
 * Checks how the sample tasks of a fresh template file are kept or thrown away. Each test builds a
 * TestEnv, points its context at a new template copy from MakeTemplateFile, calls KeepSampleData
 * or DiscardSampleData, and reads columns back through QueryValue. KeepSampleData gives a fixed
 * set of sample tasks due dates and reminders counted from the env's clock, writes them in the
 * default locale's decimal form, and leaves the file unchanged when one of those tasks is missing.
 * cleanup puts the default locale back to C after every test, since two of them change it.
 */
#include "DataFixtures.h"
#include "FakeSeams.h"
#include "data/DataSession.h"
#include "data/DateStrings.h"
#include "data/SampleData.h"

#include <QLocale>
#include <QtTest>

namespace {
// Names the tests look rows up by; each must equal the stored TaskName exactly, since column()
// compares with =.
const QString kPickUp = QStringLiteral("Pick up Dad at the airport at 3:00 a.m.");
const QString kReminder =
    QStringLiteral("This task has a reminder set. Hover over the stopwatch icon (left) to see it.");
const QString kQuarterly =
    QStringLiteral("Go through last few quarterly reports to see how they've been done in the past");
const QString kPayroll = QStringLiteral("Waiting for payroll's response on overtime figures");

// Reads one column of the task with that name as text. The column name is spliced into the SQL
// text, while the task name is bound as a value.
QString column(const QString& path, const QString& name, const char* col) {
    return QueryValue(path, QStringLiteral("SELECT %1 FROM tblTasks WHERE TaskName = ?").arg(QLatin1String(col)),
                      {name})
        .toString();
}
} // namespace

class TestSampleData : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after every test function and every data row, so a locale set by one row cannot leak
    // into the next row or into tests that set none.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Each row gives the locale, the clock's fixed now and the reminder time expected seven
    // minutes later.
    void yesDatesTheSampleTasks_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("reminderAt");
        const QDateTime morning(QDate(2026, 3, 14), QTime(9, 30, 0));
        QTest::newRow("point, morning") << "en_US" << morning << QDateTime(QDate(2026, 3, 14), QTime(9, 37, 0));
        // de_DE writes a decimal comma, so the stored strings must follow the locale and still
        // decode to the same times.
        QTest::newRow("comma, morning") << "de_DE" << morning << QDateTime(QDate(2026, 3, 14), QTime(9, 37, 0));
        // Seven minutes from just before midnight fall on the next day.
        QTest::newRow("before midnight") << "en_US" << QDateTime(QDate(2026, 3, 14), QTime(23, 56, 30))
                                         << QDateTime(QDate(2026, 3, 15), QTime(0, 3, 30));
        // At noon on the last day the reminder stays in the same year, but the due dates cross it:
        // midnight(14) here is 14 January 2027.
        QTest::newRow("end of the year") << "en_US" << QDateTime(QDate(2026, 12, 31), QTime(12, 0, 0))
                                         << QDateTime(QDate(2026, 12, 31), QTime(12, 7, 0));
    }
    void yesDatesTheSampleTasks() {
        QFETCH(QString, locale);
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, reminderAt);
        // Set before the keep, so the strings it writes use this locale's decimal point.
        QLocale::setDefault(QLocale(locale));
        TestEnv env;
        // The sample dates are counted from this clock value, not from the real time.
        env.clock.fixed = now;
        env.ctx.DataFilePath = MakeTemplateFile(env.dir.path());
        const QString path = env.ctx.DataFilePath;
        QVERIFY(!path.isEmpty());

        QVERIFY(KeepSampleData(env.ctx).isOk());

        const QDate today = now.date();
        // Decodes a task's due-date string back to a QDateTime, so it can be compared with the
        // midnight() values.
        const auto dueOn = [&](const QString& name) {
            return DecodeDateString(column(path, name, "TaskDueDateString"));
        };
        // Midnight of the day that lies the given number of days after today; due dates carry no
        // time of day.
        const auto midnight = [&](int days) { return QDateTime(today.addDays(days), QTime(0, 0)); };

        // The pick-up is due tomorrow with its reminder one hour into that day.
        QCOMPARE(dueOn(kPickUp), midnight(1));
        // 3600 seconds is one hour, so the reminder rings at 01:00 on the day after today.
        QCOMPARE(DecodeDateString(column(path, kPickUp, "AlarmDateTimeString")), midnight(1).addSecs(3600));
        // The reminder flag is stored as -1 for true.
        QCOMPARE(QueryValue(path, QStringLiteral("SELECT AlarmYN FROM tblTasks WHERE TaskName = ?"), {kPickUp}).toInt(),
                 -1);
        // The tour's reminder rings seven minutes from now and has no due date.
        QCOMPARE(DecodeDateString(column(path, kReminder, "AlarmDateTimeString")), reminderAt);
        QVERIFY(IsNoDateString(column(path, kReminder, "TaskDueDateString")));
        QCOMPARE(
            QueryValue(path, QStringLiteral("SELECT AlarmYN FROM tblTasks WHERE TaskName = ?"), {kReminder}).toInt(),
            -1);
        // The report's tasks fall due over the next two weeks, at midnight.
        QCOMPARE(dueOn(QStringLiteral("Waiting for Dana to send her preferred format")), midnight(2));
        // The quarterly report and the format decision share day 3; payroll and accounting share
        // day 7.
        QCOMPARE(dueOn(kQuarterly), midnight(3));
        QCOMPARE(dueOn(QStringLiteral("Decide on format for report")), midnight(3));
        QCOMPARE(dueOn(kPayroll), midnight(7));
        QCOMPARE(dueOn(QStringLiteral("Call accounting for the sales numbers")), midnight(7));
        QCOMPARE(dueOn(QStringLiteral("[Successful Outcome] - Report is completed and distributed company-wide")),
                 midnight(14));

        // Written in the locale's form; nothing else got a date or a reminder.
        const QString sep = QLocale().decimalPoint();
        // For 14 March 2026 (day 46095) in en_US this is "46102" for 21 March, then ".", then 19
        // zeros; in de_DE the same with ",".
        QCOMPARE(column(path, kPayroll, "TaskDueDateString"),
                 QString::number(DayNumber(today.addDays(7))) + sep + QString(19, QLatin1Char('0')));
        // Only the seven tasks dated above hold a due string other than this fixed one, so the
        // keep touched no other task's due date.
        QCOMPARE(QueryValue(path, QStringLiteral("SELECT COUNT(*) FROM tblTasks WHERE TaskDueDateString <> ?"),
                            {QStringLiteral("72686.0000000000000000000")})
                     .toInt(),
                 7);
        // Only the pick-up and the tour task hold a reminder string other than it.
        QCOMPARE(QueryValue(path, QStringLiteral("SELECT COUNT(*) FROM tblTasks WHERE AlarmDateTimeString <> ?"),
                            {QStringLiteral("72686.0000000000000000000")})
                     .toInt(),
                 2);
        // The file's own qryTaskAlarms query sees the same two reminders.
        QCOMPARE(QueryValue(path, QStringLiteral("SELECT COUNT(*) FROM qryTaskAlarms")).toInt(), 2);
        // The keep writes dates only: the table still holds 46 tasks.
        QCOMPARE(QueryValue(path, QStringLiteral("SELECT COUNT(*) FROM tblTasks")).toInt(), 46);
    }

    // No clock value is set here, so the env's default clock decides today; the pick-up is due at
    // +1 (46096), the quarterly report at +3 (46098) and the outcome at +14 (46109).
    void fixedDatesAreExact() {
        // 14 March 2026 is day 46095; the due strings are the day number and nineteen zeros.
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        TestEnv env;
        env.ctx.DataFilePath = MakeTemplateFile(env.dir.path());
        QVERIFY(KeepSampleData(env.ctx).isOk());
        QCOMPARE(column(env.ctx.DataFilePath, kPickUp, "TaskDueDateString"),
                 QStringLiteral("46096.0000000000000000000"));
        QCOMPARE(column(env.ctx.DataFilePath, kQuarterly, "TaskDueDateString"),
                 QStringLiteral("46098.0000000000000000000"));
        QCOMPARE(column(env.ctx.DataFilePath,
                        QStringLiteral("[Successful Outcome] - Report is completed and distributed company-wide"),
                        "TaskDueDateString"),
                 QStringLiteral("46109.0000000000000000000"));
        // One hour is 1/24 of a day, about 0.04166, added to the pick-up's due day.
        QVERIFY(column(env.ctx.DataFilePath, kPickUp, "AlarmDateTimeString").startsWith(QStringLiteral("46096.04166")));
    }

    void aMissingSampleTaskChangesNothing() {
        TestEnv env;
        const QString path = MakeTemplateFile(env.dir.path());
        env.ctx.DataFilePath = path;
        // The last task to be dated is gone: the earlier ones keep their empty dates too.
        {
            DataSession session(path);
            // Renaming the task that kSampleDueDates[5] names makes it impossible to find by name.
            QVERIFY(session.exec(QStringLiteral("UPDATE tblTasks SET TaskName = 'Report done' WHERE TaskName = ?"),
                                 {kSampleDueDates[5].name}));
        }
        // The keep fails, and the pick-up, whose date comes earlier in the list, still has none,
        // while qryTaskAlarms shows no reminder: no partial write stayed.
        QVERIFY(!KeepSampleData(env.ctx).isOk());
        QVERIFY(IsNoDateString(column(path, kPickUp, "TaskDueDateString")));
        QCOMPARE(QueryValue(path, QStringLiteral("SELECT COUNT(*) FROM qryTaskAlarms")).toInt(), 0);
    }

    void aMissingFileIsNotCreated() {
        TestEnv env;
        // A path in the temporary directory where no file exists.
        env.ctx.DataFilePath = env.path(QStringLiteral("Gone.orv"));
        QVERIFY(!KeepSampleData(env.ctx).isOk());
        QVERIFY(!DiscardSampleData(env.ctx).isOk());
        // Neither call creates the file as a side effect of opening it.
        QVERIFY(!QFile::exists(env.ctx.DataFilePath));
        // The failure is only reported; nothing asked the program to end.
        QCOMPARE(env.endProgramCalls, 0);
    }

    void noEmptiesEveryTable() {
        TestEnv env;
        env.ctx.DataFilePath = MakeTemplateFile(env.dir.path());
        // Discarding on a template copy succeeds and leaves each of the four tables without rows.
        QVERIFY(DiscardSampleData(env.ctx).isOk());
        for (const char* table : {"tblProjects", "tblTasks", "tblContexts", "tblAssignees"})
            QCOMPARE(
                QueryValue(env.ctx.DataFilePath, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)))
                    .toInt(),
                0);
    }
};

QTEST_GUILESS_MAIN(TestSampleData)
#include "tst_sampledata.moc"
