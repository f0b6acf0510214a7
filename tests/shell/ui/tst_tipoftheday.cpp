// The tip-of-the-day window: stepping through a tips file, the missing file, the start-up check box
// and F1.
#include "FakeSeams.h"
#include "shell/TipNavigation.h"
#include "app/ui/FramedPanel.h"
#include "shell/ui/ProgramFiles.h"
#include "shell/ui/frmTipOfTheDay.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the table rows for
// the slot of the same name without that suffix.
class TestTipOfTheDay : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void captionsAndControls();
    void stepsThroughTips_data();
    void stepsThroughTips();
    void missingFileShowsInstructionsAndButtonsChangeNothing();
    void startupChoiceOnClosing_data();
    void startupChoiceOnClosing();
    void f1AsksForHelp();
    void findsTipsFileBesideTheProgram();
    void programFilesFolderWithoutOverride();
};

namespace {
// Three tips, one per line; stepsThroughTips treats them as tips 1, 2 and 3 in line order, and the
// final newline does not add an empty fourth tip.
const QString kThreeTips = QStringLiteral("First tip.\nSecond tip.\nThird tip.\n");

// Creates the file or empties it, then writes the text as UTF-8; QVERIFY inside this void helper
// records a failure and returns only from the helper.
void writeFile(const QString& path, const QString& text) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The QFile closes when it leaves scope, so the text is on disk before the window built
    // afterwards reads the path.
    f.write(text.toUtf8());
}

// Builds the form for a given tips path and looks up its controls by object name; a lookup gives
// null when no child has that name, so each test calls complete() before using the pointers.
struct Window {
    explicit Window(AppContext& ctx, const QString& tipsPath) : form(ctx, nullptr, tipsPath) {
        text = form.findChild<QLabel*>(QStringLiteral("lblTipText"));
        next = form.findChild<QPushButton*>(QStringLiteral("cmdNext"));
        previous = form.findChild<QPushButton*>(QStringLiteral("cmdPrevious"));
        ok = form.findChild<QPushButton*>(QStringLiteral("cmdOK"));
        showAtStartup = form.findChild<QCheckBox*>(QStringLiteral("ckShowTips"));
    }
    // True only when all five controls were found.
    bool complete() const { return text && next && previous && ok && showAtStartup; }
    frmTipOfTheDay form;
    QLabel* text = nullptr;
    QPushButton* next = nullptr;
    QPushButton* previous = nullptr;
    QPushButton* ok = nullptr;
    QCheckBox* showAtStartup = nullptr;
};
} // namespace

// The tips path names a file that is never written, because only captions, labels and control
// states are checked here.
void TestTipOfTheDay::captionsAndControls() {
    TestEnv env;
    Window w(env.ctx, env.path(QStringLiteral("none.txt")));
    QVERIFY(w.complete());
    QCOMPARE(w.form.windowTitle(), QStringLiteral("Orvane - Tip of the Day"));
    auto* panel = w.form.findChild<FramedPanel*>();
    QVERIFY(panel);
    QCOMPARE(panel->caption(), QStringLiteral("Tip of the Day"));
    auto* heading = w.form.findChild<QLabel*>(QStringLiteral("lblDidYouKnow"));
    QVERIFY(heading);
    QCOMPARE(heading->text(), QStringLiteral("Did you know..."));
    QCOMPARE(w.next->text(), QStringLiteral("&Next Tip"));
    QCOMPARE(w.previous->text(), QStringLiteral("&Previous Tip"));
    QCOMPARE(w.ok->text(), QStringLiteral("&OK"));
    QCOMPARE(w.showAtStartup->text(), QStringLiteral("&Show Orvane Tips at Startup"));
    // The start-up check box starts checked when the window opens.
    QVERIFY(w.showAtStartup->isChecked());
    QVERIFY(w.text->wordWrap());
}

