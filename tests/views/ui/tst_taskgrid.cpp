// TaskGrid: rows and columns from 1, fills, bulk passes, hidden and group rows, sorting, layout texts.
#include "views/ui/TaskGrid.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

namespace {

// One-character string holding the layout separator, used to join "key:value" entries in the
// expected sort and column layout texts so no test spells the separator out.
const QString S(1, GridLayoutText::kSeparator);

// Height at which the view shows a grid row; 0 when the row is not shown.
int shownHeight(const TaskGrid& g, int row) {
    // The rect is empty when the row is hidden. A hidden row is absent from the view's model, so
    // it has no cell on screen.
    const QRect rect = g.cellRect(row, QStringLiteral("TaskName"));
    // The extra pixel while grid lines are on makes the result equal the height set on the grid.
    // For example, a row added with height 22 reads back as 22 here.
    return rect.isEmpty() ? 0 : rect.height() + (g.view()->showGrid() ? 1 : 0);
}

// A grid with the columns most task grids have; rows hold TaskID 1..n unless filled otherwise.
struct GridFixture {
    // Each test builds its own fixture, so no grid state carries over between tests or data rows.
    TaskGrid grid;
    std::unique_ptr<QAbstractItemModelTester> tester;      // the grid's rows
    std::unique_ptr<QAbstractItemModelTester> shownTester; // the rows the view shows

