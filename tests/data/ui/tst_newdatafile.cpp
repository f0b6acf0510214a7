/*
 * Drives the new-data-file dialog through its widgets against fake seams for dialogs, messages,
 * folder choosers, help and sounds, then checks what lands on disk and in the shared context. Each
 * test builds a fresh NewFileEnv, which points HOME at the test's temporary directory, creates the
 * default data folder and constructs the window with callbacks that count reloads and recent-file
 * rebuilds. A test sets the name or picks a folder through the fake chooser. It queues answers for
 * any message box or the sample-data question before clicking Create. It then compares the
 * resulting file and its row counts, the context's path fields, the recent-files list, the sounds
 * and the two counters.
 */
#include "DataFixtures.h"
#include "FakeSeams.h"
#include "app/ui/FramedPanel.h"
#include "app/ui/PictureButton.h"
#include "data/DataFileLifecycle.h"
#include "data/RecentFiles.h"
#include "data/ui/DataFileDialogs.h"
#include "data/ui/frmNewDataFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include "DialogAnswers.h"
#include <functional>

namespace {

// Answers "Include Sample Data?" with its button "cmdYes" or "cmdNo".
void answerSampleData(FakeDialogs& dialogs, const QString& button) {
    // The handler is registered before Create is clicked, because the question is asked while
    // Create runs. The button is found by object name, so a misspelt name gives findChild a null
    // result and the click crashes.
    answerDialog<frmSampleData>(dialogs,
                                [button](frmSampleData* ask) { ask->findChild<PictureButton*>(button)->click(); });
}

// Counts rows by splicing the name into SQL as plain text, e.g. rows(p, "tblTasks") runs SELECT
// COUNT(*) FROM tblTasks on the file at p. The same helper counts a query such as qryTaskAlarms.
int rows(const QString& path, const char* table) {
    return QueryValue(path, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
}

// A home of the test's own with the "Orvane Data" folder in its documents folder, and a new data
// file window whose reloads and recent-files rebuilds are counted.
struct NewFileEnv : TestEnv {
    // Raised by the reload callback given to the window; tests expect 1 after a successful create
    // and 0 when creation is refused or declined.
    int reloads = 0;
    // Raised by the recent-files rebuild callback; a create that fails or is declined must leave
    // it at 0.
    int rebuilds = 0;
    // Held by pointer so the window is built in the constructor body, only after HOME is set and
    // the data folder exists, since the window picks its default location when constructed.
    std::unique_ptr<frmNewDataFile> window;

    NewFileEnv() {
        // HOME is set before DefaultDataFolder is called so the folder the window finds lies under
        // the test's own directory.
        qputenv("HOME", dir.path().toUtf8());
        QDir().mkpath(DefaultDataFolder());
        window = std::make_unique<frmNewDataFile>(
            ctx, [this] { ++reloads; }, [this] { ++rebuilds; });
    }
    // Tests join a name straight onto this value (dataFolder() + name + ".orv") and expect the
    // context's file path to match, so the value ends in a separator.
    QString dataFolder() const { return DefaultDataFolder(); }
};
} // namespace

class TestNewDataFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Test mode moves QStandardPaths' writable locations to test directories, keeping anything the
    // window saves apart from the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void opensReadyToCreate() {
        NewFileEnv env;
        frmNewDataFile& w = *env.window;
        QCOMPARE(w.windowTitle(), QStringLiteral(" New Data File"));
        QCOMPARE(w.findChild<FramedPanel*>()->caption(),
                 QStringLiteral("Orvane will now create a new, blank data file. Choose what you want to call it and "
                                "where you want to store it."));
        QCOMPARE(w.txtDataFileName->text(), QStringLiteral("New Orvane Data File"));
        QCOMPARE(w.txtDataFileName->maxLength(), 30);
        QCOMPARE(w.txtDataFileLocation->text(), env.dataFolder());
        QVERIFY(w.txtDataFileLocation->isReadOnly());
        QVERIFY(w.findChild<QWidget*>(QStringLiteral("cmdBrowseFolder")));
        QCOMPARE(w.cmdCreate->text(), QStringLiteral("Create"));
        QCOMPARE(w.cmdCancel->text(), QStringLiteral("Cancel"));

