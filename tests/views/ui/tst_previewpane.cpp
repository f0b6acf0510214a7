// The preview pane over a small task grid and a template data file: label texts and the closing
// of gaps, the description's ellipsis, notes written at once, clearing, and the pane's events.
#include "DataFixtures.h"
#include "FakeSeams.h"
#include "data/DateStrings.h"
#include "views/PreviewText.h"
#include "views/ui/GridSetup.h"
#include "views/ui/PreviewPane.h"
#include "views/ui/TaskGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

using namespace PreviewText;

namespace {

const QStringList kLabels = {"lblPreviewTaskImportance", "lblPreviewTaskContext", "lblPreviewTaskDueDate",
                             "lblPreviewTaskAssignee"};

struct Task {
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
    PreviewPane pane;
    QVariantList ids;

    PaneFixture() : pane(env.ctx) {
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
        pane.resize(600, 320);
        pane.show();
    }

    void fill(const QList<Task>& tasks) {
        QList<QList<QVariant>> rows;
        for (int i = 0; i < tasks.size(); ++i) {
            const Task& t = tasks.at(i);
            rows.append({t.name, t.project, t.importance, t.context, t.due, t.assignee, ids.value(i), t.notes});
        }
        grid.fill({"TaskName", "ProjectName", "TaskImportance", "TaskContext", "TaskDueDateString", "TaskAssignee",
                   "TaskID", "TaskNotes"},
                  rows);
        for (int r = 1; r <= grid.rowCount(); ++r)
            grid.setIcon(r, QStringLiteral("TaskName"), 1,
                         HasNotes(grid.value(r, "TaskNotes").toString()) ? kIconNotes : -1);
    }

    // What the window does when a current-cell change lands on a task row.
    void preview(int row) {
        grid.setCurrentRow(row);
        pane.setRememberedRow(row);
        pane.UpdatePreviewPane(&grid);
    }

    QLabel* label(const QString& name) const { return pane.findChild<QLabel*>(name); }
    QWidget* widget(const QString& name) const { return pane.findChild<QWidget*>(name); }
    QGroupBox* frame() const { return pane.findChild<QGroupBox*>(QStringLiteral("framePreviewTaskNotes")); }
    QPlainTextEdit* notes() const { return pane.findChild<QPlainTextEdit*>(QStringLiteral("txtPreviewTaskNotes")); }
    QString taskIdText() const { return pane.findChild<QLineEdit*>(QStringLiteral("txtTaskID"))->text(); }
    QVariant storedNotes(int index) const {
        return QueryValue(env.ctx.DataFilePath, QStringLiteral("SELECT TaskNotes FROM tblTasks WHERE TaskID = ?"),
                          {ids.value(index)});
    }
};

} // namespace

