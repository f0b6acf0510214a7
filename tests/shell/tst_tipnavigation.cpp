// Tip stepping: which tip the next and previous steps show and what "LastTip" holds afterwards.
#include "FakeSeams.h"
#include "shell/TipNavigation.h"

#include <QFile>
#include <QtTest>

// Tests of TipNavigation against an in-memory settings store, reading and writing "LastTip".
class TestTipNavigation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void steps_data();
    void steps();
    void consecutiveSteps();
    void loadsEveryLineInFileOrder();
    void missingOrEmptyFileShowsMissingTextAndChangesNothing_data();
    void missingOrEmptyFileShowsMissingTextAndChangesNothing();
    void missingFileText();
};

namespace {
// Tips numbered from 1, "tip 1" up to "tip n", so a tip's number and its text can be checked
// together.
QStringList makeTips(int n) {
    QStringList tips;
    for (int i = 1; i <= n; ++i)
        tips << QStringLiteral("tip %1").arg(i);
    return tips;
}
// Marks rows that store no LastTip at all. The angle brackets keep it distinct from every value
// the rows do store.
const QString kAbsent = QStringLiteral("<absent>");
} // namespace

// Next goes from a stored k between 1 and n-1 to k+1. From n or above, below 1, "Blank" or text
// that is no number, it goes to 1. Previous goes from k between 2 and n to k-1. From 1, 0, a
// negative number or n+1 it goes to n. From further beyond, such as 9 of 3, it goes to 1.
void TestTipNavigation::steps_data() {
    QTest::addColumn<int>("tipCount");
    QTest::addColumn<QString>("lastTip"); // kAbsent: no setting stored
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("expectedTip");
    QTest::addColumn<QString>("expectedStored");

    QTest::newRow("first start: next shows tip 1") << 3 << kAbsent << true << 1 << "1";
    QTest::newRow("first start: previous shows tip 1") << 3 << kAbsent << false << 1 << "1";
    QTest::newRow("stored Blank: next shows tip 1") << 3 << "Blank" << true << 1 << "1";
    QTest::newRow("next after tip 1") << 3 << "1" << true << 2 << "2";
    QTest::newRow("next after tip 2") << 3 << "2" << true << 3 << "3";
    QTest::newRow("three tips, LastTip 3: next wraps to 1") << 3 << "3" << true << 1 << "1";
    QTest::newRow("LastTip beyond the file: next starts at 1") << 3 << "7" << true << 1 << "1";
    QTest::newRow("LastTip one beyond the file: previous shows the last") << 3 << "4" << false << 3 << "3";
    QTest::newRow("LastTip far beyond the file: previous starts at 1") << 3 << "9" << false << 1 << "1";
    QTest::newRow("previous from tip 3") << 3 << "3" << false << 2 << "2";
    QTest::newRow("previous from tip 1 wraps to the last") << 3 << "1" << false << 3 << "3";
    QTest::newRow("previous from 0 shows the last") << 3 << "0" << false << 3 << "3";
    QTest::newRow("previous from a negative number shows the last") << 5 << "-4" << false << 5 << "5";
    QTest::newRow("next from a negative number shows tip 1") << 5 << "-4" << true << 1 << "1";
    QTest::newRow("next from text that is no number shows tip 1") << 3 << "abc" << true << 1 << "1";
    QTest::newRow("single tip: next stays on it") << 1 << "1" << true << 1 << "1";
    QTest::newRow("single tip: previous stays on it") << 1 << "1" << false << 1 << "1";
}

void TestTipNavigation::steps() {
    QFETCH(int, tipCount);
    QFETCH(QString, lastTip);
    QFETCH(bool, forward);
    QFETCH(int, expectedTip);
    QFETCH(QString, expectedStored);

    TestEnv env;
    // The setting is written only when the row gives a value, so the absent rows really start with
    // nothing stored.
    if (lastTip != kAbsent)
        env.settings->writeText(QStringLiteral("LastTip"), lastTip);
    TipNavigation nav(*env.settings);
    nav.setTips(makeTips(tipCount));

    const int shown = forward ? nav.next() : nav.previous();
    QCOMPARE(shown, expectedTip);
    QCOMPARE(nav.current(), expectedTip);
    QCOMPARE(nav.currentText(), QStringLiteral("tip %1").arg(expectedTip));
    // The read uses the key "lasttip" in lower case, so the row passes only if the store finds the
    // value written as "LastTip". The default "none" would show that nothing had been stored.
    QCOMPARE(env.settings->readText(QStringLiteral("lasttip"), QStringLiteral("none")), expectedStored);
}

