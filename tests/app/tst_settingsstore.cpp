/*
 * Tests how SettingsStore reads and writes a settings file, through a fresh store from TestEnv or
 * a store reopened on the same file. Each test checks what other code relies on: keys match in any
 * case, reads never create the file, values come back in their stored form after a reopen, and
 * removing a missing key is harmless. readInt must fall back to its default on text it cannot use.
 * The last test registers an autostart desktop entry, checks its content, and removes it.
 */
#include "FakeSeams.h"
#include "app/SettingsStore.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestSettingsStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Test mode moves the standard locations to test directories, so the autostart entry is not
    // written into the user's real configuration.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void keysIgnoreCase() {
        TestEnv env;
        env.settings->writeBool(QStringLiteral("Showpreviewpane"), false);
        QCOMPARE(env.settings->readBool(QStringLiteral("ShowPreviewPane"), true), false);
        env.settings->writeBool(QStringLiteral("SHOWPREVIEWPANE"), true);
        // Booleans are stored as the text "True" or "False", so readText sees the word and not a
        // number.
        QCOMPARE(env.settings->readText(QStringLiteral("showpreviewpane"), QString()), QStringLiteral("True"));
        // One setting, not three spellings of it.
        QSettings raw(env.settings->path(), QSettings::IniFormat);
        // Opening the file with a plain QSettings shows what is really on disk, whatever
        // case-folding SettingsStore does.
        raw.beginGroup(QStringLiteral("Settings"));
        QCOMPARE(raw.childKeys().size(), 1);
    }

    void readsGiveDefaultsAndCreateNothing() {
        TestEnv env;
        QCOMPARE(env.settings->readText(QStringLiteral("MRU List"), QStringLiteral("XXX")), QStringLiteral("XXX"));
        QCOMPARE(env.settings->readInt(QStringLiteral("NANum"), 2), 2);
        QCOMPARE(env.settings->readBool(QStringLiteral("TipOfTheDay"), true), true);
        QCOMPARE(env.settings->readText(QStringLiteral("LastTip"), QStringLiteral("Blank")), QStringLiteral("Blank"));
        QVERIFY(!env.settings->contains(QStringLiteral("NANum")));
        // Reading with a default must leave no trace; the settings file does not exist until
        // something is written.
        QVERIFY(!QFile::exists(env.settings->path()));
    }

    void valuesKeepTheirForm() {
        TestEnv env;
        // The separator, the umlaut, the space and the ampersand must all come back unchanged from
        // a second store, read under a lower-case key.
        const QString list =
            QStringLiteral("/home/a/One.orv") + kListSeparator + QStringLiteral("/home/ü/Zwei & Drei.orv");
        env.settings->writeText(QStringLiteral("MRU List"), list);
        env.settings->writeInt(QStringLiteral("SplitterHProportion"), 85);
        env.settings->writeBool(QStringLiteral("CrossOut"), false);
        SettingsStore reopened(env.settings->path());
        QCOMPARE(reopened.readText(QStringLiteral("mru list"), QStringLiteral("XXX")), list);
        QCOMPARE(reopened.readInt(QStringLiteral("SplitterHProportion"), 70), 85);
        // A stored false reads back as the text "False" and as the boolean false.
        QCOMPARE(reopened.readText(QStringLiteral("CrossOut"), QString()), QStringLiteral("False"));
        QCOMPARE(reopened.readBool(QStringLiteral("CrossOut"), true), false);
        // The empty string is a value, not an absent key.
        reopened.writeText(QStringLiteral("LastSearch"), QString());
        QCOMPARE(reopened.readText(QStringLiteral("LastSearch"), QStringLiteral("x")), QString());
    }

    void removingAnAbsentKeyIsNoError() {
        TestEnv env;
        // The key is removed before it was ever written, so neither the key nor the file exists
        // yet.
        env.settings->remove(QStringLiteral("grdNA_SortOrder3"));
        env.settings->writeText(QStringLiteral("grdNA_SortOrder3"), QStringLiteral("TaskName:A"));
        // Removing in upper case deletes the key written in mixed case, so the read falls back to
        // "none".
        env.settings->remove(QStringLiteral("GRDNA_SORTORDER3"));
        QCOMPARE(env.settings->readText(QStringLiteral("grdNA_SortOrder3"), QStringLiteral("none")),
                 QStringLiteral("none"));
    }

    void unreadableNumbersFallBackToTheDefault_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("share");    // read with the range 0 to 100 and the default 70
        QTest::addColumn<int>("position"); // read without a range, default 150
        QTest::newRow("a word") << QStringLiteral("two") << 70 << 150;
        QTest::newRow("not a number") << QStringLiteral("nan") << 70 << 150;
        QTest::newRow("infinite") << QStringLiteral("-inf") << 70 << 150;
        QTest::newRow("beyond a double") << QStringLiteral("1e309") << 70 << 150;
        // Both int extremes are expected to give the default even without a range, not only text
        // that fails to parse.
        QTest::newRow("smallest int") << QStringLiteral("-2147483648") << 70 << 150;
        QTest::newRow("largest int") << QStringLiteral("2147483647") << 70 << 150;
        // "101" is outside 0 to 100, so the ranged read gives 70 while the unranged read keeps
        // 101.
        QTest::newRow("beyond the range") << QStringLiteral("101") << 70 << 101;
        QTest::newRow("below the range") << QStringLiteral("-1") << 70 << -1;
        QTest::newRow("in range, with blanks") << QStringLiteral(" 85 ") << 85 << 85;
        QTest::newRow("range end") << QStringLiteral("100") << 100 << 100;
    }

    void unreadableNumbersFallBackToTheDefault() {
        QFETCH(QString, stored);
        TestEnv env;
        // Written by hand into the file, as a damaged or edited settings file holds them.
        {
            // The inner block ends the QSettings so that it writes the file before SettingsStore
            // opens it.
            QSettings raw(env.settings->path(), QSettings::IniFormat);
            raw.setValue(QStringLiteral("Settings/SplitterHProportion"), stored);
            raw.setValue(QStringLiteral("Settings/SplitterVPosition"), stored);
        }
        SettingsStore store(env.settings->path());
        QTEST(store.readInt(QStringLiteral("SplitterHProportion"), 70, 0, 100), "share");
        QTEST(store.readInt(QStringLiteral("SplitterVPosition"), 150), "position");
    }

    void textToBoolean() {
        TestEnv env;
        // The text "0" must read as false, and not as the default true.
        env.settings->writeText(QStringLiteral("ToolTips"), QStringLiteral("0"));
        QCOMPARE(env.settings->readBool(QStringLiteral("ToolTips"), true), false);
    }

    void autoStartEntry() {
        const QString exe = QStringLiteral("/opt/My Apps/orvane");
        // The path contains a space, so the Exec line must quote it.
        QVERIFY(RegisterAutoStart(QStringLiteral("orvane"), exe));
        QFile f(AutoStartEntryPath(QStringLiteral("orvane")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        QVERIFY(text.contains(QStringLiteral("Exec=\"/opt/My Apps/orvane\"")));
        QVERIFY(text.startsWith(QStringLiteral("[Desktop Entry]")));
        // The icon the install puts in the icon theme (share/icons/hicolor/scalable/apps).
        QVERIFY(text.contains(QStringLiteral("\nIcon=org.orvane.Orvane\n")));
        f.close();
        QVERIFY(UnregisterAutoStart(QStringLiteral("orvane")));
        QVERIFY(!QFile::exists(AutoStartEntryPath(QStringLiteral("orvane"))));
        // A second unregister with no entry left is still expected to succeed.
        QVERIFY(UnregisterAutoStart(QStringLiteral("orvane")));
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
