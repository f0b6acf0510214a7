/*
 * Drives the main window's data file menu commands from end to end. It covers opening a file
 * through the dialog or a recent-files entry, refusing foreign or unusable files, converting an
 * old file with an offered copy, backing up to disk, making the e-mail copy and creating a new
 * data file. Each test builds a CommandsEnv, queues answers on the fake file dialogs, message
 * boxes and dialogs, then triggers one menu action. It then checks the open path, the window
 * title, the raw recent-files setting, the sounds played, the messages shown and the files on
 * disk.
 */
#include "DataFixtures.h"
#include "FakeSeams.h"
#include "app/ui/PictureButton.h"
#include "data/Backup.h"
#include "data/DataFileLifecycle.h"
#include "data/DataQueries.h"
#include "data/DataSession.h"
#include "data/Maintenance.h"
#include "data/RecentFiles.h"
#include "data/Schema.h"
#include "data/ui/DataFileCommands.h"
#include "data/ui/DataFileDialogs.h"
#include "data/ui/DataFilePaths.h"
#include "data/ui/frmNewDataFile.h"
#include "shell/ui/frmMain.h"
#include "views/ui/ProjectView.h"
#include "views/ui/TaskGrid.h"
#include "views/ui/WorkAreas.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include "DialogAnswers.h"
#include <functional>
#include <sys/stat.h>