void TestTipNavigation::consecutiveSteps() {
    // Three tips and LastTip at 3: the next start shows tip 1, then Previous goes round to tip 3.
    TestEnv env;
    env.settings->writeText(QStringLiteral("LastTip"), QStringLiteral("3"));
    TipNavigation nav(*env.settings);
    nav.setTips(makeTips(3));
    QCOMPARE(nav.next(), 1);
    QCOMPARE(env.settings->readText(QStringLiteral("LastTip"), QString()), QStringLiteral("1"));
    QCOMPARE(nav.previous(), 3);
    QCOMPARE(nav.currentText(), QStringLiteral("tip 3"));
    QCOMPARE(env.settings->readText(QStringLiteral("LastTip"), QString()), QStringLiteral("3"));
    QCOMPARE(nav.previous(), 2);
    QCOMPARE(nav.next(), 3);
    QCOMPARE(nav.next(), 1);

    // A second window over the same settings continues where the first left off.
    TipNavigation again(*env.settings);
    again.setTips(makeTips(3));
    // LastTip holds "1" after the first object's last step, so a new object over the same settings
    // goes on to tip 2.
    QCOMPARE(again.next(), 2);
}

void TestTipNavigation::loadsEveryLineInFileOrder() {
    TestEnv env;
    const QString path = env.path(QStringLiteral("ORVATIPS.TXT"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Windows line ends, a blank line kept as a tip of its own, text that is not ASCII, no final line end.
    f.write("Zebra tip\r\nApple tip\r\n\r\nCaf\xc3\xa9 & <b>Co</b>");
    f.close();

    TipNavigation nav(*env.settings);
    QVERIFY(nav.load(path));
    // Line ends are split on CRLF without a trailing \r left on any tip, the blank line stays a
    // tip of its own, and the bytes decode as UTF-8.
    QCOMPARE(nav.tips(), QStringList({QStringLiteral("Zebra tip"), QStringLiteral("Apple tip"), QString(),
                                      QStringLiteral("Caf\u00e9 & <b>Co</b>")}));
    // Before any step the current tip is 0, even though the file has loaded.
    QCOMPARE(nav.current(), 0);
    QCOMPARE(nav.next(), 1);
    QCOMPARE(nav.currentText(), QStringLiteral("Zebra tip"));
    // Previous from tip 1 wraps to tip 4, the last line, which has no line end after it.
    QCOMPARE(nav.previous(), 4);
    QCOMPARE(nav.currentText(), QStringLiteral("Caf\u00e9 & <b>Co</b>"));
}

void TestTipNavigation::missingOrEmptyFileShowsMissingTextAndChangesNothing_data() {
    QTest::addColumn<bool>("createEmptyFile");
    QTest::newRow("missing file") << false;
    QTest::newRow("empty file") << true;
}

void TestTipNavigation::missingOrEmptyFileShowsMissingTextAndChangesNothing() {
    QFETCH(bool, createEmptyFile);
    TestEnv env;
    const QString path = env.path(QStringLiteral("ORVATIPS.TXT"));
    if (createEmptyFile) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    env.settings->writeText(QStringLiteral("LastTip"), QStringLiteral("2"));

    TipNavigation nav(*env.settings);
    // A missing file and an empty file both make load() return false and leave no tips.
    QVERIFY(!nav.load(path));
    QVERIFY(!nav.hasTips());
    QCOMPARE(nav.next(), 0);
    QCOMPARE(nav.previous(), 0);
    QCOMPARE(nav.currentText(), MissingTipsFileText());
    // With no tips, steps return 0 and the stored "2" is left as it was.
    QCOMPARE(env.settings->readText(QStringLiteral("LastTip"), QString()), QStringLiteral("2"));
}

void TestTipNavigation::missingFileText() {
    // Compared exactly, including the space before each line break, the blank line, and the
    // trailing space.
    QCOMPARE(MissingTipsFileText(),
             QStringLiteral("That the ORVATIPS.TXT file was not found? \n\nCreate a text file named ORVATIPS.TXT using "
                            "NotePad with 1 tip per line. Then place it in the same directory as the application. "));
}

QTEST_GUILESS_MAIN(TestTipNavigation)
#include "tst_tipnavigation.moc"
