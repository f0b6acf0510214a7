// Marks on task grid rows (icons, due-date cells, overdue colour, strike-through) and the hover
// balloon over the reminder and notes icons.
#include "FakeSeams.h"
#include "app/ui/BalloonTip.h"
#include "data/DateStrings.h"
#include "views/GridColumns.h"
#include "views/TaskMarks.h"
#include "views/ui/GridColumnsUi.h"
#include "views/ui/GridIcons.h"
#include "views/ui/TaskGrid.h"
#include "views/ui/TaskHoverBalloon.h"
#include "views/ui/TaskMarksUi.h"

#include <QLocale>
#include <QTableView>
#include <QTest>

namespace {
// The order of values in each row that GridFixture::fill builds. It is not the order of the grid's
// columns, which also hold columns such as Order and RTC that fill never sets.
const QStringList kKeys = {"TaskCompleted", "TaskName", "TaskDueDateString",   "AlarmYN",
                           "TaskNotes",     "TaskID",   "AlarmDateTimeString", "TaskContext"};
const QDate kToday(2026, 3, 14); // the fake clock's date
const QColor kRed(255, 0, 0);
const QColor kDarkBlue(0, 0, 128);

// The defaults describe an open task with no due date, no reminder and empty notes.
struct Task {
    QVariant completed = 0; // stored Booleans are -1 and 0
    QString name = QStringLiteral("task");
    QString due = NoDateString();
    QVariant alarm = 0;
    QString notes;
    QString alarmAt = NoDateString();
};

// A task grid set up as a view sets it up, filled with rows as the data file gives them.
struct GridFixture {
    // env is declared before grid, so the context exists by the time the constructor passes it to
    // SetUpTaskGrid.
    TestEnv env;
    TaskGrid grid;

    // grouped selects both the object name and the column set: the next-action columns or the
    // split-view columns.
    explicit GridFixture(bool grouped = false) {
        grid.setObjectName(grouped ? QStringLiteral("grdNA") : QStringLiteral("grdSplitView"));
        SetUpTaskGrid(&grid,
                      grouped ? NextActionColumns("Context", "Assignee") : SplitViewColumns("Context", "Assignee"),
                      env.ctx);
    }

    void fill(const QList<Task>& tasks) {
        QList<QList<QVariant>> rows;
        // IDs run from 1 in list order, and the context is always @Home, so the first task becomes
        // row 1.
        int id = 1;
        for (const Task& t : tasks)
            rows.append({t.completed, t.name, t.due, t.alarm, t.notes, id++, t.alarmAt, QStringLiteral("@Home")});
        grid.fill(kKeys, std::move(rows));
    }

    // Keys of the columns from the second to the last.
    QStringList keysFromSecond() const {
        QStringList keys;
        // Columns count from 1. Column 1 is skipped because the marking passes leave the first
        // column alone unless asked.
        for (int col = 2; col <= grid.columnCount(); ++col)
            keys << grid.columnKey(col);
        return keys;
    }
};
} // namespace

class TestTaskMarksUi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The en_US locale makes dates show as "2/3/26" and reminder times as "5:30 PM". The C locale
    // is set back afterwards.
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void icons_data();
    void icons();
    void notesIconFollowsEdits();
    void iconsSkipGroupRows();
    void dueDateCells();
    void dueDatesSortAsDates();
    void overdueColours();
    void overdueColoursFollowTheDay();
    void overdueColoursOfOpenDatedRowsOnly();
    void clearOverdueColours();
    void crossOut_data();
    void crossOut();
    void marksLeaveGroupRowsAlone();
    void oneLoadPassMarksAsTheSeparatePasses();

    void balloonFromSecondMoveInRow();
    void balloonPlaces_data();
    void balloonPlaces();
    void balloonReadsClockFormatAtEachHover();
    void balloonNotesText();
    void balloonNeverWithPopupsOff();
    void balloonHidesOnLeaveAndOnRequest();
    void balloonFollowsGridSignals();
};

