// Sort and column layout texts of the task grids, and the stable multi-column row order.
#include "views/GridLayoutText.h"

#include <QDate>
#include <QDateTime>
#include <QTest>

using namespace GridLayoutText;

// Registering both types with the meta-type system lets the data functions use them as
// QTest::addColumn column types and lets QFETCH read them back.
Q_DECLARE_METATYPE(GridLayoutText::SortLayout)
Q_DECLARE_METATYPE(QList<GridLayoutText::ColumnLayoutItem>)

namespace {
// A one-character string of the item separator, used to build texts with leading, doubled and
// trailing separators that the parser must skip.
const QString S(1, kSeparator);

// Puts the separator between the items but not after the last, the form that formatSortLayout
// produces in sortLayoutRoundTrip.
QString joined(std::initializer_list<const char*> items) {
    QStringList list;
    for (const char* item : items)
        list.append(QString::fromUtf8(item));
    return list.join(kSeparator);
}

// Turns each variant into a SortValue through makeSortValue, giving one column in the form
// sortedRowOrder takes, one vector per sort column.
QVector<SortValue> column(const QVariantList& values) {
    QVector<SortValue> result;
    for (const QVariant& v : values)
        result.append(makeSortValue(v));
    return result;
}
} // namespace

// QTest runs each private slot as a test function and feeds each one the rows of the slot with the
// same name plus "_data".
class TestGridLayoutText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parseSortLayout_data();
    void parseSortLayout();
    void sortLayoutRoundTrip();
    void headerClick_data();
    void headerClick();
    void parseColumnLayout_data();
    void parseColumnLayout();
    void columnLayoutRoundTrip();
    void compareValues_data();
    void compareValues();
    void multiColumnOrderIsStable();
    void descendingKeepsTiesInPlace();
    void largeSortsAreStable_data();
    void largeSortsAreStable();
    void groupRowsStayAtTheirHeads();
    void noSortColumnsKeepsOrder();
};

void TestGridLayoutText::parseSortLayout_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<SortLayout>("expected");
    // Each SortLayout item pairs a column key with a flag, which is false for "A" and true for "D"
    // as the rows below show.
    QTest::newRow("empty") << QString() << SortLayout{};
    QTest::newRow("one ascending") << QStringLiteral("TaskName:A") << SortLayout{{"TaskName", false}};
    QTest::newRow("two columns") << joined({"TaskDueDateString:A", "ProjectName:D"})
                                 << SortLayout{{"TaskDueDateString", false}, {"ProjectName", true}};
    // The direction letter is read in either case, so "d" means descending.
    QTest::newRow("lower-case direction") << QStringLiteral("TaskName:d") << SortLayout{{"TaskName", true}};
    QTest::newRow("no direction means ascending") << QStringLiteral("TaskName") << SortLayout{{"TaskName", false}};
    // An item with an unknown direction letter is dropped on its own, and the items after it are
    // still read.
    QTest::newRow("bad direction skipped")
        << joined({"TaskName:X", "ProjectName:D"}) << SortLayout{{"ProjectName", true}};
    // A key that comes again keeps the direction of its first appearance, here descending, and the
    // later item is ignored.
    QTest::newRow("duplicate keeps first") << joined({"TaskName:D", "TaskName:A"}) << SortLayout{{"TaskName", true}};
    // The text reads as separator, "TaskName:A", separator, separator, so it splits into three
    // empty items around the one real item, and only that item survives.
    QTest::newRow("empty items skipped") << S + QStringLiteral("TaskName:A") + S + S << SortLayout{{"TaskName", false}};
    // A text with no colon is a plain key with the default ascending direction, and is not treated
    // as a marker of any kind.
    QTest::newRow("absent-marker text") << QStringLiteral("XYZ") << SortLayout{{"XYZ", false}};
    // A direction with no key before it gives no item at all.
    QTest::newRow("empty key skipped") << QStringLiteral(":A") << SortLayout{};
}

