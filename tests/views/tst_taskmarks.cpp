// Task marks without widgets: notes wrapping for the balloon, reminder text, the overdue rule,
// due-date cell values, stored Booleans and the hover decision.
#include "data/DateStrings.h"
#include "views/TaskMarks.h"

#include <QLocale>
#include <QTest>

// Registering HoverAction as a metatype lets it be a data column in hover_data and be read back
// with QFETCH in hover.
Q_DECLARE_METATYPE(HoverAction)

namespace {
// This is the line separator that WrapNotesForPopup emits between lines, and wrappedLineLengths
// splits its result on the same string.
const QString CRLF = QStringLiteral("\r\n");
// The reference day is fixed so that "Today", "Tomorrow", yesterday and the overdue cut-off never
// depend on the clock; rows derive neighbouring days from it with addDays.
const QDate kToday(2026, 3, 14); // a Saturday

// Joins count copies of text with separator between them, never after the last one. For example,
// repeated("ab", 3, "-") gives "ab-ab-ab", and a count of 0 gives an empty string.
QString repeated(const QString& text, int count, const QString& separator = {}) {
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << text;
    return parts.join(separator);
}

QStringList numberedLines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("line %1").arg(i);
    return lines;
}
} // namespace

class TestTaskMarks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The reminder and date rows format through the default locale, so pinning en_US keeps their
    // expected strings fixed; cleanupTestCase puts back the C locale afterwards.
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void wrapNotes_data();
    void wrapNotes();
    void wrappedLineLengths_data();
    void wrappedLineLengths();
    void reminderText_data();
    void reminderText();
    void trueValues_data();
    void trueValues();
    void overdue_data();
    void overdue();
    void overdueCellValue_data();
    void overdueCellValue();
    void dueDateCellValue_data();
    void dueDateCellValue();
    void dueDateStringFromCell();
    void hover_data();
    void hover();
};

void TestTaskMarks::wrapNotes_data() {
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QString>("expected");

    // Nine letters plus one blank make each word exactly ten characters. This keeps the width
    // arithmetic of the word-wrapping rows whole: six words fill 60, and the seventh passes it.
    const QString w9 = QStringLiteral("abcdefghi");
    QTest::newRow("empty") << QString() << QString();
    // A line no longer than the wrap width comes back as given, including its doubled and trailing
    // blanks.
    QTest::newRow("short line unchanged") << "Call Bob  about the roof "
                                          << "Call Bob  about the roof ";
    QTest::newRow("lines kept with CR LF") << "one\r\ntwo\r\n\r\nthree"
                                           << "one\r\ntwo\r\n\r\nthree";
    // A lone LF and a lone CR each end a line, and both are written back as CR LF.
    QTest::newRow("line feeds alone end lines too") << "one\ntwo\rthree"
                                                    << "one\r\ntwo\r\nthree";
    // Only one of the two leading breaks is removed, so the notes still start after one empty
    // line.
    QTest::newRow("one leading line break dropped") << "\r\n\r\nnotes"
                                                    << "\r\nnotes";
    QTest::newRow("60 characters stay on one line")
        << repeated(QStringLiteral("x"), 60) << repeated(QStringLiteral("x"), 60);
    // Each word adds ten characters; the break comes after the word that passes 60.
    QTest::newRow("words break after the line passes 60")
        << repeated(w9, 15, QStringLiteral(" "))
        << repeated(w9 + QLatin1Char(' '), 7) + CRLF + repeated(w9 + QLatin1Char(' '), 7) + CRLF + w9 +
               QLatin1Char(' ');
    // Seven words reach 70 characters, so the rebuilt line gets a break after the seventh word.
    // That break is dropped so the original CR LF before "next" is not doubled; each word keeps
    // its trailing blank.
    QTest::newRow("trailing break of a rebuilt line dropped")
        << repeated(w9, 7, QStringLiteral(" ")) + "\r\nnext" << repeated(w9 + QLatin1Char(' '), 7) + "\r\nnext";
    // Text without blanks is cut into pieces of 60 characters: 130 = 60 + 60 + 10.
    QTest::newRow("130 characters without blanks: 60, 60, 10")
        << repeated(QStringLiteral("y"), 130)
        << repeated(QStringLiteral("y"), 60) + CRLF + repeated(QStringLiteral("y"), 60) + CRLF +
               repeated(QStringLiteral("y"), 10);
    // When the length is an exact multiple of 60, the cut leaves no empty third line after the
    // second CR LF.
    QTest::newRow("120 characters without blanks: 60, 60")
        << repeated(QStringLiteral("y"), 120)
        << repeated(QStringLiteral("y"), 60) + CRLF + repeated(QStringLiteral("y"), 60);
    // A word is cut between whole characters: the emoji that would straddle 60 starts the next line.
    QTest::newRow("emoji across the wrap width")
        << repeated(QStringLiteral("y"), 59) + QStringLiteral("\U0001F600z")
        << repeated(QStringLiteral("y"), 59) + CRLF + QStringLiteral("\U0001F600z");
    // The 65 z's are cut after 60, and the remaining 5 start the next line. That line goes on with
    // " tail", rebuilt with a blank after the last word.
    QTest::newRow("rest of a cut word is followed by the next word")
        << repeated(QStringLiteral("z"), 65) + " tail" << repeated(QStringLiteral("z"), 60) + CRLF + "zzzzz tail ";
    // Fifteen lines is the most that is kept whole.
    QTest::newRow("15 lines stay") << numberedLines(15).join(CRLF) << numberedLines(15).join(CRLF);
    // Past fifteen lines, the first fifteen are kept, and a line of eight dashes and a "[more]"
    // line follow.
    QTest::newRow("16 lines: 15 and more")
        << numberedLines(16).join(CRLF) << numberedLines(15).join(CRLF) + CRLF + "--------" + CRLF + "[more]";
    QTest::newRow("20 short lines: 15 and more")
        << numberedLines(20).join(CRLF) << numberedLines(15).join(CRLF) + CRLF + "--------" + CRLF + "[more]";
    // Here 1000 characters wrap into 17 lines (16 of 60 and one of 40). Only the first fifteen are
    // kept, so the limit counts output lines, not input lines.
    QTest::newRow("lines made by wrapping count too")
        << repeated(QStringLiteral("q"), 1000)
        << repeated(repeated(QStringLiteral("q"), 60) + CRLF, 15) + "--------" + CRLF + "[more]";
}

