// The task grid at scale: 100,000 rows in the sixteen columns of the project view, filled with one
// reset and shown until the first paint. The rows are made before the clock starts (they stand for
// a query's result); the second case adds the per-row marks a view load applies (row numbers,
// reminder and notes icons, overdue colouring) in one bulk pass.
#include "Bench.h"

#include "views/ui/TaskGrid.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QEvent>
#include <QTableView>

namespace {

// The row count every case of this file fills and reports; makeRows builds exactly this many rows.
const int kRows = 100000;

// The sixteen keys in the same order as the values of each row that makeRows builds, so fill can
// pair each value with its column by position; markRows reads this order too and skips index 0
// ("Order") when colouring.
const QStringList& columnKeys() {
    static const QStringList keys{"Order",
                                  "TaskCompleted",
                                  "TaskName",
                                  "ProjectName",
                                  "TaskContext",
                                  "TaskImportance",
                                  "TaskDueDateString",
                                  "TaskAssignee",
                                  "TaskID",
                                  "TaskCompleteDateString",
                                  "AlarmDateTimeString",
                                  "TaskNotes",
                                  "TaskAttachments",
                                  "AlarmOnly",
                                  "AlarmYN",
                                  "SnoozeInterval"};
    return keys;
}

// Builds the rows outside any timer, with a mix that repeats by index: row i=0 has no due date (0
// % 3 == 0), an alarm and notes; row i=1 is due 199 days before the base date. Due dates run from
// 200 days before to 199 days after the base and repeat every 400 rows, and "Order" restarts at 1
// every 255 rows (i=255 gives 1).
QList<QList<QVariant>> makeRows() {
    static const QStringList importance{"1 - High", "2 - Medium", "3 - Low", ""};
    const QDate base(2024, 6, 1);
    QList<QList<QVariant>> rows;
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
        // One row in three has no due date, one in ten has an alarm ("True" in AlarmYN), and one
        // in seven has notes.
        const bool hasDue = i % 3 != 0;
        const bool hasAlarm = i % 10 == 0;
        rows.append({i % 255 + 1, false,
                     QStringLiteral("Task %1 of project %2: follow up on the open points").arg(i).arg(i / 100),
                     QStringLiteral("Project %1").arg(i / 100), QStringLiteral("@Context%1").arg(i % 10),
                     importance.at(i % 4), hasDue ? QVariant(base.addDays(i % 400 - 200)) : QVariant(),
                     QStringLiteral("Assignee %1").arg(i % 10), i + 1, QStringLiteral("72686"),
                     hasAlarm ? QStringLiteral("45500.5") : QString(),
                     i % 7 == 0 ? QStringLiteral("Some notes about this task") : QString(), QString(), false,
                     hasAlarm ? QStringLiteral("True") : QStringLiteral("False"), 15});
    }
    return rows;
}

// The seven visible columns come first, then the nine other keys as text columns, so that all
// sixteen keys that fill receives have a column.
void setUpProjectViewColumns(TaskGrid& grid) {
    grid.setGridFont(QFont(QStringLiteral("Tahoma"), 10));
    QFont header(QStringLiteral("Tahoma"), 10);
    header.setBold(true);
    grid.setHeaderFont(header);
    grid.setDefaultRowHeight(20);
    // The list is registered under the name "cboContext" before the Context column refers to it by
    // that name.
    grid.setDropDownList("cboContext", {"", "Edit List...", "@Home", "@Phone"});
    grid.addColumn("Order", "#");
    grid.setColumnAlignment("Order", Qt::AlignCenter);
    grid.setColumnBackColor("Order", QColor(236, 233, 216));
    grid.addColumn("TaskCompleted", "Done", TaskGrid::CellKind::CheckBox);
    grid.addColumn("TaskName", "Task Description");
    grid.addColumn("TaskContext", "Context", TaskGrid::CellKind::DropDown);
    grid.setColumnDropDown("TaskContext", "cboContext");
    grid.addColumn("TaskImportance", "Importance", TaskGrid::CellKind::DropDown);
    grid.addColumn("TaskDueDateString", "Due Date", TaskGrid::CellKind::Date);
    grid.addColumn("TaskAssignee", "Assignee", TaskGrid::CellKind::DropDown);
    for (const char* key : {"TaskID", "TaskCompleteDateString", "AlarmDateTimeString", "TaskNotes", "TaskAttachments",
                            "ProjectName", "AlarmOnly", "AlarmYN", "SnoozeInterval"})
        grid.addColumn(QString::fromLatin1(key), QString::fromLatin1(key), TaskGrid::CellKind::Text, true);
}

// Applies the marks of a view load between beginBulk and endBulk, with rows counted from 1.
// "Order" is renumbered 1..N. Alarm rows get icon 0 and rows with notes get icon 1, so row 1 gets
// both. A due date before 2024-06-01 colours every column but "Order" red; that is rows with i %
// 400 below 200 that have a due date, about a third of them.
void markRows(TaskGrid& grid) {
    const QDate today(2024, 6, 1);
    const QStringList keys = columnKeys();
    grid.beginBulk();
    for (int r = 1; r <= grid.rowCount(); ++r) {
        grid.setValue(r, "Order", r);
        if (grid.value(r, "AlarmYN").toString() == QLatin1String("True"))
            grid.setIcon(r, "TaskName", 0, 0);
        if (!grid.value(r, "TaskNotes").toString().trimmed().isEmpty())
            grid.setIcon(r, "TaskName", 1, 1);
        const QVariant due = grid.value(r, "TaskDueDateString");
        if (!due.isNull() && due.toDate() < today)
            for (int c = 1; c < keys.size(); ++c)
                grid.setForeColor(r, keys.at(c), QColor(255, 0, 0));
    }
    grid.endBulk();
}

// Records that the grid's viewport has received a paint event. It returns false so that the paint
// still reaches the viewport.
class FirstPaint : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// The timer starts after the rows exist, so it covers building the grid, setting up its columns,
// the fill, the optional marks and showing it until the first paint. `mark` is the only difference
// between the two cases, so their gap is the cost of the marks.
BenchResult fillAndShow(bool mark) {
    QList<QList<QVariant>> rows = makeRows();
    QElapsedTimer timer;
    timer.start();
    TaskGrid grid;
    grid.setObjectName(QStringLiteral("grdSplitView"));
    setUpProjectViewColumns(grid);
    grid.fill(columnKeys(), std::move(rows));
    if (mark)
        markRows(grid);
    FirstPaint firstPaint;
    // The filter sits on the viewport because that is the widget that paints the cells; a paint of
    // the outer widget alone does not end the wait.
    grid.view()->viewport()->installEventFilter(&firstPaint);
    grid.resize(1000, 700);
    grid.show();
    grid.setCurrentRow(1);
    QElapsedTimer guard;
    guard.start();
    // Events are processed until the first paint, for at most 10 seconds; if no paint comes, the
    // case still returns, and its time includes that wait.
    while (!firstPaint.painted && guard.elapsed() < 10000)
        QApplication::processEvents();
    return BenchResult{grid.rowCount(), timer.nsecsElapsed() / 1e9, 0, QString()};
}

const BenchRegistrar fillCase("grid: fill and show 100,000 rows", [] { return fillAndShow(false); });
const BenchRegistrar markCase("grid: fill, mark and show 100,000 rows", [] { return fillAndShow(true); });

} // namespace