// Each row gives the stored LastTip, the clicks, the tips expected, and the LastTip read back at
// the end, which is the 1-based number of the tip shown last; for example, LastTip 1 opens on tip
// 2, N shows tip 3, P shows tip 2 again, and "2" is stored.
void TestTipOfTheDay::stepsThroughTips_data() {
    QTest::addColumn<QString>("lastTip");   // empty: nothing stored
    QTest::addColumn<QString>("clicks");    // N next, P previous
    // The list holds one more entry than there are clicks: entry 0 is the tip shown on opening.
    QTest::addColumn<QStringList>("shown"); // the tip on opening, then after each click
    QTest::addColumn<QString>("stored");

    const QString t1 = QStringLiteral("First tip.");
    const QString t2 = QStringLiteral("Second tip.");
    const QString t3 = QStringLiteral("Third tip.");
    // From tip 3, Next wraps round to tip 1.
    QTest::newRow("first start, forwards round the end") << QString() << "NNN" << QStringList{t1, t2, t3, t1} << "1";
    QTest::newRow("first start, backwards round the start") << QString() << "PP" << QStringList{t1, t3, t2} << "2";
    QTest::newRow("LastTip 3: opens on tip 1, previous shows tip 3") << "3"
                                                                     << "P" << QStringList{t1, t3} << "3";
    QTest::newRow("LastTip 1: opens on tip 2") << "1"
                                               << "NP" << QStringList{t2, t3, t2} << "2";
    // "12" is past the three tips in the file, and the window opens on tip 1.
    QTest::newRow("LastTip beyond the file: opens on tip 1") << "12"
                                                             << "N" << QStringList{t1, t2} << "2";
}

void TestTipOfTheDay::stepsThroughTips() {
    QFETCH(QString, lastTip);
    QFETCH(QString, clicks);
    QFETCH(QStringList, shown);
    QFETCH(QString, stored);

    TestEnv env;
    const QString tips = env.path(QStringLiteral("ORVATIPS.TXT"));
    writeFile(tips, kThreeTips);
    // An empty column means the key is not written at all, rather than written as an empty text.
    if (!lastTip.isEmpty())
        env.settings->writeText(QStringLiteral("LastTip"), lastTip);

    Window w(env.ctx, tips);
    QVERIFY(w.complete());
    w.form.show();
    QCOMPARE(w.text->text(), shown.at(0));
    for (int i = 0; i < clicks.size(); ++i) {
        // Any character other than 'N' clicks Previous.
        QTest::mouseClick(clicks.at(i) == QLatin1Char('N') ? w.next : w.previous, Qt::LeftButton);
        QCOMPARE(w.text->text(), shown.at(i + 1));
    }
    // The empty default means a key that was never written reads as an empty text.
    QCOMPARE(env.settings->readText(QStringLiteral("LastTip"), QString()), stored);
}

// With no tips file the window shows instructions, and neither button moves or stores anything.
void TestTipOfTheDay::missingFileShowsInstructionsAndButtonsChangeNothing() {
    TestEnv env;
    // LastTip is set to "2" beforehand, so the last check proves that neither button wrote it.
    env.settings->writeText(QStringLiteral("LastTip"), QStringLiteral("2"));
    // The "missing" folder is never created, so the tips file cannot be opened.
    Window w(env.ctx, env.path(QStringLiteral("missing/ORVATIPS.TXT")));
    QVERIFY(w.complete());
    w.form.show();
    QCOMPARE(w.text->text(), MissingTipsFileText());
    QTest::mouseClick(w.next, Qt::LeftButton);
    QCOMPARE(w.text->text(), MissingTipsFileText());
    QTest::mouseClick(w.previous, Qt::LeftButton);
    QCOMPARE(w.text->text(), MissingTipsFileText());
    QCOMPARE(env.settings->readText(QStringLiteral("LastTip"), QString()), QStringLiteral("2"));
}

// Clearing the box stores "False" however the window closes; leaving it checked writes nothing.
void TestTipOfTheDay::startupChoiceOnClosing_data() {
    QTest::addColumn<bool>("clear");
    QTest::addColumn<QString>("closeBy"); // "ok", "escape", "close"
    QTest::addColumn<QString>("stored");  // "<none>": nothing written

    QTest::newRow("cleared, OK") << true << "ok"
                                 << "False";
    QTest::newRow("cleared, Escape") << true << "escape"
                                     << "False";
    QTest::newRow("cleared, close box") << true << "close"
                                        << "False";
    QTest::newRow("checked, OK") << false << "ok"
                                 << "<none>";
    QTest::newRow("checked, close box") << false << "close"
                                        << "<none>";
}

