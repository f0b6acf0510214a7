/*
 * Drives the add/edit task dialog through real key, mouse and wheel events against a temporary
 * data file, then checks what it shows, what it stores and which messages it raises. Each test
 * builds a DialogEnv, which seeds projects, contexts, assignees and two tasks, then opens the
 * dialog with a mode string put into ctx.DialogMessage before construction: "Add", "Edit",
 * "AddBD:" followed by a line, or a TaskID as text. The save callback records every SavedTask, and
 * the new id of each insert, so tests can tell an insert from an update. Other windows and
 * programs are imitated while the dialog is open by writing SQL directly, holding an exclusive
 * FileLock, snoozing through AlarmStore or renumbering through TaskOrderStore. The cleanup slot
 * closes any popup left open so it cannot catch the next test's input.
 */
#include "DataFixtures.h"
#include "FakeSeams.h"
#include "app/DialogMarkers.h"
#include "app/SettingsKeys.h"
#include "app/ui/DatePicker.h"
#include "app/ui/FramedPanel.h"
#include "app/ui/PictureButton.h"
#include "data/AlarmStore.h"
#include "data/DataFailures.h"
#include "data/DataSession.h"
#include "data/TaskOrderStore.h"
#include "data/TaskStore.h"
#include "operations/ui/frmAddEditTask.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTimeEdit>
#include <QWheelEvent>
#include <QtTest>

namespace {
// A data file with two active projects and an archived one, contexts, assignees and two tasks.
struct DialogEnv : TestEnv {
    // Filled by the save callback with one entry per save: the inserted TaskID for a new task, or
    // nullopt for an update. A test expecting an edit compares the list to {nullopt}, and a test
    // expecting an insert reads the id back from it.
    QList<std::optional<qint64>> reloads; // every reload after a save, with its new TaskID
    // Every SavedTask passed to the callback, in order; blankAndCommandEntriesStoreEmptyText takes
    // the saved id from here, because a save of an existing task leaves reloads with no id.
    QList<SavedTask> saves;
    qint64 taskA = 0; // in "Home & Garden", context "Phone", due, reminder, notes
    qint64 taskB = 0; // in "Work", completed, with an old completion date

    // Starts from the template file and empties the four tables, so the lists, ids and row counts
    // the tests expect come only from the rows inserted below; for example, the two tasks here are
    // why a failed save still leaves a count of 2.
    DialogEnv() {
        ctx.DataFilePath = MakeTemplateFile(dir.path());
        DataSession s(ctx.DataFilePath);
        for (const char* sql :
             {"DELETE FROM tblTasks", "DELETE FROM tblProjects", "DELETE FROM tblContexts", "DELETE FROM tblAssignees"})
            QVERIFY(s.exec(QString::fromLatin1(sql)));
        // Archived is 0 for the two active projects and -1 for "Old". The dialog's project box is
        // expected to list only the active ones, and a task moved into "Old" opens with no project
        // selected.
        for (const auto& [name, archived] : {std::pair{"Home && Garden", 0}, {"Work", 0}, {"Old", -1}})
            QVERIFY(s.exec(QStringLiteral("INSERT INTO tblProjects (ProjectName, Archived) VALUES (?, ?)"),
                           {QString::fromLatin1(name), archived}));
        // Inserted in this order, the contexts and then the assignees appear after the leading
        // blank entry, exactly as initialisation compares them.
        for (const char* name : {"Phone", "Office"})
            QVERIFY(s.exec(QStringLiteral("INSERT INTO tblContexts (ContextName) VALUES (?)"), {QLatin1String(name)}));
        for (const char* name : {"Me", "Ann"})
            QVERIFY(
                s.exec(QStringLiteral("INSERT INTO tblAssignees (AssigneeName) VALUES (?)"), {QLatin1String(name)}));
        // The tasks go through TaskStore rather than raw SQL, so they are stored in the form the
        // dialog reads, and insertedId gives the ids the tests open by.
        TaskStore store(ctx);
        Task a;
        a.name = QStringLiteral("Water plants");
        a.projectName = QStringLiteral("Home & Garden");
        a.context = QStringLiteral("Phone");
        a.assignee = QStringLiteral("Ann");
        a.importance = QStringLiteral("1 - High");
        // A due date at midnight; initialisation checks that reading it back by TaskID keeps its
        // day and year.
        a.due = TaskDate::at(QDateTime(QDate(2011, 3, 5), QTime(0, 0)));
        a.alarmOn = true;
        // A reminder switched on at 7:15; the reminder tests step the hour section up to 8:15 from
        // here.
        a.alarmAt = TaskDate::at(QDateTime(QDate(2026, 3, 20), QTime(7, 15)));
        // Mixes three line-break forms: "\r\n", a lone "\r" and a lone "\n". The dialog shows each
        // one as "\n", and a save writes each one back as "\r\n".
        a.notes = QStringLiteral("line one\r\nline two\rline three\nend");
        taskA = store.insert(a).insertedId();
        Task b;
        b.name = QStringLiteral("Report");
        b.projectName = QStringLiteral("Work");
        // Completed, with a completion date well before the fake clock's day. An edit that leaves
        // the check box alone must keep that old date rather than stamp today.
        b.completed = true;
        b.completedOn = TaskDate::at(QDateTime(QDate(2020, 1, 5), QTime(0, 0)));
        taskB = store.insert(b).insertedId();
    }

