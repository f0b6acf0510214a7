// The options window opened from File > Options... of the main window: each changed control writes
// its one setting and takes effect in the window at once; Save without changes and Cancel write
// nothing; the counter keeps to 1..3; starting at log-in is the autostart entry, and a failure to
// write it is told once while the option shows the real state; F1 opens its help page.
#include "DialogAnswers.h"
#include "MainWindowEnv.h"
#include "app/ui/PictureButton.h"
#include "app/ui/UpDownControl.h"
#include "data/DataSession.h"
#include "data/DateStrings.h"
#include "shell/OptionValues.h"
#include "shell/ui/MainMenus.h"
#include "shell/ui/ViewButtons.h"
#include "shell/ui/frmOptions.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QToolButton>
#include <QtTest>

namespace {
// Every setting the options window can write.
const QStringList kOptionKeys = {"StartWithWindows", "ExitToTray",    "MinToTray",      "ToolTips",       "TipOfTheDay",
                                 "FollowTasks",      "ShowPopupInfo", "OverdueRed",     "InCellEditing",  "CrossOut",
                                 "Use24HourFormat",  "NANum",         "ContextColName", "AssigneeColName"};

// Reads the settings file straight from disk rather than through the store, so it shows what Save
// wrote. Only keys listed in kOptionKeys are kept, so the seeded Mode and SkipNAContextReminder
// values never take part in a comparison. The match ignores case, and keys are stored lowercased,
// so expected maps built from the spelled names compare equal whatever case the file uses.
QMap<QString, QString> storedOptions(const SettingsStore& settings) {
    QSettings ini(settings.path(), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Settings"));
    QMap<QString, QString> out;
    for (const QString& key : ini.allKeys()) {
        if (kOptionKeys.contains(key, Qt::CaseInsensitive))
            out.insert(key.toLower(), ini.value(key).toString());
    }
    return out;
}

// Autostart entry of the running test binary, named after the executable's complete base name. The
// tests expect the options window to write this entry for the program that is running (see the
// path check after the first Save in startAtLogInFollowsTheEntry).
QString autostartEntry() {
    return AutoStartEntryPath(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
}

// Opens File > Options... and acts on the window through its controls.
void withOptions(WindowEnv& env, const std::function<void(frmOptions*)>& act) {
    // Stays false unless the options window really opened, so the QVERIFY after trigger catches a
    // menu item that did nothing.
    bool opened = false;
    // The answer is registered before the trigger because the window opens modally inside
    // trigger(). The action must close it, normally with Save or Cancel, or trigger() would not
    // return.
    answerDialog<frmOptions>(env.dialogs, [&](frmOptions* w) {
        opened = true;
        act(w);
    });
    // A disabled action ignores trigger(), so this check tells a disabled menu item apart from a
    // window that failed to open.
    QVERIFY(env.window->menus().mnuOptions->isEnabled());
    env.window->menus().mnuOptions->trigger();
    QVERIFY(opened);
}

// Finds a control by object name, searching all descendants. On a miss it returns null and logs
// the name, so a renamed control shows in the log. Some callers QVERIFY the pointer; others use it
// directly.
template <typename T> T* control(QWidget* w, const QString& name) {
    auto* c = w->findChild<T*>(name);
    if (!c)
        qWarning("no control %s", qPrintable(name));
    return c;
}

// A click on a check box's square (its middle may lie beyond a short caption).
void clickBox(QWidget* box) {
    // x = 8 aims at the indicator at the left edge. The default click point, the widget's centre,
    // can fall past a short caption, where a click may not toggle the box.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
}

void clickSave(frmOptions* w) {
    // A real mouse click, so the same clicked path runs as when a person presses Save.
    QTest::mouseClick(control<QPushButton>(w, QStringLiteral("cmdSave")), Qt::LeftButton);
}

// Rows of the project view whose description shows in red.
int redRows(const TaskGrid* grid) {
    // Rows are counted from 1 to rowCount() inclusive, so the grid's data rows are 1-based. Each
    // row whose TaskName text colour is exactly pure red adds 1, since the bool converts to 0 or
    // 1.
    int n = 0;
    for (int r = 1; r <= grid->rowCount(); ++r)
        n += grid->foreColor(r, QStringLiteral("TaskName")) == QColor(255, 0, 0);
    return n;
}
} // namespace

// Each slot builds its own WindowEnv, opens the options window from the menu, acts only through
// its controls, and then checks the settings file, the autostart entry and the running window.
class TestOptions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Test mode makes QStandardPaths return test locations, so settings and folders derived from
    // it stay away from the user's real ones.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Runs before every test function and every data row. It removes the entry file and its
    // folder, and the last call also removes a plain file lying where the folder should be, which
    // failedAutostartIsToldOnce creates.
    void init() {
        QFile::remove(autostartEntry());
        QDir(QFileInfo(autostartEntry()).absolutePath()).removeRecursively();
        QFile::remove(QFileInfo(autostartEntry()).absolutePath());
    }

    // What the user does to one control, the one setting it writes, and what the window shows then.
    void changedOptionWritesItsKeyAndTakesEffect_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("control");
        // For check boxes typed is unused, because one click on the box is the whole change.
        QTest::addColumn<QString>("typed"); // for the text boxes; "up"/"down" for the counter
        QTest::addColumn<QString>("key");
        // The text expected in the file after Save. For a check box it is the state after a single
        // click, so "False" means the box opened checked.
        QTest::addColumn<QString>("written");
        QTest::newRow("follow tasks") << 0 << "ckFollowTasks"
                                      << ""
                                      << "FollowTasks"
                                      << "False";
        QTest::newRow("start at log-in") << 0 << "ckStartWithWindows"
                                         << ""
                                         << "StartWithWindows"
                                         << "True";
        QTest::newRow("minimise to tray") << 0 << "ckMinToTray"
                                          << ""
                                          << "MinToTray"
                                          << "True";
        QTest::newRow("exit to tray") << 0 << "ckExitToTray"
                                      << ""
                                      << "ExitToTray"
                                      << "False";
        QTest::newRow("tool tips") << 0 << "ckToolTips"
                                   << ""
                                   << "ToolTips"
                                   << "False";
        QTest::newRow("tip of the day") << 0 << "ckTipOfTheDay"
                                        << ""
                                        << "TipOfTheDay"
                                        << "False";
        QTest::newRow("strike-through") << 0 << "ckOCrossOut"
                                        << ""
                                        << "CrossOut"
                                        << "False";
        QTest::newRow("in-cell editing, project view") << 0 << "ckInCellEditing"
                                                       << ""
                                                       << "InCellEditing"
                                                       << "False";
        QTest::newRow("in-cell editing, ungrouped") << 7 << "ckInCellEditing"
                                                    << ""
                                                    << "InCellEditing"
                                                    << "False";
        QTest::newRow("popup info") << 0 << "ckShowPopupInfo"
                                    << ""
                                    << "ShowPopupInfo"
                                    << "False";
        // The counter starts at 2 (see counterStaysInItsRange), so one click up writes 3 and one
        // click down writes 1.
        QTest::newRow("next actions up") << 1 << "ccrpUpDownNumNAs"
                                         << "up"
                                         << "NANum"
                                         << "3";
        QTest::newRow("next actions by context down") << 9 << "ccrpUpDownNumNAs"
                                                      << "down"
                                                      << "NANum"
                                                      << "1";
        QTest::newRow("24-hour times") << 0 << "ckUse24HourFormat"
                                       << ""
                                       << "Use24HourFormat"
                                       << "True";
        QTest::newRow("overdue red") << 0 << "ckOverDueRed"
                                     << ""
                                     << "OverdueRed"
                                     << "False";
        // The & checks caption escaping. Menus and buttons must show it doubled as && so Qt draws
        // a literal ampersand instead of making the next letter a mnemonic.
        QTest::newRow("assignee word with &") << 6 << "txtAssigneeColName"
                                              << "Time&Cost"
                                              << "AssigneeColName"
                                              << "Time&Cost";
        QTest::newRow("context word") << 3 << "txtContextColName"
                                      << "Where"
                                      << "ContextColName"
                                      << "Where";
    }
    void changedOptionWritesItsKeyAndTakesEffect() {
        QFETCH(int, mode);
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QString, key);
        QFETCH(QString, written);
        // Every open task is overdue; the next-actions views have no explanation to show.
        WindowEnv env(
            [](const QString& path) {
                // The first lambda edits the data file before the window loads it, so the tasks
                // the window opens with are already overdue.
                DataSession session(path);
                QVERIFY(
                    session.exec(QStringLiteral("UPDATE tblTasks SET TaskDueDateString = ? WHERE TaskCompleted = 0"),
                                 {EncodeDateString(QDate(2020, 1, 6))}));
            },
            [mode](SettingsStore& s) {
                // The second lambda seeds the settings the window reads at start-up.
                s.write(Key::Mode, mode);
                s.writeText(QStringLiteral("SkipNAContextReminder"), QStringLiteral("1"));
            });
        // Mode 0 checks the main project grid, mode 7 the ungrouped all-tasks grid, and every
        // other mode the next-actions grid.
        TaskGrid* grid = mode == 0 ? env.grid() : mode == 7 ? env.areas()->grdAllTasksATUG : env.areas()->grdNA;
        const int rowsBefore = grid->rowCount();
        // Rows must exist before the change, or the NANum check could not see one row more or
        // fewer.
        QVERIFY(rowsBefore > 0);
        // In the project view, red rows must exist beforehand so that zero red rows after the
        // OverdueRed change proves the change took effect. Other modes skip this precondition.
        QVERIFY(redRows(env.grid()) > 0 || mode != 0);
        // Snapshot of the option keys before the window opens, so the file may differ from it only
        // in the one key this row changes.
        const QMap<QString, QString> before = storedOptions(*env.settings);