void TestTaskMarks::wrapNotes() {
    QFETCH(QString, notes);
    QFETCH(QString, expected);
    QCOMPARE(WrapNotesForPopup(notes), expected);
}

void TestTaskMarks::wrappedLineLengths_data() {
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QList<int>>("lengths");

    QTest::newRow("130 without blanks") << repeated(QStringLiteral("k"), 130) << QList<int>{60, 60, 10};
    QTest::newRow("61 without blanks") << repeated(QStringLiteral("k"), 61) << QList<int>{60, 1};
    // "ab " is 3 characters, and the long word's first 60 characters stay on its line, making 63.
    // The cut therefore counts the word's own characters, not the line's. The other 10 k's lead
    // the next line, followed by " cd" and its trailing blank: 10 + 1 + 3.
    QTest::newRow("long word between words")
        << "ab " + repeated(QStringLiteral("k"), 70) + " cd" << QList<int>{63, 10 + 1 + 3};
}

void TestTaskMarks::wrappedLineLengths() {
    QFETCH(QString, notes);
    QFETCH(QList<int>, lengths);
    QList<int> actual;
    // Splitting on CR LF gives one entry per output line. The sizes are UTF-16 code units, which
    // equal characters for these ASCII rows.
    for (const QString& line : WrapNotesForPopup(notes).split(CRLF))
        actual << int(line.size());
    QCOMPARE(actual, lengths);
}

