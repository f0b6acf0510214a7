/*
 * Tests how the task dialog's form becomes a stored Task, how reminder moments and captured lines
 * are derived, and how notes and time stamps are shaped. A fixed zone and US English locale are
 * set once, so clock changes and date formats are the same on every machine. filledForm supplies a
 * form with every field set, and kToday fixes the date used for completion stamps. Each test calls
 * the pure functions directly and compares fields.
 */
#include "data/DateStrings.h"
#include "operations/TaskForm.h"

#include <QLocale>
#include <QtTest>
#include <ctime>

namespace {
TaskForm filledForm() {
    TaskForm form;
    // The description mixes quotes, an ampersand, a percent sign and non-Latin characters, and
    // newTask checks it passes through unchanged.
    form.name = QStringLiteral("Call \"Zoë\" & 50% of 東京");
    form.projectName = QStringLiteral("Home & Garden");
    form.importance = QStringLiteral("2 - Medium");
    form.context = QStringLiteral("Phone");
    form.assignee = QStringLiteral("Me");
    form.due = QDate(2026, 4, 1);
    form.reminder = true;
    form.reminderDate = QDate(2026, 3, 20);
    // The 45 seconds are there to be dropped; newTask expects the alarm at 8:00.
    form.reminderTime = QTime(8, 0, 45);
    // Form notes use \n, while the stored task is expected to hold \r\n.
    form.notes = QStringLiteral("first\nsecond");
    return form;
}
// Lies before both the reminder and due dates in filledForm.
const QDate kToday(2026, 3, 14);
} // namespace

class TestTaskForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // A zone with a change to summer time, so that the gap is there to test.
        qputenv("TZ", "Europe/Berlin");
        // tzset makes the C library take up the new TZ at once; the default locale gives the
        // M/d/yy dates checked in timeStampText.
        tzset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Reminders: local time without seconds; a time the clocks skip moves to the next one that exists.
    void reminderMoment_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QDateTime>("expected");
        QTest::newRow("seconds dropped") << QDate(2026, 3, 20) << QTime(8, 0, 45)
                                         << QDateTime(QDate(2026, 3, 20), QTime(8, 0));
        // The test expects local clocks to jump from 2:00 to 3:00 on this day, so 2:00 and 2:30:10
        // both become 3:00 while 3:01 stays.
        QTest::newRow("gap start") << QDate(2026, 3, 29) << QTime(2, 0) << QDateTime(QDate(2026, 3, 29), QTime(3, 0));
        QTest::newRow("inside gap") << QDate(2026, 3, 29) << QTime(2, 30, 10)
                                    << QDateTime(QDate(2026, 3, 29), QTime(3, 0));
        QTest::newRow("after gap") << QDate(2026, 3, 29) << QTime(3, 1) << QDateTime(QDate(2026, 3, 29), QTime(3, 1));
        QTest::newRow("no date") << QDate() << QTime(8, 0) << QDateTime();
    }
    void reminderMoment() {
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        QFETCH(QDateTime, expected);
        const QDateTime got = ReminderMoment(date, time);
        // Validity is compared first, then date and time separately, so the check reads local
        // fields rather than comparing instants.
        QCOMPARE(got.isValid(), expected.isValid());
        if (expected.isValid()) {
            QCOMPARE(got.date(), expected.date());
            QCOMPARE(got.time(), expected.time());
        }
    }

    // A new task takes every field; empty notes stay Null; added as completed, it is dated today and
    // loses its reminder.
    void newTask() {
        TaskForm form = filledForm();
        Task task = NewTaskFromForm(form, kToday);
        QCOMPARE(task.id, 0);
        QCOMPARE(task.name, form.name);
        QCOMPARE(task.projectName, form.projectName);
        QCOMPARE(task.importance, form.importance);
        QCOMPARE(task.context, form.context);
        QCOMPARE(task.assignee, form.assignee);
        QCOMPARE(task.due.dateTime(), QDateTime(QDate(2026, 4, 1), QTime(0, 0)));
        QVERIFY(task.alarmOn);
        QCOMPARE(task.alarmAt.dateTime(), QDateTime(QDate(2026, 3, 20), QTime(8, 0)));
        // Notes are stored with \r\n breaks.
        QCOMPARE(task.notes, QStringLiteral("first\r\nsecond"));
        QCOMPARE(task.completedOn.kind(), TaskDate::Kind::NoDate);
        QVERIFY(!task.alarmOnly);

        form.notes = QStringLiteral("  ");
        form.due.reset();
        form.completed = true;
        task = NewTaskFromForm(form, kToday);
        // Whitespace-only notes become a null string on a new task, unlike an edited task, where
        // they become empty but not null.
        QVERIFY(task.notes.isNull());
        QCOMPARE(task.due.kind(), TaskDate::Kind::NoDate);
        QVERIFY(task.completed);
        // Completing at creation stamps kToday and turns the reminder off, leaving alarmAt Empty
        // rather than NoDate.
        QCOMPARE(task.completedOn.dateTime().date(), kToday);
        QVERIFY(!task.alarmOn);
        QCOMPARE(task.alarmAt.kind(), TaskDate::Kind::Empty);
    }

    // An edited task: blank notes become empty text; the completion date moves only when the task
    // goes from open to completed; what the dialog does not show stays.
    void editedTask() {
        Task stored;
        stored.id = 42;
        stored.completed = true;
        stored.completedOn = TaskDate::at(QDateTime(QDate(2020, 1, 5), QTime(0, 0)));
        stored.snoozeInterval = 7;
        stored.attachments = QStringLiteral("a.txt");
        stored.alarmOnly = true;

        TaskForm form = filledForm();
        form.notes = QStringLiteral(" ");
        form.completed = true;
        Task task = EditedTaskFromForm(stored, form, kToday);
        QCOMPARE(task.id, 42);
        // The stored task was already completed, so completing again keeps the 2020 date rather
        // than kToday.
        QCOMPARE(task.completedOn, stored.completedOn);
        QCOMPARE(task.notes, QStringLiteral(""));
        QVERIFY(!task.notes.isNull());
        // snoozeInterval and attachments, which the form lacks, carry over from the stored task,
        // but alarmOnly is cleared.
        QCOMPARE(task.snoozeInterval, 7);
        QCOMPARE(task.attachments, QStringLiteral("a.txt"));
        QVERIFY(!task.alarmOnly);

        form.completed = false; // clearing keeps the old date
        task = EditedTaskFromForm(stored, form, kToday);
        QVERIFY(!task.completed);
        QCOMPARE(task.completedOn, stored.completedOn);
        QVERIFY(task.alarmOn);

        stored.completed = false;
        form.completed = true;
        task = EditedTaskFromForm(stored, form, kToday);
        // Only the change from open to completed stamps kToday.
        QCOMPARE(task.completedOn.dateTime().date(), kToday);
    }

    // The description is cut between whole characters: an emoji (two UTF-16 units) that would
    // straddle the limit goes whole into the notes only.
    void capturedLine_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("notes");
        // The rows imply an 80-unit name limit: a79 + "bcdef" is cut to a79 + "b", 80 units, and
        // the whole line goes to notes.
        const QString a79(79, QLatin1Char('a'));
        const QString emoji = QStringLiteral("\U0001F600");
        QTest::newRow("short") << QStringLiteral("short") << QStringLiteral("short") << QString();
        QTest::newRow("longer") << a79 + QStringLiteral("bcdef") << a79 + QStringLiteral("b")
                                << a79 + QStringLiteral("bcdef");
        // 79 + 2 units would be 81, so the emoji is left out of the name and the full line goes to
        // notes.
        QTest::newRow("emoji across the limit") << a79 + emoji << a79 << a79 + emoji;
        // 78 + 2 = 80 fits exactly; the final z is cut, so notes hold the whole line.
        QTest::newRow("emoji at the limit") << a79.left(78) + emoji + QStringLiteral("z") << a79.left(78) + emoji
                                            << a79.left(78) + emoji + QStringLiteral("z");
        // Nothing is cut, so notes stay a null string.
        QTest::newRow("emoji within the limit") << a79.left(78) + emoji << a79.left(78) + emoji << QString();
    }
    void capturedLine() {
        QFETCH(QString, line);
        QFETCH(QString, name);
        QFETCH(QString, notes);
        const CapturedTask task = TaskFromCapturedLine(line);
        QCOMPARE(task.name, name);
        QCOMPARE(task.notes, notes);
    }

    void notesLineBreaks() {
        // Each of \r\n, \n and \r becomes \n for editing; storing turns every \n into \r\n without
        // doubling an existing \r\n.
        QCOMPARE(NotesForEditing(QStringLiteral("a\r\nb\nc\rd")), QStringLiteral("a\nb\nc\nd"));
        QCOMPARE(NotesForStoring(QStringLiteral("a\nb\r\nc")), QStringLiteral("a\r\nb\r\nc"));
    }

    void timeStamp_data() {
        QTest::addColumn<QString>("notes");
        QTest::addColumn<int>("caret");
        QTest::addColumn<bool>("notesUsed");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("expectedCaret");
        QTest::newRow("empty, unused") << QString() << 0 << false << QStringLiteral("S") << 1;
        // Unused notes get the stamp at the end after two breaks, whatever the caret: "ab" becomes
        // "ab\n\nS" with the caret at 5. Text ending in a break gets none added.
        QTest::newRow("text, unused") << QStringLiteral("ab") << 1 << false << QStringLiteral("ab\n\nS") << 5;
        QTest::newRow("ends with break") << QStringLiteral("ab\n") << 0 << false << QStringLiteral("ab\nS") << 4;
        // Used notes take the stamp at the caret, which moves past it: "abcd" at 2 gives "abScd"
        // with the caret at 3.
        QTest::newRow("caret, used") << QStringLiteral("abcd") << 2 << true << QStringLiteral("abScd") << 3;
        QTest::newRow("caret at start") << QStringLiteral("ab") << 0 << true << QStringLiteral("Sab") << 1;
    }
    void timeStamp() {
        QFETCH(QString, notes);
        QFETCH(int, caret);
        QFETCH(bool, notesUsed);
        QFETCH(QString, expected);
        QFETCH(int, expectedCaret);
        const StampedNotes out = InsertTimeStamp(notes, caret, notesUsed, QStringLiteral("S"));
        QCOMPARE(out.text, expected);
        QCOMPARE(out.caret, expectedCaret);
    }

    void timeStampText() {
        const QDateTime now(QDate(2026, 3, 14), QTime(15, 7, 30));
        // With the 24-hour flag the time is 15:07, otherwise 3:07 PM; seconds are dropped and " -
        // " follows.
        QCOMPARE(TimeStampText(now, true), QStringLiteral("3/14/26 15:07 - "));
        QCOMPARE(TimeStampText(now, false), QStringLiteral("3/14/26 3:07 PM - "));
    }
};

// Needs only a core application, with no GUI.
QTEST_GUILESS_MAIN(TestTaskForm)
#include "tst_taskform.moc"