        withOptions(env, [&](frmOptions* w) {
            QWidget* c = ::control<QWidget>(w, control);
            QVERIFY(c);
            // The control's type decides the action: a line edit gets typed text, the counter gets
            // an arrow click, and anything else is clicked as a check box.
            if (auto* edit = qobject_cast<QLineEdit*>(c)) {
                QTest::mouseClick(edit, Qt::LeftButton); // takes the focus and selects the old word
                // The selection may arrive after the click has been processed, so QTRY_COMPARE
                // polls until the whole old word is selected. The keys typed next then replace it
                // rather than append to it.
                QTRY_COMPARE(edit->selectedText(), edit->text());
                QTest::keyClicks(edit, typed);
            } else if (auto* counter = qobject_cast<UpDownControl*>(c)) {
                QTest::mouseClick(typed == "up" ? counter->upButton() : counter->downButton(), Qt::LeftButton);
            } else {
                clickBox(c);
            }
            // Save is pressed inside the answer, while the window is still modal; trigger()
            // returns once it closes.
            clickSave(w);
        });

        // insert() replaces the key's old value or adds it. Any other key that changed, appeared
        // or vanished makes the map comparison fail.
        QMap<QString, QString> expected = before;
        expected.insert(key.toLower(), written);
        QCOMPARE(storedOptions(*env.settings), expected);

