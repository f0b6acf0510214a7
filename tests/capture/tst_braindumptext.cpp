/*
 * Tests the text helpers behind a multi-line box that allows at most 80 characters a line.
 * UpdateLineInfo finds the line count and the 1-based caret line, and CharactersRemaining turns
 * these into the room left on the caret's line. TypingFits decides whether replacing a range keeps
 * every resulting line within the limit. CollectLines keeps the non-blank lines and rebuilds the
 * box text from them.
 */
#include "capture/BrainDumpText.h"

#include <QtTest>

namespace {
QString chars(int count, char c = 'x') {
    return QString(count, QLatin1Char(c));
}
} // namespace

class TestBrainDumpText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lineInfo_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("caretLine");
        QTest::addColumn<int>("remaining");
        // Remaining is 80 minus the length of the caret's line and can go negative; an empty text
        // still counts as one line.
        QTest::newRow("empty") << QString() << 0 << 1 << 1 << 80;
        QTest::newRow("caret on an empty last line") << QStringLiteral("abc\n") << 4 << 2 << 2 << 80;
        QTest::newRow("caret at the end of the first line") << QStringLiteral("abc\nde") << 3 << 2 << 1 << 77;
        QTest::newRow("caret at the start of the second line") << QStringLiteral("abc\nde") << 4 << 2 << 2 << 78;
        // Caret 5 sits on cdef, so the line is 4 long and 76 remain; the CR LF pair makes only one
        // break.
        QTest::newRow("CR LF is one break") << QStringLiteral("ab\r\ncdef") << 5 << 2 << 2 << 76;
        QTest::newRow("line separator breaks") << QStringLiteral("ab\u2028cdef") << 4 << 2 << 2 << 76;
        QTest::newRow("pasted line past the limit") << chars(95) << 10 << 1 << 1 << -15;
        QTest::newRow("blank line between") << QStringLiteral("a\n\nbb") << 2 << 3 << 2 << 80;
    }
    void lineInfo() {
        QFETCH(QString, text);
        QFETCH(int, caret);
        const LineInfo info = UpdateLineInfo(text, caret);
        QTEST(info.lineCount, "lines");
        QTEST(info.caretLine, "caretLine");
        QTEST(CharactersRemaining(info), "remaining");
    }

    void typingFits_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("fits");
        QTest::newRow("79th character") << chars(78) << 78 << 78 << "y" << true;
        QTest::newRow("80th character") << chars(79) << 79 << 79 << "y" << true;
        // A replacement fits only if every line it produces is at most 80 long, wherever the caret
        // is on the line.
        QTest::newRow("81st character") << chars(80) << 80 << 80 << "y" << false;
        QTest::newRow("81st in the middle") << chars(80) << 3 << 3 << "y" << false;
        QTest::newRow("full line, typing on the next") << chars(80) + "\nab" << 84 << 84 << "y" << true;
        QTest::newRow("two characters at 79") << chars(79) << 79 << 79 << QStringLiteral("ab") << false;
        QTest::newRow("over a selection in a full line") << chars(80) << 0 << 5 << "y" << true;
        // Typing over a selection that spans a break joins two lines into one.
        QTest::newRow("joining two lines past the limit") << chars(60) + "\n" + chars(60) << 50 << 70 << "y" << false;
        // Here the joined line is 20 + 1 + 21 = 42, within the limit.
        QTest::newRow("joining two short lines") << chars(30) + "\n" + chars(30) << 20 << 40 << "y" << true;
        // A line already over 80 refuses any further character.
        QTest::newRow("pasted long line refuses typing") << chars(100) << 100 << 100 << "y" << false;
        // The typed break splits the result into a line of 80 and a line holding b, so it fits.
        QTest::newRow("committed text with a break") << chars(79) << 79 << 79 << QStringLiteral("a\nb") << true;
    }
    void typingFits() {
        QFETCH(QString, text);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, typed);
        QTEST(TypingFits(text, from, to, typed), "fits");
    }

    void collectLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("box");
        QTest::newRow("empty") << QString() << QStringList() << QString();
        // Spaces with no break stay in the box and give no line; once a break is present, blank
        // lines are dropped and padding on the kept lines stays.
        QTest::newRow("spaces only stay") << QStringLiteral("   ") << QStringList() << QStringLiteral("   ");
        QTest::newRow("spaces and breaks empty the box") << QStringLiteral("  \n \n") << QStringList() << QString();
        QTest::newRow("blank line skipped") << QStringLiteral("one\n\ntwo\nthree") << QStringList{"one", "two", "three"}
                                            << QStringLiteral("one\ntwo\nthree\n");
        QTest::newRow("blanks around kept") << QStringLiteral("  padded  \n   \nx") << QStringList{"  padded  ", "x"}
                                            << QStringLiteral("  padded  \nx\n");
        QTest::newRow("CR LF lines") << QStringLiteral("a\r\nb\r\n") << QStringList{"a", "b"}
                                     << QStringLiteral("a\nb\n");
        // A tab is not a blank, so its line survives, while the trailing line of one space is
        // dropped.
        QTest::newRow("a tab is no blank") << QStringLiteral("\t\n ") << QStringList{"\t"} << QStringLiteral("\t\n");
    }
    void collectLines() {
        QFETCH(QString, text);
        const CollectedLines collected = CollectLines(text);
        QTEST(collected.lines, "lines");
        QTEST(collected.boxText, "box");
    }

    void blanksAreSpacesOnly() {
        QVERIFY(!HasMoreThanBlanks(QStringLiteral("    ")));
        // Only spaces are blanks, so a newline counts as more than blanks.
        QVERIFY(HasMoreThanBlanks(QStringLiteral(" \n ")));
        // Only spaces are trimmed from the ends, so the space before the final newline stays.
        QCOMPARE(TrimBlanks(QStringLiteral("  a b \n")).toString(), QStringLiteral("a b \n"));
    }

    void charCount() {
        // The third argument makes the match case-sensitive; matches may overlap, so aa occurs 3
        // times in aaaa.
        QCOMPARE(CharCount(QStringLiteral("aaaa"), QStringLiteral("aa"), true), 3); // overlapping
        QCOMPARE(CharCount(QStringLiteral("AbAB"), QStringLiteral("ab"), false), 2);
        QCOMPARE(CharCount(QStringLiteral("AbAB"), QStringLiteral("ab"), true), 0);
        QCOMPARE(CharCount(QString(), QStringLiteral("\n"), false), 0);
    }
};

QTEST_GUILESS_MAIN(TestBrainDumpText)
#include "tst_braindumptext.moc"
