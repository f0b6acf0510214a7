// The arithmetic of stored column widths: the widths text, shares back to pixels, the `#` column
// held at 28 pixels and narrowing columns until they fit.
#include "views/ColumnWidths.h"

#include <QLocale>
#include <QtTest>
#include <numeric>

using namespace ColumnWidths;
using Shares = QList<Share>;
using Widths = QVector<int>;

Q_DECLARE_METATYPE(Share)

char* toString(const Share& s) {
    return QTest::toString(s.key + QLatin1Char('=') + QString::number(s.share));
}

class TestColumnWidths : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Written with "." whatever the locale; read with "." or ",".
    void sharesRoundTripUnderEveryLocale() {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const Shares shares{{QStringLiteral("TaskName"), 0.4375}, {QStringLiteral("TaskContext"), 0.125}};
        const QString text = formatShares(shares);
        QLocale::setDefault(before);
        QCOMPARE(text, QStringLiteral("TaskName¤0.4375¤TaskContext¤0.125"));
        QCOMPARE(parseShares(text), shares);
    }

    void parseSkipsWhatCannotBeRead_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Shares>("expected");
        QTest::newRow("absent") << "XXX" << Shares{};
        QTest::newRow("empty") << "" << Shares{};
        QTest::newRow("comma") << "TaskName¤0,5" << Shares{{"TaskName", 0.5}};
        QTest::newRow("unreadable share skipped") << "TaskName¤abc¤TaskContext¤0.25" << Shares{{"TaskContext", 0.25}};
        QTest::newRow("negative skipped") << "TaskName¤-0.2¤Due¤0.1" << Shares{{"Due", 0.1}};
        QTest::newRow("key without share dropped") << "TaskName¤0.3¤Due" << Shares{{"TaskName", 0.3}};
        QTest::newRow("not finite skipped") << "TaskName¤inf¤Due¤0.1" << Shares{{"Due", 0.1}};
    }
    void parseSkipsWhatCannotBeRead() {
        QFETCH(QString, text);
        QFETCH(Shares, expected);
        QCOMPARE(parseShares(text), expected);
    }

    // Widths that filled a room fill any room exactly, in proportion, and come back unchanged.
    void sharesToWidthsKeepTheTotal() {
        const Widths widths{50, 321, 80, 97, 64, 100};
        const int room = 712;
        QVector<double> shares;
        for (int w : widths)
            shares << double(w) / room;
        QCOMPARE(sharesToWidths(shares, room), widths);
        for (int wider : {713, 900, 1333, 2501}) {
            const Widths scaled = sharesToWidths(shares, wider);
            QCOMPARE(std::accumulate(scaled.cbegin(), scaled.cend(), 0), wider);
            for (qsizetype i = 0; i < widths.size(); ++i)
                QVERIFY(qAbs(scaled.at(i) - widths.at(i) * double(wider) / room) <= 1.0);
        }
    }

    void fixOrderWidth_data() {
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("description");
        QTest::addColumn<int>("newOrder");
        QTest::addColumn<int>("newDescription");
        QTest::newRow("already 28") << 28 << 300 << 28 << 300;
        QTest::newRow("wider: the rest to the description") << 60 << 300 << 28 << 332;
        QTest::newRow("narrower: the description gives") << 20 << 300 << 28 << 292;
        QTest::newRow("narrower, description too narrow to give") << 20 << 9 << 20 << 9;
    }
    void fixOrderWidth() {
        QFETCH(int, order);
        QFETCH(int, description);
        const OrderFix fix = ColumnWidths::fixOrderWidth(order, description);
        QTEST(fix.order, "newOrder");
        QTEST(fix.description, "newDescription");
    }

    void narrowToFit_data() {
        QTest::addColumn<Widths>("widths");
        QTest::addColumn<int>("room");
        QTest::addColumn<Widths>("expected");
        QTest::addColumn<bool>("changed");
        // Columns 1 and 2 narrow by 1, column 3 (the description) by 10, down to 20 pixels.
        QTest::newRow("fits already") << Widths{28, 40, 40, 200} << 400 << Widths{28, 40, 40, 200} << false;
        QTest::newRow("narrows until it fits") << Widths{28, 40, 40, 200} << 290 << Widths{28, 38, 38, 180} << true;
        // Nothing can narrow any more: the passes stop instead of going on for ever.
        QTest::newRow("stops at the threshold") << Widths{28, 21, 20, 25} << 10 << Widths{28, 20, 20, 15} << true;
        QTest::newRow("nothing can narrow") << Widths{28, 20, 20, 20} << 10 << Widths{28, 20, 20, 20} << false;
    }
    void narrowToFit() {
        QFETCH(Widths, widths);
        QFETCH(int, room);
        QTEST(ColumnWidths::narrowToFit(widths, {{1, 1}, {2, 1}, {3, 10}}, 20, room), "changed");
        QTEST(widths, "expected");
    }

    // A column narrowing by more than a pixel at a time stops at its floor, never below it.
    void narrowingStopsAtTheFloor() {
        QVector<int> widths{100, 23};
        QVERIFY(ColumnWidths::narrowToFit(widths, {{1, 2, 22}}, 1, 50));
        QCOMPARE(widths, (QVector<int>{100, 22}));
    }
};

QTEST_GUILESS_MAIN(TestColumnWidths)
#include "tst_columnwidths.moc"