        // What the running window shows now.
        if (key == "ToolTips")
            QVERIFY(!env.ctx.ToolTips);
        if (key == "CrossOut")
            QVERIFY(!env.ctx.CrossOut);
        if (key == "ShowPopupInfo")
            QVERIFY(!env.ctx.ShowPopupInfo);
        // grid is the one chosen by mode, so in-cell editing must stop both in the project view
        // and in the ungrouped view.
        if (key == "InCellEditing")
            QVERIFY(!grid->editingAllowed());
        // Save creates the entry at once; init() removed any earlier one.
        if (key == "StartWithWindows")
            QVERIFY(QFile::exists(autostartEntry()));
        if (key == "OverdueRed")
            QCOMPARE(redRows(env.grid()), 0);
        if (key == "NANum") {
            // One task more or fewer per project, and no explanation popped up on the way.
            QVERIFY(typed == "up" ? grid->rowCount() > rowsBefore : grid->rowCount() < rowsBefore);
            QCOMPARE(env.reminders(), QStringList());
            QVERIFY(env.ctx.DialogMessage.isEmpty());
        }
        if (key == "AssigneeColName") {
            QCOMPARE(env.ctx.AssigneeColName, QStringLiteral("Time&Cost"));
            // In Qt captions a single & marks the mnemonic letter and && shows one ampersand. The
            // menu items below keep their own mnemonic (&T, T&i) and escape the word's ampersand.
            QCOMPARE(env.window->viewButtons()->button(6)->text(), QStringLiteral("All Tasks by \n\"Time&&Cost\""));
            QCOMPARE(env.window->menus().mnuViewMode[6]->text(), QStringLiteral("All Tasks - By &Time&&Cost"));
            QCOMPARE(env.window->menus().mnuEditAssignees->text(), QStringLiteral("Edit \"T&ime&&Cost\" List..."));
            // The view grouped by the word names it at once.
            QCOMPARE(env.areas()->lblNATasksTitle->text(), QStringLiteral("Tasks by Time&Cost (Incomplete)"));
        }
        if (key == "ContextColName") {
            QCOMPARE(env.ctx.ContextColName, QStringLiteral("Where"));
            // The context word reaches button 3, view-mode menu item 3 and the grouped view's
            // title, all in the same window with no reopening.
            QCOMPARE(env.window->viewButtons()->button(3)->text(), QStringLiteral("All Tasks by \n\"Where\""));
            QCOMPARE(env.window->menus().mnuViewMode[3]->text(), QStringLiteral("All Tasks - By &Where"));
            QCOMPARE(env.areas()->lblNATasksTitle->text(), QStringLiteral("Tasks by Where (Incomplete)"));
        }
    }

    // Save without a change, and Cancel after changing everything, leave the settings file as it was.
    void nothingChangedWritesNothing_data() {
        // An empty button name means the window is closed with the Esc key instead of a button.
        QTest::addColumn<bool>("changeEverything");
        QTest::addColumn<QString>("button");
        QTest::newRow("open and Save") << false << "cmdSave";
        QTest::newRow("change all, Cancel") << true << "cmdCancel";
        QTest::newRow("change all, Esc") << true << "";
    }
    void nothingChangedWritesNothing() {
        QFETCH(bool, changeEverything);
        QFETCH(QString, button);
        WindowEnv env;
        env.ctx.DialogMessage.clear();
        // The raw bytes are compared, which is stricter than storedOptions: rewriting the same
        // values, or adding or reordering any key, also fails.
        const QByteArray before = FileBytes(env.settings->path());
        withOptions(env, [&](frmOptions* w) {
            if (changeEverything) {
                // Every check box is toggled, ckStartWithWindows included, so the missing entry
                // checked after Cancel proves that no setting took effect.
                for (QCheckBox* box : w->findChildren<QCheckBox*>())
                    clickBox(box);
                // Only the first counter found is used; one click up would move the count from 2
                // to 3.
                QTest::mouseClick(w->findChild<UpDownControl*>()->upButton(), Qt::LeftButton);
                for (QLineEdit* edit : w->findChildren<QLineEdit*>()) {
                    QTest::mouseClick(edit, Qt::LeftButton);
                    QTRY_COMPARE(edit->selectedText(), edit->text());
                    QTest::keyClicks(edit, QStringLiteral("Other"));
                }
            }
            if (button.isEmpty())
                QTest::keyClick(w, Qt::Key_Escape);
            else
                QTest::mouseClick(control<QPushButton>(w, button), Qt::LeftButton);
        });
        QCOMPARE(FileBytes(env.settings->path()), before);
        QVERIFY(!QFile::exists(autostartEntry()));
        // The running window still has the default assignee word, so the typed "Other" never
        // reached it.
        QCOMPARE(env.ctx.AssigneeColName, QStringLiteral("Assignee"));
    }

    // A word of spaces only is the default word: the stored "Where" goes back to "Context".
    void blankWordGivesTheDefault() {
        // Seeds the stored context word, so the window opens showing "Where" rather than the
        // default.
        WindowEnv env({}, [](SettingsStore& s) { s.write(Key::ContextColName, QStringLiteral("Where")); });
        withOptions(env, [](frmOptions* w) {
            auto* edit = control<QLineEdit>(w, QStringLiteral("txtContextColName"));
            QCOMPARE(edit->text(), QStringLiteral("Where"));
            QTest::mouseClick(edit, Qt::LeftButton);
            QTRY_COMPARE(edit->selectedText(), edit->text());
            // Three spaces replace the selected word.
            QTest::keyClicks(edit, QStringLiteral("   "));
            clickSave(w);
        });
        // Save stores the default word rather than the blanks, and menu item 3 is renamed at once.
        QCOMPARE(env.settings->read(Key::ContextColName), QStringLiteral("Context"));
        QCOMPARE(env.window->menus().mnuViewMode[3]->text(), QStringLiteral("All Tasks - By &Context"));
    }

    // The arrows (and the Up and Down keys) keep the count within 1 to 3.
    void counterStaysInItsRange() {
        WindowEnv env;
        withOptions(env, [](frmOptions* w) {
            auto* label = control<QLabel>(w, QStringLiteral("lblNumNAs"));
            auto* counter = control<UpDownControl>(w, QStringLiteral("ccrpUpDownNumNAs"));
            // The label shows the count with a space on each side; it starts at 2.
            QVERIFY(label->text().contains(QLatin1String(" 2 ")));
            // Four clicks up from 2 would reach 6 unchecked; the count must stop at 3.
            for (int i = 0; i < 4; ++i)
                QTest::mouseClick(counter->upButton(), Qt::LeftButton);
            QVERIFY(label->text().contains(QLatin1String(" 3 ")));
            counter->setFocus();
            // Four Down keys from 3 must stop at 1. The counter has focus, so it receives the keys
            // rather than the window.
            for (int i = 0; i < 4; ++i)
                QTest::keyClick(counter, Qt::Key_Down);
            QVERIFY(label->text().contains(QLatin1String(" 1 ")));
            QTest::keyClick(counter, Qt::Key_Up);
            QVERIFY(label->text().contains(QLatin1String(" 2 ")));
            QTest::mouseClick(control<QPushButton>(w, QStringLiteral("cmdCancel")), Qt::LeftButton);
        });
        // Cancel writes no NANum key at all, not even the value the window opened with.
        QVERIFY(!env.settings->contains(Key::NANum));
    }

    // Turning the option off removes the entry; the box shows the entry's state, not the stored word.
    void startAtLogInFollowsTheEntry() {
        // The stored word says True, but no entry exists (init() removed it).
        WindowEnv env({}, [](SettingsStore& s) { s.write(Key::StartWithWindows, true); });
        // Another program's entry in the same folder must survive when ours is removed, which is
        // checked after the second Save.
        QVERIFY(RegisterAutoStart(QStringLiteral("other"), QStringLiteral("/bin/true"))); // not Orvane's
        withOptions(env, [](frmOptions* w) {
            auto* box = control<QCheckBox>(w, QStringLiteral("ckStartWithWindows"));
            QVERIFY(!box->isChecked()); // stored True, but no entry
            clickBox(box);
            clickSave(w);
        });
        // Clicking the unchecked box and saving creates the entry. Its content must name this
        // executable's full path.
        QVERIFY(QFile::exists(autostartEntry()));
        QFile entry(autostartEntry());
        QVERIFY(entry.open(QIODevice::ReadOnly));
        QVERIFY(entry.readAll().contains(QCoreApplication::applicationFilePath().toUtf8()));
        entry.close();
        // On reopening, the box is checked because the entry now exists.
        withOptions(env, [](frmOptions* w) {
            auto* box = control<QCheckBox>(w, QStringLiteral("ckStartWithWindows"));
            QVERIFY(box->isChecked());
            clickBox(box);
            clickSave(w);
        });
        // Turning the option off removes only our entry, stores false and shows no message.
        QVERIFY(!QFile::exists(autostartEntry()));
        QVERIFY(QFile::exists(AutoStartEntryPath(QStringLiteral("other"))));
        QCOMPARE(env.settings->read(Key::StartWithWindows), false);
        QVERIFY(env.messages.shown.isEmpty());
    }

    // A file where the autostart folder should be: one message, the setting and the box stay off.
    void failedAutostartIsToldOnce() {
        WindowEnv env;
        // The folder that should hold the entry. Its parent is created, and an empty file is then
        // written at the folder's own path, so the folder cannot be made.
        const QString folder = QFileInfo(autostartEntry()).absolutePath();
        QDir().mkpath(QFileInfo(folder).absolutePath());
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        withOptions(env, [](frmOptions* w) {
            clickBox(control<QCheckBox>(w, QStringLiteral("ckStartWithWindows")));
            clickSave(w);
        });
        // Exactly one warning, mentioning logging in, after the failed attempt to write the entry.
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.shown.first().kind, QStringLiteral("warning"));
        QVERIFY(env.messages.shown.first().text.contains(QLatin1String("log in")));
        // The setting stays false even though the box was clicked on.
        QCOMPARE(env.settings->read(Key::StartWithWindows), false);
        // Reopening shows the box off because there is no entry. Saving without a change must not
        // try again or warn a second time, so the count stays 1.
        withOptions(env, [](frmOptions* w) {
            QVERIFY(!control<QCheckBox>(w, QStringLiteral("ckStartWithWindows"))->isChecked());
            clickSave(w);
        });
        QCOMPARE(env.messages.shown.size(), 1);
    }

    // The quotation label shows the window's current quotation formatted by Quotation(); a click
    // moves to another one, and F1 asks the help for the window's topic.
    void quotationAndHelp() {
        WindowEnv env;
        withOptions(env, [&](frmOptions* w) {
            auto* quote = control<QLabel>(w, QStringLiteral("lblQuote"));
            const QString first = quote->text();
            QCOMPARE(first, Quotation(w->quotation()));
            // The quotation and its attribution are separated by a blank line followed by "- ".
            QVERIFY(first.contains(QLatin1String("\n\n- ")));
            QTest::mouseClick(quote, Qt::LeftButton);
            // A click must show a different quotation, which then also becomes the window's
            // current one.
            QVERIFY(quote->text() != first);
            QCOMPARE(quote->text(), Quotation(w->quotation()));
            QTest::keyClick(w, Qt::Key_F1);
            // env.help.topics records each topic asked for, so this allows exactly one request.
            QCOMPARE(env.help.topics, QList<int>{frmOptions::kHelpTopic});
            // The topic constant's value is fixed here too, so changing it fails this test.
            QCOMPARE(frmOptions::kHelpTopic, 20);
            QTest::mouseClick(control<QPushButton>(w, QStringLiteral("cmdCancel")), Qt::LeftButton);
        });
    }
};

QTEST_MAIN(TestOptions)
#include "tst_options.moc"