        // Without the "Orvane Data" folder the documents folder is offered.
        QVERIFY(QDir(env.dataFolder()).removeRecursively());
        // A new window is built so the default location is chosen again now that the folder is
        // gone; its callbacks are empty because it never creates a file.
        frmNewDataFile second(env.ctx, {}, {});
        QCOMPARE(second.txtDataFileLocation->text(), DocumentsFolder());
    }

    void focusSelectsTheNameAndSkipsTheLocation() {
        NewFileEnv env;
        frmNewDataFile& w = *env.window;
        w.show();
        // Focus checks need the window to be active; otherwise focusWidget may not yet point into
        // it.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::focusWidget(), w.txtDataFileName);
        // On opening the whole default name is selected, so typing replaces it.
        QCOMPARE(w.txtDataFileName->selectedText(), w.txtDataFileName->text());

        // Tab into the location box lands on the browse button; back-tab from there skips the box.
        w.txtDataFileName->deselect();
        // Because the name was deselected above, the selection checked after Backtab must have
        // been made when focus returned, not left over from opening.
        QTest::keyClick(w.txtDataFileName, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.cmdBrowseFolder);
        QTest::keyClick(w.cmdBrowseFolder, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), w.txtDataFileName);
        QCOMPARE(w.txtDataFileName->selectedText(), QStringLiteral("New Orvane Data File"));

        // A click into the name selects it all once the click is done.
        w.cmdCancel->setFocus();
        QTest::mouseClick(w.txtDataFileName, Qt::LeftButton, {}, QPoint(5, 5));
        // QTRY_COMPARE keeps processing events until the selection made after the click shows up,
        // rather than comparing at once.
        QTRY_COMPARE(w.txtDataFileName->selectedText(), QStringLiteral("New Orvane Data File"));
        // A click into the read-only location box hands focus on to the browse button, the same as
        // tabbing into it.
        QTest::mouseClick(w.txtDataFileLocation, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), w.cmdBrowseFolder);

        QTest::keyClick(&w, Qt::Key_F1);
        // F1 asks the fake help seam for this window's topic, 0, once.
        QCOMPARE(env.help.topics, QList<int>{0});
    }

    void browseChoosesTheFolder() {
        NewFileEnv env;
        frmNewDataFile& w = *env.window;
        const QString chosen = env.path(QStringLiteral("Work files"));
        QDir().mkpath(chosen);
        // Two answers are queued: the chosen folder for the first click, then an empty string,
        // which the window treats as a cancelled chooser on the second click.
        env.fileDialogs.answers << chosen << QString();
        w.cmdBrowseFolder->click();
        QCOMPARE(env.fileDialogs.asked.size(), 1);
        QCOMPARE(env.fileDialogs.asked[0].kind, QStringLiteral("folder"));
        QCOMPARE(env.fileDialogs.asked[0].title,
                 QStringLiteral("Select the folder in which to save the new data file."));
        QCOMPARE(env.fileDialogs.asked[0].startDir, env.dataFolder());
        // The window adds '/' to the folder it is given, and the second browse starts from that
        // slashed text.
        QCOMPARE(w.txtDataFileLocation->text(), chosen + QLatin1Char('/'));

        // Cancelled: nothing changes; the chooser started at the folder shown.
        w.cmdBrowseFolder->click();
        QCOMPARE(env.fileDialogs.asked[1].startDir, chosen + QLatin1Char('/'));
        QCOMPARE(w.txtDataFileLocation->text(), chosen + QLatin1Char('/'));
    }

    // Rows cover blank names, reserved device names in any case, a final point or space, and
    // characters a file name cannot hold. "con.orv" is accepted in the creation rows below.
    void invalidNamesAreRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("spaces") << QStringLiteral("   ");
        QTest::newRow("device con") << QStringLiteral("con");
        QTest::newRow("device lpt3") << QStringLiteral("lpt3");
        QTest::newRow("device in capitals") << QStringLiteral("AUX");
        QTest::newRow("final point") << QStringLiteral("report.");
        QTest::newRow("final space") << QStringLiteral("report ");
        QTest::newRow("slash") << QStringLiteral("a/b");
        QTest::newRow("question mark") << QStringLiteral("what?");
        QTest::newRow("double quote") << QStringLiteral("say \"hi\"");
    }
    void invalidNamesAreRefused() {
        QFETCH(QString, name);
        NewFileEnv env;
        frmNewDataFile& w = *env.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.txtDataFileName->setText(name);
        // Focus is moved to Create first, so the focus check afterwards proves the refusal puts it
        // back in the name box.
        w.cmdCreate->setFocus();
        const QStringList before = QDir(env.dataFolder()).entryList(QDir::Files);
        w.cmdCreate->click();
        QCOMPARE(env.messages.texts(),
                 QStringList{QStringLiteral("File name is not valid. Please type another name.")});
        QCOMPARE(env.messages.shown[0].kind, QStringLiteral("information"));
        QVERIFY(w.isVisible());
        QCOMPARE(QApplication::focusWidget(), w.txtDataFileName);
        // After refusal the whole typed name is selected again, empty and all-space names
        // included.
        QCOMPARE(w.txtDataFileName->selectedText(), name);
        QCOMPARE(QDir(env.dataFolder()).entryList(QDir::Files), before);
        QVERIFY(env.ctx.DataFilePath.isEmpty());
        QCOMPARE(env.reloads, 0);
    }

    // Each row gives the typed name, the button that answers the sample-data question and the
    // expected task and context row counts. "Dad's R&D" shows that quotes and ampersands reach the
    // file name unchanged.
    void createsTheFileWithOrWithoutSampleData_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("tasks");
        QTest::addColumn<int>("contexts");
        QTest::newRow("no sample data") << QStringLiteral("Home") << "cmdNo" << 0 << 0;
        QTest::newRow("sample data") << QStringLiteral("Dad's R&D") << "cmdYes" << 46 << 7;
        // The typed ".orv" is kept and the extension is still added, so the file is con.orv.orv,
        // per the path built below.
        QTest::newRow("device name with extension") << QStringLiteral("con.orv") << "cmdNo" << 0 << 0;
    }
    void createsTheFileWithOrWithoutSampleData() {
        QFETCH(QString, name);
        QFETCH(QString, answer);
        QFETCH(int, tasks);
        QFETCH(int, contexts);
        NewFileEnv env;
        frmNewDataFile& w = *env.window;
        w.show();
        w.txtDataFileName->setText(name);
        // The answer is queued before the click because the sample question opens during Create.
        answerSampleData(env.dialogs, answer);
        w.cmdCreate->click();

        const QString path = env.dataFolder() + name + QStringLiteral(".orv");
        QVERIFY(QFile::exists(path));
        QCOMPARE(env.ctx.DataFilePath, path);
        QCOMPARE(env.ctx.DataFolder, env.dataFolder());
        QCOMPARE(rows(path, "tblTasks"), tasks);
        QCOMPARE(rows(path, "tblContexts"), contexts);
        // Projects and assignees are checked for emptiness only when no sample data was chosen;
        // their sample counts are not asserted.
        if (tasks == 0) {
            for (const char* table : {"tblProjects", "tblAssignees"})
                QCOMPARE(rows(path, table), 0);
        }
        QCOMPARE(env.reloads, 1);
        QCOMPARE(env.rebuilds, 1);
        // The new file heads the recent-files list.
        QCOMPARE(RecentFileList(env.ctx).value(0), path);
        QCOMPARE(env.sounds.played, QStringList{QStringLiteral("pop")});
        QVERIFY(env.messages.shown.isEmpty());
        // A successful create accepts the dialog and hides it.
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QVERIFY(!w.isVisible());
    }

    // "Include Sample Data?" is answered only with Yes or No: Escape leaves it open.
    void escapeDoesNotAnswerTheSampleQuestion() {
        NewFileEnv env;
        frmNewDataFile& w = *env.window;
        w.show();
        w.txtDataFileName->setText(QStringLiteral("Sample"));
        bool openAfterEscape = false;
        // The handler presses Escape, records whether the question is still shown, then presses
        // Yes so Create can finish.
        answerDialog<frmSampleData>(env.dialogs, [&](frmSampleData* ask) {
            QTest::keyClick(ask, Qt::Key_Escape);
            openAfterEscape = ask->isVisible();
            ask->findChild<PictureButton*>(QStringLiteral("cmdYes"))->click();
        });
        w.cmdCreate->click();
        QVERIFY(openAfterEscape);
        const QString path = env.dataFolder() + QStringLiteral("Sample.orv");
        QCOMPARE(env.ctx.DataFilePath, path);
        // Yes dated the sample tasks: the two reminders are set.
        QCOMPARE(rows(path, "qryTaskAlarms"), 2);
    }

    // A folder so deep that SQLite cannot take the path: refused with a message that says so.
    void aPathTooLongIsRefusedAndTheWindowStays() {
        NewFileEnv env;
        frmNewDataFile& w = *env.window;
        w.show();
        QString deep = env.dir.path();
        // Segments of 120 characters are appended until the encoded path reaches at least 500
        // bytes; each segment is a separate folder level under the test directory.
        while (QFile::encodeName(deep).size() < 500)
            deep += QLatin1Char('/') + QString(120, QLatin1Char('d'));
        // Every level exists, so only the path length can make Create fail.
        QVERIFY(QDir().mkpath(deep));
        env.fileDialogs.answers << deep;
        w.cmdBrowseFolder->click();
        w.cmdCreate->click();
        QCOMPARE(env.messages.shown.size(), 1);
        QVERIFY2(env.messages.shown[0].text.contains(QStringLiteral("is too long")),
                 qPrintable(env.messages.shown[0].text));
        QVERIFY(w.isVisible());
        QVERIFY(env.ctx.DataFilePath.isEmpty());
        // No partial file may be left in the deep folder.
        QVERIFY(QDir(deep).entryList(QDir::Files).isEmpty());
        // The failure is reported without ending the program.
        QCOMPARE(env.endProgramCalls, 0);
    }

    void anExistingFileIsReplacedOnlyAfterAsking() {
        NewFileEnv env;
        frmNewDataFile& w = *env.window;
        w.show();
        const QString path = env.dataFolder() + QStringLiteral("Work.orv");
        {
            // The scope closes the QFile before Create runs, so "keep me" is on disk when the
            // window checks.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("keep me");
        }
        w.txtDataFileName->setText(QStringLiteral("Work"));
        // false answers the overwrite question with No.
        env.messages.answers << false;
        w.cmdCreate->click();
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.shown[0].kind, QStringLiteral("question"));
        QCOMPARE(env.messages.shown[0].text,
                 QStringLiteral("File \"") + path + QStringLiteral("\" already exists. Overwrite?"));
        QCOMPARE(env.messages.shown[0].title, QStringLiteral("Overwrite File?"));
        // No: nothing written, nothing opened, the window stays.
        QCOMPARE(FileBytes(path), QByteArray("keep me"));
        QVERIFY(env.ctx.DataFilePath.isEmpty());
        QVERIFY(w.isVisible());
        QCOMPARE(env.reloads + env.rebuilds, 0);
        QCOMPARE(RecentFileList(env.ctx), QStringList());
        QVERIFY(env.sounds.played.isEmpty());

        // Yes, then no sample data: an empty data file in its place.
        env.messages.answers << true;
        // The true queued above answers the overwrite question with Yes; the sample question then
        // gets No, so the old bytes give way to an empty data file.
        answerSampleData(env.dialogs, QStringLiteral("cmdNo"));
        w.cmdCreate->click();
        // The overwrite question was asked again, so there are two messages in all.
        QCOMPARE(env.messages.shown.size(), 2);
        QCOMPARE(env.ctx.DataFilePath, path);
        QCOMPARE(rows(path, "tblTasks"), 0);
        QCOMPARE(rows(path, "tblProjects"), 0);
        QCOMPARE(env.rebuilds, 1);
        QCOMPARE(env.sounds.played, QStringList{QStringLiteral("pop")});
        QVERIFY(!w.isVisible());
    }

    void aFileThatCannotBeWrittenIsReportedAndTheWindowStays() {
        NewFileEnv env;
        frmNewDataFile& w = *env.window;
        w.show();
        // A "folder" that is a file: nothing can be written below it, whoever runs the test.
        const QString notAFolder = env.path(QStringLiteral("plain file"));
        {
            QFile f(notAFolder);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // The fake chooser returns a path that is a plain file, and the window takes it as the
        // location.
        env.fileDialogs.answers << notAFolder;
        w.cmdBrowseFolder->click();
        w.cmdCreate->click();
        // Only the generic creation error is shown, with no other message.
        QCOMPARE(env.messages.texts(),
                 QStringList{
                     QStringLiteral("Error - File could not be created. Please contact Velmora Technical Support.")});
        QVERIFY(w.isVisible());
        QVERIFY(env.ctx.DataFilePath.isEmpty());
        QCOMPARE(env.rebuilds, 0);
        QVERIFY(env.sounds.played.isEmpty());
    }

    void cancelClosesWithoutWriting() {
        NewFileEnv env;
        frmNewDataFile& w = *env.window;
        w.show();
        w.cmdCancel->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Rejected));
        // The data folder, created empty by the environment, still holds no files after Cancel.
        QVERIFY(QDir(env.dataFolder()).entryList(QDir::Files).isEmpty());
        QVERIFY(env.ctx.DataFilePath.isEmpty());
    }
};

QTEST_MAIN(TestNewDataFile)
#include "tst_newdatafile.moc"
