// The report layouts without a window: the column geometry of every report family, group headers
// repeated on following pages, the page headers, the rows' cells and the project list's totals.
#include "data/DateStrings.h"
#include "reports/ReportColumns.h"
#include "reports/ReportLayout.h"

#include <QLocale>
#include <QtTest>

Q_DECLARE_METATYPE(ReportKind)

namespace {
// Every character 100 twips wide; lines 200 high, the title 360.
class FixedMeasure : public TextMeasure {
public:
    explicit FixedMeasure(int charWidth = 100) : m_charWidth(charWidth) {}
    int textWidth(const QString& text, ReportFont) const override { return int(text.size()) * m_charWidth; }
    int lineHeight(ReportFont font) const override { return font == ReportFont::Title ? 360 : 200; }

private:
    int m_charWidth;
};

ReportOptions optionsFor(ReportKind kind, OptionalColumns columns = {false, false, false, false}) {
    ReportOptions o;
    o.kind = kind;
    o.columns = columns;
    o.contextWord = QStringLiteral("Where");
    o.assigneeWord = QStringLiteral("Who");
    return o;
}

// "field@headerX/headerWidth:fieldX/fieldWidth" for each column, then "| lines".
QString describe(const ColumnLayout& l) {
    static const char* const kNames[] = {"Task", "Project", "Context", "Importance", "Due",
                                         "Who",  "Done",    "Status",  "Completed",  "Open"};
    QStringList parts;
    for (const ReportColumn& c : l.columns)
        parts << QStringLiteral("%1@%2/%3:%4/%5")
                     .arg(QLatin1String(kNames[int(c.field)]))
                     .arg(c.headerX)
                     .arg(c.headerWidth)
                     .arg(c.fieldX)
                     .arg(c.fieldWidth);
    QStringList lines;
    for (int x : l.detailLines)
        lines << QString::number(x);
    if (l.headerLines != l.detailLines)
        lines << QStringLiteral("(header lines differ)");
    return parts.join(QLatin1Char(' ')) + QStringLiteral(" | ") + lines.join(QLatin1Char(','));
}

ReportRow task(const QString& project, int id, bool completed = false) {
    ReportRow r;
    r.id = id;
    r.name = QStringLiteral("Task %1").arg(id);
    r.project = project;
    r.completed = completed;
    r.due = NoDateString();
    r.completedOn = NoDateString();
    return r;
}

QList<ReportRow> tasks(const QString& project, int count, int firstId = 1) {
    QList<ReportRow> rows;
    for (int i = 0; i < count; ++i)
        rows << task(project, firstId + i);
    return rows;
}

ReportDocument layOut(const ReportOptions& options, const QList<ReportRow>& rows, int charWidth = 100) {
    FixedMeasure measure(charWidth);
    ReportData data;
    data.rows = rows;
    data.projectOpenTasks = 5;
    data.projectCompletedTasks = 2;
    return LayOutReport(options, data, measure, PageSetup::letter());
}

QStringList textsOf(const ReportPage& page, ReportFont font) {
    QStringList texts;
    for (const PageItem& item : page.items) {
        if (item.kind == PageItem::Text && item.font == font)
            texts << item.text;
    }
    return texts;
}

// The group titles of every page, one list per page.
QList<QStringList> groupTitles(const ReportDocument& doc) {
    QList<QStringList> pages;
    for (const ReportPage& page : doc.pages)
        pages << textsOf(page, ReportFont::GroupTitle);
    return pages;
}

// The row texts whose left edge lies in the column starting at x (content coordinates).
QStringList columnTexts(const ReportDocument& doc, int x) {
    QStringList texts;
    for (const ReportPage& page : doc.pages) {
        for (const PageItem& item : page.items) {
            const int left = item.x - doc.setup.left();
            if (item.kind == PageItem::Text && item.font == ReportFont::Body && left >= x && left < x + 100)
                texts << item.text;
        }
    }
    return texts;
}

int countKind(const ReportPage& page, PageItem::Kind kind) {
    return int(
        std::count_if(page.items.begin(), page.items.end(), [kind](const PageItem& i) { return i.kind == kind; }));
}
} // namespace

class TestReportLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void columnGeometry_data();
    void columnGeometry();
    void groupRepeatsWithContinuedOnce();
    void noDueDateGroupIsNeverContinued();
    void groupHeaderNeverEndsAPage();
    void pageHeaderCollapses_data();
    void pageHeaderCollapses();
    void rowCells();
    void longDescriptionWraps();
    void datesNeverWrap();
    void projectListTotalsOnFirstPage();
    void groupTitleTexts_data();
    void groupTitleTexts();
};

void TestReportLayout::columnGeometry_data() {
    QTest::addColumn<ReportKind>("kind");
    QTest::addColumn<QString>("ticked"); // context, importance, due date, assignee as 0/1
    QTest::addColumn<QString>("expected");
    const auto row = [](const char* name, ReportKind kind, const char* ticked, const char* expected) {
        QTest::newRow(name) << kind << QString::fromLatin1(ticked) << QString::fromLatin1(expected);
    };
    // Description and n optional columns of 1500 at the right; separators at their left edges.
    row("by project, none", ReportKind::AllTasksByProject, "0000", "Task@15/10680:465/10230 | ");
    row("by project, due", ReportKind::AllTasksByProject, "0010",
        "Task@15/9180:465/8730 Due@9195/1500:9195/1500 | 9195");
    row("by project, context+who", ReportKind::AllTasksByProject, "1001",
        "Task@15/7680:465/7230 Context@7695/1500:7695/1500 Who@9195/1500:9195/1500 | 9195,7695");
    row("next actions, three", ReportKind::NextActions, "1101",
        "Task@15/6180:465/5730 Context@6195/1500:6195/1500 Importance@7695/1500:7695/1500 "
        "Who@9195/1500:9195/1500 | 9195,7695,6195");
    row("single project, all four", ReportKind::SingleProject, "1111",
        "Task@15/4680:465/4130 Context@4695/1500:4695/1500 Importance@6195/1500:6195/1500 "
        "Due@7695/1500:7695/1500 Who@9195/1500:9195/1500 | 9195,7695,6195,4695");
    // The grouped reports: the fixed Project column of 2000, never their own grouping field.
    row("by due date, none", ReportKind::ByDueDate, "0010", "Task@15/8680:465/8230 Project@8695/2000:8695/2000 | 8665");
    row("by who, context", ReportKind::ByAssignee, "1001",
        "Task@15/7180:465/6730 Project@7195/2000:7210/1985 Context@9195/1500:9195/1500 | 9195,7195");
    row("by importance, two", ReportKind::ByImportance, "1110",
        "Task@15/5680:465/5230 Project@5695/2000:5710/1985 Context@7695/1500:7695/1500 Due@9195/1500:9195/1500 | "
        "9195,7695,5695");
    row("by context, all", ReportKind::ByContext, "1111",
        "Task@15/4180:465/3730 Project@4195/2000:4210/1985 Importance@6195/1500:6195/1500 "
        "Due@7695/1500:7695/1500 Who@9195/1500:9195/1500 | 9195,7695,6195,4195");
    // Overdue: the due date fixed at the right end; up to three columns left of it.
    row("overdue, none", ReportKind::Overdue, "0010", "Task@15/9465:15/9465 Due@9480/1215:9480/1215 | 9480");
    row("overdue, all", ReportKind::Overdue, "1111",
        "Task@15/4965:15/4965 Context@4980/1500:4980/1500 Importance@6480/1500:6480/1500 Who@7980/1500:7980/1500 "
        "Due@9480/1215:9480/1215 | 9480,7980,6480,4980");
}

void TestReportLayout::columnGeometry() {
    QFETCH(ReportKind, kind);
    QFETCH(QString, ticked);
    QFETCH(QString, expected);
    OptionalColumns columns{};
    for (int i = 0; i < 4; ++i)
        columns[i] = ticked.at(i) == QLatin1Char('1');
    const ColumnLayout layout = ColumnLayoutFor(optionsFor(kind, columns));
    QCOMPARE(describe(layout), expected);
    // The line right of the completion mark is drawn whatever the columns (not in the overdue report,
    // whose tasks are all open).
    QCOMPARE(layout.markLine, kind == ReportKind::Overdue ? -1 : 450);
}