void TestTaskMarksUi::icons_data() {
    // slot0 is the reminder icon and slot1 the notes icon; -1 means no icon.
    QTest::addColumn<QVariant>("alarm");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<int>("slot0");
    QTest::addColumn<int>("slot1");

    // A reminder counts when the flag is -1, true or the text True. It does not count for 0, the
    // text False or a null value.
    QTest::newRow("reminder stored as -1") << QVariant(-1) << QString() << int(kIconReminder) << -1;
    QTest::newRow("reminder as true") << QVariant(true) << QString() << int(kIconReminder) << -1;
    QTest::newRow("reminder as text True") << QVariant(QStringLiteral("True")) << QString() << int(kIconReminder) << -1;
    QTest::newRow("no reminder") << QVariant(0) << QString() << -1 << -1;
    QTest::newRow("no reminder as text False") << QVariant(QStringLiteral("False")) << QString() << -1 << -1;
    QTest::newRow("null reminder") << QVariant() << QString() << -1 << -1;
    QTest::newRow("notes") << QVariant(0) << "Call first" << -1 << int(kIconNotes);
    // Notes made only of spaces, line breaks and tabs get no icon.
    QTest::newRow("blank notes") << QVariant(0) << "  \r\n \t" << -1 << -1;
    QTest::newRow("both") << QVariant(-1) << " x " << int(kIconReminder) << int(kIconNotes);
}

void TestTaskMarksUi::icons() {
    QFETCH(QVariant, alarm);
    QFETCH(QString, notes);
    QFETCH(int, slot0);
    QFETCH(int, slot1);
    GridFixture f;
    Task t;
    t.alarm = alarm;
    t.notes = notes;
    // The tested task is row 2, and the plain task in row 1 shows that icons stay with their own
    // row.
    f.fill({Task(), t});
    ApplyTaskIcons(&f.grid);
    QCOMPARE(f.grid.icon(2, "TaskName", 0), slot0);
    QCOMPARE(f.grid.icon(2, "TaskName", 1), slot1);
    // The plain row beside it carries none, and no other cell carries icons.
    QCOMPARE(f.grid.icon(1, "TaskName", 0), -1);
    QCOMPARE(f.grid.icon(1, "TaskName", 1), -1);
    QCOMPARE(f.grid.icon(2, "TaskContext", 0), -1);
}

void TestTaskMarksUi::notesIconFollowsEdits() {
    GridFixture f;
    Task withReminder;
    withReminder.alarm = -1;
    f.fill({withReminder, Task()});
    ApplyTaskIcons(&f.grid);

    // Each setter changes only its own slot. Row 2 gets notes in slot 1 while slot 0 stays empty,
    // so the notes icon does not move into the free slot.
    SetNotesIcon(&f.grid, 1, true);
    SetNotesIcon(&f.grid, 2, true);
    QCOMPARE(f.grid.icon(1, "TaskName", 0), int(kIconReminder));
    QCOMPARE(f.grid.icon(1, "TaskName", 1), int(kIconNotes));
    QCOMPARE(f.grid.icon(2, "TaskName", 0), -1);
    QCOMPARE(f.grid.icon(2, "TaskName", 1), int(kIconNotes));

    SetNotesIcon(&f.grid, 1, false);
    QCOMPARE(f.grid.icon(1, "TaskName", 0), int(kIconReminder));
    QCOMPARE(f.grid.icon(1, "TaskName", 1), -1);

    SetReminderIcon(&f.grid, 1, false);
    QCOMPARE(f.grid.icon(1, "TaskName", 0), -1);
}

void TestTaskMarksUi::iconsSkipGroupRows() {
    GridFixture f(true);
    Task t;
    t.alarm = -1;
    f.fill({t, t});
    // addRow returns the number of the inserted group row. Inserting it at 1 moves the two tasks
    // to rows 2 and 3.
    const int group = f.grid.addRow(1, QStringLiteral("Home"), -1, true);
    // The group's own icon survives ApplyTaskIcons, which skips group rows.
    f.grid.setIcon(group, "TaskName", 0, kIconGroupExpanded);
    ApplyTaskIcons(&f.grid);
    QCOMPARE(f.grid.icon(group, "TaskName", 0), int(kIconGroupExpanded));
    QCOMPARE(f.grid.icon(2, "TaskName", 0), int(kIconReminder));
    QCOMPARE(f.grid.icon(3, "TaskName", 0), int(kIconReminder));
}

