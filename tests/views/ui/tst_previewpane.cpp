// The preview pane over a small task grid and a template data file: label texts and the closing
// of gaps, the description's ellipsis, notes written at once, clearing, and the pane's events.
#include "DataFixtures.h"
#include "DialogAnswers.h"
#include "FakeSeams.h"
#include "data/DataSession.h"
#include "data/DateStrings.h"
#include "data/TaskOrderStore.h"
#include "views/PreviewText.h"
#include "views/ui/GridIcons.h"
#include "views/ui/PreviewPane.h"
#include "views/ui/TaskGrid.h"
#include "views/ui/frmUnsavedNotes.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

using namespace PreviewText;

namespace {

// Counts the messages logged in one category while it lives.
struct LogCount {
    // Tests PreviewPane against a real TaskGrid built by PaneFixture, whose rows are the first
    // three tasks of a fresh template data file. fill() writes each task's name, project and notes
    // to the file before handing the grid the same values, so pane, grid and file agree at the
    // start. preview() does what the main window does when the current cell moves: it sets the
    // grid's current row, remembers the row in the pane, then calls UpdatePreviewPane. Writes of
    // notes are checked against stored values and whole file bytes. Failures are forced with file
    // permissions, a write lock, a file-size limit or a deletion through another connection, and
    // LogCount counts logged messages by swapping Qt's global message handler.
    static inline QString s_category;
    // s_count points at the live instance's count, so only one LogCount may exist at a time. The
    // handler is a capture-less lambda, because Qt takes a plain function pointer, hence the
    // statics.
    static inline int* s_count = nullptr;
    // The handler installed before this one; the destructor restores it, and it receives every
    // message outside the watched category.
    static inline QtMessageHandler s_previous = nullptr;
    int count = 0;
    explicit LogCount(const QString& category) {
        s_category = category;
        s_count = &count;
        // Messages of the watched category are only counted, never passed on; all others go to the
        // previous handler.
        s_previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (s_count && s_category == QLatin1String(context.category))
                ++*s_count;
            else
                s_previous(type, context, text);
        });
    }
    // Restores the old handler before clearing s_count, so no message can reach the counting
    // handler after count is gone.
    ~LogCount() {
        qInstallMessageHandler(s_previous);
        s_count = nullptr;
    }
};

// Object names of the four optional labels, in the same order as the "texts" column of the label
// tests.
const QStringList kLabels = {"lblPreviewTaskImportance", "lblPreviewTaskContext", "lblPreviewTaskDueDate",
                             "lblPreviewTaskAssignee"};

// One task row for fill(). Name and project have fixed defaults and every other field is empty, so
// a default PaneTask shows no optional labels, and its notes are null.
struct PaneTask {
    QString name = QStringLiteral("Buy new shower head");
    QString project = QStringLiteral("Fix bathroom shower");
    QString importance;
    QString context;
    QVariant due;
    QString assignee;
    QVariant notes;
};

// A shown pane beside a grid whose rows are the template's first tasks.
struct PaneFixture {
    TestEnv env;
    TaskGrid grid;
    QWidget window; // the pane, and a control after it in the focus chain
    // Declared after window so that it is built with window as its parent and destroyed before
    // window.
    PreviewPane pane;
    // Owned by window and placed below the pane; the Tab tests expect focus to land here.
    QLineEdit* next = nullptr;
    // TaskIDs of the template's first three tasks in ascending order. fill() gives PaneTask i the
    // id ids.value(i).
    QVariantList ids;

    // Makes a fresh template file in the test's folder. The context and assignee column names
    // become the label captions, so context "@Phone" shows as "Where:  @Phone".
    PaneFixture() : pane(env.ctx, &window) {
        env.ctx.DataFilePath = MakeTemplateFile(env.dir.path());
        env.ctx.ContextColName = QStringLiteral("Where");
        env.ctx.AssigneeColName = QStringLiteral("Who");
        ids = QueryColumn(env.ctx.DataFilePath, QStringLiteral("SELECT TaskID FROM tblTasks ORDER BY TaskID LIMIT 3"));
        grid.setObjectName(QStringLiteral("grdSplitView"));
        grid.setIconList({QIcon(), QIcon(), QIcon(), QIcon()});
        grid.addColumn(QStringLiteral("TaskName"), QStringLiteral("Task Description"));
        grid.addColumn(QStringLiteral("ProjectName"), QStringLiteral("Project"));
        grid.addColumn(QStringLiteral("TaskImportance"), QStringLiteral("Importance"));
        grid.addColumn(QStringLiteral("TaskContext"), QStringLiteral("Where"));
        grid.addColumn(QStringLiteral("TaskDueDateString"), QStringLiteral("Due Date"), TaskGrid::CellKind::Date);
        grid.addColumn(QStringLiteral("TaskAssignee"), QStringLiteral("Who"));
        grid.addColumn(QStringLiteral("TaskID"), QStringLiteral("TaskID"), TaskGrid::CellKind::Text, true);
        grid.addColumn(QStringLiteral("TaskNotes"), QStringLiteral("Notes"), TaskGrid::CellKind::Text, true);
        // The pane is 600 by 320. next sits at y=700, below it, inside a window of 700 by 760.
        pane.resize(600, 320);
        next = new QLineEdit(&window);
        next->setObjectName(QStringLiteral("next"));
        next->setGeometry(0, 700, 100, 20);
        window.resize(700, 760);
        window.show();
    }

    // Keys and focus changes need an active window.
    bool activate() {
        QApplication::setActiveWindow(&window);
        return QTest::qWaitForWindowActive(&window);
    }
    // Writes notes for ids[index] straight to the file, leaving the grid alone, so the file and
    // the grid can be made to differ.
    void setStoredNotes(int index, const QVariant& notes) const {
        DataSession session(env.ctx.DataFilePath);
        session.exec(QStringLiteral("UPDATE tblTasks SET TaskNotes = ? WHERE TaskID = ?"), {notes, ids.value(index)});
    }