void TestTaskMarks::reminderText_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDateTime>("alarm");
    QTest::addColumn<bool>("use24Hour");
    QTest::addColumn<QString>("expected");

    // The 12-hour time is followed by "Today" when the alarm falls on kToday.
    QTest::newRow("17:30 today, 12-hour") << "en_US" << QDateTime(kToday, QTime(17, 30)) << false << "5:30 PM Today";
    QTest::newRow("17:30 today, 24-hour") << "en_US" << QDateTime(kToday, QTime(17, 30)) << true << "17:30 Today";
    QTest::newRow("tomorrow, 24-hour") << "en_US" << QDateTime(kToday.addDays(1), QTime(17, 30)) << true
                                       << "17:30 Tomorrow";
    QTest::newRow("midnight, 12-hour") << "en_US" << QDateTime(kToday, QTime(0, 0)) << false << "12:00 AM Today";
    // In 24-hour form, midnight shows hour 0 without a leading zero.
    QTest::newRow("midnight, 24-hour") << "en_US" << QDateTime(kToday, QTime(0, 0)) << true << "0:00 Today";
    QTest::newRow("noon, 12-hour") << "en_US" << QDateTime(kToday, QTime(12, 0)) << false << "12:00 PM Today";
    // A day other than today or tomorrow is shown as "on", the locale's short date, and the
    // English weekday in parentheses.
    QTest::newRow("in two days") << "en_US" << QDateTime(QDate(2026, 3, 16), QTime(9, 5)) << false
                                 << "9:05 AM on 3/16/26 (Monday)";
    // Yesterday gets no word of its own; only today and tomorrow are named.
    QTest::newRow("yesterday is a date") << "en_US" << QDateTime(kToday.addDays(-1), QTime(21, 45)) << true
                                         << "21:45 on 3/13/26 (Friday)";
    QTest::newRow("a Sunday") << "en_US" << QDateTime(QDate(2026, 3, 22), QTime(8, 0)) << false
                              << "8:00 AM on 3/22/26 (Sunday)";
    // The short date follows the default locale, while the weekday name stays English and the time
    // keeps the requested 12-hour form.
    QTest::newRow("German short date, English weekday")
        << "de_DE" << QDateTime(QDate(2026, 3, 18), QTime(14, 10)) << false << "2:10 PM on 18.03.26 (Wednesday)";
    // Under the German default locale, a reminder for today still reads with the 12-hour time and
    // "Today".
    QTest::newRow("comma separator, today") << "de_DE" << QDateTime(kToday, QTime(17, 30)) << false << "5:30 PM Today";
}

void TestTaskMarks::reminderText() {
    QFETCH(QString, locale);
    QFETCH(QDateTime, alarm);
    QFETCH(bool, use24Hour);
    QFETCH(QString, expected);
    // The row's locale is set before encoding, so EncodeDateString and ReminderBalloonText both
    // see it. It is restored before QCOMPARE because a failing QCOMPARE returns from the function
    // and would leave de_DE in place for later rows.
    QLocale::setDefault(QLocale(locale));
    const QString stored = EncodeDateString(alarm);
    // The reader must ignore the trailing blanks that pad the stored text to 100 characters.
    const QString padded = stored + QString(100 - stored.size(), QLatin1Char(' ')); // fixed-length column
    const QString text = ReminderBalloonText(padded, kToday, use24Hour);
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    QCOMPARE(text, expected);
}

void TestTaskMarks::trueValues_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("expected");

    QTest::newRow("true") << QVariant(true) << true;
    QTest::newRow("false") << QVariant(false) << false;
    // Integers -1 and 1 both read as true, in int and in long long alike, while 0 reads as false.
    QTest::newRow("-1") << QVariant(-1) << true;
    QTest::newRow("0") << QVariant(0) << false;
    QTest::newRow("1") << QVariant(1) << true;
    QTest::newRow("long long -1") << QVariant(qlonglong(-1)) << true;
    QTest::newRow("text True") << QVariant(QStringLiteral("True")) << true;
    // Text is trimmed and matched without regard to case, so " true " and "True" both count.
    QTest::newRow("text true") << QVariant(QStringLiteral(" true ")) << true;
    QTest::newRow("text False") << QVariant(QStringLiteral("False")) << false;
    // Numeric text follows the same rule as the numbers: "-1" is true and "0" is false.
    QTest::newRow("text -1") << QVariant(QStringLiteral("-1")) << true;
    QTest::newRow("text 0") << QVariant(QStringLiteral("0")) << false;
    QTest::newRow("empty text") << QVariant(QString()) << false;
    // Text that is neither a truth word nor a number reads as false, as do empty text and a null
    // variant.
    QTest::newRow("other text") << QVariant(QStringLiteral("yes please")) << false;
    QTest::newRow("null") << QVariant() << false;
}

void TestTaskMarks::trueValues() {
    QFETCH(QVariant, value);
    QFETCH(bool, expected);
    QCOMPARE(IsTrueValue(value), expected);
}