void TestTaskMarksUi::dueDateCells() {
    GridFixture f;
    // Six stored forms. The first four (the no-date value, a five-digit text, an empty text and
    // 100 spaces) all become empty cells. The last two hold the same date, once bare and once with
    // 60 trailing spaces, and become 2026-02-03.
    const QStringList stored = {NoDateString(),
                                QStringLiteral("72686"),
                                QString(),
                                QString(100, QLatin1Char(' ')),
                                EncodeDateString(QDate(2026, 2, 3)),
                                EncodeDateString(QDate(2026, 2, 3)) + QString(60, QLatin1Char(' '))};
    QList<Task> tasks;
    for (const QString& s : stored) {
        Task t;
        t.due = s;
        tasks << t;
    }
    f.fill(tasks);
    ApplyDueDateCells(&f.grid);

    for (int row = 1; row <= 4; ++row) {
        QVERIFY2(f.grid.value(row, "TaskDueDateString").isNull(), qPrintable(QString::number(row)));
        QCOMPARE(f.grid.displayText(row, "TaskDueDateString"), QString());
        // Reading an empty cell back gives the no-date value.
        QCOMPARE(DueDateStringAt(&f.grid, row), NoDateString());
    }
    for (int row = 5; row <= 6; ++row) {
        QCOMPARE(f.grid.value(row, "TaskDueDateString"), QVariant(QDate(2026, 2, 3)));
        // A real date cell is shown in the short en_US form.
        QCOMPARE(f.grid.displayText(row, "TaskDueDateString"), QStringLiteral("2/3/26"));
        QCOMPARE(DueDateStringAt(&f.grid, row), EncodeDateString(QDate(2026, 2, 3)));
    }

    // A second pass changes nothing.
    ApplyDueDateCells(&f.grid);
    QCOMPARE(f.grid.value(5, "TaskDueDateString"), QVariant(QDate(2026, 2, 3)));
    QVERIFY(f.grid.value(1, "TaskDueDateString").isNull());
}

void TestTaskMarksUi::dueDatesSortAsDates() {
    GridFixture f;
    // Day numbers with four digits sort before five-digit ones as dates, not as texts.
    const QList<QDate> dates = {QDate(2026, 5, 1), QDate(1926, 7, 4), QDate(2007, 10, 13)};
    QList<Task> tasks;
    for (const QDate& d : dates) {
        Task t;
        t.name = d.toString(Qt::ISODate);
        t.due = EncodeDateString(d);
        tasks << t;
    }
    f.fill(tasks);
    ApplyDueDateCells(&f.grid);
    // Sorts ascending on the due date column, after the cells hold dates.
    f.grid.setSortLayoutText(QStringLiteral("TaskDueDateString:A"));
    QStringList order;
    for (int row = 1; row <= f.grid.rowCount(); ++row)
        order << f.grid.value(row, "TaskName").toString();
    QCOMPARE(order, QStringList({"1926-07-04", "2007-10-13", "2026-05-01"}));
}