    // The grid shows the tasks as the file holds them: their rows are written first.
    void fill(const QList<PaneTask>& tasks) {
        QList<QList<QVariant>> rows;
        DataSession session(env.ctx.DataFilePath);
        for (int i = 0; i < tasks.size(); ++i) {
            const PaneTask& t = tasks.at(i);
            session.exec(
                QStringLiteral("UPDATE tblTasks SET TaskName = ?, ProjectName = ?, TaskNotes = ? WHERE TaskID = ?"),
                {t.name, t.project, t.notes, ids.value(i)});
            rows.append({t.name, t.project, t.importance, t.context, t.due, t.assignee, ids.value(i), t.notes});
        }
        grid.fill({"TaskName", "ProjectName", "TaskImportance", "TaskContext", "TaskDueDateString", "TaskAssignee",
                   "TaskID", "TaskNotes"},
                  rows);
        // Slot 1 of each row's TaskName cell gets kIconNotes when HasNotes finds notes in the
        // grid's copy, or -1 for no icon; the write tests below check the same slot.
        for (int r = 1; r <= grid.rowCount(); ++r)
            grid.setIcon(r, QStringLiteral("TaskName"), 1,
                         HasNotes(grid.value(r, "TaskNotes").toString()) ? kIconNotes : -1);
    }

    // What the window does when a current-cell change lands on a task row.
    void preview(int row) {
        grid.setCurrentRow(row);
        // Without a remembered row the pane clears instead of showing the task, as
        // nothingRememberedOrNoCurrentRowClears checks.
        pane.setRememberedRow(row);
        pane.UpdatePreviewPane(&grid);
    }

    QLabel* label(const QString& name) const { return pane.findChild<QLabel*>(name); }
    QWidget* widget(const QString& name) const { return pane.findChild<QWidget*>(name); }
    QGroupBox* frame() const { return pane.findChild<QGroupBox*>(QStringLiteral("framePreviewTaskNotes")); }
    QPlainTextEdit* notes() const { return pane.findChild<QPlainTextEdit*>(QStringLiteral("txtPreviewTaskNotes")); }
    // Empty until a task has been previewed. The id is kept after ClearPreviewPane.
    QString taskIdText() const {
        const std::optional<TaskId> id = pane.previewedTaskId();
        return id ? id->toString() : QString();
    }
    // Reads the notes of ids[index] straight from the file, so writes are checked apart from what
    // the grid shows.
    QVariant storedNotes(int index) const {
        return QueryValue(env.ctx.DataFilePath, QStringLiteral("SELECT TaskNotes FROM tblTasks WHERE TaskID = ?"),
                          {ids.value(index)});
    }
};

} // namespace