class TestPreviewPane : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void controlsCarryTheirNames() {
        PaneFixture f;
        QCOMPARE(f.pane.objectName(), QStringLiteral("picPreviewPane"));
        for (const char* name : {"lblPreviewTaskName", "Line1", "lblPreviewProjectName", "lblPreviewTaskImportance",
                                 "lblPreviewTaskContext", "lblPreviewTaskDueDate", "lblPreviewTaskAssignee",
                                 "framePreviewTaskNotes", "txtPreviewTaskNotes", "txtTaskID"})
            QVERIFY2(f.widget(QString::fromLatin1(name)), name);
        QCOMPARE(f.frame()->title(), QStringLiteral("Task Notes:"));
        QVERIFY(f.widget(QStringLiteral("txtTaskID"))->isHidden());
    }

    // Texts, shown labels and tops (pixels) of importance, context, due date, assignee and notes.
    void labelsCloseTheirGaps_data() {
        QTest::addColumn<QString>("importance");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QVariant>("due");
        QTest::addColumn<QString>("assignee");
        QTest::addColumn<QStringList>("texts"); // "" = hidden
        QTest::addColumn<QList<int>>("tops");   // context, due date, assignee, notes frame
        const QDate day(2024, 5, 3);
        const QString dueText = QStringLiteral("Due Date:  ") + QLocale().toString(day, QLocale::ShortFormat);
        QTest::newRow("all shown") << "1 - High"
                                   << "@Phone" << QVariant(day) << "Ann O'Neil"
                                   << QStringList{"Importance:  High", "Where:  @Phone", dueText, "Who:  Ann O'Neil"}
                                   << QList<int>{88, 108, 128, 154};
        QTest::newRow("medium, no context, no due date")
            << "2 - Medium"
            << "" << QVariant() << "Bob" << QStringList{"Importance:  Medium", "", "", "Who:  Bob"}
            << QList<int>{88, 88, 88, 114};
        QTest::newRow("stored date string, no assignee")
            << "3 - Low"
            << "@Home" << QVariant(EncodeDateString(QDateTime(day, QTime(9, 0)))) << "  "
            << QStringList{"Importance:  Low", "Where:  @Home", dueText, ""} << QList<int>{88, 108, 128, 134};
        QTest::newRow("nothing but the project")
            << "High"
            << " " << QVariant(NoDateString()) << "" << QStringList{"", "", "", ""} << QList<int>{68, 68, 68, 74};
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
        Task task;
        task.importance = importance;
        task.context = context;
        task.due = due;
        task.assignee = assignee;
        task.notes = QStringLiteral("Bring the old one");
        f.fill({Task(), task});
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
        QCOMPARE(f.label("lblPreviewTaskImportance")->y(), 68);
        QCOMPARE(f.label("lblPreviewTaskContext")->y(), tops.at(0));
        QCOMPARE(f.label("lblPreviewTaskDueDate")->y(), tops.at(1));
        QCOMPARE(f.label("lblPreviewTaskAssignee")->y(), tops.at(2));
        QCOMPARE(f.frame()->y(), tops.at(3));
        QVERIFY(f.frame()->isVisible());
        QCOMPARE(f.notes()->toPlainText(), QStringLiteral("Bring the old one"));
        QCOMPARE(f.taskIdText(), f.ids.at(1).toString());
    }

    void longDescriptionEndsInEllipsisAndFits() {
        PaneFixture f;
        Task task;
        task.name = QStringLiteral("Call the plumber about the leaking shower and ask what the new tiles will cost us");
        f.fill({task});
        f.pane.resize(320, 300);
        f.preview(1);
        QLabel* name = f.label("lblPreviewTaskName");
        const QString shown = name->text();
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
        QCOMPARE(shown.count(QChar(0x2026)), 1);
        QVERIFY(task.name.startsWith(shown.chopped(1)));
        QVERIFY(QFontMetrics(name->font()).horizontalAdvance(shown) * 15 + 200 <= name->width() * 15);

        // A wider pane fits the description again.
        f.pane.resize(1400, 300);
        QCOMPARE(name->text(), task.name);
        f.pane.resize(320, 300);
        QCOMPARE(name->text(), shown);
    }

    void clearingNotesStoresBlankAndRemovesIcon() {
        PaneFixture f;
        Task with;
        with.notes = QStringLiteral("Measure the pipe first");
        Task other;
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

    void typingNotesWritesAtOnce() {
        PaneFixture f;
        f.fill({Task()});
        f.preview(1);
        QCOMPARE(f.grid.icon(1, "TaskName", 1), -1);
        f.notes()->setFocus();
        QTest::keyClick(f.notes(), Qt::Key_O);
        QCOMPARE(f.storedNotes(0), QVariant(QStringLiteral("o")));
        QCOMPARE(f.grid.icon(1, "TaskName", 1), int(kIconNotes));
        QTest::keyClicks(f.notes(), QStringLiteral("k & 'fine'"));
        QCOMPARE(f.storedNotes(0), QVariant(QStringLiteral("ok & 'fine'")));
        QCOMPARE(f.grid.value(1, "TaskNotes").toString(), QStringLiteral("ok & 'fine'"));
        // A blank line alone counts as no notes.
        f.notes()->selectAll();
        QTest::keyClick(f.notes(), Qt::Key_Return);
        QCOMPARE(f.storedNotes(0), QVariant(QStringLiteral(" ")));
        QCOMPARE(f.grid.icon(1, "TaskName", 1), -1);
    }

    // The box shows notes trimmed; the trimmed text goes back to the data file and the grid.
    void shownNotesAreWrittenBack() {
        PaneFixture f;
        Task padded;
        padded.notes = QStringLiteral("  padded notes \n");
        f.fill({Task(), padded});
        f.preview(1);
        const QVariant firstBefore = f.storedNotes(0);
        f.preview(2);
        QCOMPARE(f.notes()->toPlainText(), QStringLiteral("padded notes"));
        QCOMPARE(f.storedNotes(1), QVariant(QStringLiteral("padded notes")));
        QCOMPARE(f.grid.value(2, "TaskNotes").toString(), QStringLiteral("padded notes"));
        QCOMPARE(f.storedNotes(0), firstBefore);
    }

    void clearHidesEverythingAndKeepsTaskId() {
        PaneFixture f;
        Task task;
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

    void nothingRememberedOrNoCurrentRowClears() {
        PaneFixture f;
        f.fill({Task(), Task()});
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
        Task task;
        task.importance = QStringLiteral("3 - Low");
        task.context = QStringLiteral("@Home");
        task.due = QDate(2030, 1, 2);
        task.assignee = QStringLiteral("Bob");
        f.fill({task});
        f.pane.resize(600, 400);
        f.preview(1);
        QGroupBox* frame = f.frame();
        QVERIFY(frame->isVisible());
        QCOMPARE(frame->geometry(), QRect(14, 154, 572, 400 - 154 - 16));
        QCOMPARE(f.notes()->geometry(), QRect(4, 16, 564, frame->height() - 21));
        QCOMPARE(f.widget("Line1")->geometry(), QRect(16, 40, 568, 1));
        QCOMPARE(f.label("lblPreviewTaskAssignee")->width(), 568);

        f.pane.resize(600, 154 + 24); // room of 360 twips below the frame's top
        QVERIFY(frame->isHidden());
        f.pane.resize(600, 300);
        QVERIFY(frame->isVisible());
        QCOMPARE(frame->height(), 300 - 154 - 16);

        f.grid.setCurrentRow(0);
        f.pane.LayOutPreviewNotes(&f.grid);
        QVERIFY(frame->isHidden());
    }

    void typingStopsAtTheLimit() {
        PaneFixture f;
        f.fill({Task()});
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
        if (QApplication::clipboard()->text() == QLatin1String("pasted")) {
            box->paste();
            QCOMPARE(box->toPlainText().size(), kMaxTypedNotes);
        }
        QCOMPARE(f.storedNotes(0).toString().size(), kMaxTypedNotes);

        // Typing over a selection replaces it.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Z);
        QCOMPARE(box->toPlainText(), QStringLiteral("z"));
        QCOMPARE(f.storedNotes(0), QVariant(QStringLiteral("z")));

        // The program may assign more than can be typed.
        box->setPlainText(QString(kMaxTypedNotes + 5, QLatin1Char('y')));
        QCOMPARE(box->toPlainText().size(), kMaxTypedNotes + 5);
    }

    void keyUpInNotesMarksFromPP() {
        PaneFixture f;
        f.fill({Task()});
        f.preview(1);
        QSignalSpy released(&f.pane, &PreviewPane::keyReleased);
        f.env.ctx.DialogMessage = QStringLiteral("Edit");
        f.notes()->setFocus();
        QTest::keyClick(f.notes(), Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(f.env.ctx.DialogMessage, QStringLiteral("FromPP"));
        // Delete, then the Shift key itself, each with the shift state at its release.
        QCOMPARE(released.size(), 2);
        QCOMPARE(released.at(0).at(0).toInt(), int(Qt::Key_Delete));
        QCOMPARE(released.at(0).at(1).value<Qt::KeyboardModifiers>(), Qt::KeyboardModifiers(Qt::ShiftModifier));
        QCOMPARE(released.at(1).at(0).toInt(), int(Qt::Key_Shift));
    }

    void doubleClickRequestsEdit_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QPoint>("pos"); // null: the middle
        QTest::newRow("description") << "lblPreviewTaskName" << QPoint();
        QTest::newRow("project") << "lblPreviewProjectName" << QPoint();
        QTest::newRow("importance") << "lblPreviewTaskImportance" << QPoint();
        QTest::newRow("assignee") << "lblPreviewTaskAssignee" << QPoint();
        QTest::newRow("notes frame") << "framePreviewTaskNotes" << QPoint(2, 3);
        QTest::newRow("notes box") << "txtPreviewTaskNotes" << QPoint();
        QTest::newRow("background") << "picPreviewPane" << QPoint(5, 150);
    }
    void doubleClickRequestsEdit() {
        QFETCH(QString, target);
        QFETCH(QPoint, pos);
        PaneFixture f;
        Task task;
        task.importance = QStringLiteral("2 - Medium");
        task.assignee = QStringLiteral("Bob");
        f.fill({task});
        f.preview(1);
        QSignalSpy edit(&f.pane, &PreviewPane::editRequested);
        QWidget* widget = target == f.pane.objectName() ? &f.pane : f.widget(target);
        QVERIFY(widget && widget->isVisible());
        if (auto* box = qobject_cast<QPlainTextEdit*>(widget))
            widget = box->viewport();
        QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, pos.isNull() ? widget->rect().center() : pos);
        QCOMPARE(edit.size(), 1);
    }
};

QTEST_MAIN(TestPreviewPane)
#include "tst_previewpane.moc"