void TestTaskMarksUi::overdueColours() {
    GridFixture f;
    Task overdue;
    // The overdue task was due yesterday. Its copy, done, differs only in being completed.
    overdue.due = EncodeDateString(kToday.addDays(-1));
    Task done = overdue;
    done.completed = -1;
    Task today;
    today.due = EncodeDateString(kToday);
    Task undated;
    f.fill({overdue, done, today, undated});
    // A colour set on Order beforehand shows that the default pass starts at the second column.
    f.grid.setForeColor(1, "Order", QColor(10, 20, 30));
    ApplyDueDateCells(&f.grid);
    ApplyOverdueColours(&f.grid, kToday);

    for (const QString& key : f.keysFromSecond()) {
        // Only an open task dated before today turns red. Being completed, being due today or
        // having no date leaves the cell uncoloured.
        QCOMPARE(f.grid.foreColor(1, key), kRed);
        QVERIFY2(!f.grid.foreColor(2, key).isValid(), qPrintable(key));
        QVERIFY2(!f.grid.foreColor(3, key).isValid(), qPrintable(key));
        QVERIFY2(!f.grid.foreColor(4, key).isValid(), qPrintable(key));
    }
    // The first column keeps its colour.
    QCOMPARE(f.grid.foreColor(1, "Order"), QColor(10, 20, 30));

    // Due dates still held as stored texts are judged the same way.
    GridFixture raw;
    // No ApplyDueDateCells pass here, so the cells still hold the stored texts.
    raw.fill({overdue, done});
    ApplyOverdueColours(&raw.grid, kToday);
    QCOMPARE(raw.grid.foreColor(1, "TaskName"), kRed);
    QVERIFY(!raw.grid.foreColor(2, "TaskName").isValid());

    // From the first column on when asked.
    ApplyOverdueColours(&raw.grid, kToday, 1);
    QCOMPARE(raw.grid.foreColor(1, "Order"), kRed);
}

void TestTaskMarksUi::overdueColoursFollowTheDay() {
    GridFixture f;
    Task dueToday;
    dueToday.due = EncodeDateString(kToday);
    Task overdue;
    overdue.due = EncodeDateString(kToday.addDays(-3));
    f.fill({dueToday, overdue});
    ApplyDueDateCells(&f.grid);
    ApplyOverdueColours(&f.grid, kToday);
    QVERIFY(!f.grid.foreColor(1, "TaskName").isValid());
    QCOMPARE(f.grid.foreColor(2, "TaskName"), kRed);

    // Next day: today's task turns red; a task completed meanwhile loses its red.
    f.grid.setValue(2, "TaskCompleted", true);
    // The same pass run for the next day turns row 1 red, since today is now one day after its due
    // date, and takes the red off the completed row 2.
    ApplyOverdueColours(&f.grid, kToday.addDays(1));
    QCOMPARE(f.grid.foreColor(1, "TaskName"), kRed);
    QVERIFY(!f.grid.foreColor(2, "TaskName").isValid());
}

// The pass at the change of day judges only open rows with a due date: a completed row and rows
// without a date, or with a text that is none, keep their colour; the no-date value is judged (and
// is never overdue).
void TestTaskMarksUi::overdueColoursOfOpenDatedRowsOnly() {
    GridFixture f;
    Task overdue;
    overdue.due = EncodeDateString(kToday.addDays(-1));
    Task done = overdue;
    done.completed = -1;
    Task blank;
    blank.due = QStringLiteral("  ");
    Task garbled;
    garbled.due = QStringLiteral("soon");
    Task noDate; // the no-date value
    f.fill({overdue, done, blank, garbled, noDate});
    // Rows coloured whole, as the passes colour them.
    for (int row = 1; row <= 5; ++row)
        for (int col = 1; col <= f.grid.columnCount(); ++col)
            f.grid.setForeColor(row, f.grid.columnKey(col), kDarkBlue);
    // Only open rows with a due date are judged, starting at column 1.
    ApplyOverdueColours(&f.grid, kToday, 1, OverdueRows::OpenAndDated);
    QCOMPARE(f.grid.foreColor(1, "TaskName"), kRed);
    QCOMPARE(f.grid.foreColor(1, "Order"), kRed);
    for (int row = 2; row <= 4; ++row) {
        QCOMPARE(f.grid.foreColor(row, "TaskName"), kDarkBlue);
        QCOMPARE(f.grid.foreColor(row, "Order"), kDarkBlue);
    }
    // Row 5 holds the no-date value. It is judged, found not overdue and cleared, unlike rows 2 to
    // 4.
    QVERIFY(!f.grid.foreColor(5, "TaskName").isValid());
    QVERIFY(!f.grid.foreColor(5, "Order").isValid());
}