    GridFixture() {
        grid.setObjectName(QStringLiteral("grdAllTasksATUG"));
        grid.addColumn(QStringLiteral("TaskCompleted"), QStringLiteral("Done"), TaskGrid::CellKind::CheckBox);
        grid.addColumn(QStringLiteral("TaskName"), QStringLiteral("Task Description"));
        grid.addColumn(QStringLiteral("ProjectName"), QStringLiteral("Project"), TaskGrid::CellKind::DropDown);
        grid.addColumn(QStringLiteral("TaskDueDateString"), QStringLiteral("Due Date"), TaskGrid::CellKind::Date);
        // The trailing true hides TaskID from the start, as the first test checks with
        // isColumnHidden.
        grid.addColumn(QStringLiteral("TaskID"), QStringLiteral("TaskID"), TaskGrid::CellKind::Text, true);
        // Two testers are needed because the view's model is not the grid's model. Hidden rows
        // drop out of the view's model, so each model's signals and row counts are checked on
        // their own.
        tester = std::make_unique<QAbstractItemModelTester>(grid.model(),
                                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        shownTester = std::make_unique<QAbstractItemModelTester>(
            grid.view()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    // rows: {TaskName, ProjectName, due date offset in days or none (<0)}, TaskID = position.
    void fill(const QList<std::tuple<QString, QString, int>>& rows) {
        // Each row's values are listed in the same order as the key list passed to grid.fill
        // below. TaskCompleted is always false.
        QList<QList<QVariant>> data;
        int id = 1;
        // A due offset below zero yields an invalid QVariant, so the date cell stays empty.
        // Otherwise the offset counts days from a fixed base date; an offset of 3 gives the base
        // plus three days, as cellAttributesRoundTrip reads back.
        for (const auto& [name, project, due] : rows)
            data.append({QVariant(false), name, project,
                         due >= 0 ? QVariant(QDate(2024, 1, 1).addDays(due)) : QVariant(), id++});
        grid.fill({"TaskCompleted", "TaskName", "ProjectName", "TaskDueDateString", "TaskID"}, std::move(data));
    }

    // Group rows read as 0, and so does any row whose TaskID cell is empty, because toInt() of an
    // invalid value is 0. That is why rows added with a key alone, such as "InsertLine", show as 0
    // in the expected lists.
    QList<int> ids() const {
        QList<int> result;
        for (int r = 1; r <= grid.rowCount(); ++r)
            result.append(grid.isGroupRow(r) ? 0 : grid.value(r, "TaskID").toInt());
        return result;
    }

    // The fixed size and the wait for exposure give the header real geometry. Mouse clicks,
    // visible scroll bars and on-screen autofit all need it.
    void show() {
        grid.resize(700, 400);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
    }

    void clickHeader(const QString& key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QHeaderView* header = grid.view()->horizontalHeader();
        // Grid columns count from 1, but header sections count from 0, hence the minus one.
        const int logical = grid.columnIndex(key) - 1;
        // Clicks the middle of the section in viewport coordinates, so the right column is hit
        // even after sections are moved or resized.
        const QPoint pos(header->sectionViewportPosition(logical) + header->sectionSize(logical) / 2,
                         header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, modifiers, pos);
    }
};

} // namespace

// Each private slot is one QtTest case. A slot ending in _data supplies the data rows for the slot
// of the same name, which then runs once per row.
class TestTaskGrid : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rowsAndColumnsCountFromOne();
    void addRowPlacesRowsAndGroupFlags();
    void fillMatchesColumnsByKey();
    void fillFromReadRowsMatchesFieldNames_data();
    void fillFromReadRowsMatchesFieldNames();
    void fillFromReadRowsKeepsEveryText();
    void cellAttributesRoundTrip();
    void bulkPassAnnouncesOnce();
    void hiddenRowsAreViewRowsAndResetWithFills();
    void taskAt_data();
    void taskAt();
    void rowOf_data();
    void rowOf();
    void renumberedTaskKeepsItsRow();
    void headerClicksSort_data();
    void headerClicksSort();
    void headerClickCanBeCancelled();
    void hidingInRunsMovesCurrentRowUp();
    void hidingInManyRunsKeepsCurrentRow();
    void sortKeepsCurrentRowAndHiddenRows();
    void sortWithinGroups();
    void sortLayoutTextRoundTrip();
    void columnLayoutTextRoundTrip();
    void hiddenColumnKeepsItsWidth();
    void autoFitLooksAtShownRowsOnly();
    void horizontalScrollBarVisibleMatchesTheBar();
    void objectNameReachesTheView();
};

void TestTaskGrid::rowsAndColumnsCountFromOne() {
    GridFixture f;
    TaskGrid& g = f.grid;
    QCOMPARE(g.columnCount(), 5);
    QCOMPARE(g.columnKey(1), QStringLiteral("TaskCompleted"));
    QCOMPARE(g.columnKey(5), QStringLiteral("TaskID"));
    // Column numbers outside 1..columnCount give an empty key rather than failing.
    QCOMPARE(g.columnKey(0), QString());
    QCOMPARE(g.columnKey(6), QString());
    QCOMPARE(g.columnIndex("TaskName"), 2);
    QCOMPARE(g.columnIndex("Nope"), 0);
    QCOMPARE(g.headerText(2), QStringLiteral("Task Description"));
    QVERIFY(g.isColumnHidden("TaskID"));
    QCOMPARE(g.addColumn("TaskName", "again"), 2); // a key is added once

    QCOMPARE(g.currentRow(), 0);
    QCOMPARE(g.addRow(), 1);
    QCOMPARE(g.addRow(), 2);
    g.setValue(1, "TaskName", "first");
    // Addressing a cell by column number 2 reaches the same cell as the key "TaskName", as the
    // reads below show.
    g.setValue(2, 2, "second");
    QCOMPARE(g.value(1, 2).toString(), QStringLiteral("first"));
    QCOMPARE(g.value(2, "TaskName").toString(), QStringLiteral("second"));
    QVERIFY(!g.value(0, "TaskName").isValid());
    QVERIFY(!g.value(3, "TaskName").isValid());
    g.setValue(0, "TaskName", "ignored"); // row 0 is none: nothing happens
    g.removeRow(0);
    g.removeRow(3);
    QCOMPARE(g.rowCount(), 2);

    g.setCurrentRow(2);
    QCOMPARE(g.currentRow(), 2);
    g.setCurrentRow(0);
    QCOMPARE(g.currentRow(), 0);
    // With only two rows, asking for row 5 leaves no current row.
    g.setCurrentRow(5);
    QCOMPARE(g.currentRow(), 0);

    g.setRowCount(0);
    QCOMPARE(g.rowCount(), 0);
    // Growing the row count adds empty rows, so the new row 3 shows no text.
    g.setRowCount(3);
    QCOMPARE(g.rowCount(), 3);
    QCOMPARE(g.displayText(3, "TaskName"), QString());
    // clearAll drops the columns as well as the rows.
    g.clearAll();
    QCOMPARE(g.columnCount(), 0);
    QCOMPARE(g.rowCount(), 0);
}

void TestTaskGrid::addRowPlacesRowsAndGroupFlags() {
    GridFixture f;
    TaskGrid& g = f.grid;
    f.fill({{"a", "P", -1}, {"b", "P", -1}});
    QCOMPARE(g.addRow(1, "P", 22, true), 1); // before row 1
    QCOMPARE(g.addRow(0, "tail"), 4);        // 0 = at the end
    QCOMPARE(g.addRow(99, "far"), 5);        // past the end = at the end
    // Traced: after the three adds the rows are P, a, b, tail, far. Inserting before row 3 gives
    // P, a, InsertLine, b, tail, far, which is the ids list below. The last argument gives this
    // row a height of 3.
    QCOMPARE(g.addRow(3, "InsertLine", 3), 3);
    QCOMPARE(f.ids(), (QList<int>{0, 1, 0, 2, 0, 0}));
    QVERIFY(g.isGroupRow(1));
    QVERIFY(!g.isGroupRow(3));
    QCOMPARE(g.rowByKey("InsertLine"), 3);
    QCOMPARE(g.rowByKey("none"), 0);
    QCOMPARE(g.rowHeight(1), 22);
    // Rows added without a height use the default of 20.
    QCOMPARE(g.rowHeight(2), 20);
    QCOMPARE(shownHeight(g, 1), 22);
    QCOMPARE(shownHeight(g, 3), 3);
    // Removing by key reports success only while a row with that key exists, so the second call
    // returns false.
    QVERIFY(g.removeRowByKey("InsertLine"));
    QVERIFY(!g.removeRowByKey("InsertLine"));
    QCOMPARE(f.ids(), (QList<int>{0, 1, 2, 0, 0}));
    // Once InsertLine is gone, row 3 is task b at the default height again.
    QCOMPARE(shownHeight(g, 3), 20);
}

void TestTaskGrid::fillMatchesColumnsByKey() {
    GridFixture f;
    TaskGrid& g = f.grid;
    QList<QList<QVariant>> rows{{7, "Write", -1, "ignored"}, {8, "Read", 0, "ignored"}, {9, "Short"}};
    // Values go to columns by key, not by position. "NoSuchColumn" values are dropped. The short
    // third row leaves its remaining cells empty, and ProjectName, not named at all, stays null in
    // every row.
    g.fill({"TaskID", "TaskName", "TaskCompleted", "NoSuchColumn"}, std::move(rows));
    QCOMPARE(g.rowCount(), 3);
    QCOMPARE(g.value(1, "TaskID").toInt(), 7);
    QCOMPARE(g.value(2, "TaskName").toString(), QStringLiteral("Read"));
    // Check box cells hold the truth of what came in (-1/0 from the data file).
    QCOMPARE(g.value(1, "TaskCompleted"), QVariant(true));
    QCOMPARE(g.value(2, "TaskCompleted"), QVariant(false));
    // A missing check box value reads as false, the same as 0.
    QCOMPARE(g.value(3, "TaskCompleted"), QVariant(false));
    QVERIFY(g.value(1, "ProjectName").isNull());
    QCOMPARE(g.displayText(1, "ProjectName"), QString());
}

void TestTaskGrid::fillFromReadRowsMatchesFieldNames_data() {
    // Both ways of reading the query are run: with no key list, and with the grid's own column
    // keys.
    QTest::addColumn<bool>("forColumns");
    QTest::newRow("the query's fields") << false;
    QTest::newRow("the grid's columns") << true;
}

void TestTaskGrid::fillFromReadRowsMatchesFieldNames() {
    QFETCH(bool, forColumns);
    GridFixture f;
    {
        // The connection lives inside the braces so the database handle and query are gone before
        // removeDatabase runs. Qt expects no open handle when a connection is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("gridfill"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("CREATE TABLE t (taskid INTEGER, TaskName TEXT, TaskCompleted INTEGER, Extra TEXT)"));
        QVERIFY(q.exec("INSERT INTO t VALUES (3, 'Call Bob', -1, 'x'), (4, 'Buy milk', 0, 'y')"));
        QVERIFY(q.exec("SELECT * FROM t ORDER BY taskid"));
        // The query's field "taskid" still fills the TaskID column, so field names match whatever
        // their letter case. "Extra" has no column and is dropped.
        f.grid.fill(ReadTaskRows(q, forColumns ? f.grid.columnKeys() : QStringList()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("gridfill"));
    QCOMPARE(f.grid.rowCount(), 2);
    // taskAt reads the task from the TaskID cell, here 3 from the first selected row.
    QCOMPARE(f.grid.taskAt(1), TaskId(3));
    QCOMPARE(f.grid.value(1, "TaskID").toInt(), 3);
    QCOMPARE(f.grid.value(2, "TaskName").toString(), QStringLiteral("Buy milk"));
    QCOMPARE(f.grid.value(1, "TaskCompleted"), QVariant(true));
    QCOMPARE(f.grid.value(2, "TaskCompleted"), QVariant(false));
}

void TestTaskGrid::fillFromReadRowsKeepsEveryText() {
    // 600 rows: a project repeated over every row, a name of its own per row, and texts that repeat
    // only now and then. Repeated texts are shared; every cell still reads as its row gave it, and
    // changing one cell changes no other.
    GridFixture f;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("gridshare"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("CREATE TABLE t (TaskID INTEGER, TaskName TEXT, ProjectName TEXT)"));
        // All 600 inserts run in one transaction and are committed together below.
        QVERIFY(db.transaction());
        for (int i = 1; i <= 600; ++i) {
            // Every seventh row gets a project text of its own and the rest share "Home". For
            // example, row 7 is "Other 7" and row 8 is "Home".
            QVERIFY(q.exec(QStringLiteral("INSERT INTO t VALUES (%1, 'Task %1', '%2')")
                               .arg(i)
                               .arg(i % 7 == 0 ? QStringLiteral("Other %1").arg(i) : QStringLiteral("Home"))));
        }
        QVERIFY(db.commit());
        QVERIFY(q.exec("SELECT * FROM t ORDER BY TaskID"));
        f.grid.fill(ReadTaskRows(q, f.grid.columnKeys()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("gridshare"));
    QCOMPARE(f.grid.rowCount(), 600);
    for (int row = 1; row <= 600; ++row) {
        QCOMPARE(f.grid.value(row, "TaskName").toString(), QStringLiteral("Task %1").arg(row));
        QCOMPARE(f.grid.value(row, "ProjectName").toString(),
                 row % 7 == 0 ? QStringLiteral("Other %1").arg(row) : QStringLiteral("Home"));
    }
    // Rows 1 and 2 started with the same shared "Home" text. Changing row 1 must not show through
    // in row 2.
    f.grid.setValue(1, "ProjectName", QStringLiteral("Garden"));
    QCOMPARE(f.grid.value(1, "ProjectName").toString(), QStringLiteral("Garden"));
    QCOMPARE(f.grid.value(2, "ProjectName").toString(), QStringLiteral("Home"));
}

void TestTaskGrid::cellAttributesRoundTrip() {
    GridFixture f;
    TaskGrid& g = f.grid;
    f.fill({{"a", "P", 3}});
    // An icon slot that was never set reads as -1.
    QCOMPARE(g.icon(1, "TaskName", 0), -1);
    // setIcon takes the row, the column key, the slot and then the icon number. Slots can be set
    // in any order.
    g.setIcon(1, "TaskName", 1, 1);
    g.setIcon(1, "TaskName", 0, 0);
    g.setForeColor(1, "TaskName", QColor(255, 0, 0));
    g.setBackColor(1, "ProjectName", QColor(236, 233, 216));
    g.setBold(1, "TaskName", true);
    g.setStrikeThrough(1, "ProjectName", true);
    g.setPointSize(1, "TaskName", 12);
    QCOMPARE(g.icon(1, "TaskName", 0), 0);
    QCOMPARE(g.icon(1, "TaskName", 1), 1);
    QCOMPARE(g.icon(1, "TaskName", 2), -1);
    QCOMPARE(g.foreColor(1, "TaskName"), QColor(255, 0, 0));
    QVERIFY(!g.foreColor(1, "ProjectName").isValid());
    QCOMPARE(g.backColor(1, "ProjectName"), QColor(236, 233, 216));
    QVERIFY(g.isBold(1, "TaskName"));
    QVERIFY(!g.isBold(1, "ProjectName"));
    QVERIFY(g.isStrikeThrough(1, "ProjectName"));
    QCOMPARE(g.pointSize(1, "TaskName"), 12);
    // An invalid color clears only the fore color. The bold flag set earlier stays.
    g.setForeColor(1, "TaskName", QColor());
    QVERIFY(!g.foreColor(1, "TaskName").isValid());
    QVERIFY(g.isBold(1, "TaskName"));

    // Shown text: formatted from the value unless set apart, until the value changes again.
    QCOMPARE(g.displayText(1, "TaskDueDateString"), QLocale().toString(QDate(2024, 1, 4), QLocale::ShortFormat));
    g.setDisplayText(1, "TaskName", "shown");
    QCOMPARE(g.displayText(1, "TaskName"), QStringLiteral("shown"));
    QCOMPARE(g.value(1, "TaskName").toString(), QStringLiteral("a"));
    g.setValue(1, "TaskName", "b");
    // Setting a new value drops the separately set display text, so the value's own text shows
    // again.
    QCOMPARE(g.displayText(1, "TaskName"), QStringLiteral("b"));
    g.setValue(1, "TaskName", true);
    // A boolean value is shown as "True", with a capital letter.
    QCOMPARE(g.displayText(1, "TaskName"), QStringLiteral("True"));
}

void TestTaskGrid::bulkPassAnnouncesOnce() {
    GridFixture f;
    TaskGrid& g = f.grid;
    f.fill({{"a", "P", -1}, {"b", "P", -1}, {"c", "Q", -1}});
    // The spies watch the grid's model, not the view's, so they count what the grid itself
    // announces.
    QSignalSpy changed(g.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(g.model(), &QAbstractItemModel::modelReset);
    QSignalSpy inserted(g.model(), &QAbstractItemModel::rowsInserted);

    g.beginBulk();
    for (int r = 1; r <= 3; ++r) {
        g.setForeColor(r, "TaskName", Qt::red);
        g.setIcon(r, "TaskName", 0, 0);
    }
    g.endBulk();
    // Six attribute changes over three rows come out as a single dataChanged once the bulk pass
    // ends.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(reset.count(), 0);

    changed.clear();
    g.beginBulk();
    // Traced: a, b, c becomes P, a, b, c, then adding before row 4 gives P, a, b, Q, c, and hiding
    // row 5 hides c. This matches the ids {0, 1, 2, 0, 3} below.
    g.addRow(1, "P", 22, true);
    g.setValue(1, "TaskName", "- P");
    g.addRow(4, "Q", 22, true);
    g.setRowHidden(5, true);
    g.endBulk();
    // Row insertions inside a bulk pass are announced as one model reset, with no rowsInserted or
    // dataChanged on top of it.
    QCOMPARE(reset.count(), 1);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(f.ids(), (QList<int>{0, 1, 2, 0, 3}));
    // Heights and hidden rows reach the view after the reset.
    QCOMPARE(shownHeight(g, 1), 22);
    // The heights and the hidden row must survive the reset, which re-creates every view row.
    QCOMPARE(shownHeight(g, 4), 22);
    QCOMPARE(shownHeight(g, 5), 0);
    QCOMPARE(g.displayText(1, "TaskName"), QStringLiteral("- P"));
}

void TestTaskGrid::hiddenRowsAreViewRowsAndResetWithFills() {
    GridFixture f;
    TaskGrid& g = f.grid;
    f.fill({{"a", "P", -1}, {"b", "P", -1}, {"c", "P", -1}});
    g.setRowHidden(2, true);
    g.setRowHeight(3, 40);
    QVERIFY(g.isRowHidden(2));
    QCOMPARE(shownHeight(g, 2), 0);
    QCOMPARE(shownHeight(g, 3), 40);
    // Two of the three rows are in the view's model because the hidden row is filtered out of it.
    QCOMPARE(g.view()->model()->rowCount(), 2);
    QCOMPARE(g.rowCount(), 3); // hidden, not removed
    QCOMPARE(g.value(2, "TaskName").toString(), QStringLiteral("b"));
    g.setRowHidden(2, false);
    // A row shown again returns to the default height of 20.
    QCOMPARE(shownHeight(g, 2), 20);
    g.setRowHidden(2, true);

    // A new fill with as many rows starts with every row shown at the default height.
    f.fill({{"x", "P", -1}, {"y", "P", -1}, {"z", "P", -1}});
    // The new fill has the same row count, yet the hidden flag and the height of 40 are both
    // cleared.
    QVERIFY(!g.isRowHidden(2));
    QCOMPARE(shownHeight(g, 2), 20);
    QCOMPARE(shownHeight(g, 3), 20);
}

namespace {
// Rows: 1 group "P" (a stray TaskID 3 in its cell), 2 task 1, 3 task 2 (held as text, as a
// renumbered cell may be), 4 group "Q", 5 task 3, 6 a row without a TaskID (an insertion line).
void fillTasksAndGroups(GridFixture& f) {
    TaskGrid& g = f.grid;
    // Traced: a, b, c with TaskIDs 1 to 3, then group P before row 1 and group Q before row 4 give
    // P, a, b, Q, c, and InsertLine is added at the end as row 6.
    f.fill({{"a", "P", -1}, {"b", "P", -1}, {"c", "Q", -1}});
    // The TaskID is stored as the text "2", which taskAt and rowOf must still read as task 2.
    g.setValue(2, "TaskID", QStringLiteral("2"));
    g.addRow(1, "P", -1, true);
    g.setValue(1, "TaskName", "P");
    // The group row is given TaskID 3 on purpose. taskAt and rowOf must ignore it because the row
    // is a group row.
    g.setValue(1, "TaskID", 3);
    g.addRow(4, "Q", -1, true);
    g.setValue(4, "TaskName", "Q");
    g.addRow(0, "InsertLine");
}
} // namespace

void TestTaskGrid::taskAt_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<qint64>("task"); // 0: the row holds no task
    QTest::newRow("no row") << 0 << qint64(0);
    QTest::newRow("group row with a TaskID") << 1 << qint64(0);
    QTest::newRow("task as a number") << 2 << qint64(1);
    QTest::newRow("task as text") << 3 << qint64(2);
    QTest::newRow("group row") << 4 << qint64(0);
    QTest::newRow("task after a group") << 5 << qint64(3);
    QTest::newRow("row without a TaskID") << 6 << qint64(0);
    QTest::newRow("past the last row") << 7 << qint64(0);
    QTest::newRow("negative") << -1 << qint64(0);
}

void TestTaskGrid::taskAt() {
    QFETCH(int, row);
    QFETCH(qint64, task);
    GridFixture f;
    fillTasksAndGroups(f);
    QCOMPARE(f.grid.rowCount(), 6);
    // A zero in the data row stands for no task, so the expected answer is an empty optional.
    const std::optional<TaskId> expected = task ? std::optional<TaskId>(TaskId(task)) : std::nullopt;
    QCOMPARE(f.grid.taskAt(row), expected);
    // Rows outside 1..6 are turned into 0 so that currentTask is also checked with no current row.
    f.grid.setCurrentRow(row >= 1 && row <= 6 ? row : 0);
    QCOMPARE(f.grid.currentTask(), expected);
}

void TestTaskGrid::rowOf_data() {
    QTest::addColumn<qint64>("task");
    QTest::addColumn<int>("row"); // 0: no row shows the task
    QTest::newRow("first task") << qint64(1) << 2;
    QTest::newRow("held as text") << qint64(2) << 3;
    QTest::newRow("never the group row") << qint64(3) << 5;
    QTest::newRow("missing") << qint64(4) << 0;
    QTest::newRow("no task") << qint64(0) << 0;
}

void TestTaskGrid::rowOf() {
    QFETCH(qint64, task);
    QFETCH(int, row);
    GridFixture f;
    fillTasksAndGroups(f);
    // Task 3 is found at row 5 and never at group row 1, which also holds a TaskID of 3.
    QCOMPARE(f.grid.rowOf(TaskId(task)), row ? std::optional<int>(row) : std::nullopt);
    // Making the task's row current moves nothing when no row shows it.
    f.grid.setCurrentRow(6);
    // For a task that no row shows, and for an empty optional, the current row stays at 6.
    f.grid.setCurrentTask(TaskId(task));
    QCOMPARE(f.grid.currentRow(), row ? row : 6);
    f.grid.setCurrentTask(std::nullopt);
    QCOMPARE(f.grid.currentRow(), row ? row : 6);
}

void TestTaskGrid::renumberedTaskKeepsItsRow() {
    GridFixture f;
    fillTasksAndGroups(f);
    TaskGrid& g = f.grid;
    // Renumbering changes the TaskID read from the row. The old number no longer finds any row.
    g.setTaskId(5, TaskId(30));
    QCOMPARE(g.rowOf(TaskId(30)), std::optional<int>(5));
    QCOMPARE(g.rowOf(TaskId(3)), std::nullopt);
    // Rows that hold no task stay without one.
    g.setTaskId(4, TaskId(40));
    // Group row 4 and row 6, which has no TaskID, both ignore setTaskId.
    g.setTaskId(6, TaskId(60));
    QCOMPARE(g.taskAt(4), std::nullopt);
    QCOMPARE(g.taskAt(6), std::nullopt);
    QCOMPARE(g.rowOf(TaskId(60)), std::nullopt);
}

void TestTaskGrid::headerClicksSort_data() {
    QTest::addColumn<QStringList>("clicks"); // key, "+key" for Ctrl+click
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<QString>("layout");
    // Rows (TaskID): 1 (b, P, d5), 2 (a, Q, d2), 3 (c, P, d2), 4 (a, P, none), 5 (b, Q, d5)
    QTest::newRow("one column") << QStringList{"TaskName"} << QList<int>{2, 4, 1, 5, 3} << "TaskName:A";
    QTest::newRow("click again descends")
        << QStringList{"TaskName", "TaskName"} << QList<int>{3, 1, 5, 2, 4} << "TaskName:D";
    // Rows without a date come first: row 4, then day 2 (2, 3), then day 5 (1, 5).
    QTest::newRow("dates, empty first") << QStringList{"TaskDueDateString"} << QList<int>{4, 2, 3, 1, 5}
                                        << "TaskDueDateString:A";
    // Traced: project P holds rows 1, 3 and 4, and Q holds rows 2 and 5. Sorting by name within P
    // gives a4, b1, c3, and within Q gives a2, b5.
    QTest::newRow("ctrl adds a column") << QStringList{"ProjectName", "+TaskName"} << QList<int>{4, 1, 3, 2, 5}
                                        << "ProjectName:A" + S + "TaskName:A";
    // The second Ctrl+click on TaskName turns only that key to descending. Within P this gives c3,
    // b1, a4, and within Q b5, a2.
    QTest::newRow("ctrl flips the added column") << QStringList{"ProjectName", "+TaskName", "+TaskName"}
                                                 << QList<int>{3, 1, 4, 5, 2} << "ProjectName:A" + S + "TaskName:D";
    // The plain click drops both earlier keys. Rows with equal dates keep the order the earlier
    // sort left them in (4, 1, 3, 2, 5), so day 2 comes out as 3 then 2, not 2 then 3.
    QTest::newRow("plain click starts over") << QStringList{"ProjectName", "+TaskName", "TaskDueDateString"}
                                             << QList<int>{4, 3, 2, 1, 5} << "TaskDueDateString:A";
}

void TestTaskGrid::headerClicksSort() {
    QFETCH(QStringList, clicks);
    QFETCH(QList<int>, expected);
    QFETCH(QString, layout);
    GridFixture f;
    f.fill({{"b", "P", 5}, {"a", "Q", 2}, {"c", "P", 2}, {"a", "P", -1}, {"b", "Q", 5}});
    f.show();
    QSignalSpy sorted(&f.grid, &TaskGrid::sortChanged);
    for (const QString& click : clicks) {
        if (click.startsWith(QLatin1Char('+')))
            f.clickHeader(click.mid(1), Qt::ControlModifier);
        else
            f.clickHeader(click);
    }
    // Every click emits sortChanged exactly once, including the Ctrl+clicks.
    QCOMPARE(sorted.count(), clicks.size());
    QCOMPARE(f.ids(), expected);
    QCOMPARE(f.grid.sortLayoutText(), layout);
}

void TestTaskGrid::headerClickCanBeCancelled() {
    GridFixture f;
    f.fill({{"b", "P", -1}, {"a", "P", -1}});
    f.show();
    QSignalSpy sorted(&f.grid, &TaskGrid::sortChanged);
    QStringList asked;
    // The handler gets the clicked column's key and a flag to set. Setting it to true stops the
    // sort completely: no signal, no reordering, no layout text and no sort indicator.
    QObject::connect(&f.grid, &TaskGrid::headerClicked, [&](const QString& key, bool* cancel) {
        asked.append(key);
        *cancel = true;
    });
    f.clickHeader("TaskName");
    QCOMPARE(asked, QStringList{"TaskName"});
    QCOMPARE(sorted.count(), 0);
    QCOMPARE(f.ids(), (QList<int>{1, 2}));
    QCOMPARE(f.grid.sortLayoutText(), QString());
    QVERIFY(!f.grid.view()->horizontalHeader()->isSortIndicatorShown());
}

void TestTaskGrid::hidingInRunsMovesCurrentRowUp() {
    GridFixture f;
    TaskGrid& g = f.grid;
    QList<std::tuple<QString, QString, int>> rows;
    for (int i = 0; i < 10; ++i)
        rows.append({QString::number(i + 1), QStringLiteral("P"), -1});
    f.fill(rows);
    g.setCurrentRow(6);
    QSignalSpy current(&g, &TaskGrid::currentCellChanged);
    // A collapsed group: rows 4-7 go, the current one among them; the row above takes over.
    for (int r = 4; r <= 7; ++r)
        g.setRowHidden(r, true);
    // Traced: hiding 4 to 7 removes current row 6, and row 3, the nearest shown row above, becomes
    // current. Hiding row 9 later leaves the current row alone, so currentCellChanged fires once.
    // The view keeps 10 - 5 = 5 rows.
    g.setRowHidden(9, true);
    QCOMPARE(g.currentRow(), 3);
    QCOMPARE(current.count(), 1);
    QCOMPARE(g.view()->model()->rowCount(), 5);
    QVERIFY(g.cellRect(6, "TaskName").isEmpty());
    QVERIFY(!g.cellRect(8, "TaskName").isEmpty());
    // A hidden row cannot be made current; shown again, it can.
    g.setCurrentRow(5);
    QCOMPARE(g.currentRow(), 3);
    g.setRowHidden(5, false);
    g.setCurrentRow(5);
    QCOMPARE(g.currentRow(), 5);
    QCOMPARE(g.view()->model()->rowCount(), 6);
    // bottom() is the last pixel of row 3, and the next pixel is the grid line. Row 5 therefore
    // starts two pixels below it, with hidden row 4 taking no space.
    QCOMPARE(g.cellRect(5, "TaskName").top(), g.cellRect(3, "TaskName").bottom() + 2);
}

void TestTaskGrid::hidingInManyRunsKeepsCurrentRow() {
    GridFixture f;
    TaskGrid& g = f.grid;
    QList<std::tuple<QString, QString, int>> rows;
    for (int i = 0; i < 400; ++i)
        rows.append({QString::number(i + 1), QStringLiteral("P"), -1});
    f.fill(rows);
    g.setRowHeight(300, 30);
    f.show();
    g.setCurrentRow(301);
    for (int r = 1; r <= 250; r += 2) // 125 separate runs
        g.setRowHidden(r, true);
    // Hiding odd rows 1 to 249 makes 125 runs. Current row 301 is not among them and stays
    // current. The view keeps 400 - 125 = 275 rows.
    QCOMPARE(g.currentRow(), 301);
    QCOMPARE(g.view()->model()->rowCount(), 275);
    QVERIFY(!g.cellRect(301, "TaskName").isEmpty()); // still in sight
    // Row 300 keeps the height of 30 set before any row was hidden.
    QCOMPARE(shownHeight(g, 300), 30);
    QCOMPARE(shownHeight(g, 3), 0);
    QCOMPARE(shownHeight(g, 4), 20);
    // All 125 rows are shown again in a single bulk pass. The current row and the custom height
    // must come through that pass.
    g.beginBulk();
    for (int r = 1; r <= 250; r += 2)
        g.setRowHidden(r, false);
    g.endBulk();
    QCOMPARE(g.view()->model()->rowCount(), 400);
    QCOMPARE(g.currentRow(), 301);
    QCOMPARE(shownHeight(g, 300), 30);
}

void TestTaskGrid::sortKeepsCurrentRowAndHiddenRows() {
    GridFixture f;
    TaskGrid& g = f.grid;
    f.fill({{"c", "P", -1}, {"a", "P", -1}, {"b", "P", -1}, {"d", "P", -1}});
    g.setRowHidden(1, true); // "c"
    g.setCurrentRow(4);      // "d"
    g.setSortLayoutText("TaskName:A");
    // Traced: c, a, b, d sorted ascending puts a2, b3, c1, d4 in rows 1 to 4. Hidden c moves to
    // row 3 and current d stays in row 4.
    QCOMPARE(f.ids(), (QList<int>{2, 3, 1, 4}));
    QCOMPARE(g.currentRow(), 4);
    QVERIFY(g.isRowHidden(3));
    QCOMPARE(shownHeight(g, 3), 0);
    QCOMPARE(shownHeight(g, 1), 20);
    g.setSortLayoutText("TaskName:D");
    // Descending gives d4, c1, b3, a2. The current row follows d to row 1, and hidden c moves to
    // row 2.
    QCOMPARE(f.ids(), (QList<int>{4, 1, 3, 2}));
    QCOMPARE(g.currentRow(), 1);
    QCOMPARE(shownHeight(g, 2), 0);
    QCOMPARE(g.view()->model()->rowCount(), 3);
}

void TestTaskGrid::sortWithinGroups() {
    GridFixture f;
    TaskGrid& g = f.grid;
    // Grouped by project, in TaskID order, then collapsed group Q.
    f.fill({{"b", "P", -1}, {"c", "P", -1}, {"a", "P", -1}, {"z", "Q", -1}, {"y", "Q", -1}});
    // The hidden RTC column holds the text that groupRowText returns for a group row.
    g.addColumn("RTC", QString(), TaskGrid::CellKind::Text, true);
    g.beginBulk();
    g.addRow(1, "P", 22, true);
    g.setValue(1, "RTC", "- P");
    g.addRow(5, "Q", 22, true);
    g.setValue(5, "RTC", "+ Q");
    g.setRowHidden(6, true);
    g.setRowHidden(7, true);
    g.endBulk();
    g.setSortLayoutText("TaskName:A");
    // Each group row stays at the head of its own group and only the rows under it are sorted. P
    // gets a3, b1, c2 and Q gets y5, z4. The rows of collapsed Q stay hidden after the sort.
    QCOMPARE(f.ids(), (QList<int>{0, 3, 1, 2, 0, 5, 4}));
    QCOMPARE(g.rowByKey("P"), 1);
    QCOMPARE(g.rowByKey("Q"), 5);
    QCOMPARE(g.groupRowText(5), QStringLiteral("+ Q"));
    QCOMPARE(shownHeight(g, 5), 22);
    QCOMPARE(shownHeight(g, 6), 0);
    QCOMPARE(shownHeight(g, 7), 0);
    QCOMPARE(shownHeight(g, 4), 20);
    g.setSortLayoutText("TaskName:D");
    // Descending within each group gives c2, b1, a3 under P and z4, y5 under Q.
    QCOMPARE(f.ids(), (QList<int>{0, 2, 1, 3, 0, 4, 5}));
}

void TestTaskGrid::sortLayoutTextRoundTrip() {
    GridFixture f;
    TaskGrid& g = f.grid;
    f.fill({{"a", "P", 1}, {"b", "Q", 2}});
    const QString text = "TaskDueDateString:D" + S + "ProjectName:A";
    g.setSortLayoutText(text);
    QCOMPARE(g.sortLayoutText(), text);
    // Due date descending puts task 2, due one day later, ahead of task 1.
    QCOMPARE(f.ids(), (QList<int>{2, 1}));
    // Columns the grid does not have are dropped; an empty text clears the sort and leaves the rows.
    g.setSortLayoutText("Gone:A" + S + "TaskName:A");
    // Only the dropped key is lost. TaskName:A is still applied, which puts a (1) before b (2).
    QCOMPARE(g.sortLayoutText(), QStringLiteral("TaskName:A"));
    QCOMPARE(f.ids(), (QList<int>{1, 2}));
    g.setSortLayoutText("TaskName:D");
    g.setSortLayoutText(QString());
    QCOMPARE(g.sortLayoutText(), QString());
    // The rows keep the descending order left by TaskName:D.
    QCOMPARE(f.ids(), (QList<int>{2, 1}));
}

void TestTaskGrid::columnLayoutTextRoundTrip() {
    GridFixture f;
    TaskGrid& g = f.grid;
    QSignalSpy moved(&g, &TaskGrid::columnOrderChanged);
    const QString text =
        "TaskName:210" + S + "TaskCompleted:40" + S + "TaskDueDateString:90" + S + "ProjectName:120" + S + "TaskID:55";
    g.setColumnLayoutText(text);
    QCOMPARE(g.columnLayoutText(), text);
    QCOMPARE(moved.count(), 0); // only the user's moves are announced
    // Only the header's visual order moves. TaskName is shown first, but its grid column number
    // stays 2.
    QCOMPARE(g.view()->horizontalHeader()->logicalIndex(0), g.columnIndex("TaskName") - 1);
    QCOMPARE(g.columnIndex("TaskName"), 2); // creation numbers do not change
    QCOMPARE(g.columnWidth("TaskName"), 210);

    // A fresh grid takes the text; unknown keys are skipped, unnamed columns follow.
    GridFixture other;
    other.grid.addColumn("RTC", QString());
    other.grid.setColumnLayoutText("Gone:10" + S + text);
    // RTC is not named in the text, so it is placed after the named columns with its current
    // width.
    const QString withRtc = text + S + "RTC:" + QString::number(other.grid.columnWidth("RTC"));
    QCOMPARE(other.grid.columnLayoutText(), withRtc);
    // Rows filled afterwards leave the layout alone.
    other.fill({{"a", "P", -1}});
    QCOMPARE(other.grid.columnLayoutText(), withRtc);
    // A text with no usable entry leaves the layout as it was.
    other.grid.setColumnLayoutText("XYZ");
    QCOMPARE(other.grid.columnLayoutText(), withRtc);
}

void TestTaskGrid::hiddenColumnKeepsItsWidth() {
    GridFixture f;
    TaskGrid& g = f.grid;
    g.setColumnWidth("TaskName", 150);
    g.setColumnHidden("TaskName", true);
    // A hidden column is zero wide in the view, which counts columns from 0, so TaskName is view
    // column 1. The grid keeps the width it was given.
    QCOMPARE(g.view()->columnWidth(1), 0);
    QCOMPARE(g.columnWidth("TaskName"), 150);
    // A width set while the column is hidden is stored and applied when the column is shown again.
    g.setColumnWidth("TaskName", 170);
    QCOMPARE(g.columnWidth("TaskName"), 170);
    g.setColumnHidden("TaskName", false);
    QCOMPARE(g.view()->columnWidth(1), 170);
    // TaskID, hidden from the start, still takes a width set beforehand. It shows as view column
    // 4.
    g.setColumnWidth("TaskID", 60);
    g.setColumnHidden("TaskID", false);
    QCOMPARE(g.view()->columnWidth(4), 60);
}

void TestTaskGrid::autoFitLooksAtShownRowsOnly() {
    GridFixture f;
    TaskGrid& g = f.grid;
    QList<std::tuple<QString, QString, int>> rows;
    for (int i = 0; i < 300; ++i)
        rows.append({QStringLiteral("t"), QStringLiteral("P"), -1});
    f.fill(rows);
    // Only the last of the 300 rows gets the long text. A 400-pixel-high window shows only the
    // first rows.
    g.setValue(300, "TaskName", QString(200, QLatin1Char('W')));
    f.show();
    g.autoFitColumn("TaskName");
    const int fitted = g.columnWidth("TaskName");
    // The long text in row 300, out of sight, did not widen the column.
    QVERIFY(fitted < 200);
    g.setValue(2, "TaskName", QString(60, QLatin1Char('W')));
    g.autoFitColumn("TaskName");
    // Row 2 is on screen, so its 60 W's widen the column by more than 100 pixels.
    QVERIFY(g.columnWidth("TaskName") > fitted + 100);
}

void TestTaskGrid::horizontalScrollBarVisibleMatchesTheBar() {
    GridFixture f;
    TaskGrid& g = f.grid;
    f.fill({{"a", "P", -1}});
    f.show();
    for (int width : {100, 900, 120}) {
        g.setColumnWidth("TaskName", width);
        const bool computed = g.horizontalScrollBarVisible();
        // QTRY_COMPARE waits because the view changes its scroll bar only after a later layout
        // pass, while the grid's answer is available at once.
        QTRY_COMPARE(g.view()->horizontalScrollBar()->isVisible(), computed);
    }
    g.setColumnWidth("TaskName", 900);
    QVERIFY(g.horizontalScrollBarVisible());
    // Narrowing in a loop ends: the answer follows every width change at once.
    int steps = 0;
    // The 2000-step cap keeps the loop from running forever. The checks below require the answer
    // to turn false within it.
    while (g.horizontalScrollBarVisible() && steps < 2000) {
        g.setColumnWidth("TaskName", g.columnWidth("TaskName") - 1);
        ++steps;
    }
    QVERIFY(!g.horizontalScrollBarVisible());
    QVERIFY(steps > 0 && steps < 2000);
}

void TestTaskGrid::objectNameReachesTheView() {
    QWidget window;
    // The window owns the grid, so the grid is deleted along with the window.
    auto* grid = new TaskGrid(&window);
    grid->setObjectName(QStringLiteral("grdNA"));
    QCOMPARE(window.findChild<TaskGrid*>(QStringLiteral("grdNA")), grid);
    // Naming the grid also gives its inner table view the same name. A recursive findChild then
    // finds the view by that name.
    QCOMPARE(window.findChild<QTableView*>(QStringLiteral("grdNA")), grid->view());
}

// QTEST_MAIN provides main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestTaskGrid)
#include "tst_taskgrid.moc"