void TestTaskMarks::overdue_data() {
    QTest::addColumn<bool>("completed");
    QTest::addColumn<QString>("dueText");
    QTest::addColumn<bool>("expected");

    // Yesterday is encoded as a bare date, which is the usual form of a due date.
    const QString yesterday = EncodeDateString(kToday.addDays(-1));
    QTest::newRow("due yesterday, open") << false << yesterday << true;
    QTest::newRow("due yesterday, completed") << true << yesterday << false;
    // Only the calendar day counts. Due at 23:00 yesterday is overdue, while due at 20:00 today is
    // not.
    QTest::newRow("due yesterday evening") << false << EncodeDateString(kToday.addDays(-1), QTime(23, 0)) << true;
    // Blanks padding the stored text do not stop it from being read.
    QTest::newRow("due yesterday, padded") << false << yesterday + QString(60, QLatin1Char(' ')) << true;
    // A day number alone, with no fraction, is read as a date; the next row shows that a comma
    // before the fraction is accepted too.
    QTest::newRow("due yesterday, day number only") << false << QString::number(DayNumber(kToday.addDays(-1))) << true;
    QTest::newRow("due yesterday, other separator")
        << false << QString::number(DayNumber(kToday.addDays(-1))) + ",5000000000000000000" << true;
    QTest::newRow("due last year") << false << EncodeDateString(QDate(2025, 6, 1)) << true;
    // Overdue means due strictly before kToday, so a task due at midnight today is not overdue.
    QTest::newRow("due today at midnight") << false << EncodeDateString(kToday) << false;
    QTest::newRow("due today in the evening") << false << EncodeDateString(kToday, QTime(20, 0)) << false;
    QTest::newRow("due tomorrow") << false << EncodeDateString(kToday.addDays(1)) << false;
    // Blank text, spaces, the no-date value, its day number alone and unreadable text are never
    // overdue.
    QTest::newRow("blank") << false << QString() << false;
    QTest::newRow("spaces") << false << QString(100, QLatin1Char(' ')) << false;
    QTest::newRow("no-date value") << false << NoDateString() << false;
    QTest::newRow("no-date day number") << false << "72686" << false;
    QTest::newRow("not a date string") << false << "soon" << false;
}

void TestTaskMarks::overdue() {
    QFETCH(bool, completed);
    QFETCH(QString, dueText);
    QFETCH(bool, expected);
    QCOMPARE(IsOverdue(completed, dueText, kToday), expected);
}

void TestTaskMarks::overdueCellValue_data() {
    QTest::addColumn<bool>("completed");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("expected");

    // A cell may hold a QDate, a QDateTime or stored text; all three are judged by their day
    // against kToday.
    QTest::newRow("date yesterday, open") << false << QVariant(kToday.addDays(-1)) << true;
    QTest::newRow("date yesterday, completed") << true << QVariant(kToday.addDays(-1)) << false;
    QTest::newRow("date today") << false << QVariant(kToday) << false;
    QTest::newRow("date-time yesterday") << false << QVariant(QDateTime(kToday.addDays(-1), QTime(8, 0))) << true;
    // An empty cell is not overdue.
    QTest::newRow("empty cell") << false << QVariant() << false;
    QTest::newRow("text yesterday") << false << QVariant(EncodeDateString(kToday.addDays(-1))) << true;
    QTest::newRow("text no-date") << false << QVariant(NoDateString()) << false;
}

void TestTaskMarks::overdueCellValue() {
    QFETCH(bool, completed);
    QFETCH(QVariant, value);
    QFETCH(bool, expected);
    QCOMPARE(IsOverdueValue(completed, value, kToday), expected);
}