void TestTaskMarksUi::clearOverdueColours() {
    GridFixture f;
    Task overdue;
    overdue.due = EncodeDateString(kToday.addDays(-1));
    f.fill({overdue, overdue});
    // The Order colour survives ClearOverdueColours just as it survives the colouring pass.
    f.grid.setForeColor(1, "Order", QColor(10, 20, 30));
    ApplyOverdueColours(&f.grid, kToday);
    QCOMPARE(f.grid.foreColor(2, "TaskDueDateString"), kRed);
    ClearOverdueColours(&f.grid);
    for (int row = 1; row <= 2; ++row)
        for (const QString& key : f.keysFromSecond())
            QVERIFY2(!f.grid.foreColor(row, key).isValid(), qPrintable(key));
    QCOMPARE(f.grid.foreColor(1, "Order"), QColor(10, 20, 30));
}

void TestTaskMarksUi::crossOut_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("startStruck");
    QTest::addColumn<bool>("openStruck");
    QTest::addColumn<bool>("completedStruck");

    // Choice 0 clears the strike from every row, 1 strikes every row, and 2 strikes only completed
    // rows while clearing open ones. Any other choice, such as 3, changes nothing.
    QTest::newRow("Incomplete clears") << 0 << true << false << false;
    QTest::newRow("Completed strikes all") << 1 << false << true << true;
    QTest::newRow("All Tasks strikes completed") << 2 << false << false << true;
    QTest::newRow("All Tasks clears open") << 2 << true << false << true;
    QTest::newRow("unknown choice changes nothing") << 3 << true << true << true;
}

void TestTaskMarksUi::crossOut() {
    QFETCH(int, index);
    QFETCH(bool, startStruck);
    QFETCH(bool, openStruck);
    QFETCH(bool, completedStruck);
    GridFixture f;
    Task completed;
    completed.completed = -1;
    f.fill({Task(), completed});
    for (int row = 1; row <= 2; ++row)
        for (int col = 1; col <= f.grid.columnCount(); ++col)
            f.grid.setStrikeThrough(row, f.grid.columnKey(col), startStruck);

    ApplyCrossOut(&f.grid, index);
    for (const QString& key : f.keysFromSecond()) {
        QCOMPARE(f.grid.isStrikeThrough(1, key), openStruck);
        QCOMPARE(f.grid.isStrikeThrough(2, key), completedStruck);
    }
    // The first column is never touched.
    QCOMPARE(f.grid.isStrikeThrough(1, "Order"), startStruck);
    QCOMPARE(f.grid.isStrikeThrough(2, "Order"), startStruck);
}

void TestTaskMarksUi::oneLoadPassMarksAsTheSeparatePasses() {
    // Every kind of row: open and completed, overdue, due later, no date, reminder, notes.
    QList<Task> tasks;
    // Twelve rows mixing every mark. Every third task is completed. Every fourth has no date, the
    // other even ones fall due in the future and the odd ones lie in the past. Every fifth has a
    // reminder, and the odd ones have notes. For example, i=1 gives row 2: open, due yesterday,
    // with notes.
    for (int i = 0; i < 12; ++i) {
        Task t;
        t.completed = i % 3 == 0 ? -1 : 0;
        t.due = i % 4 == 0 ? NoDateString() : EncodeDateString(kToday.addDays(i % 2 ? -i : i));
        t.alarm = i % 5 == 0 ? -1 : 0;
        t.notes = i % 2 ? QStringLiteral("a note") : QStringLiteral("  ");
        tasks << t;
    }
    // For each choice of crossing out, the single load pass must mark exactly what the four passes
    // mark in sequence.
    for (int show : {0, 1, 2}) {
        GridFixture separate;
        GridFixture together;
        separate.fill(tasks);
        together.fill(tasks);
        ApplyDueDateCells(&separate.grid);
        ApplyTaskIcons(&separate.grid);
        ApplyOverdueColours(&separate.grid, kToday);
        ApplyCrossOut(&separate.grid, show);
        ApplyLoadMarks(&together.grid, kToday, show);
        for (int row = 1; row <= tasks.size(); ++row) {
            QCOMPARE(together.grid.value(row, "TaskDueDateString"), separate.grid.value(row, "TaskDueDateString"));
            for (int slot : {0, 1})
                QCOMPARE(together.grid.icon(row, "TaskName", slot), separate.grid.icon(row, "TaskName", slot));
            for (const QString& key : separate.keysFromSecond()) {
                QCOMPARE(together.grid.foreColor(row, key), separate.grid.foreColor(row, key));
                QCOMPARE(together.grid.isStrikeThrough(row, key), separate.grid.isStrikeThrough(row, key));
            }
        }
    }
    // The separate passes did mark something, so the comparison means something.
    GridFixture f;
    f.fill(tasks);
    // Row 2 (i=1) is open and overdue, so it turns red. Row 1 (i=0) is completed, struck under
    // choice 2, and has a reminder.
    ApplyLoadMarks(&f.grid, kToday, 2);
    QCOMPARE(f.grid.foreColor(2, "TaskName"), kRed);
    QVERIFY(f.grid.isStrikeThrough(1, "TaskName"));
    QCOMPARE(f.grid.icon(1, "TaskName", 0), int(kIconReminder));
}

