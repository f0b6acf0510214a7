#include "DataFixtures.h"
#include "FakeSeams.h"
#include "data/DataQueries.h"
#include "data/DataSession.h"
#include "data/DateStrings.h"
#include "data/ViewStore.h"

#include <QSqlRecord>
#include <QtTest>

Q_DECLARE_METATYPE(ViewMode)

namespace {
struct Row {
    int id;
    const char* project; // as tasks carry it; nullptr for a quick alarm
    bool completed;
    const char* context;    // nullptr for Null
    const char* importance; // nullptr for Null
    int dueDay;             // 0: no due date, else a day of May 2026
    const char* assignee;
};

// Projects in ProjectID order: Alpha, R&D (stored doubled), Old (archived), Done (only completed
// tasks). The context list holds two spellings of one context twice over (one pair outside ASCII),
// a doubled "&" and an empty entry.
const Row kRows[] = {
    {7, "Alpha", false, "@Phone", "2 - Medium", 2, "Bob"},
    {8, "Alpha", true, "@Phone", "1 - High", 0, ""},
    {9, "Alpha", false, "@BÜRO", "", 1, "Ann"},
    {12, "Alpha", false, "R&D Lab", "3 - Low", 0, "bob"},
    {13, "Alpha", false, "@Nowhere", "1 - High", 1, ""},
    {14, "Alpha", false, "@Bärbel", "2 - Medium", 0, "ANN"}, // sorts between @BÜRO and @büro by NOCASE
    {20, "R&D", false, "@PHONE", nullptr, 3, "Ann"},         // Null importance: one group with the empty ones
    {21, "R&D", false, "@büro", "1 - High", 0, nullptr},
    {22, "R&D", true, "", "3 - Low", 1, "Ann"},
    {30, "Old", false, "@Phone", "1 - High", 0, ""},
    {40, "Done", true, "@Phone", "", 0, ""},
    {50, nullptr, false, "@Phone", "", 0, ""}, // a quick alarm: in no view
};

QVariant orNull(const char* text) {
    return text ? QVariant(QString::fromUtf8(text)) : QVariant(QMetaType(QMetaType::QString));
}

QString makeViewFile(const QString& dir) {
    const QString path = MakeFileWithProjects(dir, {{"Alpha", false}, {"R&&D", false}, {"Old", true}, {"Done", false}});
    if (path.isEmpty())
        return QString();
    DataSession session(path);
    bool ok = true;
    for (const char* context : {"@Phone", "@phone", "R&&D Lab", "@Büro", "@BÜRO", ""})
        ok = ok && session.exec(QStringLiteral("INSERT INTO tblContexts (ContextName) VALUES (?)"),
                                {QString::fromUtf8(context)});
    for (const Row& r : kRows) {
        const QString due = r.dueDay ? EncodeDateString(QDate(2026, 5, r.dueDay)) : NoDateString();
        ok = ok && InsertTaskRow(session, {{"TaskID", r.id},
                                           {"TaskName", QStringLiteral("Task %1").arg(r.id)},
                                           {"ProjectName", orNull(r.project)},
                                           {"TaskCompleted", StoredBool(r.completed)},
                                           {"TaskContext", orNull(r.context)},
                                           {"TaskImportance", orNull(r.importance)},
                                           {"TaskDueDateString", due},
                                           {"TaskAssignee", orNull(r.assignee)},
                                           {"AlarmOnly", StoredBool(!r.project)},
                                           {"TaskCompleteDateString", NoDateString()},
                                           {"AlarmDateTimeString", NoDateString()}});
    }
    return ok ? path : QString();
}

// The view's rows, each as its TaskID, or as "<first field>:<TaskID>" when `withFirstField`.
QStringList viewRows(AppContext& ctx, const ViewSelection& selection, bool withFirstField = false,
                     QStringList* fields = nullptr) {
    QStringList rows;
    const bool read = ViewStore(ctx).readViewTasks(selection, [&](QSqlQuery& q) {
        const QSqlRecord record = q.record();
        if (fields) {
            for (int i = 0; i < record.count(); ++i)
                *fields << record.fieldName(i);
        }
        const int id = record.indexOf(QStringLiteral("TaskID"));
        while (q.next()) {
            const QString task = q.value(id).toString();
            rows << (withFirstField ? q.value(0).toString() + QLatin1Char(':') + task : task);
        }
    });
    return read ? rows : QStringList{QStringLiteral("read failed")};
}

QStringList ids(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* s : list)
        out << QString::fromUtf8(s);
    return out;
}
} // namespace