void TestGridLayoutText::parseSortLayout() {
    QFETCH(QString, text);
    QFETCH(SortLayout, expected);
    QCOMPARE(GridLayoutText::parseSortLayout(text), expected);
}

void TestGridLayoutText::sortLayoutRoundTrip() {
    const SortLayout layout{{"TaskDueDateString", false}, {"ProjectName", true}, {"TaskName", false}};
    // Every item is written with an explicit A or D letter, even ascending ones, and the items are
    // joined with the separator.
    const QString text = formatSortLayout(layout);
    QCOMPARE(text, joined({"TaskDueDateString:A", "ProjectName:D", "TaskName:A"}));
    QCOMPARE(GridLayoutText::parseSortLayout(text), layout);
    // An empty layout formats to an empty text.
    QCOMPARE(formatSortLayout({}), QString());
}

void TestGridLayoutText::headerClick_data() {
    QTest::addColumn<SortLayout>("current");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("add");
    QTest::addColumn<SortLayout>("expected");
    // A two-column layout, A ascending then B descending, for the clicks that start from an
    // existing multi-column sort.
    const SortLayout two{{"A", false}, {"B", true}};
    QTest::newRow("first click") << SortLayout{} << "A" << false << SortLayout{{"A", false}};
    QTest::newRow("click again flips") << SortLayout{{"A", false}} << "A" << false << SortLayout{{"A", true}};
    QTest::newRow("flips back") << SortLayout{{"A", true}} << "A" << false << SortLayout{{"A", false}};
    // A plain click on a column that is not in the layout throws the whole layout away and sorts
    // by that column ascending.
    QTest::newRow("other column replaces") << two << "C" << false << SortLayout{{"C", false}};
    // A plain click on the first sort column flips its direction and drops every other column.
    QTest::newRow("first of several flips, alone") << two << "A" << false << SortLayout{{"A", true}};
    // A plain click on a column that is sorted but not first does not flip it: B was descending
    // and comes back ascending, alone.
    QTest::newRow("second of several restarts") << two << "B" << false << SortLayout{{"B", false}};
    // With the add flag, an unsorted column is appended ascending after the existing ones.
    QTest::newRow("ctrl adds") << SortLayout{{"A", false}} << "B" << true << SortLayout{{"A", false}, {"B", false}};
    // With the add flag, a column already in the layout flips in place: B goes from descending to
    // ascending, and A and the order stay as they were.
    QTest::newRow("ctrl on sorted flips in place") << two << "B" << true << SortLayout{{"A", false}, {"B", false}};
    QTest::newRow("ctrl on first flips in place") << two << "A" << true << SortLayout{{"A", true}, {"B", true}};
    QTest::newRow("ctrl on empty") << SortLayout{} << "A" << true << SortLayout{{"A", false}};
}

void TestGridLayoutText::headerClick() {
    QFETCH(SortLayout, current);
    QFETCH(QString, key);
    QFETCH(bool, add);
    QFETCH(SortLayout, expected);
    QCOMPARE(sortAfterHeaderClick(current, key, add), expected);
}

void TestGridLayoutText::parseColumnLayout_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<ColumnLayoutItem>>("expected");
    using Items = QList<ColumnLayoutItem>;
    QTest::newRow("empty") << QString() << Items{};
    QTest::newRow("widths") << joined({"TaskName:200", "TaskCompleted:40"})
                            << Items{{"TaskName", 200}, {"TaskCompleted", 40}};
    // A key with no width is kept, and -1 stands for its missing width.
    QTest::newRow("key without width") << joined({"TaskName", "Order:28"}) << Items{{"TaskName", -1}, {"Order", 28}};
    // A width that is not a number drops the whole item, not just the width.
    QTest::newRow("bad width skipped") << joined({"TaskName:wide", "Order:28"}) << Items{{"Order", 28}};
    QTest::newRow("negative width skipped") << joined({"TaskName:-5", "Order:28"}) << Items{{"Order", 28}};
    QTest::newRow("duplicate keeps first") << joined({"Order:28", "Order:99"}) << Items{{"Order", 28}};
    // Zero is a valid width and is kept, unlike negative widths, so -1 can only mean that the
    // width was missing.
    QTest::newRow("zero width kept") << QStringLiteral("TaskID:0") << Items{{"TaskID", 0}};
}