void TestTaskMarksUi::marksLeaveGroupRowsAlone() {
    GridFixture f(true);
    Task overdueCompleted;
    overdueCompleted.due = EncodeDateString(kToday.addDays(-1));
    f.fill({overdueCompleted, Task()});
    // The group row goes in at 1, so the tasks become rows 2 and 3.
    const int group = f.grid.addRow(1, QStringLiteral("Home"), -1, true);
    f.grid.setValue(group, "RTC", QStringLiteral("- Home"));
    f.grid.setForeColor(group, "RTC", kDarkBlue);
    f.grid.setBold(group, "RTC", true);

    ApplyDueDateCells(&f.grid);
    ApplyOverdueColours(&f.grid, kToday);
    ApplyCrossOut(&f.grid, 1);
    QCOMPARE(f.grid.foreColor(group, "RTC"), kDarkBlue);
    QVERIFY(!f.grid.isStrikeThrough(group, "RTC"));
    // Row 2's due date is yesterday and it is open, so it turns red. Choice 1 strikes row 3 but
    // not the group row.
    QCOMPARE(f.grid.foreColor(2, "RTC"), kRed);
    QVERIFY(f.grid.isStrikeThrough(3, "TaskName"));

    ClearOverdueColours(&f.grid);
    // Clearing removes the red from row 2 but leaves the group row's dark blue.
    QCOMPARE(f.grid.foreColor(group, "RTC"), kDarkBlue);
    QVERIFY(!f.grid.foreColor(2, "RTC").isValid());
}

// ---- Hover balloon

namespace {
// Rows: 1 reminder and notes, 2 notes only, 3 neither, 4 reminder only.
struct HoverFixture : GridFixture {
    // hover is a member of the derived struct, so it is destroyed before the grid of the base
    // struct.
    std::unique_ptr<TaskHoverBalloon> hover;

    HoverFixture() {
        Task both;
        both.alarm = -1;
        // Row 1's reminder is set for 17:30 on the fake clock's date; row 4's is set for 8:15 on
        // the following day.
        both.alarmAt = EncodeDateString(QDateTime(kToday, QTime(17, 30)));
        both.notes = QStringLiteral("Bring the receipts\r\nand the keys");
        Task notesOnly;
        notesOnly.notes = QStringLiteral("Only notes here");
        Task reminderOnly;
        reminderOnly.alarm = -1;
        reminderOnly.alarmAt = EncodeDateString(QDateTime(kToday.addDays(1), QTime(8, 15)));
        fill({both, notesOnly, Task(), reminderOnly});
        ApplyTaskIcons(&grid);
        grid.resize(700, 300);
        grid.show();
        // The balloon is created after the grid is filled, given its icons and shown.
        hover = std::make_unique<TaskHoverBalloon>(env.ctx, &grid);
    }

    // The grid's visibility is also required, because a hidden grid must not count as showing a
    // balloon.
    bool shown() const { return grid.isVisible() && hover->isShowing(); }

    // A global point, offset from the top left of the row's TaskName cell.
    QPoint at(int row, QPoint offset) const { return grid.cellRect(row, "TaskName").topLeft() + offset; }
    void move(int row, QPoint offset, const QString& key = QStringLiteral("TaskName")) {
        hover->handleMouseMove(at(row, offset), row, key);
    }
};
// The icon places are 20 pixels wide from the cell's left. An x of 6 falls in the first place and
// 30 in the second; 120 lies on the text.
const QPoint kFirstPlace(6, 6);
const QPoint kSecondPlace(30, 6);
const QPoint kOnText(120, 6);
} // namespace