void TestReportLayout::groupRepeatsWithContinuedOnce() {
    // 100 tasks fill three pages (44 rows a page), then a short group follows.
    const ReportDocument doc =
        layOut(optionsFor(ReportKind::AllTasksByProject), tasks(QStringLiteral("Alpha"), 100) + tasks("Beta", 2, 200));
    QCOMPARE(doc.pages.size(), 3);
    const QList<QStringList> expected{{QStringLiteral(" Alpha")},
                                      {QStringLiteral(" Alpha   [Continued...]")},
                                      {QStringLiteral(" Alpha   [Continued...]"), QStringLiteral(" Beta")}};
    QCOMPARE(groupTitles(doc), expected);
    // The column headers come with every group header.
    QCOMPARE(textsOf(doc.pages.at(2), ReportFont::ColumnHeader).count(QStringLiteral(" Task Description")), 2);
    // Every page carries its number at the foot.
    for (const ReportPage& page : doc.pages)
        QCOMPARE(countKind(page, PageItem::PageNumber), 1);
    QCOMPARE(PageNumberText(1, 3), QStringLiteral("Page 2 of 3"));
}

void TestReportLayout::noDueDateGroupIsNeverContinued() {
    QList<ReportRow> rows = tasks(QStringLiteral("Alpha"), 50);
    for (int i = 0; i < 45; ++i)
        rows[i].due = EncodeDateString(QDate(2026, 5, 4)); // the same day, one group across two pages
    const ReportDocument doc = layOut(optionsFor(ReportKind::ByDueDate), rows);
    const QString day = QLocale().toString(QDate(2026, 5, 4), QLocale::ShortFormat);
    QCOMPARE(groupTitles(doc), (QList<QStringList>{{QLatin1Char(' ') + day},
                                                   {QLatin1Char(' ') + day + QStringLiteral("   [Continued...]"),
                                                    QStringLiteral("[No Due Date Set]")}}));
    // A no-date group over two pages keeps its title as it is.
    const ReportDocument undated = layOut(optionsFor(ReportKind::ByDueDate), tasks(QStringLiteral("Alpha"), 60));
    QCOMPARE(groupTitles(undated),
             (QList<QStringList>{{QStringLiteral("[No Due Date Set]")}, {QStringLiteral("[No Due Date Set]")}}));
}

void TestReportLayout::groupHeaderNeverEndsAPage() {
    // 43 rows leave room for a header at the foot of the page but not for its first row as well.
    const ReportDocument doc =
        layOut(optionsFor(ReportKind::AllTasksByProject), tasks(QStringLiteral("A"), 43) + tasks("B", 1, 100));
    QCOMPARE(groupTitles(doc), (QList<QStringList>{{QStringLiteral(" A")}, {QStringLiteral(" B")}}));
}

void TestReportLayout::pageHeaderCollapses_data() {
    QTest::addColumn<ReportKind>("kind");
    QTest::addColumn<bool>("collapses");
    QTest::newRow("single project") << ReportKind::SingleProject << true;
    QTest::newRow("project list") << ReportKind::ProjectList << true;
    QTest::newRow("all tasks by project") << ReportKind::AllTasksByProject << false;
    QTest::newRow("overdue") << ReportKind::Overdue << false;
}

void TestReportLayout::pageHeaderCollapses() {
    QFETCH(ReportKind, kind);
    QFETCH(bool, collapses);
    ReportOptions options = optionsFor(kind);
    options.projectName = QStringLiteral("Alpha");
    QList<ReportRow> rows = tasks(QStringLiteral("Alpha"), 120);
    for (ReportRow& r : rows)
        r.name = r.project; // the project list's rows are projects
    const ReportDocument doc = layOut(options, rows);
    QVERIFY(doc.pages.size() >= 3);
    QCOMPARE(textsOf(doc.pages.at(0), ReportFont::Title), QStringList{ReportTitle(options)});
    for (int p = 1; p < doc.pages.size(); ++p) {
        QCOMPARE(textsOf(doc.pages.at(p), ReportFont::Title).isEmpty(), collapses);
        QCOMPARE(textsOf(doc.pages.at(p), ReportFont::Brand).isEmpty(), collapses);
    }
    // The collapsed header gives its room to rows: later pages hold more of them.
    const int firstRows = int(textsOf(doc.pages.at(0), ReportFont::Body).size());
    const int secondRows = int(textsOf(doc.pages.at(1), ReportFont::Body).size());
    QCOMPARE(secondRows > firstRows, collapses);
}