void TestGridLayoutText::parseColumnLayout() {
    QFETCH(QString, text);
    QFETCH(QList<ColumnLayoutItem>, expected);
    QCOMPARE(GridLayoutText::parseColumnLayout(text), expected);
}

void TestGridLayoutText::columnLayoutRoundTrip() {
    // The -1 width of TaskNotes has to survive formatting and parsing just as real widths do.
    const QList<ColumnLayoutItem> items{{"TaskName", 210}, {"Order", 28}, {"TaskNotes", -1}};
    QCOMPARE(GridLayoutText::parseColumnLayout(formatColumnLayout(items)), items);
}

void TestGridLayoutText::compareValues_data() {
    QTest::addColumn<QVariant>("a");
    QTest::addColumn<QVariant>("b");
    QTest::addColumn<int>("sign");
    // A null value sorts before any text.
    QTest::newRow("empty before text") << QVariant() << QVariant(QStringLiteral("a")) << -1;
    // An empty string and a null variant count as the same empty value.
    QTest::newRow("empty text equals null") << QVariant(QString()) << QVariant() << 0;
    QTest::newRow("empty before date") << QVariant() << QVariant(QDate(2024, 1, 1)) << -1;
    QTest::newRow("case ignored") << QVariant(QStringLiteral("apple")) << QVariant(QStringLiteral("APPLE")) << 0;
    QTest::newRow("text order") << QVariant(QStringLiteral("apple")) << QVariant(QStringLiteral("Banana")) << -1;
    QTest::newRow("numbers numerically") << QVariant(9) << QVariant(10) << -1;
    // A qlonglong and a double are compared by numeric value, so 3 comes after 2.5.
    QTest::newRow("long and double") << QVariant(qlonglong(3)) << QVariant(2.5) << 1;
    QTest::newRow("false before true") << QVariant(false) << QVariant(true) << -1;
    QTest::newRow("dates") << QVariant(QDate(2024, 3, 1)) << QVariant(QDate(2023, 12, 31)) << 1;
    // A plain date sorts before a date-time on the same day, here one at 9:00.
    QTest::newRow("date and date-time") << QVariant(QDate(2024, 3, 1))
                                        << QVariant(QDateTime(QDate(2024, 3, 1), QTime(9, 0))) << -1;
    // Any number sorts before any text, whatever its value: 100 comes before "1".
    QTest::newRow("numbers before text") << QVariant(100) << QVariant(QStringLiteral("1")) << -1;
}

void TestGridLayoutText::compareValues() {
    QFETCH(QVariant, a);
    QFETCH(QVariant, b);
    QFETCH(int, sign);
    const int c = compareSortValues(makeSortValue(a), makeSortValue(b));
    // compareSortValues may return any negative or positive int, so the result is reduced to -1, 0
    // or 1 before comparing.
    QCOMPARE(c < 0 ? -1 : (c > 0 ? 1 : 0), sign);
    const int reverse = compareSortValues(makeSortValue(b), makeSortValue(a));
    // Swapping the arguments must flip the sign, which checks that the comparison is
    // antisymmetric; a tie stays 0.
    QCOMPARE(reverse < 0 ? -1 : (reverse > 0 ? 1 : 0), -sign);
}