class TestPreviewPane : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Fixes the default locale to US English, so due-date text built with QLocale() reads the same
    // in every environment.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void controlsCarryTheirNames() {
        PaneFixture f;
        QCOMPARE(f.pane.objectName(), QStringLiteral("picPreviewPane"));
        // Every named child must exist. The notes frame's title without the not-saved mark is
        // "Task Notes:".
        for (const char* name : {"lblPreviewTaskName", "Line1", "lblPreviewProjectName", "lblPreviewTaskImportance",
                                 "lblPreviewTaskContext", "lblPreviewTaskDueDate", "lblPreviewTaskAssignee",
                                 "framePreviewTaskNotes", "txtPreviewTaskNotes"})
            QVERIFY2(f.widget(QString::fromLatin1(name)), name);
        QCOMPARE(f.frame()->title(), QStringLiteral("Task Notes:"));
    }

    // Texts, shown labels and tops (pixels) of importance, context, due date, assignee and notes.
    void labelsCloseTheirGaps_data() {
        QTest::addColumn<QString>("importance");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QVariant>("due");
        QTest::addColumn<QString>("assignee");
        QTest::addColumn<QStringList>("texts"); // "" = hidden
        QTest::addColumn<QList<int>>("tops");   // context, due date, assignee, notes frame
        // dueText uses the same short locale format the pane prints, so a QDate and an encoded
        // date string of the same day give equal text.
        const QDate day(2024, 5, 3);
        const QString dueText = QStringLiteral("Due Date:  ") + QLocale().toString(day, QLocale::ShortFormat);
        // Tops step by 20 from importance at 68, and a hidden label takes the top of the next
        // slot. The frame sits 26 below the last shown label's top: when assignee is shown at 128,
        // the frame is at 154. Importance drops its leading number, so "1 - High" shows "High".
        QTest::newRow("all shown") << "1 - High"
                                   << "@Phone" << QVariant(day) << "Ann O'Neil"
                                   << QStringList{"Importance:  High", "Where:  @Phone", dueText, "Who:  Ann O'Neil"}
                                   << QList<int>{88, 108, 128, 154};
        // Context and due date are hidden, so assignee moves up to 88 and the frame to 88+26 =
        // 114.
        QTest::newRow("medium, no context, no due date")
            << "2 - Medium"
            << "" << QVariant() << "Bob" << QStringList{"Importance:  Medium", "", "", "Who:  Bob"}
            << QList<int>{88, 88, 88, 114};
        // A due value stored as an encoded date string with a time shows the same date text as a
        // QDate. An assignee of spaces counts as none, so the frame follows due date at 108+26 =
        // 134.
        QTest::newRow("stored date string, no assignee")
            << "3 - Low"
            << "@Home" << QVariant(EncodeDateString(QDateTime(day, QTime(9, 0)))) << "  "
            << QStringList{"Importance:  Low", "Where:  @Home", dueText, ""} << QList<int>{88, 108, 128, 134};
        // A plain "High" without the number form shows no importance. With a blank context,
        // NoDateString as due date and no assignee, only the project is left, and the frame rises
        // to 74.
        QTest::newRow("nothing but the project")
            << "High"
            << " " << QVariant(NoDateString()) << "" << QStringList{"", "", "", ""} << QList<int>{68, 68, 68, 74};
        // A date on the no-date day counts as no due date; the assignee at 88 puts the frame at
        // 114.
        QTest::newRow("no-date day as a date")
            << ""
            << "@Car" << QVariant(DateFromDayNumber(kNoDateDay)) << "Bob"
            << QStringList{"", "Where:  @Car", "", "Who:  Bob"} << QList<int>{68, 88, 88, 114};
    }
    void labelsCloseTheirGaps() {
        QFETCH(QString, importance);
        QFETCH(QString, context);
        QFETCH(QVariant, due);
        QFETCH(QString, assignee);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, tops);
        PaneFixture f;
        PaneTask task;
        task.importance = importance;
        task.context = context;
        task.due = due;
        task.assignee = assignee;
        task.notes = QStringLiteral("Bring the old one");
        f.fill({PaneTask(), task});
        // Showing row 1 before row 2 makes the second task's labels replace the first's, rather
        // than appear on an empty pane.
        f.preview(1);
        f.preview(2);

        QCOMPARE(f.label("lblPreviewTaskName")->text(), task.name);
        QCOMPARE(f.label("lblPreviewProjectName")->text(), QStringLiteral("Project:  Fix bathroom shower"));
        QVERIFY(f.widget("Line1")->isVisible());
        for (int i = 0; i < kLabels.size(); ++i) {
            QLabel* label = f.label(kLabels.at(i));
            QCOMPARE(label->isVisible(), !texts.at(i).isEmpty());
            if (label->isVisible())
                QCOMPARE(label->text(), texts.at(i));
        }
        // The importance label stays at 68 whether it is shown or hidden.
        QCOMPARE(f.label("lblPreviewTaskImportance")->y(), 68);
        QCOMPARE(f.label("lblPreviewTaskContext")->y(), tops.at(0));
        QCOMPARE(f.label("lblPreviewTaskDueDate")->y(), tops.at(1));
        QCOMPARE(f.label("lblPreviewTaskAssignee")->y(), tops.at(2));
        QCOMPARE(f.frame()->y(), tops.at(3));
        QVERIFY(f.frame()->isVisible());
        QCOMPARE(f.notes()->toPlainText(), QStringLiteral("Bring the old one"));
        // The pane holds the id of the task on row 2, which is ids[1].
        QCOMPARE(f.taskIdText(), f.ids.at(1).toString());
    }

    // At 320 pixels wide the name is cut to one trailing ellipsis, and the part before the
    // ellipsis is the start of the name.
    void longDescriptionEndsInEllipsisAndFits() {
        PaneFixture f;
        PaneTask task;
        task.name = QStringLiteral("Call the plumber about the leaking shower and ask what the new tiles will cost us");
        f.fill({task});
        f.pane.resize(320, 300);
        f.preview(1);
        QLabel* name = f.label("lblPreviewTaskName");
        const QString shown = name->text();
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
        QCOMPARE(shown.count(QChar(0x2026)), 1);
        QVERIFY(task.name.startsWith(shown.chopped(1)));
        // Scaling by 15 keeps the margin in whole numbers: the text's width plus 200/15, about
        // 13.3 pixels, must fit the label. A label 290 wide allows text up to 276.
        QVERIFY(QFontMetrics(name->font()).horizontalAdvance(shown) * 15 + 200 <= name->width() * 15);

        // A wider pane fits the description again.
        f.pane.resize(1400, 300);
        QCOMPARE(name->text(), task.name);
        // Narrowing again gives back the same cut text, so the cut depends on the width and not on
        // the text shown before.
        f.pane.resize(320, 300);
        QCOMPARE(name->text(), shown);
    }

    // Clearing the box stores one space in the file, not an empty value. The grid's copy becomes
    // empty and the icon goes, while the other task's stored notes and icon stay.
    void clearingNotesStoresBlankAndRemovesIcon() {
        PaneFixture f;
        PaneTask with;
        with.notes = QStringLiteral("Measure the pipe first");
        PaneTask other;
        other.notes = QStringLiteral("Untouched");
        f.fill({other, with});
        const QVariant otherBefore = f.storedNotes(0);
        f.preview(2);
        QCOMPARE(f.grid.icon(2, "TaskName", 1), int(kIconNotes));

        f.notes()->setFocus();
        f.notes()->selectAll();
        QTest::keyClick(f.notes(), Qt::Key_Delete);
        QCOMPARE(f.notes()->toPlainText(), QString());
        QCOMPARE(f.storedNotes(1), QVariant(QStringLiteral(" ")));
        QCOMPARE(f.grid.icon(2, "TaskName", 1), -1);
        QCOMPARE(f.grid.value(2, "TaskNotes").toString(), QString());
        QCOMPARE(f.storedNotes(0), otherBefore);
        QCOMPARE(f.grid.icon(1, "TaskName", 1), int(kIconNotes));
    }

    // Each key is written at once, without leaving the box. After "o" the file holds "o" and the
    // notes icon appears.
    void typingNotesWritesAtOnce() {
        PaneFixture f;
        f.fill({PaneTask()});
        f.preview(1);
        QCOMPARE(f.grid.icon(1, "TaskName", 1), -1);
        f.notes()->setFocus();
        QTest::keyClick(f.notes(), Qt::Key_O);
        QCOMPARE(f.storedNotes(0), QVariant(QStringLiteral("o")));
        QCOMPARE(f.grid.icon(1, "TaskName", 1), int(kIconNotes));
        // The ampersand and quotes are stored exactly as typed.
        QTest::keyClicks(f.notes(), QStringLiteral("k & 'fine'"));
        QCOMPARE(f.storedNotes(0), QVariant(QStringLiteral("ok & 'fine'")));
        QCOMPARE(f.grid.value(1, "TaskNotes").toString(), QStringLiteral("ok & 'fine'"));
        // A blank line alone counts as no notes.
        f.notes()->selectAll();
        QTest::keyClick(f.notes(), Qt::Key_Return);
        // The single empty line is stored as one space, the same as a cleared box, and the icon
        // goes.
        QCOMPARE(f.storedNotes(0), QVariant(QStringLiteral(" ")));
        QCOMPARE(f.grid.icon(1, "TaskName", 1), -1);
    }

    // Showing a task never writes: not trimmed notes, not "\r\n" line breaks, not a BLOB, and not
    // a text another window saved since the grid was loaded.
    void showingNotesNeverWrites_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QVariant>("inGrid");
        QTest::newRow("padded") << QVariant(QStringLiteral("  padded notes \n"))
                                << QVariant(QStringLiteral("  padded notes \n"));
        QTest::newRow("line breaks of the template")
            << QVariant(QStringLiteral("line one\r\nline two")) << QVariant(QStringLiteral("line one\r\nline two"));
        QTest::newRow("line breaks of older editors") << QVariant(QStringLiteral("line one\rline two\nthree"))
                                                      << QVariant(QStringLiteral("line one\rline two\nthree"));
        // A BLOB must come back unchanged in the grid, not turned into text.
        QTest::newRow("a BLOB") << QVariant(QByteArray("bytes of notes")) << QVariant(QByteArray("bytes of notes"));
        // The file holds text saved after the grid was loaded. The box shows the grid's copy and
        // still writes nothing.
        QTest::newRow("saved elsewhere since")
            << QVariant(QStringLiteral("saved by another window")) << QVariant(QStringLiteral("what the grid loaded"));
    }
    void showingNotesNeverWrites() {
        QFETCH(QVariant, stored);
        QFETCH(QVariant, inGrid);
        PaneFixture f;
        PaneTask other;
        other.notes = f.storedNotes(0);
        PaneTask task;
        task.notes = inGrid;
        f.fill({other, task});
        f.setStoredNotes(1, stored);
        // Comparing whole file bytes checks that the file takes no change at all, not only that
        // the notes value stays equal.
        const QByteArray before = FileBytes(f.env.ctx.DataFilePath);
        f.preview(1);
        f.preview(2);
        // The box shows NotesBoxText of the grid's copy, with "\r\n" and lone "\r" turned into
        // "\n"; "line one\rline two\nthree" shows as three lines.
        QCOMPARE(f.notes()->toPlainText(), NotesBoxText(inGrid)
                                               .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                               .replace(QLatin1Char('\r'), QLatin1Char('\n')));
        // Showing the task a second time, after the box was filled once, must also write nothing.
        f.preview(1);
        f.preview(2);
        QCOMPARE(FileBytes(f.env.ctx.DataFilePath), before);
        QCOMPARE(f.grid.value(2, "TaskNotes"), inGrid);
        QVERIFY(f.env.messages.shown.isEmpty());
    }

    // What the user types keeps the line breaks the notes have in the file.
    void typedNotesKeepTheFileLineBreaks_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("after");
        // A Return typed at the end is stored with the break the file already uses. "\r\n" text
        // gets "\r\n"; "\n" text and one-line text get "\n".
        QTest::newRow("\\r\\n") << "first\r\nsecond"
                                << "first\r\nsecond\r\nx";
        QTest::newRow("\\n") << "first\nsecond"
                             << "first\nsecond\nx";
        QTest::newRow("one line") << "first"
                                  << "first\nx";
    }
    void typedNotesKeepTheFileLineBreaks() {
        QFETCH(QString, stored);
        QFETCH(QString, after);
        PaneFixture f;
        PaneTask task;
        task.notes = stored;
        f.fill({task});
        f.setStoredNotes(0, stored);
        f.preview(1);
        f.notes()->setFocus();
        f.notes()->moveCursor(QTextCursor::End);
        QTest::keyClick(f.notes(), Qt::Key_Return);
        QTest::keyClick(f.notes(), Qt::Key_X);
        QCOMPARE(f.storedNotes(0), QVariant(after));
        QCOMPARE(f.grid.value(1, "TaskNotes").toString(), after);
    }

    // A change that cannot be written is shown in place, under the box, never in a message box that
    // would take the keys typed next; it is logged, and never shown as saved: the grid keeps its notes
    // and its icon, the box keeps every key, marked as not saved, until a change succeeds.
    void failedWritesAreShownInPlaceAndKeepEveryKey_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only file") << "file"
                                        << "is read-only";
        QTest::newRow("read-only folder") << "folder"
                                          << "is read-only";
        QTest::newRow("in use by another program") << "busy"
                                                   << "is in use by another program";
        QTest::newRow("no room to write") << "room"
                                          << "could not be changed";
    }
    void failedWritesAreShownInPlaceAndKeepEveryKey() {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        PaneFixture f;
        f.fill({PaneTask()});
        f.setStoredNotes(0, QString());
        f.preview(1);
        const QString path = f.env.ctx.DataFilePath;
        const QByteArray before = FileBytes(path);
        // Counts the busy-indicator calls that start a wait.
        int waits = 0;
        DataSession::setBusyIndicator([&](bool waiting) { waits += waiting ? 1 : 0; });
        // Counts messages of category "orvane.data" while the keys are typed.
        LogCount logged(QStringLiteral("orvane.data"));
        // The folder's rights and the size limit are saved first so both can be put back before
        // the checks run.
        const auto folderRights = QFile::permissions(f.env.dir.path());
        rlimit sizeLimit{};
        getrlimit(RLIMIT_FSIZE, &sizeLimit);
        std::unique_ptr<FileLock> lock;
        if (fault == QLatin1String("file")) {
            // Read-only for the owner, so the file cannot be opened for writing.
            QFile::setPermissions(path, QFileDevice::ReadOwner);
        } else if (fault == QLatin1String("folder")) {
            // The folder stays readable and searchable but not writable, so SQLite cannot create
            // its journal beside the file.
            QFile::setPermissions(f.env.dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        } else if (fault == QLatin1String("busy")) {
            // A write lock held by the test makes the file busy for the pane.
            lock = std::make_unique<FileLock>(path, FileLock::Write);
            QVERIFY(lock->isHeld());
        } else {
            // No room for SQLite's journal, as on a full disk.
            signal(SIGXFSZ, SIG_IGN);
            rlimit tight = sizeLimit;
            tight.rlim_cur = 512;
            setrlimit(RLIMIT_FSIZE, &tight);
        }

        QVERIFY(f.activate());
        f.notes()->setFocus();
        QTRY_VERIFY(f.notes()->hasFocus());
        QTest::keyClicks(f.notes(), QStringLiteral("hello"));

        // Puts the limit and folder rights back before any check can return early, so a failed
        // check leaves no process-wide limit behind.
        setrlimit(RLIMIT_FSIZE, &sizeLimit);
        QFile::setPermissions(f.env.dir.path(), folderRights);
        QVERIFY(f.env.messages.shown.isEmpty());
        QVERIFY(f.notes()->hasFocus());
        QCOMPARE(f.notes()->toPlainText(), QStringLiteral("hello"));
        QLabel* status = f.label(QStringLiteral("lblNotesStatus"));
        QVERIFY(status && status->isVisible());
        QVERIFY2(status->text().contains(reason), qPrintable(status->text()));
        QVERIFY(logged.count > 0);
        // The file bytes are unchanged: nothing of "hello" reached it.
        QCOMPARE(FileBytes(path), before);
        QCOMPARE(f.grid.value(1, "TaskNotes").toString(), QString());
        QCOMPARE(f.grid.icon(1, "TaskName", 1), -1);
        QCOMPARE(f.frame()->title(), QStringLiteral("Task Notes: (not saved)"));
        QVERIFY(f.pane.hasUnsavedNotes());
        // Only the first key waited for the busy file; typing goes on without freezing.
        QCOMPARE(waits, fault == QLatin1String("busy") ? 1 : 0);

        // Mended: the next change saves the whole text, and the marks follow.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        lock.reset();
        // Shift with the exclamation key types "!". The write now stores the whole box, "hello!",
        // not only the new key.
        QTest::keyClick(f.notes(), Qt::Key_Exclam, Qt::ShiftModifier);
        QCOMPARE(f.storedNotes(0), QVariant(QStringLiteral("hello!")));
        QCOMPARE(f.grid.value(1, "TaskNotes").toString(), QStringLiteral("hello!"));
        QCOMPARE(f.grid.icon(1, "TaskName", 1), int(kIconNotes));
        QCOMPARE(f.frame()->title(), QStringLiteral("Task Notes:"));
        QVERIFY(!status->isVisible());
        QVERIFY(f.env.messages.shown.isEmpty());
        // The busy indicator is static, and the one set here captures this test's local counter,
        // so it is cleared before the test returns.
        DataSession::setBusyIndicator({});
    }

    // Tab moves on instead of typing a tab; leaving the box tries an unsaved change again. Moving to
    // another task while the change still cannot be saved shows that task and leaves the file as it is.
    void leavingTheNotesBox() {
        PaneFixture f;
        PaneTask second;
        second.notes = QStringLiteral("second task's notes");
        f.fill({PaneTask(), second});
        f.setStoredNotes(0, QString());
        f.setStoredNotes(1, second.notes);
        QVERIFY(f.activate());
        f.preview(1);
        f.notes()->setFocus();
        QTRY_VERIFY(f.notes()->hasFocus());
        // With nothing typed, Tab moves focus to next and the file keeps its bytes.
        const QByteArray before = FileBytes(f.env.ctx.DataFilePath);
        QTest::keyClick(f.notes(), Qt::Key_Tab);
        QTRY_VERIFY(f.next->hasFocus());
        QCOMPARE(f.notes()->toPlainText(), QString());
        QCOMPARE(FileBytes(f.env.ctx.DataFilePath), before);

        // While this lock is held, "abc" cannot be stored.
        auto lock = std::make_unique<FileLock>(f.env.ctx.DataFilePath, FileLock::Write);
        f.notes()->setFocus();
        QTRY_VERIFY(f.notes()->hasFocus());
        QTest::keyClicks(f.notes(), QStringLiteral("abc"));
        QVERIFY(f.pane.hasUnsavedNotes());
        // After the lock is gone no key is typed; leaving the box with Tab is what stores "abc".
        lock.reset();
        QTest::keyClick(f.notes(), Qt::Key_Tab);
        QTRY_VERIFY(f.next->hasFocus());
        QCOMPARE(f.storedNotes(0), QVariant(QStringLiteral("abc")));
        QVERIFY(!f.pane.hasUnsavedNotes());

        // Moving to another task while the change still cannot be saved shows that task, keeps the
        // change and keeps trying it; back on its task, the box holds it again.
        lock = std::make_unique<FileLock>(f.env.ctx.DataFilePath, FileLock::Write);
        f.notes()->setFocus();
        QTRY_VERIFY(f.notes()->hasFocus());
        QTest::keyClick(f.notes(), Qt::Key_D);
        QVERIFY(f.pane.hasUnsavedNotes());
        // On another task the box shows that task's notes and no not-saved mark, yet the pane
        // still holds the change for task 1.
        f.preview(2);
        QCOMPARE(f.notes()->toPlainText(), second.notes);
        QCOMPARE(f.frame()->title(), QStringLiteral("Task Notes:"));
        QVERIFY(f.pane.hasUnsavedNotes());
        f.preview(1);
        QCOMPARE(f.notes()->toPlainText(), QStringLiteral("abcd"));
        QCOMPARE(f.frame()->title(), QStringLiteral("Task Notes: (not saved)"));
        // The lock is released while task 2 is shown. The held change reaches the file by a retry
        // within 10 seconds, with no key press or focus change.
        f.preview(2);
        lock.reset();
        QTRY_COMPARE_WITH_TIMEOUT(f.storedNotes(0), QVariant(QStringLiteral("abcd")), 10000);
        QVERIFY(!f.pane.hasUnsavedNotes());
        QCOMPARE(f.grid.value(1, "TaskNotes").toString(), QStringLiteral("abcd"));
        // Task 2's notes are left as they were.
        QCOMPARE(f.storedNotes(1), QVariant(second.notes));
        QCOMPARE(f.notes()->toPlainText(), second.notes);
        QVERIFY(f.env.messages.shown.isEmpty());
    }

    // A change saved late, after a switch to another data file, goes to its task's own file.
    void aLateSaveGoesToTheTasksOwnFile() {
        PaneFixture f;
        f.fill({PaneTask(), PaneTask()});
        f.setStoredNotes(0, QString());
        const QString first = f.env.ctx.DataFilePath;
        const QString second = MakeTemplateFile(f.env.dir.path(), QStringLiteral("Second.orv"));
        const QByteArray secondBefore = FileBytes(second);
        f.preview(1);
        // The lock blocks the write of "late" for task 1 in the first file.
        auto lock = std::make_unique<FileLock>(first, FileLock::Write);
        f.notes()->setFocus();
        QTest::keyClicks(f.notes(), QStringLiteral("late"));
        QVERIFY(f.pane.hasUnsavedNotes());
        lock.reset();
        // The data path switches to the second file just before the next preview, and the held
        // change must still land in the first file, untouched bytes in the second.
        f.env.ctx.DataFilePath = second;
        f.preview(2);
        QCOMPARE(QueryValue(first, QStringLiteral("SELECT TaskNotes FROM tblTasks WHERE TaskID = ?"), {f.ids.at(0)}),
                 QVariant(QStringLiteral("late")));
        QCOMPARE(FileBytes(second), secondBefore);
    }

    // Leaving the program with notes the file has not taken asks: "Save Again" tries once more,
    // "Discard" lets the program end without them, "Cancel" keeps it running with the notes in the box.
    void leavingWithUnsavedNotesAsks_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("save again once the file is free") << "save" << true << QVariant(QStringLiteral("keep me"));
        QTest::newRow("discard") << "discard" << true << QVariant(QStringLiteral("old"));
        QTest::newRow("cancel") << "cancel" << false << QVariant(QStringLiteral("old"));
    }
    void leavingWithUnsavedNotesAsks() {
        QFETCH(QString, answer);
        QFETCH(bool, ends);
        QFETCH(QVariant, stored);
        PaneFixture f;
        PaneTask task;
        task.notes = QStringLiteral("old");
        f.fill({task, PaneTask()});
        // With no held change, settleUnsavedNotes returns true without showing a dialog.
        QCOMPARE(f.pane.settleUnsavedNotes(), true); // nothing to ask
        f.preview(1);
        auto lock = std::make_unique<FileLock>(f.env.ctx.DataFilePath, FileLock::Write);
        f.notes()->setFocus();
        f.notes()->selectAll();
        QTest::keyClicks(f.notes(), QStringLiteral("keep me"));
        f.preview(2); // the change is set aside, not dropped
        QVERIFY(f.pane.hasUnsavedNotes());
        QString asked;
        // The answer runs when the dialog opens. It records the message, frees the file before
        // "Save Again", and clicks the chosen button.
        answerDialog<frmUnsavedNotes>(f.env.dialogs, [&](frmUnsavedNotes* d) {
            asked = d->lblUnsavedNotes->text();
            if (answer == QLatin1String("save"))
                lock.reset();
            QPushButton* button = answer == QLatin1String("save")      ? d->cmdSaveAgain
                                  : answer == QLatin1String("discard") ? d->cmdDiscard
                                                                       : d->cmdCancel;
            QTest::mouseClick(button, Qt::LeftButton);
        });
        // settleUnsavedNotes returns whether the program may end: true after save or discard,
        // false after cancel.
        QCOMPARE(f.pane.settleUnsavedNotes(), ends);
        QCOMPARE(f.env.dialogs.unanswered, 0);
        // The dialog names why the write failed, here the lock.
        QVERIFY2(asked.contains(QStringLiteral("is in use by another program")), qPrintable(asked));
        lock.reset();
        QCOMPARE(f.storedNotes(0), stored);
        // Only Cancel keeps the change held.
        QCOMPARE(f.pane.hasUnsavedNotes(), answer == QLatin1String("cancel"));
        QVERIFY(f.env.messages.shown.isEmpty());
    }

    // Another window wrote the project's tasks again under new TaskIDs (a promote there): the notes
    // typed here find their task again and follow it. A task deleted there is told in place, and the
    // text stays in the box.
    void notesFollowTheirTaskAcrossWindows() {
        PaneFixture f;
        PaneTask task;
        task.notes = QStringLiteral("first");
        PaneTask other;
        other.name = QStringLiteral("Call the plumber");
        f.fill({task, other});
        f.preview(1);
        // otherWindow is a second context on the same data file.
        AppContext otherWindow = f.env.ctx;
        TaskIdMap newIds;
        // The other window promotes the last open task of the project to the top.
        QList<qint64> shown;
        // Collects the project's open tasks in TaskID order.
        for (const QVariant& id :
             QueryColumn(f.env.ctx.DataFilePath,
                         QStringLiteral(
                             "SELECT TaskID FROM tblTasks WHERE ProjectName = ? AND TaskCompleted = 0 ORDER BY TaskID"),
                         {task.project}))
            shown << id.toLongLong();
        QVERIFY(shown.size() > 1);
        // Moves the last id to the front, so [3, 7, 9] becomes [9, 3, 7].
        shown.prepend(shown.takeLast());
        // RewriteProjectOrder writes the tasks again under new TaskIDs and fills newIds with old
        // id to new id.
        QVERIFY(TaskOrderStore(otherWindow).RewriteProjectOrder(task.project, kShowIncomplete, shown, &newIds).isOk());
        const qint64 oldId = f.ids.at(0).toLongLong();
        QVERIFY(newIds.contains(TaskId(oldId)));
        f.notes()->setFocus();
        f.notes()->moveCursor(QTextCursor::End);
        QTest::keyClicks(f.notes(), QStringLiteral(" and more"));
        // The text is stored under the task's new id, and the pane now reports that id.
        QCOMPARE(QueryValue(f.env.ctx.DataFilePath, QStringLiteral("SELECT TaskNotes FROM tblTasks WHERE TaskID = ?"),
                            {newIds.value(TaskId(oldId)).toVariant()}),
                 QVariant(QStringLiteral("first and more")));
        QCOMPARE(f.taskIdText(), newIds.value(TaskId(oldId)).toString());
        QVERIFY(!f.pane.hasUnsavedNotes());
        QVERIFY(f.env.messages.shown.isEmpty());

        // Deleted there: nothing is written anywhere, the user is told in place.
        DataSession(f.env.ctx.DataFilePath)
            .exec(QStringLiteral("DELETE FROM tblTasks WHERE TaskID = ?"), {newIds.value(TaskId(oldId)).toVariant()});
        const QByteArray before = FileBytes(f.env.ctx.DataFilePath);
        // This key is not written. The box keeps its text, the frame is marked not saved, and the
        // status label says the task is gone.
        QTest::keyClick(f.notes(), Qt::Key_Exclam, Qt::ShiftModifier);
        QCOMPARE(FileBytes(f.env.ctx.DataFilePath), before);
        QCOMPARE(f.notes()->toPlainText(), QStringLiteral("first and more!"));
        QCOMPARE(f.frame()->title(), QStringLiteral("Task Notes: (not saved)"));
        QVERIFY2(
            f.label(QStringLiteral("lblNotesStatus"))->text().contains(QStringLiteral("no longer in the data file")),
            qPrintable(f.label(QStringLiteral("lblNotesStatus"))->text()));
        QVERIFY(f.env.messages.shown.isEmpty());
    }

    // Two windows type notes of the same task. A change of other parts of the notes is merged in
    // (nothing of either is lost); one of the same part is never overwritten silently: the user keeps
    // theirs or keeps the other window's.
    void twoWindowsTypingTheSameNotes_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("secondBox");
        // Merged: the first window appends "!", the second inserts "X" at the start, and both end
        // with "Xnote!".
        QTest::newRow("other parts: merged") << ""
                                             << "Xnote!"
                                             << "Xnote!";
        // Conflict: the first window replaces everything with "A", and the second deletes the "o"
        // of "note". Keeping mine stores "nte"; keeping theirs takes "A".
        QTest::newRow("same part: keep mine") << "mine"
                                              << "nte"
                                              << "nte";
        QTest::newRow("same part: keep theirs") << "theirs"
                                                << "A"
                                                << "A";
    }
    void twoWindowsTypingTheSameNotes() {
        QFETCH(QString, choice);
        QFETCH(QString, stored);
        QFETCH(QString, secondBox);
        PaneFixture first;
        PaneFixture second;
        // second uses first's file before any fill, so both panes write the same task's notes.
        second.env.ctx.DataFilePath = first.env.ctx.DataFilePath;
        PaneTask task;
        task.notes = QStringLiteral("note");
        first.fill({task});
        second.fill({task});
        first.preview(1);
        second.preview(1);

        first.notes()->setFocus();
        if (choice.isEmpty()) {
            first.notes()->moveCursor(QTextCursor::End);
            QTest::keyClick(first.notes(), Qt::Key_Exclam, Qt::ShiftModifier); // "note!"
        } else {
            first.notes()->selectAll();
            QTest::keyClick(first.notes(), 'A');
        }
        second.notes()->setFocus();
        second.notes()->moveCursor(QTextCursor::Start);
        if (choice.isEmpty()) {
            QTest::keyClick(second.notes(), 'X'); // "Xnote", beside the other change
        } else {
            second.notes()->moveCursor(QTextCursor::Right);
            QTest::keyClick(second.notes(), Qt::Key_Delete); // "nte", in the part the other replaced
        }
        if (choice.isEmpty()) {
            // The merge reaches the second box without further keys, hence the wait.
            QTRY_COMPARE(second.notes()->toPlainText(), secondBox);
            QTRY_VERIFY(!second.pane.hasUnsavedNotes());
            QCOMPARE(first.storedNotes(0), QVariant(stored));
            return;
        }
        // The first window's "A" is stored. The second's "nte" is held rather than written and
        // marked not saved.
        QCOMPARE(first.storedNotes(0), QVariant(QStringLiteral("A")));
        QCOMPARE(second.notes()->toPlainText(), QStringLiteral("nte"));
        QCOMPARE(second.frame()->title(), QStringLiteral("Task Notes: (not saved)"));
        // The keep buttons are looked up by object name and must become visible for this conflict.
        auto* keep = second.pane.findChild<QPushButton*>(choice == QLatin1String("mine") ? "cmdNotesKeepMine"
                                                                                         : "cmdNotesKeepTheirs");
        QVERIFY(keep);
        QTRY_VERIFY(keep->isVisible());
        QTest::mouseClick(keep, Qt::LeftButton);
        // After the choice the file, the second box and the second grid all hold the chosen text.
        QCOMPARE(first.storedNotes(0), QVariant(stored));
        QCOMPARE(second.notes()->toPlainText(), secondBox);
        QVERIFY(!second.pane.hasUnsavedNotes());
        QCOMPARE(second.grid.value(1, "TaskNotes").toString(), stored);
    }

    // ClearPreviewPane hides every part yet keeps previewedTaskId, while isShowingTask turns
    // false.
    void clearHidesEverythingAndKeepsTaskId() {
        PaneFixture f;
        PaneTask task;
        task.importance = QStringLiteral("1 - High");
        task.context = QStringLiteral("@Phone");
        task.due = QDate(2030, 1, 2);
        task.assignee = QStringLiteral("Bob");
        f.fill({task});
        f.preview(1);
        const QString id = f.ids.at(0).toString();
        QCOMPARE(f.taskIdText(), id);

        f.pane.ClearPreviewPane();
        for (const QString& name : {QStringLiteral("lblPreviewTaskName"), QStringLiteral("Line1"),
                                    QStringLiteral("lblPreviewProjectName"), QStringLiteral("lblPreviewTaskImportance"),
                                    QStringLiteral("lblPreviewTaskContext"), QStringLiteral("lblPreviewTaskDueDate"),
                                    QStringLiteral("lblPreviewTaskAssignee"), QStringLiteral("framePreviewTaskNotes")})
            QVERIFY2(f.widget(name)->isHidden(), qPrintable(name));
        QCOMPARE(f.taskIdText(), id);
        QVERIFY(!f.pane.isShowingTask());

        // A resize of the cleared pane does not bring the notes back.
        f.pane.resize(640, 400);
        QVERIFY(f.frame()->isHidden());
    }

    // A current row with no remembered row clears the pane and leaves no id. After a task was
    // shown, current row 0, meaning none, clears the pane but keeps the last id.
    void nothingRememberedOrNoCurrentRowClears() {
        PaneFixture f;
        f.fill({PaneTask(), PaneTask()});
        f.grid.setCurrentRow(1);
        f.pane.UpdatePreviewPane(&f.grid);
        QVERIFY(f.label("lblPreviewTaskName")->isHidden());
        QCOMPARE(f.taskIdText(), QString());

        f.preview(2);
        QVERIFY(f.label("lblPreviewTaskName")->isVisible());
        f.grid.setCurrentRow(0);
        f.pane.UpdatePreviewPane(&f.grid);
        QVERIFY(f.label("lblPreviewTaskName")->isHidden());
        QVERIFY(f.frame()->isHidden());
        QCOMPARE(f.taskIdText(), f.ids.at(1).toString());
    }

    void notesFrameFollowsTheRoom() {
        PaneFixture f;
        PaneTask task;
        task.importance = QStringLiteral("3 - Low");
        task.context = QStringLiteral("@Home");
        task.due = QDate(2030, 1, 2);
        task.assignee = QStringLiteral("Bob");
        f.fill({task});
        f.pane.resize(600, 400);
        f.preview(1);
        QGroupBox* frame = f.frame();
        QVERIFY(frame->isVisible());
        // All four labels are shown, so the frame starts at 154 and stops 16 above the bottom. At
        // height 400 it is 400-154-16 = 230 high, and 14+572+14 fills the 600-wide pane.
        QCOMPARE(frame->geometry(), QRect(14, 154, 572, 400 - 154 - 16));
        // The notes box sits 4 across and 16 down inside the frame and is 21 shorter, so 209 high
        // for a 230-high frame.
        QCOMPARE(f.notes()->geometry(), QRect(4, 16, 564, frame->height() - 21));
        // Line1 and the labels are 568 wide, 16 in from each side: 16+568+16 = 600.
        QCOMPARE(f.widget("Line1")->geometry(), QRect(16, 40, 568, 1));
        QCOMPARE(f.label("lblPreviewTaskAssignee")->width(), 568);

        f.pane.resize(600, 154 + 24); // room of 360 twips below the frame's top
        QVERIFY(frame->isHidden());
        // With room again the frame returns, 300-154-16 = 130 high.
        f.pane.resize(600, 300);
        QVERIFY(frame->isVisible());
        QCOMPARE(frame->height(), 300 - 154 - 16);

        // With no current row, LayOutPreviewNotes hides the frame even when there is room for it.
        f.grid.setCurrentRow(0);
        f.pane.LayOutPreviewNotes(&f.grid);
        QVERIFY(frame->isHidden());
    }

    // Typing stops at kMaxTypedNotes characters. From kMaxTypedNotes-2 "x"s, typing "abc" keeps
    // "ab" and drops "c".
    void typingStopsAtTheLimit() {
        PaneFixture f;
        f.fill({PaneTask()});
        f.preview(1);
        QPlainTextEdit* box = f.notes();
        box->setPlainText(QString(kMaxTypedNotes - 2, QLatin1Char('x')));
        box->setFocus();
        box->moveCursor(QTextCursor::End);
        QTest::keyClicks(box, QStringLiteral("abc"));
        QCOMPARE(box->toPlainText().size(), kMaxTypedNotes);
        QVERIFY(box->toPlainText().endsWith(QLatin1String("xab")));

        box->moveCursor(QTextCursor::End);
        QApplication::clipboard()->setText(QStringLiteral("pasted"));
        // The paste is tried only when the clipboard took the text, and it must not grow the box
        // past the limit.
        if (QApplication::clipboard()->text() == QLatin1String("pasted")) {
            box->paste();
            QCOMPARE(box->toPlainText().size(), kMaxTypedNotes);
        }
        // The file holds what the box holds, exactly at the limit.
        QCOMPARE(f.storedNotes(0).toString().size(), kMaxTypedNotes);

        // Typing over a selection replaces it.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Z);
        QCOMPARE(box->toPlainText(), QStringLiteral("z"));
        QCOMPARE(f.storedNotes(0), QVariant(QStringLiteral("z")));

        // The program may assign more than can be typed.
        box->setPlainText(QString(kMaxTypedNotes + 5, QLatin1Char('y')));
        // Text set by setPlainText is not cut to the limit.
        QCOMPARE(box->toPlainText().size(), kMaxTypedNotes + 5);
    }

    // A key released in the notes box is passed on, and leaves DialogMessage (here a dialog's mode)
    // as it was: no marker that could carry over to a later key.
    void keyUpInNotesLeavesNoMarker() {
        PaneFixture f;
        f.fill({PaneTask()});
        f.preview(1);
        // Records keyReleased, whose arguments are the key and the modifiers at release.
        QSignalSpy released(&f.pane, &PreviewPane::keyReleased);
        f.env.ctx.DialogMessage = QStringLiteral("Edit");
        f.notes()->setFocus();
        QTest::keyClick(f.notes(), Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(f.env.ctx.DialogMessage, QStringLiteral("Edit"));
        // Delete, then the Shift key itself, each with the shift state at its release.
        QCOMPARE(released.size(), 2);
        QCOMPARE(released.at(0).at(0).toInt(), int(Qt::Key_Delete));
        QCOMPARE(released.at(0).at(1).value<Qt::KeyboardModifiers>(), Qt::KeyboardModifiers(Qt::ShiftModifier));
        QCOMPARE(released.at(1).at(0).toInt(), int(Qt::Key_Shift));
    }

    // A double click on the name, project, importance or assignee label, on the notes frame, on
    // the notes box or on the pane's background must each send editRequested exactly once.
    void doubleClickRequestsEdit_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QPoint>("pos"); // null: the middle
        QTest::newRow("description") << "lblPreviewTaskName" << QPoint();
        QTest::newRow("project") << "lblPreviewProjectName" << QPoint();
        QTest::newRow("importance") << "lblPreviewTaskImportance" << QPoint();
        QTest::newRow("assignee") << "lblPreviewTaskAssignee" << QPoint();
        // (2, 3) lies above the notes box, which starts 16 pixels down in the frame.
        QTest::newRow("notes frame") << "framePreviewTaskNotes" << QPoint(2, 3);
        QTest::newRow("notes box") << "txtPreviewTaskNotes" << QPoint();
        // (5, 150) lies left of the frame, which starts at x=14.
        QTest::newRow("background") << "picPreviewPane" << QPoint(5, 150);
    }
    void doubleClickRequestsEdit() {
        QFETCH(QString, target);
        QFETCH(QPoint, pos);
        PaneFixture f;
        PaneTask task;
        task.importance = QStringLiteral("2 - Medium");
        task.assignee = QStringLiteral("Bob");
        f.fill({task});
        f.preview(1);
        QSignalSpy edit(&f.pane, &PreviewPane::editRequested);
        QWidget* widget = target == f.pane.objectName() ? &f.pane : f.widget(target);
        QVERIFY(widget && widget->isVisible());
        // A QPlainTextEdit takes its mouse events through its viewport, so the double click is
        // sent there.
        if (auto* box = qobject_cast<QPlainTextEdit*>(widget))
            widget = box->viewport();
        QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, pos.isNull() ? widget->rect().center() : pos);
        QCOMPARE(edit.size(), 1);
    }
};

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestPreviewPane)
#include "tst_previewpane.moc"
