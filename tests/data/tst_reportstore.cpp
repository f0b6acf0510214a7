// The ten reports' statements on a small data file: which rows each returns and in what order,
// with names in their shown form and every value bound.
#include "DataFixtures.h"
#include "FakeSeams.h"
#include "data/DataFileLifecycle.h"
#include "data/DataSession.h"
#include "data/DateStrings.h"
#include "data/ReportStore.h"

#include <QtTest>

// Lets ReportSelection serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(ReportSelection)

namespace {
struct Row {
    // Used as the TaskID, so the ids the reports return can be compared with this table.
    int id;
    const char* project; // as tasks carry it; nullptr for a quick alarm
    bool completed;
    const char* context; // nullptr for Null
    // nullptr for Null; an empty string is stored as empty text, and the reports order the two
    // together.
    const char* importance;
    int dueDay; // a day of March 2026; 0 for no due date
    // nullptr for Null, as for the context.
    const char* assignee;
    int completedDay; // a day of March 2026; 0 for none
};

// A fixed today, so the overdue test and the completion range do not depend on the clock.
const QDate kToday(2026, 3, 14);

// Projects in ProjectID order: Alpha, R&D (stored doubled), Old (archived), Bob's.
const Row kRows[] = {
    {1, "Alpha", false, "@Phone", "2 - Medium", 13, "Bob", 0},
    {2, "Alpha", true, nullptr, "1 - High", 0, "", 6}, // completed the day before the range
    {3, "Alpha", false, "", nullptr, 14, "Ann", 0},    // due today: not overdue
    {4, "R&D", false, "@PHONE", "1 - High", 1, "ann", 0},
    {5, "R&D", true, "@phone", "", 0, "Bob", 7},
    {6, "R&D", false, "@Home", "3 - Low", 0, nullptr, 0},
    {7, "Old", false, "@Home", "1 - High", 1, "Ann", 0},
    {8, "Old", true, "@Phone", "", 0, "", 14},
    {9, "Bob's", false, "@Home", "1 - High", 10, "", 0},
    {10, "Bob's", false, nullptr, "", 12, "Ann", 0},
    {11, "Alpha", false, nullptr, "", 0, "", 0},
    {12, nullptr, false, "@Phone", "", 2, "", 0}, // a quick alarm: in no report
    {13, "Alpha", true, "@Home", "", 0, "", 10},
};

// A null pointer becomes a null QVariant of string type, which binds as SQL NULL, so the rows can
// tell a missing value from an empty one.
QVariant orNull(const char* text) {
    return text ? QVariant(QString::fromUtf8(text)) : QVariant(QMetaType(QMetaType::QString));
}

// Day 0 gives NoDateString(), the file's form for no date.
QString dateString(int day) {
    return day ? EncodeDateString(QDate(2026, 3, day)) : NoDateString();
}

QString makeFile(const QString& dir) {
    // Project rows hold "R&&D" while the tasks carry "R&D", so reports have to match a project's
    // shown name against its tasks.
    const QString path =
        MakeFileWithProjects(dir, {{"Alpha", false}, {"R&&D", false}, {"Old", true}, {"Bob's", false}});
    if (path.isEmpty())
        return QString();
    DataSession session(path);
    bool ok = true;
    for (const Row& r : kRows) {
        // Tasks 9 and 10 get names against ID order, "Zed" and "Apple", so alphabetical order and
        // due-date order differ.
        const QString name = r.id == 9    ? QStringLiteral("Zed")
                             : r.id == 10 ? QStringLiteral("Apple")
                                          : QStringLiteral("Task %1").arg(r.id);
        // Once an insert fails, ok stays false and the remaining rows are skipped; the empty path
        // returned then fails initTestCase.
        ok = ok && InsertTaskRow(session, {{"TaskID", r.id},
                                           {"TaskName", name},
                                           {"ProjectName", orNull(r.project)},
                                           {"TaskCompleted", StoredBool(r.completed)},
                                           {"TaskContext", orNull(r.context)},
                                           {"TaskImportance", orNull(r.importance)},
                                           {"TaskDueDateString", dateString(r.dueDay)},
                                           {"TaskAssignee", orNull(r.assignee)},
                                           {"AlarmOnly", StoredBool(!r.project)},
                                           {"TaskCompleteDateString", dateString(r.completedDay)},
                                           {"AlarmDateTimeString", NoDateString()}});
    }
    return ok ? path : QString();
}

// The completed range runs from day 7 to today (day 14), so task 2, completed on day 6, falls
// outside it; includeArchived is false only for the overdue report.
ReportSelection report(ReportKind kind, TasksToShow show = kShowIncomplete) {
    ReportSelection o;
    o.kind = kind;
    o.tasksToShow = show;
    o.today = kToday;
    o.completedFrom = QDate(2026, 3, 7);
    o.completedTo = kToday;
    o.includeArchived = kind != ReportKind::Overdue; // as the dialog's boxes start
    return o;
}
} // namespace

class TestReportStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void rowsAndOrder_data();
    void rowsAndOrder();
    void shownNamesAndCounts();
    void singleProjectHeaderCounts();

private:
    // Kept for the life of the test object, so the file and its context stay available to every
    // test.
    TestEnv m_env;
};

// Builds the file once for all tests; the tests only read from it.
void TestReportStore::initTestCase() {
    const QString path = makeFile(m_env.dir.path());
    QVERIFY(!path.isEmpty());
    SetDataFile(m_env.ctx, path);
}

void TestReportStore::rowsAndOrder_data() {
    QTest::addColumn<ReportSelection>("options");
    QTest::addColumn<QString>("ids");
    // Each row pairs a selection with the expected TaskIDs, joined by commas in report order.
    const auto row = [](const char* name, const ReportSelection& o, const char* ids) {
        QTest::newRow(name) << o << QString::fromLatin1(ids);
    };
    ReportSelection o = report(ReportKind::SingleProject, kShowAll);
    o.projectName = QStringLiteral("R&D");
    // R&D's open tasks 4 and 6 come before its completed task 5.
    row("single project, all: open first", o, "4,6,5");
    o.tasksToShow = kShowCompleted;
    row("single project, completed", o, "5");
    o.projectName = QStringLiteral("Bob's");
    o.tasksToShow = kShowIncomplete;
    // The apostrophe in "Bob's" goes through as a bound value.
    row("single project with an apostrophe", o, "9,10");

    o = report(ReportKind::NextActions);
    o.nextActionCount = 1;
    // One open task each for Alpha, R&D and Bob's, in that order; Old's open task 7 is not listed.
    row("next actions, top 1", o, "1,4,9");
    o.nextActionCount = 3;
    // Up to three per project: Alpha has three open tasks (1, 3, 11), R&D two (4, 6), Bob's two
    // (9, 10).
    row("next actions, top 3", o, "1,3,11,4,6,9,10");

    // Here projects come in name order, Alpha, Bob's, R&D, unlike the next-actions report.
    row("all tasks by project, incomplete", report(ReportKind::AllTasksByProject), "1,3,11,9,10,4,6");
    row("all tasks by project, completed", report(ReportKind::AllTasksByProject, kShowCompleted), "2,13,5");
    // Within each project open tasks come first: Alpha gives 1, 3, 11, then its completed 2 and
    // 13.
    row("all tasks by project, all", report(ReportKind::AllTasksByProject, kShowAll), "1,3,11,2,13,9,10,4,6,5");
    // Empty and missing values order as one; spellings of one name come together.
    row("by context", report(ReportKind::ByContext), "3,11,10,9,6,1,4");
    row("by context, all", report(ReportKind::ByContext, kShowAll), "3,11,2,10,13,9,6,1,4,5");
    // Empty and missing importance come first, then "1 - High" (9, 4), "2 - Medium" (1) and "3 -
    // Low" (6).
    row("by importance", report(ReportKind::ByImportance), "3,11,10,9,4,1,6");
    // Due days 1, 10, 12, 13 and 14, then the two tasks with no due date.
    row("by due date", report(ReportKind::ByDueDate), "4,9,10,1,3,11,6");
    // Blank and missing assignees come first, then "Ann" and "ann" together (3, 10, 4), then "Bob"
    // (1).
    row("by assignee", report(ReportKind::ByAssignee), "11,9,6,3,10,4,1");

    // Due before today, open, no task without a due date.
    o = report(ReportKind::Overdue);
    // Task 3, due today, is left out; within Bob's, task 9, due on day 10, comes before task 10,
    // due on day 12.
    row("overdue by due date", o, "1,9,10,4");
    o.overdueAlphabetical = true;
    // Within Bob's, "Apple" (10) now comes before "Zed" (9).
    row("overdue alphabetical", o, "1,10,9,4");
    o.overdueAlphabetical = false;
    o.includeArchived = true;
    // Old's task 7, due on day 1, joins at the end once archived projects count.
    row("overdue with archived projects", o, "1,9,10,4,7");
    o.includeArchived = false;

    o = report(ReportKind::Completed);
    // Completed on days 7, 10 and 14; task 2, completed on day 6, is outside the range.
    row("completed by date", o, "5,13,8");
    o.groupByProject = true;
    o.includeArchived = true;
    // Grouped as Alpha (13), R&D (5), Old (8).
    row("completed by project with archived", o, "13,5,8");
    o.includeArchived = false;
    // Without archived projects Old's task 8 drops out.
    row("completed by project", o, "13,5");
}

