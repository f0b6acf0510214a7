/*
 * Checks two helpers for paths and names. ShortenPath fits a path into a given number of
 * characters by replacing inner folders with "..." one at a time from the left. IsValidFileName
 * decides whether a name is allowed. The data-driven rows fix exact results, including cases where
 * shortening cannot reach the limit and the path comes back with every inner folder replaced.
 */
#include "data/FileNames.h"

#include <QtTest>

class TestFileNames : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shortenPath_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("shortened");

        // Exactly 60 characters (5 + 8 + 10 + 12 + 25), so nothing is replaced.
        QTest::newRow("60 characters stay")
            << QStringLiteral("/home/someone/Documents/Orvane Data/Quarterly WorkReport.orv") << 60
            << QStringLiteral("/home/someone/Documents/Orvane Data/Quarterly WorkReport.orv");
        // One extra space makes 61 characters; replacing the four-letter home with three dots
        // saves one and lands on 60.
        QTest::newRow("61 characters lose one folder")
            << QStringLiteral("/home/someone/Documents/Orvane Data/Quarterly Work Report.orv") << 60
            << QStringLiteral("/.../someone/Documents/Orvane Data/Quarterly Work Report.orv");
        // 67 characters: home saves 1 (66), someone 4 (62), Documents 6 (56). Replacement stops as
        // soon as the path fits.
        QTest::newRow("folders go from the left until it fits")
            << QStringLiteral("/home/someone/Documents/Orvane Data/Archive/2026/Quarterly Work.orv") << 60
            << QStringLiteral("/.../.../.../Orvane Data/Archive/2026/Quarterly Work.orv");
        // Replacing all six inner folders still leaves 43 characters, over 30. The leading part
        // and the file name are never replaced, so this result is returned as it is.
        QTest::newRow("every inner folder, still too long")
            << QStringLiteral("/home/someone/Documents/Orvane Data/Archive/2026/Quarterly Work.orv") << 30
            << QStringLiteral("/.../.../.../.../.../.../Quarterly Work.orv");
        // Even the one possible replacement leaves 35 characters, more than 20, and that replaced
        // form is returned rather than the original.
        QTest::newRow("the last join is kept even when longer")
            << QStringLiteral("/home/abcdefghijklmnopqrstuvwxyz.orv") << 20
            << QStringLiteral("/.../abcdefghijklmnopqrstuvwxyz.orv");
        // With no forward slash the path is split at backslashes and the drive part C: stays; 67
        // characters become 48 after a single replacement.
        QTest::newRow("backslashes when there is no slash")
            << QStringLiteral("C:\\Documents and Settings\\someone\\My Documents\\Orvane Data\\Work.orv") << 60
            << QStringLiteral("C:\\...\\someone\\My Documents\\Orvane Data\\Work.orv");
        // Once a forward slash is present, only slashes split, so a\b\c counts as one folder: 67,
        // then 66, 64 and 58.
        QTest::newRow("slashes win over backslashes")
            << QStringLiteral("/home/a\\b\\c/Documents/Orvane Data/Archive/Quarterly Work Report.orv") << 60
            << QStringLiteral("/.../.../.../Orvane Data/Archive/Quarterly Work Report.orv");
        // A file directly in the root has no inner folder to replace, so an over-long path comes
        // back unchanged.
        QTest::newRow("no inner part") << QStringLiteral("/a-rather-long-file-name-in-the-root.orv") << 10
                                       << QStringLiteral("/a-rather-long-file-name-in-the-root.orv");
        // With no separator at all there is nothing to split, and the name is returned unchanged.
        QTest::newRow("no separator") << QStringLiteral("a-rather-long-file-name.orv") << 10
                                      << QStringLiteral("a-rather-long-file-name.orv");
    }
    void shortenPath() {
        QFETCH(QString, text);
        QFETCH(int, length);
        QFETCH(QString, shortened);
        QCOMPARE(ShortenPath(text, length), shortened);
    }

    void longPathsFitTheMenu() {
        // The recent-files menu shows paths of any length in at most 60 characters while there are
        // folders left to replace, keeping where the path starts and the file's name.
        QString path = QStringLiteral("/home/someone");
        // Adds one folder per round until the folder path reaches 200 characters, so lengths both
        // under and over 60 are checked.
        for (int i = 0; path.size() < 200; ++i) {
            path += QStringLiteral("/folder %1").arg(i);
            const QString withFile = path + QStringLiteral("/Work.orv");
            const QString shown = ShortenPath(withFile, 60);
            const QStringList parts = shown.split(QLatin1Char('/'));
            // The inner parts are everything between the leading empty part and the file name; the
            // path counts as fully shortened when each of them is "...".
            const bool allReplaced = parts.mid(1, parts.size() - 2).count(QStringLiteral("...")) == parts.size() - 2;
            QVERIFY2(shown.size() <= 60 || allReplaced, qPrintable(shown));
            QVERIFY(shown.startsWith(QLatin1Char('/')));
            QVERIFY(shown.endsWith(QStringLiteral("/Work.orv")));
            // Replacement keeps every separator, so the part count equals the original's.
            QCOMPARE(parts.size(), withFile.count(QLatin1Char('/')) + 1);
            // The path is left untouched exactly when it already fits.
            QCOMPARE(shown == withFile, withFile.size() <= 60);
        }
    }

    void fileNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");

        QTest::newRow("ordinary") << QStringLiteral("New Orvane Data File") << true;
        // Device names are refused only as whole names: an extension, a digit outside 1 to 9 or a
        // longer word makes them valid.
        QTest::newRow("con.orv") << QStringLiteral("con.orv") << true;
        QTest::newRow("com0") << QStringLiteral("com0") << true;
        QTest::newRow("com10") << QStringLiteral("com10") << true;
        QTest::newRow("lpt") << QStringLiteral("lpt") << true;
        QTest::newRow("console") << QStringLiteral("console") << true;
        // A leading space and an inner point are allowed; only trailing spaces and points are
        // refused below.
        QTest::newRow("leading space") << QStringLiteral(" Work") << true;
        QTest::newRow("inner point") << QStringLiteral("Work.2026") << true;
        QTest::newRow("apostrophe, ampersand, percent") << QStringLiteral("Dad's R&D 100%") << true;
        QTest::newRow("non-Latin") << QStringLiteral("Задачи ü €") << true;
        // DEL (127) is accepted; only the codes from 0 to 31 tested below are refused.
        QTest::newRow("delete character") << QStringLiteral("a\x7F") << true;

        QTest::newRow("empty") << QString() << false;
        QTest::newRow("only spaces") << QStringLiteral("   ") << false;
        QTest::newRow("report.") << QStringLiteral("report.") << false;
        QTest::newRow("trailing space") << QStringLiteral("report ") << false;
        // Reserved names are matched without regard to case, as CON, Prn and LPT9 show.
        QTest::newRow("con") << QStringLiteral("con") << false;
        QTest::newRow("CON") << QStringLiteral("CON") << false;
        QTest::newRow("nul") << QStringLiteral("nul") << false;
        QTest::newRow("Clock$") << QStringLiteral("Clock$") << false;
        QTest::newRow("aux") << QStringLiteral("aux") << false;
        QTest::newRow("prn") << QStringLiteral("Prn") << false;
        QTest::newRow("lpt3") << QStringLiteral("lpt3") << false;
        QTest::newRow("COM1") << QStringLiteral("COM1") << false;
        QTest::newRow("com9") << QStringLiteral("com9") << false;
        QTest::newRow("lpt9") << QStringLiteral("LPT9") << false;
        // Each of these nine characters gets its own row, placed between two letters so that rules
        // about the name's ends play no part.
        const QString forbidden = QStringLiteral("\"/\\:|<>*?");
        for (const QChar c : forbidden)
            QTest::newRow(qPrintable(QStringLiteral("contains %1").arg(c)))
                << QStringLiteral("a") + c + QStringLiteral("b") << false;
        // A sample of control codes from 0 to 31, each placed between two letters.
        for (const int code : {0, 1, 9, 10, 13, 27, 31})
            QTest::newRow(qPrintable(QStringLiteral("control %1").arg(code)))
                << QStringLiteral("a") + QChar(code) + QStringLiteral("b") << false;
    }
    void fileNames() {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QCOMPARE(IsValidFileName(name), valid);
    }
};

QTEST_GUILESS_MAIN(TestFileNames)
#include "tst_filenames.moc"