void TestTipOfTheDay::startupChoiceOnClosing() {
    QFETCH(bool, clear);
    QFETCH(QString, closeBy);
    QFETCH(QString, stored);

    TestEnv env;
    Window w(env.ctx, env.path(QStringLiteral("ORVATIPS.TXT")));
    QVERIFY(w.complete());
    w.form.show();
    // Waits until the window is on the screen so that the mouse click reaches the check box.
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    if (clear)
        QTest::mouseClick(w.showAtStartup, Qt::LeftButton, {}, QPoint(8, w.showAtStartup->height() / 2));
    QCOMPARE(w.showAtStartup->isChecked(), !clear);
    // Nothing is written before the window closes.
    QVERIFY(!env.settings->contains(QStringLiteral("TipOfTheDay")));

    if (closeBy == QLatin1String("ok"))
        QTest::mouseClick(w.ok, Qt::LeftButton);
    else if (closeBy == QLatin1String("escape"))
        QTest::keyClick(&w.form, Qt::Key_Escape);
    else
        w.form.close();
    // Each of the three ways of closing hides the window.
    QVERIFY(!w.form.isVisible());
    QCOMPARE(env.settings->readText(QStringLiteral("TipOfTheDay"), QStringLiteral("<none>")), stored);
}

// F1 on the window hands the form's help topic to the help pages when there are any; Shift+F1
// hands nothing.
void TestTipOfTheDay::f1AsksForHelp() {
    TestEnv env;
    Window w(env.ctx, env.path(QStringLiteral("ORVATIPS.TXT")));
    w.form.show();
    // Without help pages F1 does nothing.
    env.ctx.help = nullptr;
    // With help set to null this key press must do nothing; any crash would end the test here.
    QTest::keyClick(w.ok, Qt::Key_F1);

    env.ctx.help = &env.help;
    QTest::keyClick(w.ok, Qt::Key_F1, Qt::ShiftModifier);
    QVERIFY(env.help.topics.isEmpty());
    QTest::keyClick(w.ok, Qt::Key_F1);
    // A plain F1 records exactly one topic, kHelpTopic.
    QCOMPARE(env.help.topics, QList<int>{frmTipOfTheDay::kHelpTopic});
    // Asking for help leaves the window open.
    QVERIFY(w.form.isVisible());
}

// Points ORVANE_SHARE_DIR at the test folder and builds the form without a tips path, so the form
// has to find ORVATIPS.TXT in the shared folder.
void TestTipOfTheDay::findsTipsFileBesideTheProgram() {
    TestEnv env;
    const bool wasSet = qEnvironmentVariableIsSet("ORVANE_SHARE_DIR");
    const QByteArray saved = qgetenv("ORVANE_SHARE_DIR");
    qputenv("ORVANE_SHARE_DIR", env.dir.path().toLocal8Bit());
    writeFile(env.path(QStringLiteral("ORVATIPS.TXT")), QStringLiteral("Only tip beside the program.\n"));
    // The variable is put back right after construction and before the check, so the tip must
    // already have been read while the form was being built.
    frmTipOfTheDay form(env.ctx);
    if (wasSet)
        qputenv("ORVANE_SHARE_DIR", saved);
    else
        qunsetenv("ORVANE_SHARE_DIR");
    QCOMPARE(form.tipText(), QStringLiteral("Only tip beside the program."));
}

void TestTipOfTheDay::programFilesFolderWithoutOverride() {
    const bool wasSet = qEnvironmentVariableIsSet("ORVANE_SHARE_DIR");
    const QByteArray saved = qgetenv("ORVANE_SHARE_DIR");
    qunsetenv("ORVANE_SHARE_DIR");
    // With no override, shareDir is worked out from where the program runs.
    const QString found = ProgramFiles::shareDir();
    if (wasSet)
        qputenv("ORVANE_SHARE_DIR", saved);

    // The tests run from <build>/tests, and the build puts the files in <build>/share/orvane: the
    // layout of an installed program (bin/ beside share/).
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/share/orvane");
    const QString installed =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/orvane"));
    // Skips when a share/orvane folder sits beside the test program, or when there is none one
    // level above it.
    if (QFileInfo(beside).isDir() || !QFileInfo(installed).isDir())
        QSKIP("the build keeps its shared files elsewhere");
    // shareDir ends with a slash, and sharePath appends the file name to that folder.
    QCOMPARE(found, installed + QLatin1Char('/'));
    QCOMPARE(ProgramFiles::sharePath(QStringLiteral("ORVATIPS.TXT")), installed + QStringLiteral("/ORVATIPS.TXT"));
}

QTEST_MAIN(TestTipOfTheDay)
#include "tst_tipoftheday.moc"