class TestViewStore : public QObject {
    Q_OBJECT
    TestEnv env;

private Q_SLOTS:
    void init() {
        env.ctx.DataFilePath = makeViewFile(env.dir.path());
        QVERIFY(!env.ctx.DataFilePath.isEmpty());
    }

    // Next actions by project: the first N tasks of every active project, projects by ProjectID,
    // tasks by TaskID. "R&D" is stored "R&&D" and still shows; the archived project and the project
    // without open tasks contribute nothing; the quick alarm never shows.
    void nextActionsByProject_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("show");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("NANum 2") << 2 << int(kShowIncomplete) << ids({"7", "9", "20", "21"});
        QTest::newRow("NANum 1") << 1 << int(kShowIncomplete) << ids({"7", "20"});
        QTest::newRow("NANum 3") << 3 << int(kShowIncomplete) << ids({"7", "9", "12", "20", "21"});
        // Under the other choices the first N of all the project's tasks, completed ones included.
        QTest::newRow("All Tasks") << 2 << int(kShowAll) << ids({"7", "8", "20", "21", "40"});
        QTest::newRow("Completed") << 2 << int(kShowCompleted) << ids({"7", "8", "20", "21", "40"});
    }
    void nextActionsByProject() {
        QFETCH(int, count);
        QFETCH(int, show);
        QFETCH(QStringList, expected);
        for (bool archivedList : {false, true}) // the project list shown changes nothing here
            QCOMPARE(viewRows(env.ctx, {ViewMode::NextActionsByProject, TasksToShow(show), archivedList, count}),
                     expected);
    }

    // With NANum 2 and the open tasks 7, 9, 12: 7 and 9; after 7 is completed, 9 and 12.
    void completingATaskMovesTheNextOneUp() {
        const ViewSelection selection{ViewMode::NextActionsByProject, kShowIncomplete, false, 2};
        QCOMPARE(viewRows(env.ctx, selection).mid(0, 2), ids({"7", "9"}));
        QVERIFY(DataSession(env.ctx.DataFilePath)
                    .exec(QStringLiteral("UPDATE tblTasks SET TaskCompleted = -1 WHERE TaskID = 7")));
        QCOMPARE(viewRows(env.ctx, selection), ids({"9", "12", "20", "21"}));
    }

    // Next actions by context: contexts spelled alike but for letter case (in any alphabet) are one
    // group under the first entry's spelling, so no task shows twice; a context stored with "&&"
    // matches its tasks; a task whose context is not in the list never shows; archived projects and
    // completed tasks contribute nothing.
    void nextActionsByContext_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("show");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("NANum 2") << 2 << int(kShowIncomplete)
                                 << ids({"@Büro:9", "@Büro:21", "@Phone:7", "@Phone:20", "R&D Lab:12"});
        QTest::newRow("NANum 1") << 1 << int(kShowIncomplete) << ids({"@Büro:9", "@Phone:7", "R&D Lab:12"});
        QTest::newRow("All Tasks") << 2 << int(kShowAll)
                                   << ids({"@Büro:9", "@Büro:21", "@Phone:7", "@Phone:8", "R&D Lab:12"});
    }
    void nextActionsByContext() {
        QFETCH(int, count);
        QFETCH(int, show);
        QFETCH(QStringList, expected);
        QCOMPARE(viewRows(env.ctx, {ViewMode::NextActionsByContext, TasksToShow(show), false, count}, true), expected);
    }

    // The grouped and ungrouped orders: empty values first (empty text and Null alike, in task
    // order), "no due date" last, open before completed
    // under "All Tasks", the archived list on its own. Contexts and assignees order without regard to
    // letter case in every alphabet, so the spellings of one name stay together (one group).
    void allTaskOrders_data() {
        QTest::addColumn<ViewMode>("mode");
        QTest::addColumn<int>("show");
        QTest::addColumn<bool>("archived");
        QTest::addColumn<QStringList>("expected");
        const auto row = [](const char* name, ViewMode mode, TasksToShow show, bool archived, QStringList expected) {
            QTest::newRow(name) << mode << int(show) << archived << expected;
        };
        row("2 Incomplete", ViewMode::ByProject, kShowIncomplete, false, ids({"7", "9", "12", "13", "14", "20", "21"}));
        row("2 All Tasks", ViewMode::ByProject, kShowAll, false,
            ids({"7", "9", "12", "13", "14", "8", "20", "21", "22", "40"}));
        row("2 Completed", ViewMode::ByProject, kShowCompleted, false, ids({"8", "22", "40"}));
        row("2 archived list", ViewMode::ByProject, kShowIncomplete, true, ids({"30"}));
        row("3 Incomplete", ViewMode::ByContext, kShowIncomplete, false, ids({"14", "9", "21", "13", "7", "20", "12"}));
        row("3 All Tasks", ViewMode::ByContext, kShowAll, false,
            ids({"22", "14", "9", "21", "13", "7", "20", "8", "40", "12"}));
        row("4 Incomplete", ViewMode::ByImportance, kShowIncomplete, false,
            ids({"9", "20", "13", "21", "7", "14", "12"}));
        row("5 Incomplete", ViewMode::ByDueDate, kShowIncomplete, false, ids({"9", "13", "7", "20", "12", "14", "21"}));
        row("5 All Tasks", ViewMode::ByDueDate, kShowAll, false,
            ids({"9", "13", "22", "7", "20", "12", "14", "21", "8", "40"}));
        row("6 Incomplete", ViewMode::ByAssignee, kShowIncomplete, false,
            ids({"13", "21", "9", "14", "20", "7", "12"}));
        row("7 Incomplete", ViewMode::Ungrouped, kShowIncomplete, false, ids({"7", "9", "12", "13", "14", "20", "21"}));
        row("7 All Tasks", ViewMode::Ungrouped, kShowAll, false,
            ids({"7", "9", "12", "13", "14", "8", "40", "20", "21", "22"}));
        row("7 Completed", ViewMode::Ungrouped, kShowCompleted, false, ids({"8", "40", "22"}));
        row("7 archived list, All Tasks", ViewMode::Ungrouped, kShowAll, true, ids({"30"}));
    }
    void allTaskOrders() {
        QFETCH(ViewMode, mode);
        QFETCH(int, show);
        QFETCH(bool, archived);
        QFETCH(QStringList, expected);
        QCOMPARE(viewRows(env.ctx, {mode, TasksToShow(show), archived, 2}), expected);
    }

    // Every view's rows carry every task column under its own name, for the grids to fill by name.
    void rowsCarryEveryTaskColumn() {
        const QStringList taskColumns = QString::fromLatin1(kTaskColumns).split(QStringLiteral(", "));
        for (ViewMode mode :
             {ViewMode::NextActionsByProject, ViewMode::ByProject, ViewMode::ByContext, ViewMode::ByImportance,
              ViewMode::ByDueDate, ViewMode::ByAssignee, ViewMode::Ungrouped, ViewMode::NextActionsByContext}) {
            QStringList fields;
            QVERIFY(!viewRows(env.ctx, {mode, kShowAll, false, 2}, false, &fields).isEmpty());
            for (const QString& column : taskColumns)
                QVERIFY2(fields.contains(column, Qt::CaseInsensitive),
                         qPrintable(QStringLiteral("mode %1 lacks %2").arg(toInt(mode)).arg(column)));
        }
        // Tasks carry the project's name with single "&".
        QCOMPARE(QueryValue(env.ctx.DataFilePath,
                            QStringLiteral("SELECT ProjectName FROM tblProjects WHERE ProjectName LIKE 'R%'")),
                 QVariant(QStringLiteral("R&&D")));
        QStringList byProject;
        ViewStore(env.ctx).readViewTasks(
            {ViewMode::NextActionsByProject, kShowIncomplete, false, 2}, [&](QSqlQuery& q) {
                while (q.next())
                    byProject << q.record().value(QStringLiteral("ProjectName")).toString();
            });
        QCOMPARE(byProject, ids({"Alpha", "Alpha", "R&D", "R&D"}));
    }

    // The rows a view hands to its grid hold the asked fields in the asked order, matched by name
    // whatever the letter case; a field the view lacks stays empty; without fields, every field of
    // the statement. No rows is a read, a mode without such a view none.
    void viewTaskRowsHoldTheAskedFields_data() {
        QTest::addColumn<ViewMode>("mode");
        QTest::addColumn<int>("show");
        QTest::addColumn<bool>("archived");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QStringList>("expected"); // per row, its values joined with "|"
        QTest::newRow("asked fields, reordered")
            << ViewMode::ByProject << int(kShowCompleted) << false
            << QStringList{"ProjectName", "TaskID", "taskname", "Order", "RTC"} << true
            << QStringList{"Alpha|8|Task 8||", "R&D|22|Task 22||", "Done|40|Task 40||"};
        QTest::newRow("one field") << ViewMode::NextActionsByProject << int(kShowIncomplete) << false
                                   << QStringList{"TASKID"} << true << ids({"7", "9", "20", "21"});
        // The archived project has no completed task.
        QTest::newRow("no rows") << ViewMode::ByContext << int(kShowCompleted) << true << QStringList{"TaskID"} << true
                                 << QStringList();
        QTest::newRow("no such view") << ViewMode::Project << int(kShowIncomplete) << false << QStringList{"TaskID"}
                                      << false << QStringList();
    }
    void viewTaskRowsHoldTheAskedFields() {
        QFETCH(ViewMode, mode);
        QFETCH(int, show);
        QFETCH(bool, archived);
        QFETCH(QStringList, fields);
        QFETCH(bool, read);
        QFETCH(QStringList, expected);
        const std::optional<TaskRows> rows =
            ViewStore(env.ctx).viewTaskRows({mode, TasksToShow(show), archived, 2}, fields);
        QCOMPARE(rows.has_value(), read);
        if (!rows)
            return;
        QCOMPARE(rows->fields, fields);
        QStringList texts;
        for (int row = 0; row < rows->size(); ++row) {
            QCOMPARE(rows->rows.at(row).size(), fields.size());
            QStringList values;
            for (const QVariant& value : rows->rows.at(row))
                values << value.toString();
            texts << values.join(QLatin1Char('|'));
            // The task of a row is the TaskID it holds.
            QCOMPARE(rows->taskAt(row), TaskId::fromVariant(rows->value(row, QStringLiteral("TaskID"))));
            QVERIFY(rows->taskAt(row).has_value());
        }
        QCOMPARE(texts, expected);
        QVERIFY(!rows->taskAt(rows->size()).has_value());
    }
    void viewTaskRowsWithoutFieldsHoldTheStatements() {
        const std::optional<TaskRows> rows =
            ViewStore(env.ctx).viewTaskRows({ViewMode::Ungrouped, kShowCompleted, false, 2}, {});
        QVERIFY(rows);
        QStringList fields;
        QCOMPARE(viewRows(env.ctx, {ViewMode::Ungrouped, kShowCompleted, false, 2}, false, &fields),
                 ids({"8", "40", "22"}));
        QCOMPARE(rows->fields, fields);
        QCOMPARE(rows->size(), 3);
        QCOMPARE(rows->taskAt(1), TaskId(40));
        QCOMPARE(rows->value(2, QStringLiteral("projectname")).toString(), QStringLiteral("R&D"));
    }

    void modesWithoutSuchAViewHaveNoStatement() {
        for (ViewMode mode : {ViewMode::Project, ViewMode::BrainDump, ViewMode::FindTasks})
            QVERIFY(!ViewTasksStatement({mode, kShowIncomplete, false, 2}));
    }
};

QTEST_GUILESS_MAIN(TestViewStore)
#include "tst_viewstore.moc"