namespace {

// Counts the rows of a table with a scalar query on the file at path; the table name is pasted
// into the SQL text, so only known table names belong here.
int rows(const QString& path, const char* table) {
    return QueryValue(path, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
}

// The main window, loaded and activated on the template data file "Current.orv" in a folder of
// the test's own (also its home and its temporary folder), with the data file commands wired.
struct CommandsEnv : TestEnv {
    // Taken while the members are initialised, before the constructor points TMPDIR into the test
    // folder, so the destructor can put the earlier value back.
    QByteArray savedTmp = qgetenv("TMPDIR");
    // The template data file opened at start; it is also the only recent-files entry until a test
    // rewrites the list.
    QString current;
    std::unique_ptr<frmMain> window;

    ~CommandsEnv() {
        // The next test's temporary folder is not made inside this one, which goes now.
        window.reset();
        qputenv("TMPDIR", savedTmp);
    }
    // Order matters: HOME and TMPDIR point into the test folder before anything reads them. The
    // data file is set and put in the recent list before the window is built, so load and
    // firstActivation find a file and a one-entry list.
    CommandsEnv() {
        qputenv("HOME", dir.path().toUtf8());
        qputenv("TMPDIR", dir.filePath(QStringLiteral("tmp")).toUtf8());
        // The tmp folder must exist because the e-mail copy is written there (EmailCopyPath gives
        // tmp/Current.orv).
        QDir().mkpath(dir.filePath(QStringLiteral("tmp")));
        current = MakeTemplateFile(dir.path(), QStringLiteral("Current.orv"));
        SetDataFile(ctx, current);
        AddToRecentFiles(ctx, current);
        window = std::make_unique<frmMain>(ctx);
        window->load(nullptr);
        window->show();
        window->firstActivation();
    }
    MainMenus& menus() { return window->menus(); }
    // The raw MRU setting, kNoRecentFiles when unset; a list of one path holds no separator, so it
    // compares equal to that path alone.
    QString recentList() const { return settings->read(Key::MRUList, kNoRecentFiles); }
    // Writes the setting joined with U+00A4 and rebuilds the recent-files menu, so menu entries
    // and the setting agree before a test triggers one.
    void setRecentList(const QStringList& paths) {
        settings->write(Key::MRUList, paths.join(QChar(0x00A4)));
        window->SetMRUMenu();
    }
    // Items of the cboContext drop-down in the grdNA grid: 9 for the template, 2 (a blank item and
    // "Edit List...") for a data file with empty tables.
    QStringList contextList() const { return window->workAreas()->grdNA->dropDownList(QStringLiteral("cboContext")); }
    // A template data file beside the current one; with empty tables unless sample is set.
    QString dataFile(const QString& name, bool sample = false) const {
        const QString path = MakeTemplateFile(dir.path(), name);
        // With sample set, the delete is skipped by short-circuit; a failed delete gives an empty
        // path, so later checks fail instead of using a file that still has rows.
        const bool emptied = sample || DeleteAllData(path).isOk();
        return emptied ? path : QString();
    }
    // Shows that a refused or cancelled open changed nothing: same path and title, no "pop"
    // (played only when a file is switched in), the template's 9 contexts, and drawing on again. A
    // failing QCOMPARE here returns from this helper only, but it still marks the test failed.
    void checkCurrentStaysOpen() const {
        QCOMPARE(ctx.DataFilePath, current);
        QCOMPARE(window->windowTitle(), QStringLiteral(" Orvane: ") + current);
        QVERIFY(!sounds.played.contains(QStringLiteral("pop")));
        QCOMPARE(contextList().size(), 9);
        QVERIFY(window->updatesEnabled());
    }
};

// Uses the same separator as setRecentList, so an expected list can be compared with recentList()
// as one string.
QString joined(const QStringList& paths) {
    return paths.join(QChar(0x00A4));
}
} // namespace

class TestDataFileCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Test mode sends QStandardPaths locations to test-only folders, so the real user's settings
    // and documents are not touched.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void theEntriesAreEnabled() {
        CommandsEnv env;
        // Hidden entries read as disabled: show all three.
        env.setRecentList({env.current, env.dataFile(QStringLiteral("B.orv")), env.dataFile(QStringLiteral("C.orv"))});
        QList<QAction*> entries{env.menus().mnuNew, env.menus().mnuOpen, env.menus().mnuSaveToDisk,
                                env.menus().mnuSaveToEmail};
        // mnuMRU holds the recent-file entries; appending it adds every entry to the actions
        // checked below.
        entries << env.menus().mnuMRU;
        for (QAction* a : entries)
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
    }

    void openingThroughTheDialogSwitchesAndReloads() {
        CommandsEnv env;
        QCOMPARE(env.contextList().size(), 9); // the template's contexts
        QVERIFY(env.window->projectView()->projectCount() > 0);
        QVERIFY(env.window->workAreas()->grdSplitView->rowCount() > 0);
        // Emptied copy of the template, so its lists and grids must come out empty after the
        // switch.
        const QString other = env.dataFile(QStringLiteral("Other.orv"));
        env.fileDialogs.answers << other;
        env.menus().mnuOpen->trigger();

        QCOMPARE(env.fileDialogs.asked.size(), 1);
        QCOMPARE(env.fileDialogs.asked[0].kind, QStringLiteral("open"));
        // The open dialog starts in the open data file's folder.
        QCOMPARE(env.fileDialogs.asked[0].startDir, env.dir.path() + QLatin1Char('/'));
        QCOMPARE(env.fileDialogs.asked[0].filter, kDataFileFilter);
        QCOMPARE(env.ctx.DataFilePath, other);
        QCOMPARE(env.ctx.DataFolder, env.dir.path() + QLatin1Char('/'));
        // The opened file goes to the front of the list and the one open before moves to second
        // place.
        QCOMPARE(env.recentList(), joined({other, env.current}));
        QCOMPARE(env.window->windowTitle(), QStringLiteral(" Orvane: ") + other);
        QVERIFY(env.menus().mnuMRU[0]->text().endsWith(QStringLiteral("Other.orv")));
        QVERIFY(env.menus().mnuMRU[1]->text().endsWith(QStringLiteral("Current.orv")));
        QCOMPARE(env.sounds.played, QStringList{QStringLiteral("pop")});
        QVERIFY(env.messages.shown.isEmpty());
        // The empty file's lists are in the grids, the project view shows, drawing is back on.
        QCOMPARE(env.contextList(), (QStringList{QString(), QStringLiteral("Edit List...")}));
        // Switching files puts the view mode back to 0.
        QCOMPARE(toInt(env.ctx.viewMode), 0);
        QCOMPARE(env.window->projectView()->projectCount(), 0);
        QCOMPARE(env.window->workAreas()->grdSplitView->rowCount(), 0);
        QVERIFY(env.window->updatesEnabled());
    }

    // Four ways for the open dialog to end without a usable name: an empty answer (cancelled), an
    // existing file ending in ".ORV" or ".txt", and a lowercase ".orv" path that does not exist.
    // Each leaves the current file open with no message and an unchanged list.
    void theDialogEndsSilentlyWithoutADataFileName_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("create");
        QTest::newRow("cancelled") << QString() << false;
        QTest::newRow("capital extension") << QStringLiteral("Upper.ORV") << true;
        QTest::newRow("other extension") << QStringLiteral("Notes.txt") << true;
        QTest::newRow("missing") << QStringLiteral("Missing.orv") << false;
    }
    void theDialogEndsSilentlyWithoutADataFileName() {
        QFETCH(QString, answer);
        QFETCH(bool, create);
        CommandsEnv env;
        if (create)
            env.dataFile(answer);
        // An empty answer stands for a cancelled dialog and is passed as is; any other answer
        // becomes a path in the test folder.
        env.fileDialogs.answers << (answer.isEmpty() ? answer : env.path(answer));
        env.menus().mnuOpen->trigger();
        QCOMPARE(env.fileDialogs.asked.size(), 1);
        env.checkCurrentStaysOpen();
        QVERIFY(env.messages.shown.isEmpty());
        QCOMPARE(env.recentList(), env.current);
    }

    // Letters stand for files (A is current, B and C emptied copies). The triggered entry moves to
    // the front and the rest keep their order: entry 2 on ABC gives CAB.
    void recentEntriesOpenTheirFile_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("opened");   // "A" is the open file
        QTest::addColumn<QString>("expected"); // the list afterwards
        QTest::newRow("the open file") << 0 << "A"
                                       << "ABC";
        QTest::newRow("second") << 1 << "B"
                                << "BAC";
        QTest::newRow("third") << 2 << "C"
                               << "CAB";
    }
    void recentEntriesOpenTheirFile() {
        QFETCH(int, entry);
        QFETCH(QString, opened);
        QFETCH(QString, expected);
        CommandsEnv env;
        // The names hold spaces, so paths with spaces must survive both the setting and the menu.
        const QHash<QChar, QString> files{{QLatin1Char('A'), env.current},
                                          {QLatin1Char('B'), env.dataFile(QStringLiteral("B files.orv"))},
                                          {QLatin1Char('C'), env.dataFile(QStringLiteral("C files.orv"))}};
        env.setRecentList({files['A'], files['B'], files['C']});
        env.menus().mnuMRU[entry]->trigger();

        QStringList list;
        for (QChar c : expected)
            list << files[c];
        QCOMPARE(env.recentList(), joined(list));
        QCOMPARE(env.ctx.DataFilePath, files[opened.at(0)]);
        QCOMPARE(env.ctx.DialogMessage, QString());
        QVERIFY(env.fileDialogs.asked.isEmpty());
        QVERIFY(env.messages.shown.isEmpty());
        // Choosing the file that is already open moves nothing and reloads nothing: the list stays
        // ABC.
        if (opened == QLatin1String("A")) {
            env.checkCurrentStaysOpen();
        } else {
            QCOMPARE(env.sounds.played, QStringList{QStringLiteral("pop")});
            QCOMPARE(env.window->windowTitle(), QStringLiteral(" Orvane: ") + files[opened.at(0)]);
            QVERIFY(env.menus().mnuMRU[0]->text().contains(QFileInfo(files[opened.at(0)]).fileName()));
            // B and C were emptied, so their context list has only 2 items.
            QCOMPARE(env.contextList().size(), 2);
        }
    }

    void aMissingRecentFileIsReportedRemovedAndTheDialogFollows() {
        CommandsEnv env;
        const QString gone = env.path(QStringLiteral("Gone.orv"));
        const QString third = env.dataFile(QStringLiteral("Third.orv"));
        const QString chosen = env.dataFile(QStringLiteral("Chosen.orv"));
        // Gone.orv is never created, so the second entry points at a missing file.
        env.setRecentList({env.current, gone, third});
        env.fileDialogs.answers << chosen;
        env.menus().mnuMRU[1]->trigger();

        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.shown[0].kind, QStringLiteral("warning"));
        QCOMPARE(env.messages.shown[0].text,
                 QStringLiteral("File \"") + gone + QStringLiteral("\" has been moved or deleted."));
        QCOMPARE(env.messages.shown[0].title, QStringLiteral("Can't Open File"));
        QCOMPARE(env.fileDialogs.asked.size(), 1);
        QCOMPARE(env.fileDialogs.asked[0].kind, QStringLiteral("open"));
        QCOMPARE(env.ctx.DataFilePath, chosen);
        // The missing entry is dropped and the chosen file goes in front: current, gone, third
        // becomes chosen, current, third.
        QCOMPARE(env.recentList(), joined({chosen, env.current, third}));
        // Reporting and removing the entry does not create the missing file.
        QVERIFY(!QFile::exists(gone));

        // Cancelling the dialog that follows leaves the list without the missing file.
        CommandsEnv second;
        second.setRecentList({second.current, gone});
        second.menus().mnuMRU[1]->trigger();
        QCOMPARE(second.recentList(), second.current);
        // With one entry left, the second menu item is hidden.
        QVERIFY(!second.menus().mnuMRU[1]->isVisible());
        second.checkCurrentStaysOpen();
    }

    // Four kinds of bad file, each reached from the open dialog and from the recent list: eight
    // rows.
    void filesThatAreNoDataFilesAreRefused_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("fromRecentList");
        for (const char* kind : {"another database", "text file", "truncated data file", "no SnoozeInterval"}) {
            QTest::addRow("%s, open dialog", kind) << QString::fromLatin1(kind) << false;
            QTest::addRow("%s, recent files", kind) << QString::fromLatin1(kind) << true;
        }
    }
    void filesThatAreNoDataFilesAreRefused() {
        QFETCH(QString, kind);
        QFETCH(bool, fromRecentList);
        CommandsEnv env;
        const QString bad = env.path(QStringLiteral("Bad.orv"));
        // "another database" is a valid SQLite file without the data file's tables; "text file" is
        // not SQLite at all; "no SnoozeInterval" is the template with one column dropped; the last
        // kind is the template cut to 4096 bytes.
        if (kind == QLatin1String("another database")) {
            QVERIFY(QFile(bad).open(QIODevice::WriteOnly));
            DataSession session(bad);
            QVERIFY(session.exec(QStringLiteral("CREATE TABLE recipes (name TEXT)")));
            QVERIFY(session.exec(QStringLiteral("INSERT INTO recipes VALUES (?)"), {QStringLiteral("Soup")}));
        } else if (kind == QLatin1String("text file")) {
            QFile f(bad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("Shopping list\nmilk\n");
        } else if (kind == QLatin1String("no SnoozeInterval")) {
            MakeTemplateFile(env.dir.path(), QStringLiteral("Bad.orv"));
            QVERIFY(DataSession(bad).exec(QStringLiteral("ALTER TABLE tblTasks DROP COLUMN SnoozeInterval")));
        } else {
            MakeTemplateFile(env.dir.path(), QStringLiteral("Bad.orv"));
            QVERIFY(QFile(bad).resize(4096));
        }
        // Snapshots of the file's bytes and of the folder listing, compared at the end to show the
        // refusal neither wrote to the file nor left a new file beside it.
        const QByteArray before = FileBytes(bad);
        const QStringList filesBefore = QDir(env.dir.path()).entryList(QDir::Files);
        if (fromRecentList) {
            env.setRecentList({env.current, bad});
            env.menus().mnuMRU[1]->trigger();
            // A refused recent entry gives no open dialog, unlike a missing one.
            QVERIFY(env.fileDialogs.asked.isEmpty());
            // The refused entry is taken out of the list, so the second menu item hides.
            QVERIFY(!env.menus().mnuMRU[1]->isVisible());
        } else {
            env.fileDialogs.answers << bad;
            env.menus().mnuOpen->trigger();
        }
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.shown[0].kind, QStringLiteral("warning"));
        QCOMPARE(env.messages.shown[0].title, QStringLiteral("Can't Open File"));
        QVERIFY2(env.messages.shown[0].text.contains(bad), qPrintable(env.messages.shown[0].text));
        QVERIFY(env.messages.shown[0].text.contains(QStringLiteral("is not an Orvane data file")));
        env.checkCurrentStaysOpen();
        QCOMPARE(FileBytes(bad), before);
        QCOMPARE(QDir(env.dir.path()).entryList(QDir::Files), filesBefore);
        QCOMPARE(env.recentList(), env.current);
        // The current file still holds the template's 46 tasks.
        QCOMPARE(rows(env.current, "tblTasks"), 46);
    }

    // Opening an old data file offers a copy of it as it was before its conversion: Yes asks where
    // in a save dialog beside the file, and the copy keeps the old date columns.
    void anOldFileIsOfferedACopyBeforeItsConversion() {
        CommandsEnv env;
        const QString old = MakeFileFromScript(QStringLiteral("olddatafile.sql"), env.path(QStringLiteral("Old.orv")));
        const QString copy = env.path(QStringLiteral("Old copy.orv"));
        // Two dialog answers: first the file to open, then where the copy goes; the queued true
        // answers Yes to the offer of a copy.
        env.fileDialogs.answers << old << copy;
        env.messages.answers.enqueue(true);
        env.menus().mnuOpen->trigger();
        QCOMPARE(env.fileDialogs.asked.size(), 2);
        const auto& save = env.fileDialogs.asked[1];
        QCOMPARE(save.kind, QStringLiteral("save"));
        QCOMPARE(save.title, QStringLiteral("Save copy of original data file"));
        QCOMPARE(save.startDir, env.dir.path());
        // The proposed name is the old file's base name followed by "-original-v1-datafile.orv".
        QCOMPARE(save.proposedName, QStringLiteral("Old-original-v1-datafile.orv"));
        QCOMPARE(save.filter, kDataFileFilter);
        QCOMPARE(env.messages.texts().last(), QStringLiteral("Backup Complete."));
        // The copy keeps TaskDueDate, while the opened file lost it in its conversion.
        QVERIFY(ColumnExists(copy, QStringLiteral("tblTasks"), QStringLiteral("TaskDueDate")));
        QVERIFY(!ColumnExists(old, QStringLiteral("tblTasks"), QStringLiteral("TaskDueDate")));
        QCOMPARE(env.ctx.DataFilePath, old);
    }

    // A data file whose opening-time maintenance fails (here an old file whose date column a stored
    // query of another tool reads, so the column cannot go) does not become the open one: the user
    // is told, the file is left as it was, and the open file stays open.
    void aFileThatCannotBePreparedIsNotOpened() {
        CommandsEnv env;
        const QString old = MakeFileFromScript(QStringLiteral("olddatafile.sql"), env.path(QStringLiteral("Old.orv")));
        QVERIFY(
            DataSession(old).exec(QStringLiteral("CREATE VIEW qryDue AS SELECT TaskName, TaskDueDate FROM tblTasks")));
        const QByteArray before = FileBytes(old);
        env.fileDialogs.answers << old;
        env.messages.answers.enqueue(false); // no copy before the conversion
        env.menus().mnuOpen->trigger();
        // Two messages: the copy question first, then the warning.
        QCOMPARE(env.messages.shown.size(), 2);
        QCOMPARE(env.messages.shown[0].kind, QStringLiteral("question"));
        QCOMPARE(env.messages.shown[1].kind, QStringLiteral("warning"));
        QVERIFY2(env.messages.shown[1].text.contains(QStringLiteral("could not prepare the data file")),
                 qPrintable(env.messages.shown[1].text));
        // The failure is reported and the program does not end.
        QCOMPARE(env.endProgramCalls, 0);
        env.checkCurrentStaysOpen();
        QCOMPARE(env.recentList(), env.current);
        // The file's bytes are unchanged, so the failed maintenance left no partial conversion
        // behind.
        QCOMPARE(FileBytes(old), before);
        // The grid still shows the current file's rows.
        QVERIFY(env.window->workAreas()->grdSplitView->rowCount() > 0);
    }

    // Pipes, devices and paths SQLite cannot take are refused with a message that names the cause.
    void unusablePathsAreRefusedByName_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pipe") << "pipe"
                              << "is a special file";
        QTest::newRow("device") << "device"
                                << "is a special file";
        QTest::newRow("path too long") << "long"
                                       << "is too long";
    }
    void unusablePathsAreRefusedByName() {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        CommandsEnv env;
        QString path = env.path(QStringLiteral("Odd.orv"));
        // A pipe comes from mkfifo and a device from a link to /dev/null; the last kind nests
        // folders until the path is too long.
        if (kind == QLatin1String("pipe")) {
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        } else if (kind == QLatin1String("device")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
        } else {
            QString folder = env.dir.path();
            // Each step adds 121 bytes, so every folder name stays 120 bytes long while the whole
            // path grows: from 30 bytes, four steps give 514, still below 520, and a fifth gives
            // 635.
            while (QFile::encodeName(folder).size() < 520)
                folder += QLatin1Char('/') + QString(120, QLatin1Char('f'));
            QVERIFY(QDir().mkpath(folder));
            path = MakeTemplateFile(folder, QStringLiteral("Odd.orv"));
        }
        env.fileDialogs.answers << path;
        env.menus().mnuOpen->trigger();
        QCOMPARE(env.messages.shown.size(), 1);
        QVERIFY2(env.messages.shown[0].text.contains(expected), qPrintable(env.messages.shown[0].text));
        // The message names the cause alone, with no generic wording about the folder.
        QVERIFY(!env.messages.shown[0].text.contains(QStringLiteral("folder,")));
        QCOMPARE(env.endProgramCalls, 0);
        env.checkCurrentStaysOpen();
    }

    // A data file whose path holds "¤" opens, and stays out of the recent-files list it would break.
    void aPathWithTheListSeparatorOpensOutsideTheList() {
        CommandsEnv env;
        // The file name holds U+00A4, the list separator; stored in the list, it would read back
        // as two paths.
        const QString odd = MakeTemplateFile(env.dir.path(), QStringLiteral("Price\u00A4list.orv"));
        env.fileDialogs.answers << odd;
        env.menus().mnuOpen->trigger();
        QCOMPARE(env.ctx.DataFilePath, odd);
        QCOMPARE(env.window->windowTitle(), QStringLiteral(" Orvane: ") + odd);
        // The file opens but is not added, so the list is still just the current file.
        QCOMPARE(env.recentList(), env.current);
        QVERIFY(env.menus().mnuMRU[0]->text().endsWith(QStringLiteral("Current.orv")));
        QVERIFY(!env.menus().mnuMRU[1]->isVisible());
    }

    // Another program's lock on the file: the project view waits briefly, says the file is in use,
    // and the program goes on.
    void aBusyFileDoesNotEndTheProgram() {
        CommandsEnv env;
        // Moving the selection in this list makes the project view read the data file.
        QListWidget* list = env.window->workAreas()->DList1;
        QVERIFY(list->count() > 1);
        // An exclusive lock on the current file, held while the selection moves.
        FileLock lock(env.current, FileLock::Exclusive);
        QVERIFY(lock.isHeld());
        list->setFocus();
        list->setCurrentRow(0);
        // This read meets the lock: one "in use" message, and the program keeps running.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(env.endProgramCalls, 0);
        QCOMPARE(env.messages.shown.size(), 1);
        QVERIFY(env.messages.shown[0].text.contains(QStringLiteral("is in use by another program")));
        lock.release();
        // With the lock gone, the next move reads the file and fills the grid with no further
        // message.
        QTest::keyClick(list, Qt::Key_Down);
        QVERIFY(env.window->workAreas()->grdSplitView->rowCount() > 0);
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.endProgramCalls, 0);
    }

    void backingUpToDiskTwiceOnOneDayAsksBeforeOverwriting() {
        CommandsEnv env;
        const QString backup = env.path(QStringLiteral("Current_3-14-2026"));
        env.fileDialogs.answers << backup;
        env.menus().mnuSaveToDisk->trigger();
        QCOMPARE(env.fileDialogs.asked.size(), 1);
        QCOMPARE(env.fileDialogs.asked[0].kind, QStringLiteral("save"));
        // The backup dialog starts in the Documents folder, not in the data file's folder.
        QCOMPARE(env.fileDialogs.asked[0].startDir, DocumentsFolder());
        // The same proposed name comes back on the second backup, so it meets the first copy and
        // the overwrite question follows.
        QCOMPARE(env.fileDialogs.asked[0].proposedName, QStringLiteral("Current_3-14-2026"));
        QCOMPARE(env.fileDialogs.asked[0].filter, kDataFileFilter);
        QCOMPARE(env.messages.texts(), QStringList{QStringLiteral("Backup Complete.")});
        QCOMPARE(FileBytes(backup), FileBytes(env.current));
        const QByteArray firstCopy = FileBytes(backup);

        {
            DataSession session(env.current);
            QVERIFY(session.exec(QStringLiteral("INSERT INTO tblContexts (ContextName) VALUES (?)"),
                                 {QStringLiteral("@Garage")}));
        }
        const QString question = backup + QStringLiteral(" already exists.  Overwrite?");
        // No keeps the first copy; Yes replaces it.
        for (bool answer : {false, true}) {
            // Cleared on each pass, so the first message shown is this pass's question.
            env.messages.shown.clear();
            env.fileDialogs.answers << backup;
            env.messages.answers << answer;
            env.menus().mnuSaveToDisk->trigger();
            QCOMPARE(env.fileDialogs.asked.last().proposedName, QStringLiteral("Current_3-14-2026"));
            QCOMPARE(env.messages.shown.first().kind, QStringLiteral("question"));
            QCOMPARE(env.messages.shown.first().text, question);
            QCOMPARE(env.messages.shown.first().title, QStringLiteral("Overwrite File?"));
            if (answer) {
                QCOMPARE(env.messages.texts().last(), QStringLiteral("Backup Complete."));
                QCOMPARE(FileBytes(backup), FileBytes(env.current));
            } else {
                // No gives only the question, with no completion message.
                QCOMPARE(env.messages.shown.size(), 1);
                QCOMPARE(FileBytes(backup), firstCopy);
            }
        }
        // The Yes pass replaced the first copy with the changed file.
        QVERIFY(firstCopy != FileBytes(env.current));
    }

    // A cancelled save dialog ends the backup to disk, and a data file that has gone gives the mail
    // program nothing: no message, no file.
    void aCancelledBackupOrAMissingFileDoesNothing() {
        CommandsEnv env;
        const QStringList before = QDir(env.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // No answer is queued, and the comment above treats this as a cancelled save dialog:
        // nothing is written and no message is shown.
        env.menus().mnuSaveToDisk->trigger();
        QCOMPARE(env.fileDialogs.asked.size(), 1);
        QVERIFY(env.messages.shown.isEmpty());
        QCOMPARE(QDir(env.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);

        // Points the open path at a file that does not exist, then sets it back at the end of the
        // test.
        env.ctx.DataFilePath = env.path(QStringLiteral("Gone.orv"));
        env.menus().mnuSaveToEmail->trigger();
        QCOMPARE(env.ctx.DialogMessage, QString());
        QVERIFY(env.desktop.mailed.isEmpty());
        QVERIFY(env.messages.shown.isEmpty());
        QVERIFY(!QFile::exists(EmailCopyPath(env.ctx.DataFilePath)));
        env.ctx.DataFilePath = env.current;
    }

    void theEmailCopyReplacesAnOlderOne() {
        CommandsEnv env;
        const QString copy = EmailCopyPath(env.current);
        // The copy sits in TMPDIR under the data file's own name.
        QCOMPARE(copy, env.path(QStringLiteral("tmp/Current.orv")));
        {
            // A stale copy with different bytes, which the command must replace.
            QFile old(copy);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an older copy");
        }
        env.menus().mnuSaveToEmail->trigger();
        QCOMPARE(FileBytes(copy), FileBytes(env.current));
        // The temporary folder is everyone's: the copy is its owner's alone.
        QCOMPARE(QFile::permissions(copy) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // The fake records one mail request: the copy's path followed by '|'.
        QCOMPARE(env.desktop.mailed, QStringList{copy + QLatin1Char('|')});
        QCOMPARE(env.ctx.DialogMessage, QString());
        QVERIFY(env.messages.shown.isEmpty());
        QVERIFY(env.fileDialogs.asked.isEmpty());
    }

    // Two ways for mail to fail: the starter itself cannot start, or it starts and finds no mail
    // program. Both must give the same warning.
    void aMailProgramThatCannotStartIsReported_data() {
        QTest::addColumn<bool>("starts");
        QTest::newRow("the mail starter cannot start") << false;
        QTest::newRow("it starts and finds no mail program") << true;
    }
    void aMailProgramThatCannotStartIsReported() {
        QFETCH(bool, starts);
        CommandsEnv env;
        env.desktop.mailStarts = starts;
        env.desktop.mailGivesUp = true;
        env.menus().mnuSaveToEmail->trigger();
        QCOMPARE(env.desktop.mailed.size(), 1);
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.shown[0].kind, QStringLiteral("warning"));
        QVERIFY(env.messages.shown[0].text.contains(QStringLiteral("mail program could not be started")));
        // After the failure, the e-mail copy is removed from the temporary folder.
        QVERIFY(!QFile::exists(EmailCopyPath(env.current)));
    }

    void aNewDataFileFromTheMenuBecomesTheOpenOne() {
        CommandsEnv env;
        const QString folder = env.path(QStringLiteral("New files"));
        QDir().mkpath(folder);
        // The folder answer is taken by the form's browse button.
        env.fileDialogs.answers << folder;
        bool shown = false;
        // Runs when frmNewDataFile shows: it types a name, browses to the queued folder, then
        // creates the file.
        answerDialog<frmNewDataFile>(env.dialogs, [&](frmNewDataFile* w) {
            shown = true;
            w->txtDataFileName->setText(QStringLiteral("Fresh"));
            w->cmdBrowseFolder->click();
            w->cmdCreate->click();
        });
        // The sample-data question that follows is answered No, so the new file stays empty.
        answerDialog<frmSampleData>(
            env.dialogs, [](frmSampleData* ask) { ask->findChild<PictureButton*>(QStringLiteral("cmdNo"))->click(); });
        env.menus().mnuNew->trigger();
        QVERIFY(shown);

        // The typed name gets ".orv" in the chosen folder.
        const QString fresh = folder + QStringLiteral("/Fresh.orv");
        QCOMPARE(env.ctx.DataFilePath, fresh);
        QCOMPARE(rows(fresh, "tblTasks"), 0);
        QCOMPARE(env.recentList(), joined({fresh, env.current}));
        QCOMPARE(env.window->windowTitle(), QStringLiteral(" Orvane: ") + fresh);
        QVERIFY(env.menus().mnuMRU[0]->text().endsWith(QStringLiteral("Fresh.orv")));
        QCOMPARE(env.contextList().size(), 2);
        // No sample data: the project view is empty.
        QCOMPARE(env.window->projectView()->projectCount(), 0);
        QCOMPARE(env.window->workAreas()->grdSplitView->rowCount(), 0);
        QCOMPARE(env.sounds.played, QStringList{QStringLiteral("pop")});
        // The file open before still holds its 46 tasks.
        QCOMPARE(rows(env.current, "tblTasks"), 46);
    }
};

QTEST_MAIN(TestDataFileCommands)
#include "tst_datafilecommands.moc"
