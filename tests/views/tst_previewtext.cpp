// Preview pane texts and geometry: label texts, due dates in every cell form, the description's
// ellipsis, closing the gaps of hidden labels, and the notes frame's size.
#include "data/DateStrings.h"
#include "views/NotesMerge.h"
#include "views/PreviewText.h"

#include <QLocale>
#include <QTest>
#include <QTextBoundaryFinder>

using namespace PreviewText;

// Lets Tops be used as a data-table column type in closedGapTops_data.
Q_DECLARE_METATYPE(PreviewText::Tops)

namespace {
// Every character 100 twips wide: widths become simple counts.
int fixedWidth(const QString& text) {
    // Counts UTF-16 code units, so a character outside the basic plane (a surrogate pair) measures
    // 200 and "abcdef" measures 600.
    return int(text.size()) * 100;
}
} // namespace

class TestPreviewText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test function, so every test starts in US English even if an earlier one
    // changed the default locale.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Puts back the system locale once all the tests have run.
    void cleanupTestCase() { QLocale::setDefault(QLocale::system()); }

    void importanceText_data() {
        QTest::addColumn<QString>("importance");
        QTest::addColumn<QString>("expected");
        // Only the exact "N - Word" form is read: the word after " - " is shown after
        // "Importance:" and two spaces.
        QTest::newRow("high") << "1 - High"
                              << "Importance:  High";
        QTest::newRow("medium") << "2 - Medium"
                                << "Importance:  Medium";
        QTest::newRow("low") << "3 - Low"
                             << "Importance:  Low";
        QTest::newRow("empty") << ""
                               << "";
        // A bare word, a lower-case word or a leading space all give an empty text, as does an
        // empty importance.
        QTest::newRow("bare word") << "High"
                                   << "";
        QTest::newRow("other case") << "1 - high"
                                    << "";
        QTest::newRow("padded") << " 2 - Medium"
                                << "";
    }
    void importanceText() {
        QFETCH(QString, importance);
        QFETCH(QString, expected);
        QCOMPARE(ImportanceText(importance), expected);
    }

    void captionedText_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("context") << "Context"
                                 << "@Phone"
                                 << "Context:  @Phone";
        QTest::newRow("own word") << "Who"
                                  << "Jo O'Neil & Co"
                                  << "Who:  Jo O'Neil & Co";
        // Null and whitespace-only values both give an empty text.
        QTest::newRow("null") << "Context" << QString() << "";
        QTest::newRow("blank") << "Assignee"
                               << "   "
                               << "";
    }
    void captionedText() {
        QFETCH(QString, caption);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        QCOMPARE(CaptionedText(caption, value), expected);
        // ProjectText prefixes the value on every row, even a null or blank one, with no trimming
        // and no check for emptiness.
        QCOMPARE(ProjectText(value), QStringLiteral("Project:  ") + value);
    }

    void dueDateText_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QVariant>("cell");
        QTest::addColumn<QDate>("expected"); // invalid: label hidden
        const QDate day(2024, 5, 3);
        // Each case is repeated for a locale that uses month-first short dates and one that uses
        // day-first short dates, and the tag prefix keeps the row names unique.
        for (const QString& name : {QStringLiteral("en_US"), QStringLiteral("de_DE")}) {
            const QByteArray tag = name.toLatin1();
            QTest::newRow(tag + " date") << name << QVariant(day) << day;
            // A date-time cell yields only its day, and the time of day is dropped.
            QTest::newRow(tag + " date-time") << name << QVariant(QDateTime(day, QTime(17, 30))) << day;
            QTest::newRow(tag + " null") << name << QVariant() << QDate();
            QTest::newRow(tag + " empty text") << name << QVariant(QString()) << QDate();
            QTest::newRow(tag + " invalid date") << name << QVariant(QDate()) << QDate();
            // The day that marks "no date" counts as no due date, just like a null cell.
            QTest::newRow(tag + " no-date day") << name << QVariant(DateFromDayNumber(kNoDateDay)) << QDate();
            QTest::newRow(tag + " garbage") << name << QVariant(QStringLiteral("soon")) << QDate();
        }
    }
    void dueDateText() {
        QFETCH(QString, locale);
        QFETCH(QVariant, cell);
        QFETCH(QDate, expected);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(DueDate(cell), expected);
        const QString text = DueDateText(cell);
        // The expected text is built with the current locale's short date format, so the same
        // check holds in both locales.
        QCOMPARE(text, expected.isValid()
                           ? QStringLiteral("Due Date:  ") + QLocale().toString(expected, QLocale::ShortFormat)
                           : QString());
    }

    // Stored strings are read with the locale's separator; the no-date value is hidden in any form.
    void dueDateFromStoredString_data() {
        QTest::addColumn<QString>("locale");
        // The rows are named after the locale's decimal separator, since stored strings are read
        // with that separator.
        QTest::newRow("point") << "en_US";
        QTest::newRow("comma") << "de_DE";
    }
    void dueDateFromStoredString() {
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        const QDate day(2031, 12, 24);
        // An encoded string that carries a time of day still gives only its day.
        QCOMPARE(DueDate(EncodeDateString(QDateTime(day, QTime(8, 15)))), day);
        // A bare day-number string is read as well.
        QCOMPARE(DueDate(QString::number(DayNumber(day))), day);
        QCOMPARE(DueDate(NoDateString()), QDate());
        // This stored value gives no date in both its point form and its comma form, and in either
        // locale.
        QCOMPARE(DueDate(QStringLiteral("72686.0000000000000000000")), QDate());
        QCOMPARE(DueDate(QStringLiteral("72686,0000000000000000000")), QDate());
        QVERIFY(!DueDateText(NoDateString()).contains(QLatin1String("2099")));
    }

    void notesTexts_data() {
        QTest::addColumn<QVariant>("cell");
        QTest::addColumn<QString>("box");    // what the box shows
        QTest::addColumn<QString>("stored"); // what the box's text stores
        QTest::addColumn<bool>("icon");
        // An empty or whitespace-only cell shows an empty box but is stored as a single space, and
        // shows no icon.
        QTest::newRow("null") << QVariant() << ""
                              << " " << false;
        QTest::newRow("single blank") << QVariant(QStringLiteral(" ")) << ""
                                      << " " << false;
        QTest::newRow("blank lines") << QVariant(QStringLiteral(" \n\t ")) << ""
                                     << " " << false;
        QTest::newRow("text") << QVariant(QStringLiteral("Call first")) << "Call first"
                              << "Call first" << true;
        // Padding is trimmed at both ends, but the newline inside the text is kept.
        QTest::newRow("padded") << QVariant(QStringLiteral("  two\nlines \n")) << "two\nlines"
                                << "two\nlines" << true;
    }
    void notesTexts() {
        QFETCH(QVariant, cell);
        QFETCH(QString, box);
        QFETCH(QString, stored);
        QFETCH(bool, icon);
        QCOMPARE(NotesBoxText(cell), box);
        // StoredNotes turns an empty box text into a single space and passes any other text
        // through unchanged.
        QCOMPARE(StoredNotes(box), stored);
        QCOMPARE(HasNotes(cell.toString()), icon);
    }

    void fitWithEllipsis_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxWidth");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fits") << "abcdef" << 2000 << "abcdef";
        // Under the 100-per-character measure, 800 holds exactly six characters: six letters stay
        // whole, and longer text becomes five letters plus the ellipsis, six in all.
        QTest::newRow("fits exactly") << "abcdef" << 800 << "abcdef";
        QTest::newRow("one too long") << "abcdefg" << 800 << "abcde\u2026";
        QTest::newRow("much too long") << "abcdefghij" << 800 << "abcde\u2026";
        // With no room at all, the ellipsis alone is returned rather than an empty string.
        QTest::newRow("no room") << "abcdefghij" << 0 << "\u2026";
        QTest::newRow("empty") << "" << 0 << "";
    }
    void fitWithEllipsis() {
        QFETCH(QString, text);
        QFETCH(int, maxWidth);
        QFETCH(QString, expected);
        const QString fitted = FitWithEllipsis(text, maxWidth, fixedWidth);
        QCOMPARE(fitted, expected);
        // A shortened text must carry exactly one ellipsis, placed at its end.
        if (fitted != text) {
            QCOMPARE(fitted.count(QChar(0x2026)), 1);
            QVERIFY(fitted.endsWith(QChar(0x2026)));
        }
    }

    // Characters outside the basic plane and combining accents are dropped whole.
    void fitWithEllipsisKeepsCharactersWhole() {
        // Two emoji, each a surrogate pair, and letters e with one or two combining acute accents:
        // cuts that must never split a character.
        const QString text = QStringLiteral("Plan \U0001F600\U0001F389 party e\u0301\u0301te\u0301");
        // Steps of 100 match one code unit each, so every possible cut position up to the whole
        // text is tried.
        for (int maxWidth = 0; maxWidth <= 3000; maxWidth += 100) {
            const QString fitted = FitWithEllipsis(text, maxWidth, fixedWidth);
            // A lone surrogate left from a split pair would make the text invalid UTF-16.
            QVERIFY2(fitted.isValidUtf16(), qPrintable(fitted));
            const QString kept = fitted.endsWith(QChar(0x2026)) ? fitted.chopped(1) : fitted;
            // What is kept, without the ellipsis, must be an unchanged prefix of the original
            // text.
            QVERIFY2(text.startsWith(kept), qPrintable(fitted));
            QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
            graphemes.setPosition(kept.size());
            // The cut must fall on a grapheme boundary, so no accent is separated from its base
            // letter.
            QVERIFY2(graphemes.isAtBoundary(), qPrintable(fitted));
        }
    }

    void closedGapTops_data() {
        QTest::addColumn<bool>("importanceHidden");
        QTest::addColumn<bool>("contextHidden");
        QTest::addColumn<bool>("dueDateHidden");
        QTest::addColumn<bool>("assigneeHidden");
        QTest::addColumn<Tops>("expected");
        // Each shown label adds 300 twips to the running top; a hidden label takes the running top
        // without adding to it. The notes top is the assignee top plus 390 when the assignee is
        // shown and plus 90 when it is hidden. Here: 1925 + 390 = 2315.
        QTest::newRow("all shown") << false << false << false << false << Tops{1025, 1325, 1625, 1925, 2315};
        // Context and due date are hidden, so both take 1325, and the assignee moves up to 1325;
        // the notes top is 1325 + 390 = 1715.
        QTest::newRow("medium, no context, no due date")
            << false << true << true << false << Tops{1025, 1325, 1325, 1325, 1715};
        QTest::newRow("no importance") << true << false << false << false << Tops{1025, 1025, 1325, 1625, 2015};
        QTest::newRow("no assignee") << false << false << false << true << Tops{1025, 1325, 1625, 1925, 2015};
        // With everything hidden, all four tops stay at 1025 and the notes top is 1025 + 90 =
        // 1115.
        QTest::newRow("all hidden") << true << true << true << true << Tops{1025, 1025, 1025, 1025, 1115};
    }
    void closedGapTops() {
        QFETCH(bool, importanceHidden);
        QFETCH(bool, contextHidden);
        QFETCH(bool, dueDateHidden);
        QFETCH(bool, assigneeHidden);
        QFETCH(Tops, expected);
        const Tops tops = ClosedGapTops(importanceHidden, contextHidden, dueDateHidden, assigneeHidden);
        QCOMPARE(tops.importance, expected.importance);
        QCOMPARE(tops.context, expected.context);
        QCOMPARE(tops.dueDate, expected.dueDate);
        QCOMPARE(tops.assignee, expected.assignee);
        QCOMPARE(tops.notes, expected.notes);
    }

    void layOutNotes_data() {
        QTest::addColumn<int>("paneHeight");
        QTest::addColumn<int>("frameTop");
        QTest::addColumn<bool>("currentRow");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("frameHeight");
        QTest::addColumn<int>("boxHeight");
        // The frame height is the pane height minus the frame top minus 240: 6000 - 2315 - 240 =
        // 3445. The box height is the frame height minus 315, which is 3130.
        QTest::newRow("roomy") << 6000 << 2315 << true << true << 3445 << 3130;
        // Without a current row the notes frame is hidden whatever the room, and the heights are
        // not checked.
        QTest::newRow("no current row") << 6000 << 2315 << false << false << 0 << -1;
        QTest::newRow("room just too small") << 2315 + 360 << 2315 << true << false << 0 << -1;
        // A room of 361 gives a frame of 121; a room of 360 would give 120, and the frame is
        // hidden instead.
        QTest::newRow("room just enough") << 2315 + 361 << 2315 << true << true << 121 << -1;
        // A frame of 315 or less leaves the box height at -1, meaning the box is not sized; 316
        // gives a box of 1.
        QTest::newRow("frame of 315 keeps box") << 2315 + 555 << 2315 << true << true << 315 << -1;
        QTest::newRow("frame of 316 sizes box") << 2315 + 556 << 2315 << true << true << 316 << 1;
        // 3000 - 1715 - 240 = 1045 for the frame and 1045 - 315 = 730 for the box, when the frame
        // has moved up because labels are hidden.
        QTest::newRow("moved up frame") << 3000 << 1715 << true << true << 1045 << 730;
    }
    void layOutNotes() {
        QFETCH(int, paneHeight);
        QFETCH(int, frameTop);
        QFETCH(bool, currentRow);
        QFETCH(bool, visible);
        QFETCH(int, frameHeight);
        QFETCH(int, boxHeight);
        const NotesLayout layout = LayOutNotes(paneHeight, frameTop, currentRow);
        QCOMPARE(layout.visible, visible);
        // The heights are only checked when the frame is shown.
        if (visible) {
            QCOMPARE(layout.frameHeight, frameHeight);
            QCOMPARE(layout.boxHeight, boxHeight);
        }
    }

    void paneWidths_data() {
        QTest::addColumn<int>("paneWidth");
        QTest::addColumn<bool>("notesSet");
        QTest::newRow("wide") << 9000 << true;
        // Notes widths are set only when the label width (pane width minus 480) exceeds 2500, so a
        // label width of 2501 is the narrowest pane that gets them.
        QTest::newRow("narrowest with notes") << 2501 + 480 << true;
        QTest::newRow("too narrow for notes") << 2500 + 480 << false;
    }
    void paneWidths() {
        QFETCH(int, paneWidth);
        QFETCH(bool, notesSet);
        const Widths widths = PaneWidths(paneWidth);
        QCOMPARE(widths.labelWidth, paneWidth - 480);
        QCOMPARE(widths.ruleRight, paneWidth - 240);
        QCOMPARE(widths.notesWidthsSet, notesSet);
        if (notesSet) {
            // The frame is the pane width minus 420, and the box, inside it, is the pane width
            // minus 540.
            QCOMPARE(widths.frameWidth, paneWidth - 420);
            QCOMPARE(widths.boxWidth, paneWidth - 540);
        }
    }

    void toPixels() {
        // 15 twips make one pixel, rounded to the nearest: 1025 / 15 = 68.3 gives 68, 8 / 15 =
        // 0.53 gives 1, 7 / 15 = 0.47 gives 0, and negatives keep their sign.
        QCOMPARE(TwipsToPixels(300), 20);
        QCOMPARE(TwipsToPixels(600), 40);
        QCOMPARE(TwipsToPixels(1025), 68);
        QCOMPARE(TwipsToPixels(2315), 154);
        QCOMPARE(TwipsToPixels(-300), -20);
        QCOMPARE(TwipsToPixels(8), 1);
        QCOMPARE(TwipsToPixels(7), 0);
    }

    // Another window's change of the notes brought into the text typed here: changes of different
    // parts merge, whatever their order; changes of the same part do not.
    void theirChangeMergesIntoMine_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("mine");
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<QString>("merged"); // empty: no merge
        // Theirs inserted "zero " at the start and mine appended " three", so the two changes
        // touch different parts and merge.
        QTest::newRow("theirs before mine") << "one two"
                                            << "one two three"
                                            << "zero one two"
                                            << "zero one two three";
        QTest::newRow("theirs after mine") << "one two"
                                           << "ONE two"
                                           << "one two!"
                                           << "ONE two!";
        // When both append at the same end, their text is placed before mine.
        QTest::newRow("both added at the end") << "note"
                                               << "note mine"
                                               << "note theirs"
                                               << "note theirs mine";
        // Theirs deleted "b ", and that deletion is replayed in mine, "a b c d", leaving "a c d".
        QTest::newRow("theirs deleted, mine elsewhere") << "a b c"
                                                        << "a b c d"
                                                        << "a c"
                                                        << "a c d";
        // Both edited the same word, so there is no merge.
        QTest::newRow("same part") << "note"
                                   << "nte"
                                   << "A"
                                   << "";
        // Mine's edit lies inside the span that theirs replaced, so the changes overlap and do not
        // merge.
        QTest::newRow("mine inside theirs") << "abcdef"
                                            << "abXdef"
                                            << "aYf"
                                            << "";
        // An unchanged theirs still yields a change, one that leaves mine exactly as it is.
        QTest::newRow("nothing of theirs") << "same"
                                           << "same!"
                                           << "same"
                                           << "same!";
    }
    void theirChangeMergesIntoMine() {
        QFETCH(QString, base);
        QFETCH(QString, mine);
        QFETCH(QString, theirs);
        QFETCH(QString, merged);
        const auto change = TheirChangeInMine(base, mine, theirs);
        // An empty expected text marks the rows where no change may be returned.
        QCOMPARE(change.has_value(), !merged.isEmpty());
        if (!change)
            return;
        QString result = mine;
        // The change names a span of mine, from start to end, and the text to put in its place;
        // applying it to mine must give the merged text.
        result.replace(change->start, change->end - change->start, change->text);
        QCOMPARE(result, merged);
    }
};

// Provides a main() with a QCoreApplication and no GUI that runs every test slot. The moc include
// is needed for the Q_OBJECT class declared in this .cpp file.
QTEST_GUILESS_MAIN(TestPreviewText)
#include "tst_previewtext.moc"
