/*
 * Tests the recent-files list, kept in settings under Key::MRUList as one string of paths joined
 * by kListSeparator. AddToRecentFiles puts a path first and keeps at most three,
 * RemoveFromRecentFiles drops every copy of a path, RecentFileList reads at most three entries,
 * and DeleteEmptyRecentFileList removes a list left empty. Each test starts from a fresh TestEnv
 * whose settings hold no list unless one is written. Reads pass a default value, so a missing key
 * can be told from an empty one.
 */
#include "FakeSeams.h"
#include "data/RecentFiles.h"

#include <QtTest>

namespace {
// "A¤B¤C" from "A|B|C", so that the tables stay readable.
QString list(const char* bars) {
    // Only the bar is replaced, so a string with no bar, such as "XXX", passes through as it is.
    return QString::fromUtf8(bars).replace(QLatin1Char('|'), kListSeparator);
}
} // namespace

class TestRecentFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void addMovesThePathFirst_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("after");

        QTest::newRow("second moves up") << true << list("A|B|C") << "B" << list("B|A|C");
        QTest::newRow("third moves up") << true << list("A|B|C") << "C" << list("C|A|B");
        // At most three entries are kept, so adding "D" to a full list drops "C".
        QTest::newRow("new pushes the third out") << true << list("A|B|C") << "D" << list("D|A|B");
        QTest::newRow("no list") << false << QString() << "A" << list("A");
        // A stored "XXX" yields no entry and is replaced whole by the new path.
        QTest::newRow("XXX") << true << list("XXX") << "A" << list("A");
        // The key exists with an empty value, and adding starts the list afresh.
        QTest::newRow("emptied list") << true << QString() << "A" << list("A");
        QTest::newRow("one entry") << true << list("A") << "B" << list("B|A");
        QTest::newRow("two entries, second moves up") << true << list("A|B") << "B" << list("B|A");
        QTest::newRow("two entries, new") << true << list("A|B") << "C" << list("C|A|B");
        // Paths compare with letter case, so the two spellings stay as two entries.
        QTest::newRow("letter case differs: another file")
            << true << list("/home/u/Work.orv") << "/home/u/work.orv" << list("/home/u/work.orv|/home/u/Work.orv");
        // The separator inside a path would split it: such a path stays out of the list.
        QTest::newRow("path holding the separator") << true << list("A|B") << "/home/u/Price\u00A4list.orv"
                                                    << list("A|B");
        QTest::newRow("paths with spaces and ampersands")
            << true << list("/home/u/R&D files/One.orv|/home/u/Two.orv") << "/home/u/Two.orv"
            << list("/home/u/Two.orv|/home/u/R&D files/One.orv");
    }
    void addMovesThePathFirst() {
        QFETCH(bool, present);
        QFETCH(QString, before);
        QFETCH(QString, path);
        QFETCH(QString, after);
        TestEnv env;
        // Without present the key is never written, which differs from writing an empty value.
        if (present)
            env.settings->write(Key::MRUList, before);
        AddToRecentFiles(env.ctx, path);
        // The default "none" would show if the add wrote nothing; every row expects a list.
        QCOMPARE(env.settings->read(Key::MRUList, QStringLiteral("none")), after);
    }

    void pathAlreadyFirstWritesNothing() {
        TestEnv env;
        // A fourth entry would be dropped by any rewrite of the list.
        const QString before = list("A|B|C|Z");
        env.settings->write(Key::MRUList, before);
        // "A" is already first, so nothing is written and all four entries stay.
        AddToRecentFiles(env.ctx, QStringLiteral("A"));
        QCOMPARE(env.settings->read(Key::MRUList, QString()), before);
        AddToRecentFiles(env.ctx, QStringLiteral("B"));
        // "B" moves up, the rewrite keeps three entries and "Z" is lost.
        QCOMPARE(env.settings->read(Key::MRUList, QString()), list("B|A|C"));
    }

    void removalsDownToTheEmptyList() {
        TestEnv env;
        env.settings->write(Key::MRUList, list("A|B|C"));
        RemoveFromRecentFiles(env.ctx, QStringLiteral("B"));
        QCOMPARE(env.settings->read(Key::MRUList, QString()), list("A|C"));
        RemoveFromRecentFiles(env.ctx, QStringLiteral("Q")); // not in the list
        QCOMPARE(env.settings->read(Key::MRUList, QString()), list("A|C"));
        RemoveFromRecentFiles(env.ctx, QStringLiteral("A"));
        QCOMPARE(env.settings->read(Key::MRUList, QString()), list("C"));
        RemoveFromRecentFiles(env.ctx, QStringLiteral("c")); // letter case counts
        QCOMPARE(env.settings->read(Key::MRUList, QString()), list("C"));
        RemoveFromRecentFiles(env.ctx, QStringLiteral("C"));
        // Removing the last entry leaves the key in place with an empty value, so the read below
        // returns an empty string rather than its default.
        QVERIFY(env.settings->contains(Key::MRUList));
        QCOMPARE(env.settings->read(Key::MRUList, QStringLiteral("XXX")), QString());
        QCOMPARE(RecentFileList(env.ctx), QStringList());

        // The next start-up deletes the emptied list; a path added later starts a new one.
        DeleteEmptyRecentFileList(env.ctx);
        // Now the key is gone and reads fall back to their default.
        QVERIFY(!env.settings->contains(Key::MRUList));
        QCOMPARE(env.settings->read(Key::MRUList, QStringLiteral("XXX")), QStringLiteral("XXX"));
        AddToRecentFiles(env.ctx, QStringLiteral("D"));
        QCOMPARE(env.settings->read(Key::MRUList, QString()), list("D"));
    }

    void removalDropsEveryCopy() {
        TestEnv env;
        env.settings->write(Key::MRUList, list("A|B|A"));
        RemoveFromRecentFiles(env.ctx, QStringLiteral("A"));
        // Both copies of "A" go in one call.
        QCOMPARE(env.settings->read(Key::MRUList, QString()), list("B"));
    }

    void startUpKeepsAListWithEntries() {
        TestEnv env;
        env.settings->write(Key::MRUList, list("A|B"));
        DeleteEmptyRecentFileList(env.ctx);
        // A list with entries is left as it is.
        QCOMPARE(env.settings->read(Key::MRUList, QString()), list("A|B"));
        env.settings->write(Key::MRUList, QStringLiteral("XXX"));
        DeleteEmptyRecentFileList(env.ctx);
        // "XXX" also stays, though it reads as no entries: only an empty value is deleted.
        QCOMPARE(env.settings->read(Key::MRUList, QString()), QStringLiteral("XXX"));
    }

    void listEntries_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("no list") << false << QString() << QStringList();
        QTest::newRow("XXX") << true << QStringLiteral("XXX") << QStringList();
        QTest::newRow("emptied") << true << QString() << QStringList();
        QTest::newRow("one") << true << list("/a/One.orv") << QStringList{"/a/One.orv"};
        QTest::newRow("three") << true << list("C|A|B") << QStringList{"C", "A", "B"};
        // Only the first three of four stored entries are read.
        QTest::newRow("at most three") << true << list("A|B|C|D") << QStringList{"A", "B", "C"};
    }
    void listEntries() {
        QFETCH(bool, present);
        QFETCH(QString, stored);
        QFETCH(QStringList, entries);
        TestEnv env;
        if (present)
            env.settings->write(Key::MRUList, stored);
        QCOMPARE(RecentFileList(env.ctx), entries);
    }
};

// Runs the test object without a GUI application.
QTEST_GUILESS_MAIN(TestRecentFiles)
#include "tst_recentfiles.moc"