void TestTaskMarks::dueDateCellValue_data() {
    QTest::addColumn<QString>("dueText");
    QTest::addColumn<QVariant>("expected");

    // Blank text and the no-date value, padded or bare, with either separator, become a null
    // QVariant.
    QTest::newRow("blank") << QString() << QVariant();
    QTest::newRow("spaces") << QString(100, QLatin1Char(' ')) << QVariant();
    QTest::newRow("no-date value with fraction") << NoDateString() << QVariant();
    QTest::newRow("no-date value, padded") << NoDateString() + QString(74, QLatin1Char(' ')) << QVariant();
    QTest::newRow("no-date day number only") << "72686" << QVariant();
    QTest::newRow("no-date value, other separator") << "72686,0000000000000000000" << QVariant();
    QTest::newRow("a date") << "39368.0000000000000000000" << QVariant(QDate(2007, 10, 13));
    // The time fraction is dropped, so the cell value is a QDate, not a date-time.
    QTest::newRow("a date with a time") << "39368.5000000000000000000" << QVariant(QDate(2007, 10, 13));
    QTest::newRow("a day number") << "39368" << QVariant(QDate(2007, 10, 13));
    // Only the whole-day no-date value means "no date". The same day number with a time fraction
    // becomes an ordinary date.
    QTest::newRow("the no-date day with a time is a date")
        << "72686.5000000000000000000" << QVariant(QDate(2099, 1, 1));
    // Text that cannot be read as a date is passed through as text.
    QTest::newRow("not a date string") << "next week" << QVariant(QStringLiteral("next week"));
}

void TestTaskMarks::dueDateCellValue() {
    QFETCH(QString, dueText);
    QFETCH(QVariant, expected);
    const QVariant value = DueDateCellValue(dueText);
    // Null-ness is compared first. The type is then checked on its own, so a row fails unless the
    // value has the expected type, not merely an equal value.
    QCOMPARE(value.isNull(), expected.isNull());
    if (!expected.isNull()) {
        QCOMPARE(value.metaType(), expected.metaType());
        QCOMPARE(value, expected);
    }
}

void TestTaskMarks::dueDateStringFromCell() {
    // A date is written back as its day number with a fraction of nineteen zeros.
    QCOMPARE(DueDateStringFromCell(QVariant(QDate(2007, 10, 13))), QStringLiteral("39368.0000000000000000000"));
    // A null cell and empty text both give the no-date value.
    QCOMPARE(DueDateStringFromCell(QVariant()), NoDateString());
    QCOMPARE(DueDateStringFromCell(QVariant(QString())), NoDateString());
    QCOMPARE(DueDateStringFromCell(QVariant(QStringLiteral("next week"))), QStringLiteral("next week"));
    // The cell value and the stored text convert into each other.
    const QString stored = EncodeDateString(QDate(2026, 2, 28));
    // The encoded date survives the trip to a cell value and back.
    QCOMPARE(DueDateStringFromCell(DueDateCellValue(stored)), stored);
    // The no-date text comes back as a null cell.
    QVERIFY(DueDateCellValue(DueDateStringFromCell(QVariant())).isNull());
}