void TestGridLayoutText::multiColumnOrderIsStable() {
    // Rows: (project, due). Sort by project ascending, then due descending; equal pairs keep order.
    const QVariantList project{"b", "a", "b", "a", "a", "b"};
    const QVariantList due{1, 2, 3, 2, 1, 3};
    const QVector<int> order =
        sortedRowOrder({column(project), column(due)}, {false, true}, QVector<bool>(project.size(), false));
    // Traced: the "a" rows 1, 3 and 4 have due values 2, 2 and 1, so descending gives 1, 3, 4 with
    // the tied rows 1 and 3 left in input order. The "b" rows 0, 2 and 5 have due values 1, 3 and
    // 3, which gives 2, 5, 0.
    QCOMPARE(order, (QVector<int>{1, 3, 4, 2, 5, 0}));
}

void TestGridLayoutText::descendingKeepsTiesInPlace() {
    const QVariantList values{"x", "y", "x", "y"};
    // Descending puts the "y" rows 1 and 3 first, then the "x" rows 0 and 2, with ties still in
    // input order, so this is not simply the ascending order reversed.
    QCOMPARE(sortedRowOrder({column(values)}, {true}, QVector<bool>(4, false)), (QVector<int>{1, 3, 0, 2}));
}

void TestGridLayoutText::largeSortsAreStable_data() {
    QTest::addColumn<bool>("descending");
    QTest::newRow("ascending") << false;
    QTest::newRow("descending") << true;
}

void TestGridLayoutText::largeSortsAreStable() {
    // Enough rows for the library's sorts to stop behaving stably by accident.
    QFETCH(bool, descending);
    QVariantList values;
    for (int i = 0; i < 500; ++i)
        values.append(QStringLiteral("k%1").arg((i * 7) % 4));
    const QVector<int> order = sortedRowOrder({column(values)}, {descending}, QVector<bool>(values.size(), false));
    // The order must hold exactly one entry for each row.
    QCOMPARE(order.size(), values.size());
    for (int i = 1; i < order.size(); ++i) {
        const int c = compareSortValues(makeSortValue(values[order[i - 1]]), makeSortValue(values[order[i]]));
        // Each neighbouring pair must follow the requested direction, and a tie must keep its
        // rows' original order.
        QVERIFY(descending ? c >= 0 : c <= 0);
        if (c == 0)
            QVERIFY2(order[i - 1] < order[i], "equal rows keep their order");
    }
}

void TestGridLayoutText::groupRowsStayAtTheirHeads() {
    // Leading rows 0-1 without a group, then group rows at 2 and 6.
    const QVariantList values{"b", "a", "GROUP", "z", "c", "m", "GROUP", "k", "b"};
    QVector<bool> groups(values.size(), false);
    // Rows 2 and 6 are group rows: each one stays where it is and splits the list into blocks that
    // are sorted separately.
    groups[2] = groups[6] = true;
    // Ascending: rows 0-1 (b, a) give 1, 0; rows 3-5 (z, c, m) give 4, 5, 3; rows 7-8 (k, b) give
    // 8, 7. The group rows 2 and 6 keep their places, and their "GROUP" text is never sorted.
    QCOMPARE(sortedRowOrder({column(values)}, {false}, groups), (QVector<int>{1, 0, 2, 4, 5, 3, 6, 8, 7}));
    // Descending on the same blocks: b before a gives 0, 1; z, m, c gives 3, 5, 4; k before b
    // gives 7, 8.
    QCOMPARE(sortedRowOrder({column(values)}, {true}, groups), (QVector<int>{0, 1, 2, 3, 5, 4, 6, 7, 8}));
}

void TestGridLayoutText::noSortColumnsKeepsOrder() {
    // With no sort columns, the rows keep their input order, and the number of rows comes from the
    // group flags.
    QCOMPARE(sortedRowOrder({}, {}, QVector<bool>(3, false)), (QVector<int>{0, 1, 2}));
    // A column with no rows and no flags gives an empty order.
    QCOMPARE(sortedRowOrder({QVector<SortValue>{}}, {false}, QVector<bool>{}), QVector<int>{});
}

// Provides a main() with a QCoreApplication and no GUI that runs every test slot. The moc include
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestGridLayoutText)
#include "tst_gridlayouttext.moc"