void TestTaskMarksUi::balloonFromSecondMoveInRow() {
    HoverFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.grid));
    QVERIFY(!f.grid.cellRect(1, "TaskName").isEmpty());

    // The first move into a row only remembers the row. The balloon shows from the second move in
    // that row.
    f.move(1, kFirstPlace);
    QVERIFY(!f.shown());
    QCOMPARE(f.hover->lastHoveredRow(), 1);
    f.move(1, kFirstPlace + QPoint(1, 0));
    QVERIFY(f.shown());
    QCOMPARE(f.hover->balloon()->title(), QStringLiteral("Reminder:"));
    // "Today" because the reminder is on the fake clock's day, and the time is in the en_US
    // 12-hour form.
    QCOMPARE(f.hover->balloon()->text(), QStringLiteral("5:30 PM Today"));

    // Into another row: the first move there hides, the second shows.
    f.move(2, kFirstPlace);
    QVERIFY(!f.shown());
    f.move(2, kFirstPlace);
    QVERIFY(f.shown());
    QCOMPARE(f.hover->balloon()->title(), QStringLiteral("Notes:"));

    // Over another cell of the same row the row stays remembered; a cell without icons hides.
    f.move(2, kFirstPlace, QStringLiteral("TaskContext"));
    QVERIFY(!f.shown());
    f.move(2, kFirstPlace);
    QVERIFY(f.shown());
}

void TestTaskMarksUi::balloonPlaces_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QString>("title"); // empty: hidden

    QTest::newRow("both icons, first place") << 1 << kFirstPlace << "Reminder:";
    QTest::newRow("both icons, second place") << 1 << kSecondPlace << "Notes:";
    QTest::newRow("both icons, on the text") << 1 << kOnText << "";
    QTest::newRow("notes only, first place") << 2 << kFirstPlace << "Notes:";
    QTest::newRow("notes only, on the text") << 2 << kOnText << "";
    QTest::newRow("no icons") << 3 << kFirstPlace << "";
    QTest::newRow("reminder only, first place") << 4 << kFirstPlace << "Reminder:";
    QTest::newRow("reminder only, second place") << 4 << kSecondPlace << "";
}

void TestTaskMarksUi::balloonPlaces() {
    QFETCH(int, row);
    QFETCH(QPoint, offset);
    QFETCH(QString, title);
    HoverFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.grid));
    // Two moves, because the first one in a row only remembers it.
    f.move(row, offset);
    f.move(row, offset);
    QCOMPARE(f.shown(), !title.isEmpty());
    if (title.isEmpty())
        return;
    QCOMPARE(f.hover->balloon()->title(), title);
    // The balloon points at the icon under the mouse.
    const QRect cell = f.grid.cellRect(row, "TaskName");
    const int tipX = f.hover->balloon()->pointerTip().x() - cell.left();
    // The tip must lie within the icon under the pointer. For example, an x of 30 gives placeLeft
    // 20 and a tip between 20 and 40.
    const int placeLeft = offset.x() < 20 ? 0 : 20;
    QVERIFY2(tipX >= placeLeft && tipX <= placeLeft + 20, qPrintable(QString::number(tipX)));
}

void TestTaskMarksUi::balloonReadsClockFormatAtEachHover() {
    HoverFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.grid));
    f.move(4, kFirstPlace);
    f.move(4, kFirstPlace);
    QCOMPARE(f.hover->balloon()->text(), QStringLiteral("8:15 AM Tomorrow"));
    // The setting is read again on each hover. The next move, in the row already remembered, shows
    // "8:15" without AM.
    f.env.settings->writeBool(QStringLiteral("Use24HourFormat"), true);
    f.move(4, kFirstPlace);
    QCOMPARE(f.hover->balloon()->text(), QStringLiteral("8:15 Tomorrow"));
    // The day comes from the program's clock.
    f.env.clock.fixed = f.env.clock.fixed.addDays(1);
    f.move(4, kFirstPlace);
    QCOMPARE(f.hover->balloon()->text(), QStringLiteral("8:15 Today"));
}