    // The mode must be in ctx.DialogMessage before the dialog is built, because the dialog reads
    // it when it is constructed; the add and brain-dump tests check afterwards that it was
    // emptied. The function returns nullptr if the window is never exposed, so each caller's
    // QVERIFY(w) stops the test instead of letting it drive a hidden window.
    std::unique_ptr<frmAddEditTask> open(const QString& mode, const TaskDialogView& view = {}) {
        ctx.DialogMessage = mode;
        auto w = std::make_unique<frmAddEditTask>(ctx, view, [this](const SavedTask& saved) {
            saves << saved;
            // saved.id.value() is read only for an insert; an update records nullopt.
            reloads << (saved.inserted ? std::optional<qint64>(saved.id.value()) : std::nullopt);
        });
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            return nullptr;
        return w;
    }
    // Reads a row through TaskStore; a missing id yields a default Task, so a comparison fails
    // instead of dereferencing an empty optional.
    Task stored(qint64 id) { return TaskStore(ctx).task(TaskId(id)).value_or(Task{}); }
};

// Every item text in index order, including the leading blank entry, so a comparison checks both
// the contents and the position of each entry.
QStringList entries(const QComboBox* box) {
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

// The main window's list of active projects with index 1, "Work", current. Rows that expect "Work"
// selected in project view rely on this index.
TaskDialogView projectView() {
    TaskDialogView view;
    view.projectList = {QStringLiteral("Home & Garden"), QStringLiteral("Work")};
    view.projectListIndex = 1;
    return view;
}

// Picks an entry of a drop-down list with the keyboard, as a user does.
void pick(QComboBox* box, const QString& text) {
    // The focus comes first so that the key clicks go to the box's own key handling, as a user's
    // keys would.
    box->setFocus();
    const int target = box->findText(text);
    QVERIFY2(target >= 0, qPrintable(text));
    // Home moves to index 0 and then Down is pressed once per step; for example, a target at index
    // 2 is Home followed by two Downs. The final QCOMPARE catches a box whose entries are not
    // where findText found them.
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < target; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentText(), text);
}

// A box's stored text columns of one task and how they are stored ("text" or "null").
QStringList storedBoxes(const QString& path, qint64 id) {
    // SQLite's typeof tells empty text from Null. A Null column yields "null:" and an empty string
    // yields "text:", which the blank-entry test relies on.
    QStringList out;
    for (const char* column : {"TaskImportance", "TaskContext", "TaskAssignee"}) {
        const QString c = QLatin1String(column);
        out << QueryValue(
                   path,
                   QStringLiteral("SELECT typeof(%1) || ':' || IFNULL(%1, '') FROM tblTasks WHERE TaskID = ?").arg(c),
                   {id})
                   .toString();
    }
    return out;
}

// The wheel turned one notch down over a widget.
void wheelDown(QWidget* w) {
    // Aims at the widget's centre in its own coordinates. An angle delta of -120 on the y axis is
    // one notch toward the user, which Qt reads as scrolling down.
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &wheel);
}

// Loops because closing one popup can leave another one active. This is used in cleanup and after
// messages that open the project box's list on their own.
void closePopups() {
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}
} // namespace