void TestReportStore::rowsAndOrder() {
    QFETCH(ReportSelection, options);
    QFETCH(QString, ids);
    ReportData data;
    // ReadReportData fills data and returns false when the read fails.
    QVERIFY(ReadReportData(m_env.ctx, options, &data));
    QStringList read;
    for (const ReportRow& r : data.rows)
        read << QString::number(r.id);
    QCOMPARE(read.join(QLatin1Char(',')), ids);
    // Every value is bound: the statement's text holds no name and no date.
    const ReportStatement statement = ReportStatementFor(options);
    for (const QVariant& value : statement.values)
        QVERIFY(value.typeId() != QMetaType::QString || !statement.sql.contains(value.toString()));
}

void TestReportStore::shownNamesAndCounts() {
    // The next-actions report joins R&D to its tasks and prints it with one "&".
    ReportSelection o = report(ReportKind::NextActions);
    ReportData data;
    QVERIFY(ReadReportData(m_env.ctx, o, &data));
    QStringList projects;
    for (const ReportRow& r : data.rows)
        projects << r.project;
    // One row each for Alpha, R&D and Bob's, with R&D in its shown form.
    QCOMPARE(projects, (QStringList{"Alpha", "R&D", "Bob's"}));

    // Formats each row as the name, a star when archived, then open/completed counts; a failed
    // read becomes a single "read failed" entry, so the comparison shows it.
    const auto list = [this](ProjectsToShow which, bool alphabetical) {
        ReportSelection p = report(ReportKind::ProjectList);
        p.projects = which;
        p.alphabetical = alphabetical;
        ReportData rows;
        if (!ReadReportData(m_env.ctx, p, &rows))
            return QStringList{QStringLiteral("read failed")};
        QStringList out;
        for (const ReportRow& r : rows.rows)
            out << QStringLiteral("%1%2:%3/%4")
                       .arg(r.name, r.archived ? QStringLiteral("*") : QString())
                       .arg(r.openTasks)
                       .arg(r.completedTasks);
        return out;
    };
    // Alpha has 3 open (1, 3, 11) and 2 completed (2, 13), so the completed range does not limit
    // these counts; R&D has 2 and 1, Bob's 2 and 0.
    QCOMPARE(list(ProjectsToShow::Active, false), (QStringList{"Alpha:3/2", "R&D:2/1", "Bob's:2/0"}));
    QCOMPARE(list(ProjectsToShow::Active, true), (QStringList{"Alpha:3/2", "Bob's:2/0", "R&D:2/1"}));
    // Old has open task 7 and completed task 8.
    QCOMPARE(list(ProjectsToShow::Archived, false), (QStringList{"Old*:1/1"}));
    // Active projects always come before archived ones.
    QCOMPARE(list(ProjectsToShow::All, false), (QStringList{"Alpha:3/2", "R&D:2/1", "Bob's:2/0", "Old*:1/1"}));
}

void TestReportStore::singleProjectHeaderCounts() {
    ReportSelection o = report(ReportKind::SingleProject);
    o.projectName = QStringLiteral("R&D");
    ReportData data;
    QVERIFY(ReadReportData(m_env.ctx, o, &data));
    // The header counts take in both the open tasks 4 and 6 and the completed task 5, though the
    // selection shows only open tasks.
    QCOMPARE(data.projectOpenTasks, 2);
    QCOMPARE(data.projectCompletedTasks, 1);
}

// Runs the test object without a GUI application.
QTEST_GUILESS_MAIN(TestReportStore)
#include "tst_reportstore.moc"