void TestTaskMarks::hover_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("lastRow");
    QTest::addColumn<bool>("reminder");
    QTest::addColumn<bool>("notes");
    QTest::addColumn<bool>("showPopupInfo");
    QTest::addColumn<QPoint>("offset"); // mouse position relative to the cell's top-left corner
    QTest::addColumn<HoverAction>("action");
    QTest::addColumn<bool>("remember");

    using A = HoverAction;
    // These offsets fall inside the first icon place, the second place, and the text beyond them.
    // Going by the edge rows, the first place covers x up to 18 and y up to 16. The second covers
    // x 22 to 39 and still covers y 19, and x 19 to 21 lies between the two places.
    const QPoint icon1(5, 5);
    const QPoint icon2(30, 5);
    const QPoint text(80, 5);
    // With no row or no column under the mouse, any balloon is hidden and the row is not
    // remembered.
    QTest::newRow("no row") << 0 << 3 << 4 << true << true << true << icon1 << A::Hide << false;
    QTest::newRow("no column") << 4 << 0 << 4 << true << true << true << icon1 << A::Hide << false;
    // When lastRow differs from row (0 before the first move, or a different row), the balloon is
    // hidden and the new row is remembered, whatever the icons are.
    QTest::newRow("first move in a row") << 4 << 3 << 0 << true << true << true << icon1 << A::Hide << true;
    QTest::newRow("another row") << 4 << 3 << 5 << true << true << true << icon1 << A::Hide << true;
    // A cell in the same row that shows no icon hides the balloon, yet still reports the row to
    // remember.
    QTest::newRow("cell without icons") << 4 << 3 << 4 << false << false << true << icon1 << A::Hide << true;
    // With pop-ups turned off, the same row gives Nothing; a new row still hides the balloon and
    // is remembered.
    QTest::newRow("pop-ups off") << 4 << 3 << 4 << true << true << false << icon1 << A::Nothing << false;
    QTest::newRow("pop-ups off, first move") << 4 << 3 << 0 << true << true << false << icon1 << A::Hide << true;

    // With both icons, the reminder takes the first place and the notes take the second.
    QTest::newRow("both icons, first place") << 4 << 3 << 4 << true << true << true << icon1 << A::ShowReminder << true;
    QTest::newRow("both icons, second place") << 4 << 3 << 4 << true << true << true << icon2 << A::ShowNotes << true;
    QTest::newRow("both icons, second place low")
        << 4 << 3 << 4 << true << true << true << QPoint(30, 19) << A::ShowNotes << true;
    // Pointing away from the icons hides the balloon and does not report the row to remember.
    QTest::newRow("both icons, on the text") << 4 << 3 << 4 << true << true << true << text << A::Hide << false;
    QTest::newRow("both icons, below the first place")
        << 4 << 3 << 4 << true << true << true << QPoint(5, 17) << A::Hide << false;
    QTest::newRow("first place edge") << 4 << 3 << 4 << true << true << true << QPoint(18, 16) << A::ShowReminder
                                      << true;
    QTest::newRow("between the places, 19") << 4 << 3 << 4 << true << true << true << QPoint(19, 5) << A::Hide << false;
    QTest::newRow("between the places, 21") << 4 << 3 << 4 << true << true << true << QPoint(21, 5) << A::Hide << false;
    QTest::newRow("second place from 22")
        << 4 << 3 << 4 << true << true << true << QPoint(22, 5) << A::ShowNotes << true;
    QTest::newRow("second place to 39") << 4 << 3 << 4 << true << true << true << QPoint(39, 5) << A::ShowNotes << true;
    QTest::newRow("past the second place") << 4 << 3 << 4 << true << true << true << QPoint(40, 5) << A::Hide << false;

    QTest::newRow("reminder only, first place")
        << 4 << 3 << 4 << true << false << true << icon1 << A::ShowReminder << true;
    // With only a reminder, the second place is empty, and pointing there hides the balloon.
    QTest::newRow("reminder only, second place") << 4 << 3 << 4 << true << false << true << icon2 << A::Hide << false;
    QTest::newRow("reminder only, on the text") << 4 << 3 << 4 << true << false << true << text << A::Hide << false;

    // Without a reminder, the notes icon moves to the first place. The empty second place then
    // gives Nothing rather than Hide.
    QTest::newRow("notes only, first place") << 4 << 3 << 4 << false << true << true << icon1 << A::ShowNotes << true;
    QTest::newRow("notes only, second place") << 4 << 3 << 4 << false << true << true << icon2 << A::Nothing << false;
    QTest::newRow("notes only, on the text") << 4 << 3 << 4 << false << true << true << text << A::Hide << false;
}

void TestTaskMarks::hover() {
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, lastRow);
    QFETCH(bool, reminder);
    QFETCH(bool, notes);
    QFETCH(bool, showPopupInfo);
    QFETCH(QPoint, offset);
    QFETCH(HoverAction, action);
    QFETCH(bool, remember);

    // The cell lies away from the origin so that positions are taken relative to its corner.
    const QPoint cell(340, 212);
    HoverInput in;
    in.row = row;
    in.col = col;
    in.lastHoveredRow = lastRow;
    in.hasReminderIcon = reminder;
    in.hasNotesIcon = notes;
    in.showPopupInfo = showPopupInfo;
    // The mouse position is given in the same coordinates as cellLeft and cellTop, so the expected
    // results depend only on the offset.
    in.x = cell.x() + offset.x();
    in.y = cell.y() + offset.y();
    in.cellLeft = cell.x();
    in.cellTop = cell.y();
    const HoverDecision decision = DecideHover(in);
    QCOMPARE(decision.action, action);
    QCOMPARE(decision.rememberRow, remember);
}

// The whole test works on plain values and builds no widgets, so it runs without a GUI
// application.
QTEST_GUILESS_MAIN(TestTaskMarks)
#include "tst_taskmarks.moc"