class TestAddEditTask : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Fixes the locale to US English, so the time boxes use "h:mm AP" or "H:mm" and the time
    // stamps have the expected shape on any machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // A list or popup opened by one test would otherwise stay active and take the next test's
    // keys.
    void cleanup() { closePopups(); }

    // Opening: caption, frame text, which project list and which entry, and the fields' defaults.
    void initialisation_data() {
        QTest::addColumn<QString>("mode");
        // Cast to ViewMode in initialisation; each row name says which view its number stands for.
        QTest::addColumn<int>("viewMode");
        QTest::addColumn<QString>("currentProject");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QStringList>("projects");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("name");
        const QStringList listed{QStringLiteral("Home & Garden"), QStringLiteral("Work")};
        const QString add = QStringLiteral(" Add New Task"), edit = QStringLiteral(" Edit Task");
        const QString bd = QStringLiteral(" Add New (Brain Dump) Task");
        const QString newFrame = QStringLiteral("New Task Details"), editFrame = QStringLiteral("Edit Task Details");
        QTest::newRow("add, project view") << "Add" << 0 << "" << add << newFrame << listed << "Work"
                                           << "";
        // The current project is given in lower case and "Home & Garden" is still expected to be
        // selected, so the dialog matches the main window's project ignoring case.
        QTest::newRow("add, all tasks, row")
            << "Add" << 7 << "home & garden" << add << newFrame << listed << "Home & Garden"
            << "";
        QTest::newRow("add, all tasks, none") << "Add" << 7 << "" << add << newFrame << listed << ""
                                              << "";
        QTest::newRow("add, grouped, header") << "Add" << 3 << "Work" << add << newFrame << listed << "Work"
                                              << "";
        // After "AddBD:", the text becomes the task's name, and no project is preselected even
        // though the main window shows "Work".
        QTest::newRow("brain dump, project view") << "AddBD:Buy milk" << 0 << "Work" << bd << newFrame << listed << ""
                                                  << "Buy milk";
        QTest::newRow("brain dump, grouped") << "AddBD:Buy milk" << 1 << "Work" << bd << newFrame << listed << ""
                                             << "Buy milk";
        QTest::newRow("edit, project view") << "Edit" << 0 << "" << edit << editFrame << listed << "Work"
                                            << "Water plants";
        QTest::newRow("edit, all tasks") << "Edit" << 7 << "Work" << edit << editFrame << listed << "Home & Garden"
                                         << "Water plants";
        // "#A" is a placeholder that initialisation replaces with task A's id, because ids are
        // known only once DialogEnv has run.
        QTest::newRow("by TaskID") << "#A" << 7 << "" << edit << editFrame << listed << "Home & Garden"
                                   << "Water plants";
    }
    void initialisation() {
        QFETCH(QString, mode);
        QFETCH(int, viewMode);
        QFETCH(QString, currentProject);
        DialogEnv env;
        env.ctx.viewMode = static_cast<ViewMode>(viewMode);
        TaskDialogView view = projectView();
        // Every row gets task A as the main window's current task; only the edit rows are expected
        // to load it.
        view.currentTaskId = TaskId(env.taskA);
        view.currentProjectName = currentProject;
        if (mode == QLatin1String("#A"))
            mode = QString::number(env.taskA);
        auto w = env.open(mode, view);
        QVERIFY(w);
        QTEST(w->windowTitle(), "caption");
        QTEST(w->fraTask->caption(), "frame");
        QTEST(entries(w->cboProject), "projects");
        // A current index of -1 is read as an empty selection, because currentText would not say
        // that nothing is chosen.
        QTEST(w->cboProject->currentIndex() < 0 ? QString() : w->cboProject->currentText(), "selected");
        QTEST(w->txtTaskName->text(), "name");
        QCOMPARE(entries(w->cboContext), (QStringList{QString(), "Phone", "Office"}));
        QCOMPARE(entries(w->cboAssignee), (QStringList{QString(), "Me", "Ann"}));
        // Only the first four importance entries are fixed here; whatever follows them is not
        // compared.
        QCOMPARE(entries(w->cboImportance).mid(0, 4), (QStringList{QString(), "1 - High", "2 - Medium", "3 - Low"}));
        // Names stop at 80 characters; brainDumpCancelQuestion relies on this limit to split a
        // long line.
        QCOMPARE(w->txtTaskName->maxLength(), 80);
        if (mode.startsWith(QLatin1String("Add"))) {
            QCOMPARE(w->mode(), QStringLiteral("Add"));
            QVERIFY(!w->dtpDueDate->isSet());
            QVERIFY(!w->ckReminder->isChecked());
            QVERIFY(!w->dtpReminderDate->isVisible());
            // With the reminder off, its date still defaults to the fake clock's day and its time
            // to 8:00. addStoresEveryField steps up from that 8:00.
            QCOMPARE(w->dtpReminderDate->date(), std::optional<QDate>(env.clock.today()));
            QCOMPARE(w->dtpReminderTime->time(), QTime(8, 0));
            // Nothing chosen: the blank entry, from which Down reaches the first real entry.
            for (QComboBox* box : {w->cboContext, w->cboImportance, w->cboAssignee})
                QCOMPARE(box->currentIndex(), 0);
            w->cboImportance->setFocus();
            QTest::keyClick(w->cboImportance, Qt::Key_Down);
            QCOMPARE(w->cboImportance->currentText(), QStringLiteral("1 - High"));
            // A new task has no TaskID until it is saved.
            QCOMPARE(w->editedTaskId(), std::nullopt);
        } else {
            // Read from the file by TaskID: a due date of 3/5/2011 stays in 2011.
            QCOMPARE(w->editedTaskId(), std::optional<TaskId>(TaskId(env.taskA)));
            QCOMPARE(w->dtpDueDate->date(), std::optional<QDate>(QDate(2011, 3, 5)));
            QVERIFY(w->ckReminder->isChecked());
            QVERIFY(w->dtpReminderTime->isVisible());
            QCOMPARE(w->dtpReminderDate->date(), std::optional<QDate>(QDate(2026, 3, 20)));
            QCOMPARE(w->dtpReminderTime->time(), QTime(7, 15));
            QCOMPARE(w->cboContext->currentText(), QStringLiteral("Phone"));
            QCOMPARE(w->cboAssignee->currentText(), QStringLiteral("Ann"));
            QCOMPARE(w->cboImportance->currentText(), QStringLiteral("1 - High"));
            // The three break forms stored for task A all show as "\n" in the notes box.
            QCOMPARE(w->txtNotes->toPlainText(), QStringLiteral("line one\nline two\nline three\nend"));
            QVERIFY(!w->ckCompleted->isChecked());
        }
        // Neither opening in any mode nor loading task A may raise a message.
        QVERIFY(env.messages.shown.isEmpty());
    }

    // A new task typed and chosen with the keyboard is stored with exactly these fields, and the
    // reload gets its TaskID; quotes, "%", "&" and non-Latin letters come back as typed.
    void addStoresEveryField() {
        DialogEnv env;
        env.ctx.viewMode = ViewMode::Ungrouped;
        auto w = env.open(QStringLiteral("Add"));
        QVERIFY(w);
        // Holds quotes, "%", "&" and letters beyond ASCII, to show that the text goes through the
        // store and back without escaping or change.
        const QString name = QStringLiteral("Say \"hi\" 100% & 'ok' Zoë 東京");
        // keyClicks sends only the ASCII part, up to "Zo"; the rest follows as one key event with
        // text.
        QTest::keyClicks(w->txtTaskName, name.left(name.indexOf(QLatin1String("Zo"))));
        // Letters beyond ASCII arrive as key events carrying their text, as from an input method.
        QTest::sendKeyEvent(QTest::Click, w->txtTaskName, Qt::Key_unknown, QStringLiteral("Zoë 東京"), Qt::NoModifier);
        pick(w->cboProject, QStringLiteral("Home & Garden"));
        pick(w->cboImportance, QStringLiteral("3 - Low"));
        pick(w->cboContext, QStringLiteral("Office"));
        pick(w->cboAssignee, QStringLiteral("Me"));
        // Clicking the due date's check box sets the date to today; it is stored as today at
        // midnight, as checked below.
        QTest::mouseClick(w->dtpDueDate->checkBox(), Qt::LeftButton);
        QTest::mouseClick(w->ckReminder, Qt::LeftButton);
        QVERIFY(w->dtpReminderTime->isVisible());
        w->dtpReminderTime->setFocus();
        w->dtpReminderTime->setCurrentSection(QDateTimeEdit::HourSection);
        // The reminder defaults to 8:00, so one Up in the hour section gives 9:00, which the
        // stored alarm time is compared with.
        QTest::keyClick(w->dtpReminderTime, Qt::Key_Up); // 9:00 AM
        QTest::mouseClick(w->txtNotes->viewport(), Qt::LeftButton);
        QTest::keyClicks(w->txtNotes, QStringLiteral("a & b"));
        // In the notes, Return must insert a line break rather than press the default button; the
        // next line checks that the dialog is still open.
        QTest::keyClick(w->txtNotes, Qt::Key_Return); // a new line, not OK
        QVERIFY(w->isVisible());
        QTest::keyClicks(w->txtNotes, QStringLiteral("50%"));
        QTest::mouseClick(w->cmdSave, Qt::LeftButton);

        QVERIFY(!w->isVisible());
        QVERIFY(env.ctx.DialogMessage.isEmpty()); // no marker left to swallow the next key
        // Exactly one save, and it is an insert, so its entry carries the new TaskID.
        QCOMPARE(env.reloads.size(), 1);
        QVERIFY(env.reloads[0].has_value());
        const Task t = env.stored(*env.reloads[0]);
        QCOMPARE(t.name, name);
        QCOMPARE(t.projectName, QStringLiteral("Home & Garden"));
        QCOMPARE(t.importance, QStringLiteral("3 - Low"));
        QCOMPARE(t.context, QStringLiteral("Office"));
        QCOMPARE(t.assignee, QStringLiteral("Me"));
        QCOMPARE(t.due.dateTime(), QDateTime(env.clock.today(), QTime(0, 0)));
        QVERIFY(t.alarmOn);
        QCOMPARE(t.alarmAt.dateTime(), QDateTime(env.clock.today(), QTime(9, 0)));
        // The notes' typed "\n" is stored as "\r\n".
        QCOMPARE(t.notes, QStringLiteral("a & b\r\n50%"));
        QVERIFY(!t.completed);
        QCOMPARE(t.completedOn.kind(), TaskDate::Kind::NoDate);
        // The two seeded tasks plus the new one.
        QCOMPARE(QueryValue(env.ctx.DataFilePath, QStringLiteral("SELECT COUNT(*) FROM tblTasks")).toInt(), 3);
        QVERIFY(env.messages.shown.isEmpty());
    }

    // Edit takes its TaskID when it opens: what the main window shows afterwards does not change
    // which task is written. Fields the dialog does not show stay; the old completion date stays.
    void editSavesToTheTaskItOpened() {
        DialogEnv env;
        env.ctx.viewMode = ViewMode::Ungrouped;
        TaskDialogView view;
        view.currentTaskId = TaskId(env.taskB);
        // Opens in "Edit" with task B current. The next lines prove that task A is untouched, so
        // the dialog wrote to the task it opened.
        auto w = env.open(QStringLiteral("Edit"), view);
        QVERIFY(w);
        QVERIFY(w->ckCompleted->isChecked());
        const Task before = env.stored(env.taskA);
        w->txtTaskName->setFocus();
        QTest::keyClick(w->txtTaskName, Qt::Key_End);
        QTest::keyClicks(w->txtTaskName, QStringLiteral(" v2"));
        // Return in the name box presses the default button, OK.
        QTest::keyClick(w->txtTaskName, Qt::Key_Return); // Enter is OK
        QVERIFY(!w->isVisible());
        const Task t = env.stored(env.taskB);
        QCOMPARE(t.name, QStringLiteral("Report v2"));
        QVERIFY(t.completed);
        // The completion date survives because the check box was already checked and was left
        // alone.
        QCOMPARE(t.completedOn.dateTime().date(), QDate(2020, 1, 5));
        QCOMPARE(t.notes, QStringLiteral("")); // an edited task's blank notes are empty text
        QVERIFY(!t.notes.isNull());
        QCOMPARE(env.stored(env.taskA), before);
        // One save, an update: the list holds nullopt rather than a new id.
        QCOMPARE(env.reloads, (QList<std::optional<qint64>>{std::nullopt}));
    }

    // Notes keep the file's "\r\n" form; every break form read comes back as "\r\n".
    void editKeepsNotesAndCompletesWithToday() {
        DialogEnv env;
        // Opens by TaskID with no view; the task is read straight from the file.
        auto w = env.open(QString::number(env.taskA));
        QVERIFY(w);
        // This click checks Completed, which was off for task A.
        QTest::mouseClick(w->ckCompleted, Qt::LeftButton);
        QTest::mouseClick(w->cmdSave, Qt::LeftButton);
        const Task t = env.stored(env.taskA);
        QCOMPARE(t.notes, QStringLiteral("line one\r\nline two\r\nline three\r\nend"));
        QCOMPARE(t.completedOn.dateTime().date(), env.clock.today());
        // Completing a task switches its reminder off and empties the reminder time, while the due
        // date stays as it was.
        QVERIFY(!t.alarmOn); // completing clears the reminder
        QCOMPARE(t.alarmAt.kind(), TaskDate::Kind::Empty);
        QCOMPARE(t.due.dateTime().date(), QDate(2011, 3, 5));
    }

    // A stored value that its list does not hold is added to the box and selected, so OK keeps it.
    void outOfListValuesAreKept() {
        DialogEnv env;
        // Raw SQL writes values that none of the lists hold, and an assignee in lower case, which
        // TaskStore would not be needed for.
        DataSession(env.ctx.DataFilePath)
            .exec(QStringLiteral("UPDATE tblTasks SET TaskContext = 'Garage', TaskAssignee = 'ann', "
                                 "TaskImportance = '9 - Someday' WHERE TaskID = ?"),
                  {env.taskA});
        auto w = env.open(QString::number(env.taskA));
        QVERIFY(w);
        QCOMPARE(w->cboContext->currentText(), QStringLiteral("Garage"));
        // "ann" is matched to the listed "Ann" ignoring case, so no extra entry is added for it.
        QCOMPARE(w->cboAssignee->currentText(), QStringLiteral("Ann")); // matched ignoring case
        QCOMPARE(w->cboImportance->currentText(), QStringLiteral("9 - Someday"));
        QVERIFY(env.messages.shown.isEmpty());
        QTest::mouseClick(w->cmdSave, Qt::LeftButton);
        const Task t = env.stored(env.taskA);
        QCOMPARE(t.context, QStringLiteral("Garage"));
        QCOMPARE(t.importance, QStringLiteral("9 - Someday"));
    }

    // The messages of OK keep the dialog open with the input.
    void okMessages() {
        DialogEnv env;
        env.ctx.viewMode = ViewMode::Ungrouped;
        auto w = env.open(QStringLiteral("Add"));
        QVERIFY(w);
        // Spaces only, so the name counts as empty for a new task.
        QTest::keyClicks(w->txtTaskName, QStringLiteral("   "));
        QTest::mouseClick(w->cmdSave, Qt::LeftButton);
        // The project is checked before the name, so the first OK reports only the missing
        // project.
        QCOMPARE(env.messages.texts(), QStringList{"Please select a project to save this task under."});
        // After that message, the project box opens its own list.
        QTRY_VERIFY(w->cboProject->view()->isVisible());
        closePopups();
        pick(w->cboProject, QStringLiteral("Work"));
        QTest::mouseClick(w->cmdSave, Qt::LeftButton);
        // The blank name is rejected, the box is emptied and it takes the focus.
        QCOMPARE(env.messages.texts().last(), QStringLiteral("Task must have a description (name)."));
        QVERIFY(w->isVisible());
        QCOMPARE(w->txtTaskName->text(), QString());
        QVERIFY(w->txtTaskName->hasFocus());
        // Neither failed OK wrote a row.
        QCOMPARE(QueryValue(env.ctx.DataFilePath, QStringLiteral("SELECT COUNT(*) FROM tblTasks")).toInt(), 2);

        // An existing task keeps a description of spaces as typed; an archived project is not offered.
        TaskDialogView view;
        // Moving task B into the archived project leaves its project out of the box, so it opens
        // with index -1 and OK asks for a project.
        DataSession(env.ctx.DataFilePath)
            .exec(QStringLiteral("UPDATE tblTasks SET ProjectName = 'Old' WHERE TaskID = ?"), {env.taskB});
        auto e = env.open(QString::number(env.taskB), view);
        QVERIFY(e);
        QCOMPARE(e->cboProject->currentIndex(), -1);
        QTest::mouseClick(e->cmdSave, Qt::LeftButton);
        QCOMPARE(env.messages.texts().last(), QStringLiteral("Please select a project to save this task under."));
        closePopups();
        pick(e->cboProject, QStringLiteral("Work"));
        e->txtTaskName->setFocus();
        e->txtTaskName->selectAll();
        QTest::keyClicks(e->txtTaskName, QStringLiteral("  "));
        QTest::mouseClick(e->cmdSave, Qt::LeftButton);
        QVERIFY(!e->isVisible());
        // For an existing task, a name of two spaces is stored as typed instead of being rejected.
        QCOMPARE(env.stored(env.taskB).name, QStringLiteral("  "));
    }

    // A brain-dump task in the project view asks before Cancel loses the line, also after OK
    // stopped on a message; a line longer than the description goes whole into the notes.
    void brainDumpCancelQuestion() {
        DialogEnv env;
        env.ctx.viewMode = ViewMode::Project;
        // 78 x's plus the 11 characters of "yz and more" make 89 characters. The name gets the
        // first 80, which end in "yz", and the notes get all 89.
        const QString line = QString(78, QLatin1Char('x')) + QStringLiteral("yz and more");
        auto w = env.open(QStringLiteral("AddBD:") + line, projectView());
        QVERIFY(w);
        QCOMPARE(w->txtTaskName->text(), line.left(80));
        QCOMPARE(w->txtNotes->toPlainText(), line);
        // In project view, a brain-dump task opens the project list on its own.
        QTRY_VERIFY(w->cboProject->view()->isVisible());
        // Enter reaching the box while its list is open chooses the entry; it does not save.
        w->cboProject->setCurrentIndex(0);
        w->cboProject->view()->setCurrentIndex(w->cboProject->model()->index(1, 0));
        QTest::keyClick(w->cboProject, Qt::Key_Return);
        QVERIFY(w->isVisible());
        QCOMPARE(env.reloads.size(), 0);
        QVERIFY(!w->cboProject->view()->isVisible());
        QCOMPARE(w->cboProject->currentIndex(), 1);
        // With the project cleared, OK stops on its message, which is the case the question must
        // still follow.
        w->cboProject->setCurrentIndex(-1);
        QTest::mouseClick(w->cmdSave, Qt::LeftButton); // no project: stays open
        closePopups();
        // The queued answer is taken by the next question; false is No, so Cancel keeps the dialog
        // open.
        env.messages.answers.enqueue(false);
        QTest::mouseClick(w->cmdCancel, Qt::LeftButton);
        QVERIFY(w->isVisible());
        QCOMPARE(env.messages.shown.last().text,
                 QStringLiteral("If you cancel out of this dialog, this brain dump task won't be added to your task "
                                "list. Are you sure you want to cancel?"));
        QCOMPARE(env.messages.shown.last().title, QStringLiteral("Are you sure?"));
        // This time the answer is Yes, and Escape acts as Cancel and closes the dialog.
        env.messages.answers.enqueue(true);
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        QVERIFY(env.ctx.DialogMessage.isEmpty()); // no marker left to swallow the next key
        // Cancelling dropped the line: still only the two seeded tasks.
        QCOMPARE(QueryValue(env.ctx.DataFilePath, QStringLiteral("SELECT COUNT(*) FROM tblTasks")).toInt(), 2);

        // Outside the project view Cancel does not ask.
        env.ctx.viewMode = ViewMode::Ungrouped;
        // The message count before the second dialog opens, to prove that its Cancel asks nothing.
        const int asked = env.messages.shown.size();
        auto other = env.open(QStringLiteral("AddBD:Short"));
        QVERIFY(other);
        // Any list the dialog opened is closed first, so the click reaches Cancel.
        closePopups();
        QTest::mouseClick(other->cmdCancel, Qt::LeftButton);
        QVERIFY(!other->isVisible());
        QCOMPARE(env.messages.shown.size(), asked);
    }

    // The stamp goes at the caret once the notes were used, else after two line breaks at the end.
    void timeStamp_data() {
        QTest::addColumn<bool>("use24");
        QTest::addColumn<bool>("useNotes");
        QTest::addColumn<QString>("expected");
        // With the notes untouched, the stamp goes after two line breaks at the end, in the fake
        // clock's date and time; the 24-hour row differs only in the time's format.
        QTest::newRow("12-hour, end") << false << false << "line one\nline two\nline three\nend\n\n3/14/26 9:30 AM - ";
        QTest::newRow("24-hour, end") << true << false << "line one\nline two\nline three\nend\n\n3/14/26 9:30 - ";
        // Ctrl+Home in the notes puts the caret at the start, and the stamp goes there before the
        // existing text.
        QTest::newRow("caret") << false << true << "3/14/26 9:30 AM - line one\nline two\nline three\nend";
    }
    void timeStamp() {
        QFETCH(bool, use24);
        QFETCH(bool, useNotes);
        DialogEnv env;
        // The setting picks both the reminder time box's format and the stamp's time format.
        env.settings->write(Key::Use24HourFormat, use24);
        auto w = env.open(QString::number(env.taskA));
        QVERIFY(w);
        QCOMPARE(w->dtpReminderTime->displayFormat(), use24 ? QStringLiteral("H:mm") : QStringLiteral("h:mm AP"));
        if (useNotes) {
            w->txtNotes->setFocus();
            // Focusing the notes and moving the caret marks them as used, so the stamp follows the
            // caret.
            QTest::keyClick(w->txtNotes, Qt::Key_Home, Qt::ControlModifier);
        }
        QTest::mouseClick(w->cmdTimeStamp, Qt::LeftButton);
        QTEST(w->txtNotes->toPlainText(), "expected");
        QVERIFY(w->txtNotes->hasFocus());
        // The caret must sit just after " - " so that typing continues the stamped entry.
        const int after = w->txtNotes->toPlainText().indexOf(QStringLiteral(" - ")) + 3;
        QCOMPARE(w->txtNotes->textCursor().position(), after);
    }

    // Notes stop at 20,000 characters, however they arrive.
    void notesLimit() {
        DialogEnv env;
        env.ctx.viewMode = ViewMode::Ungrouped;
        auto w = env.open(QStringLiteral("Add"));
        QVERIFY(w);
        w->txtNotes->setFocus();
        // 19,998 characters inserted in one go, then four typed; only "ab" fit, which brings the
        // total to exactly 20,000.
        w->txtNotes->insertPlainText(QString(19998, QLatin1Char('n')));
        QTest::keyClicks(w->txtNotes, QStringLiteral("abcd"));
        QCOMPARE(w->txtNotes->toPlainText().size(), 20000);
        QVERIFY(w->txtNotes->toPlainText().endsWith(QLatin1String("ab")));
    }

    // A write that fails shows one message and leaves the dialog open with the input.
    void failedWriteKeepsTheDialog() {
        DialogEnv env;
        env.ctx.viewMode = ViewMode::Ungrouped;
        auto w = env.open(QStringLiteral("Add"));
        QVERIFY(w);
        QTest::keyClicks(w->txtTaskName, QStringLiteral("Blocked"));
        pick(w->cboProject, QStringLiteral("Work"));
        {
            // The exclusive lock lasts only to the closing brace, so the second OK below finds the
            // file free.
            FileLock lock(env.ctx.DataFilePath, FileLock::Exclusive);
            QVERIFY(lock.isHeld());
            QTest::mouseClick(w->cmdSave, Qt::LeftButton);
        }
        QVERIFY(w->isVisible());
        // One message, with no second one for the same failure.
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(w->txtTaskName->text(), QStringLiteral("Blocked"));
        // A failed write calls back nothing.
        QVERIFY(env.reloads.isEmpty());
        QTest::mouseClick(w->cmdSave, Qt::LeftButton); // the file answers again
        QVERIFY(!w->isVisible());
        QCOMPARE(env.reloads.size(), 1);
    }

    // Tab visits every control in reading order, the due date's check box included.
    void tabOrder() {
        DialogEnv env;
        env.ctx.viewMode = ViewMode::Ungrouped;
        auto w = env.open(QString::number(env.taskA));
        QVERIFY(w);
        // Waits for the focus, which reaches the name box only after the window is shown.
        QTRY_VERIFY(w->txtTaskName->hasFocus());
        QStringList visited;
        // The cap of 40 presses ends the loop if the tab order never comes back to the name box.
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* f = QApplication::focusWidget();
            const QString name = f->objectName();
            // A widget inside a DatePicker is named with the picker's name, so the due date's
            // check box is recorded as "dtpDueDate.chkSet".
            const QString step = f->parentWidget() && qobject_cast<DatePicker*>(f->parentWidget())
                                     ? f->parentWidget()->objectName() + QLatin1Char('.') + name
                                     : name;
            // Tab steps through the sections of a date or time box before it leaves the box.
            if (visited.isEmpty() || visited.last() != step)
                visited << step;
            // A return to the name box closes the round.
            if (f == w->txtTaskName)
                break;
        }
        // Task A is due 3/5/2011: the due date's box takes the focus after its check box.
        QCOMPARE(visited,
                 (QStringList{"cboProject", "cboImportance", "cboContext", "cboAssignee", "dtpDueDate.chkSet",
                              "dtpDueDate.dateEdit", "ckReminder", "dtpReminderDate.dateEdit", "dtpReminderTime",
                              "txtNotes", "cmdTimeStamp", "ckCompleted", "cmdSave", "cmdCancel", "txtTaskName"}));
    }

    // A box left blank is stored as empty text, never Null; "Edit List..." shown by browsing the
    // closed box with a key or the wheel opens nothing and OK stores no command as a value.
    void blankAndCommandEntriesStoreEmptyText_data() {
        // The second and third columns are empty when no box is browsed.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("box"); // the box browsed onto its command entry, or none
        QTest::addColumn<QString>("how"); // "down", "up" or "wheel"
        QTest::newRow("new task, nothing chosen") << "Add"
                                                  << ""
                                                  << "";
        QTest::newRow("new task, Down onto the context command") << "Add"
                                                                 << "cboContext"
                                                                 << "down";
        QTest::newRow("new task, wheel onto the assignee command") << "Add"
                                                                   << "cboAssignee"
                                                                   << "wheel";
        // "A" stands for task A; its id is put in when the test opens the dialog.
        QTest::newRow("edited task, Up from its context onto the command") << "A"
                                                                           << "cboContext"
                                                                           << "up";
    }
    void blankAndCommandEntriesStoreEmptyText() {
        QFETCH(QString, mode);
        QFETCH(QString, box);
        QFETCH(QString, how);
        DialogEnv env;
        env.ctx.viewMode = ViewMode::Ungrouped;
        // The task's stored blanks are Null (as an older version left them).
        QVERIFY(
            DataSession(env.ctx.DataFilePath)
                .exec(QStringLiteral("UPDATE tblTasks SET TaskImportance = NULL, TaskAssignee = NULL WHERE TaskID = ?"),
                      {env.taskA}));
        TaskDialogView view;
        int windowsOpened = 0;
        // Counters for the list windows; browsing onto a command entry must not open one.
        view.listWindows.editContexts = [&] { ++windowsOpened; };
        view.listWindows.editAssignees = [&] { ++windowsOpened; };
        auto w = env.open(mode == QLatin1String("A") ? QString::number(env.taskA) : mode, view);
        QVERIFY(w);
        if (mode == QLatin1String("Add")) {
            QTest::keyClicks(w->txtTaskName, QStringLiteral("Plain"));
            pick(w->cboProject, QStringLiteral("Work"));
        }
        if (!box.isEmpty()) {
            auto* b = w->findChild<QComboBox*>(box);
            b->setFocus();
            if (how == QLatin1String("wheel")) {
                wheelDown(b);
            } else {
                QTest::keyClick(b, how == QLatin1String("up") ? Qt::Key_Up : Qt::Key_Down);
            }
            // Browsing the closed box shows its command entry without opening its list.
            QCOMPARE(b->currentText(), QStringLiteral("Edit List..."));
            QVERIFY(!b->view()->isVisible());
            // Enter in the box presses OK, which must store empty text, not the command's words.
            QTest::keyClick(b, Qt::Key_Return); // Enter is OK
        } else {
            QTest::mouseClick(w->cmdSave, Qt::LeftButton);
        }
        QVERIFY(!w->isVisible());
        QCOMPARE(windowsOpened, 0);
        QCOMPARE(env.saves.size(), 1);
        const qint64 id = env.saves[0].id.value();
        const QStringList stored = storedBoxes(env.ctx.DataFilePath, id);
        // All three columns are stored as empty text, including the ones that were Null before and
        // the ones left untouched.
        QCOMPARE(stored, (QStringList{"text:", "text:", "text:"}));
    }

    // A snooze or a dismissal made while the task is open (its reminder rings over the dialog) is
    // kept by an OK that leaves the reminder as shown; a reminder the user changed is written.
    void okKeepsAReminderAnsweredMeanwhile_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("changeReminder");
        QTest::newRow("snoozed") << "snooze" << false;
        QTest::newRow("dismissed") << "dismiss" << false;
        QTest::newRow("snoozed, then changed in the dialog") << "snooze" << true;
    }
    void okKeepsAReminderAnsweredMeanwhile() {
        QFETCH(QString, answer);
        QFETCH(bool, changeReminder);
        DialogEnv env;
        auto w = env.open(QString::number(env.taskA));
        QVERIFY(w);
        QVERIFY(w->ckReminder->isChecked());
        // The snooze target is the alarm's day at 8:15, with a snooze interval of 5.
        const QDateTime until(QDate(2026, 3, 20), QTime(8, 15));
        AlarmStore alarms(env.ctx);
        if (answer == QLatin1String("snooze"))
            QVERIFY(alarms.snooze(env.taskA, until, 5).isOk());
        else
            QVERIFY(alarms.clear(env.taskA).isOk());
        // What the other window left, which a save that leaves the reminder as shown must keep.
        const Task answered = env.stored(env.taskA);
        if (changeReminder) {
            w->dtpReminderTime->setFocus();
            w->dtpReminderTime->setCurrentSection(QDateTimeEdit::HourSection);
            // 7:15 stepped up one hour gives 8:15, written because the user changed it.
            QTest::keyClick(w->dtpReminderTime, Qt::Key_Up); // 8:15 AM
        }
        w->txtTaskName->setFocus();
        QTest::keyClick(w->txtTaskName, Qt::Key_End);
        QTest::keyClicks(w->txtTaskName, QStringLiteral("!"));
        QTest::mouseClick(w->cmdSave, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        const Task t = env.stored(env.taskA);
        QCOMPARE(t.name, QStringLiteral("Water plants!"));
        if (changeReminder) {
            QVERIFY(t.alarmOn);
            QCOMPARE(t.alarmAt.dateTime(), QDateTime(QDate(2026, 3, 20), QTime(8, 15)));
        } else {
            // The on flag, time and snooze interval all equal what the snooze or dismissal left,
            // so OK did not write back the reminder the dialog showed.
            QCOMPARE(t.alarmOn, answered.alarmOn);
            QCOMPARE(t.alarmAt, answered.alarmAt);
            QCOMPARE(t.snoozeInterval, answered.snoozeInterval);
        }
    }

    // A task that cannot be read because another program holds the file is not a missing task:
    // the dialog refuses to open, with the busy message (every time), instead of opening blank
    // as a new task that would then be saved over the task.
    void busyFileRefusesToOpenATask() {
        DialogEnv env;
        env.ctx.viewMode = ViewMode::Ungrouped;
        TaskDialogView view;
        view.currentTaskId = TaskId(env.taskA);
        const Task before = env.stored(env.taskA);
        // Read before the lock is taken, so computing the expected text does not need the file.
        const QString busy = DataFileInUseText(env.ctx.DataFilePath);
        {
            FileLock lock(env.ctx.DataFilePath, FileLock::Exclusive);
            QVERIFY(lock.isHeld());
            // Both the "Edit" mode, which uses the view's current task, and the open-by-TaskID
            // mode must refuse.
            for (const QString& mode : {QStringLiteral("Edit"), QString::number(env.taskA)}) {
                env.ctx.DialogMessage = mode;
                // Built without being shown; refused() reports that construction stopped at the
                // busy message.
                frmAddEditTask w(env.ctx, view, {});
                QVERIFY(w.refused());
                QCOMPARE(env.messages.texts().last(), busy);
            }
        }
        // Exactly two messages, one per attempt, with no other text.
        QCOMPARE(env.messages.texts(), (QStringList{busy, busy}));
        QCOMPARE(env.stored(env.taskA), before);
        // Once the lock is released, the same view opens task A normally.
        auto w = env.open(QStringLiteral("Edit"), view); // the file answers again
        QVERIFY(w && !w->refused());
        QCOMPARE(w->txtTaskName->text(), QStringLiteral("Water plants"));
    }

    // OK while the file is busy keeps the dialog open with the input and says why; the next OK
    // saves.
    void busyFileKeepsTheEditedTask() {
        DialogEnv env;
        auto w = env.open(QString::number(env.taskA));
        QVERIFY(w);
        w->txtTaskName->setFocus();
        w->txtTaskName->selectAll();
        QTest::keyClicks(w->txtTaskName, QStringLiteral("Water roses"));
        {
            FileLock lock(env.ctx.DataFilePath, FileLock::Exclusive);
            QVERIFY(lock.isHeld());
            QTest::mouseClick(w->cmdSave, Qt::LeftButton);
            QVERIFY(w->isVisible());
        }
        QCOMPARE(env.messages.texts().size(), 1);
        // The message starts with the same reason text a busy write yields, so the user is told
        // why.
        QVERIFY(env.messages.texts().first().startsWith(
            WriteFailureReason(env.ctx.DataFilePath, WriteResult::busy(QString()))));
        QCOMPARE(w->txtTaskName->text(), QStringLiteral("Water roses"));
        // Nothing was written under the lock.
        QCOMPARE(env.stored(env.taskA).name, QStringLiteral("Water plants"));
        QTest::mouseClick(w->cmdSave, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QCOMPARE(env.stored(env.taskA).name, QStringLiteral("Water roses"));
    }

    // Another window gave the project's tasks new TaskIDs (a new task order) while the dialog was
    // open: OK finds the task by its stored values and saves it there. When the other window also
    // changed the task, OK says so plainly, keeps the input and writes nothing.
    void taskRenumberedByAnotherWindow_data() {
        QTest::addColumn<bool>("changedThere");
        QTest::newRow("renumbered") << false;
        QTest::newRow("renumbered and changed") << true;
    }
    void taskRenumberedByAnotherWindow() {
        QFETCH(bool, changedThere);
        DialogEnv env;
        Task second;
        second.name = QStringLiteral("Rake leaves");
        second.projectName = QStringLiteral("Home & Garden");
        // A second task in the same project, so the rewritten order has two tasks to renumber.
        const qint64 taskC = TaskStore(env.ctx).insert(second).insertedId();
        auto w = env.open(QString::number(env.taskA));
        QVERIFY(w);
        TaskIdMap newIds;
        // Order C then A; newIds maps each old TaskID to its new one.
        QVERIFY(TaskOrderStore(env.ctx)
                    .RewriteProjectOrder(QStringLiteral("Home & Garden"), kShowIncomplete, {taskC, env.taskA}, &newIds)
                    .isOk());
        const qint64 moved = newIds.value(TaskId(env.taskA)).value();
        // Task A really moved to a new, positive id.
        QVERIFY(moved > 0 && moved != env.taskA);
        // The change made under the new id is what makes OK refuse to overwrite.
        if (changedThere)
            QVERIFY(
                TaskStore(env.ctx).updateText(TaskId(moved), TaskTextField::Context, QStringLiteral("Office")).isOk());
        w->txtTaskName->setFocus();
        w->txtTaskName->selectAll();
        QTest::keyClicks(w->txtTaskName, QStringLiteral("Water roses"));
        QTest::mouseClick(w->cmdSave, Qt::LeftButton);
        // Three tasks either way: OK neither added a copy nor lost a row.
        QCOMPARE(QueryValue(env.ctx.DataFilePath, QStringLiteral("SELECT COUNT(*) FROM tblTasks")).toInt(), 3);
        if (!changedThere) {
            QVERIFY(!w->isVisible());
            QVERIFY(env.messages.shown.isEmpty());
            QCOMPARE(env.stored(moved).name, QStringLiteral("Water roses"));
            QCOMPARE(env.stored(moved).notes, QStringLiteral("line one\r\nline two\r\nline three\r\nend"));
            QCOMPARE(env.saves.size(), 1);
            // The save reports the new id, not the one the dialog opened with.
            QCOMPARE(env.saves[0].id, TaskId(moved));
        } else {
            QVERIFY(w->isVisible());
            QCOMPARE(env.messages.texts().size(), 1);
            // The message explains plainly that the task is no longer in the file and carries no
            // error number.
            QVERIFY(env.messages.texts().first().contains(QStringLiteral("no longer in the data file")));
            QVERIFY(!env.messages.texts().first().contains(QStringLiteral("Error 531")));
            QCOMPARE(w->txtTaskName->text(), QStringLiteral("Water roses"));
            QCOMPARE(env.stored(moved).name, QStringLiteral("Water plants"));
            QCOMPARE(env.stored(moved).context, QStringLiteral("Office"));
        }
    }

    // Every control has an access key of its own, also with column words the user chose; each key
    // takes the focus to its control.
    void accessKeys_data() {
        QTest::addColumn<QString>("contextWord");
        QTest::addColumn<QString>("assigneeWord");
        QTest::newRow("default words") << "Context"
                                       << "Assignee";
        QTest::newRow("words whose first letters are taken") << "Place"
                                                             << "Owner";
    }
    void accessKeys() {
        QFETCH(QString, contextWord);
        QFETCH(QString, assigneeWord);
        DialogEnv env;
        // The context and assignee labels are built from these words, and each still needs an
        // access key of its own.
        env.ctx.ContextColName = contextWord;
        env.ctx.AssigneeColName = assigneeWord;
        env.ctx.viewMode = ViewMode::Ungrouped;
        auto w = env.open(QString::number(env.taskA));
        QVERIFY(w);
        // Access keys reach only the active window.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QCOMPARE(w->lblContext->text().remove(QLatin1Char('&')), contextWord + QLatin1Char(':'));
        QCOMPARE(w->lblAssignee->text().remove(QLatin1Char('&')), assigneeWord + QLatin1Char(':'));
        // Each caption is paired with the control its key should focus; buttons have nullptr,
        // because pressing their key would act, so only their key's uniqueness is checked.
        const QList<QPair<QString, QWidget*>> captions{
            {w->findChild<QLabel*>(QStringLiteral("lblTaskName"))->text(), w->txtTaskName},
            {w->findChild<QLabel*>(QStringLiteral("lblProject"))->text(), w->cboProject},
            {w->findChild<QLabel*>(QStringLiteral("lblImportance"))->text(), w->cboImportance},
            {w->lblContext->text(), w->cboContext},
            {w->lblAssignee->text(), w->cboAssignee},
            {w->findChild<QLabel*>(QStringLiteral("lblDueDate"))->text(), w->dtpDueDate->checkBox()},
            {w->ckReminder->text(), w->ckReminder},
            {w->findChild<QLabel*>(QStringLiteral("lblNotes"))->text(), w->txtNotes},
            {w->cmdTimeStamp->text(), nullptr},
            {w->ckCompleted->text(), w->ckCompleted},
            {w->cmdSave->text(), nullptr},
            {w->cmdCancel->text(), nullptr},
        };
        QSet<int> keys;
        for (const auto& [text, target] : captions) {
            // QKeySequence::mnemonic reads the letter after "&" and turns it into the Alt+letter
            // sequence.
            const QKeySequence key = QKeySequence::mnemonic(text);
            QVERIFY2(!key.isEmpty(), qPrintable(text));
            // A key already taken by another caption fails with that caption's text.
            QVERIFY2(!keys.contains(key[0].toCombined()), qPrintable(text));
            keys.insert(key[0].toCombined());
            if (!target)
                continue;
            // The focus is moved to Save before each key, so a focus change can only come from
            // that key.
            w->cmdSave->setFocus();
            QTest::keyClick(w.get(), key[0].key(), key[0].keyboardModifiers());
            QVERIFY2(target->hasFocus(), qPrintable(text));
        }
        QVERIFY(w->isVisible());
    }

    // A missing task, F1.
    void missingTaskAndHelp() {
        DialogEnv env;
        // No task has this id, so the dialog reports a missing task.
        auto w = env.open(QStringLiteral("999999"));
        QVERIFY(w);
        QCOMPARE(env.messages.texts(), QStringList{"Error 305cr - Please contact Velmora Technical Support."});
        QTest::keyClick(w.get(), Qt::Key_F1);
        // F1 asks the help for exactly one topic.
        QCOMPARE(env.help.topics, QList<int>{32});
        pick(w->cboProject, QStringLiteral("Work"));
        QTest::mouseClick(w->cmdSave, Qt::LeftButton);
        // A task that was never found cannot be saved as a new one; the row count stays at 2.
        QCOMPARE(env.messages.texts().last(), QStringLiteral("Error 531 - Please contact Velmora."));
        QCOMPARE(QueryValue(env.ctx.DataFilePath, QStringLiteral("SELECT COUNT(*) FROM tblTasks")).toInt(), 2);
    }
};

// Creates the application object the widgets need and runs each private slot in turn, with cleanup
// after each one.
QTEST_MAIN(TestAddEditTask)
#include "tst_addedittask.moc"