void TestReportLayout::rowCells() {
    QList<ReportRow> rows = tasks(QStringLiteral("Alpha"), 4);
    rows[0].due = EncodeDateString(QDate(2026, 5, 2));
    rows[1].due = QString();      // never filled in
    rows[2].due = NoDateString(); // no due date
    rows[3].due = EncodeDateString(QDate(2026, 6, 30), QTime(8, 0));
    rows[1].completed = true;
    rows[3].completed = true;
    const ReportDocument doc = layOut(optionsFor(ReportKind::AllTasksByProject, {false, false, true, false}), rows);
    QCOMPARE(doc.pages.size(), 1);
    // Tasks without a due date show an empty cell, never 1/1/2099.
    QCOMPARE(columnTexts(doc, 9195), (QStringList{QLocale().toString(QDate(2026, 5, 2), QLocale::ShortFormat),
                                                  QLocale().toString(QDate(2026, 6, 30), QLocale::ShortFormat)}));
    QCOMPARE(columnTexts(doc, 465), (QStringList{"Task 1", "Task 2", "Task 3", "Task 4"}));
    // Completed tasks carry the mark left of their description.
    QCOMPARE(countKind(doc.pages.at(0), PageItem::CheckMark), 2);
    // The rows' separators (the mark's line and one column) run down the group in one line each.
    int rowLines = 0;
    for (const PageItem& item : doc.pages.at(0).items) {
        if (item.kind == PageItem::Line && item.width == 0 && item.height == 4 * 280)
            ++rowLines;
    }
    QCOMPARE(rowLines, 2);
}

void TestReportLayout::longDescriptionWraps() {
    QList<ReportRow> rows = tasks(QStringLiteral("Alpha"), 2);
    // Characters of 100 twips in a field of 4130 less its insets: 40 to a line, broken at spaces.
    rows[0].name = QStringLiteral("aaaaaaaaaa bbbbbbbbbb cccccccccc dddddddddd eeeeeeeeee ffffffff");
    const ReportDocument doc = layOut(optionsFor(ReportKind::AllTasksByProject, {true, true, true, true}), rows);
    QCOMPARE(columnTexts(doc, 465),
             (QStringList{"aaaaaaaaaa bbbbbbbbbb cccccccccc", "dddddddddd eeeeeeeeee ffffffff", "Task 2"}));
    QCOMPARE(WrapText(QStringLiteral("abcdefgh"), 300, ReportFont::Body, FixedMeasure()),
             (QStringList{"abc", "def", "gh"}));
}

void TestReportLayout::datesNeverWrap() {
    QLocale::setDefault(QLocale::c());
    const QDate due(2025, 12, 10);
    const QString dueText = QLocale().toString(due, QLocale::ShortFormat); // "10 Dec 2025"
    QList<ReportRow> rows = tasks(QStringLiteral("Alpha"), 3);
    for (ReportRow& r : rows) {
        r.due = EncodeDateString(due);
        r.context = QStringLiteral("@Home");
    }
    // Characters of 130 twips: the date needs 11 x 130 = 1430, 290 more than the overdue report's due
    // column holds. That column grows to the left, the context column and the separators with it.
    const ReportDocument doc = layOut(optionsFor(ReportKind::Overdue, {true, false, false, false}), rows, 130);
    QCOMPARE(columnTexts(doc, 9480 - 290 + 45), QStringList(3, dueText));
    QCOMPARE(columnTexts(doc, 7980 - 290 + 45), QStringList(3, QStringLiteral("@Home")));
    QCOMPARE(columnTexts(doc, 15 + 45), (QStringList{"Task 1", "Task 2", "Task 3"}));
    QLocale::setDefault(QLocale::system());

    // The widening itself: the columns left of the widened one up to the description move with it.
    ColumnLayout layout = ColumnLayoutFor(optionsFor(ReportKind::AllTasksByProject, {true, false, true, true}));
    WidenColumnLeftwards(layout, ReportField::DueDate, 100);
    QCOMPARE(describe(layout), QStringLiteral("Task@15/6080:465/5630 Context@6095/1500:6095/1500 "
                                              "Due@7595/1600:7595/1600 Who@9195/1500:9195/1500 | 9195,7595,6095"));
    // The description keeps a width to read.
    WidenColumnLeftwards(layout, ReportField::DueDate, 10000);
    QCOMPARE(layout.columns.first().fieldWidth, kLeastDescriptionWidth);
}