void TestTaskMarksUi::balloonNotesText() {
    HoverFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.grid));
    QStringList lines;
    for (int i = 1; i <= 20; ++i)
        lines << QStringLiteral("note %1").arg(i);
    // Twenty lines joined with CR LF. The balloon keeps the first 15 and ends with a dashed line
    // and "[more]".
    f.grid.setValue(1, "TaskNotes", lines.join(QStringLiteral("\r\n")));
    f.move(1, kSecondPlace);
    f.move(1, kSecondPlace);
    QVERIFY(f.shown());
    // The balloon separates its lines with line feeds.
    QCOMPARE(f.hover->balloon()->text(),
             lines.mid(0, 15).join(QLatin1Char('\n')) + QStringLiteral("\n--------\n[more]"));
}

void TestTaskMarksUi::balloonNeverWithPopupsOff() {
    HoverFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.grid));
    f.env.ctx.ShowPopupInfo = false;
    // No move shows a balloon while pop-ups are off. The loop still leaves row 4 remembered, so
    // one move there shows the balloon as soon as they are back on.
    for (int row = 1; row <= 4; ++row)
        for (const QPoint& offset : {kFirstPlace, kSecondPlace, kFirstPlace, kSecondPlace})
            f.move(row, offset);
    QVERIFY(!f.shown());
    f.env.ctx.ShowPopupInfo = true;
    f.move(4, kFirstPlace);
    QVERIFY(f.shown());
}

void TestTaskMarksUi::balloonHidesOnLeaveAndOnRequest() {
    HoverFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.grid));
    f.move(1, kFirstPlace);
    f.move(1, kFirstPlace);
    QVERIFY(f.shown());
    f.hover->handleMouseLeave();
    QVERIFY(!f.shown());

    // The row stays remembered through a leave or a hide, so a single move in it shows the balloon
    // again.
    f.move(1, kSecondPlace);
    QVERIFY(f.shown());
    f.hover->hide();
    QVERIFY(!f.shown());

    f.move(1, kSecondPlace);
    QVERIFY(f.shown());
    // Row 0 with an empty key hides the balloon.
    f.hover->handleMouseMove(QPoint(), 0, QString()); // below the last row
    QVERIFY(!f.shown());

    // Hiding the grid takes the balloon away too.
    f.move(1, kSecondPlace);
    QVERIFY(f.shown());
    f.grid.hide();
    // isShowing is checked directly, because shown() is false for any hidden grid.
    QVERIFY(!f.hover->isShowing());
}

void TestTaskMarksUi::balloonFollowsGridSignals() {
    HoverFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.grid));
    // Emitting the grid's own signals drives the balloon. This shows that it listens to
    // cellMouseMove and cellMouseLeave.
    Q_EMIT f.grid.cellMouseMove(f.at(1, kSecondPlace), 1, QStringLiteral("TaskName"));
    Q_EMIT f.grid.cellMouseMove(f.at(1, kSecondPlace), 1, QStringLiteral("TaskName"));
    QVERIFY(f.shown());
    QCOMPARE(f.hover->balloon()->title(), QStringLiteral("Notes:"));
    Q_EMIT f.grid.cellMouseLeave(1, QStringLiteral("TaskName"));
    QVERIFY(!f.shown());

    // Real mouse moves over the grid reach it as well.
    QWidget* viewport = f.grid.view()->viewport();
    // The global point is mapped into the viewport, because QTest moves the mouse in widget
    // coordinates.
    const QPoint local = viewport->mapFromGlobal(f.at(4, kFirstPlace));
    QTest::mouseMove(viewport, local);
    QTest::mouseMove(viewport, local + QPoint(1, 0));
    QTRY_VERIFY(f.shown());
    QCOMPARE(f.hover->balloon()->title(), QStringLiteral("Reminder:"));
}

QTEST_MAIN(TestTaskMarksUi)
#include "tst_taskmarksui.moc"