void TestReportLayout::projectListTotalsOnFirstPage() {
    ReportRow rd;
    rd.name = rd.project = QStringLiteral("R&D");
    rd.openTasks = 2;
    rd.completedTasks = 1;
    ReportRow old;
    old.name = old.project = QStringLiteral("Old");
    old.archived = true;
    old.completedTasks = 3;
    ReportOptions options = optionsFor(ReportKind::ProjectList);
    options.projects = ProjectsToShow::All;
    const ReportDocument doc = layOut(options, {rd, old});
    const ReportPage& page = doc.pages.at(0);
    QCOMPARE(textsOf(page, ReportFont::Title), QStringList{QStringLiteral("Project List (Active and Archived)")});
    // The totals are counted before the page header is laid out.
    QCOMPARE(textsOf(page, ReportFont::InfoBold), (QStringList{"2", "2", "4"}));
    QCOMPARE(textsOf(page, ReportFont::Body), (QStringList{"R&D", "Active", "1", "2", "Old", "Archived", "3", "0"}));
    // The archived project's row lies on grey.
    int greyRows = 0;
    for (const PageItem& item : page.items)
        greyRows += item.kind == PageItem::Box && item.color == 0xE1E1E1;
    QCOMPARE(greyRows, 1);
}

void TestReportLayout::groupTitleTexts_data() {
    QTest::addColumn<ReportKind>("kind");
    QTest::addColumn<bool>("groupByProject");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("context: empty and missing are one group")
        << ReportKind::ByContext << false << QStringList{" [No \"Where\" Set]", " @Phone"};
    QTest::newRow("assignee") << ReportKind::ByAssignee << false << QStringList{" [No \"Who\" Set]", " Ann"};
    QTest::newRow("importance") << ReportKind::ByImportance << false
                                << QStringList{" [No Importance Set]", " 1 - High"};
    QTest::newRow("overdue") << ReportKind::Overdue << false
                             << QStringList{" Project: Alpha", " Project: Old -- [Archived]"};
    QTest::newRow("completed by project")
        << ReportKind::Completed << true << QStringList{"Project: Alpha", "Project: Old   [ARCHIVED]"};
    QTest::newRow("completed by date") << ReportKind::Completed << false
                                       << QStringList{QStringLiteral("Completed: ") +
                                                      QLocale().toString(QDate(2026, 5, 1), QLocale::ShortFormat)};
}

void TestReportLayout::groupTitleTexts() {
    QFETCH(ReportKind, kind);
    QFETCH(bool, groupByProject);
    QFETCH(QStringList, titles);
    ReportOptions options = optionsFor(kind);
    options.groupByProject = groupByProject;
    // Two tasks without a value (one Null, one empty), then two with the same value in two spellings.
    QList<ReportRow> rows = tasks(QStringLiteral("Alpha"), 2) + tasks(QStringLiteral("Old"), 2, 10);
    rows[0].context = QString();
    rows[1].context = QStringLiteral("");
    rows[2].context = QStringLiteral("@Phone");
    rows[3].context = QStringLiteral("@PHONE");
    rows[2].assignee = QStringLiteral("Ann");
    rows[3].assignee = QStringLiteral("ann");
    rows[2].importance = rows[3].importance = QStringLiteral("1 - High");
    rows[2].archived = rows[3].archived = true;
    for (ReportRow& r : rows)
        r.completedOn = EncodeDateString(QDate(2026, 5, 1));
    const ReportDocument doc = layOut(options, rows);
    QCOMPARE(doc.pages.size(), 1);
    QCOMPARE(textsOf(doc.pages.at(0), ReportFont::GroupTitle), titles);
}

QTEST_GUILESS_MAIN(TestReportLayout)
#include "tst_reportlayout.moc"
