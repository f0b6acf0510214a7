// Rewriting a project's tasks in a new order: the whole order composed from the shown rows, every
// column of every row kept, the other tasks untouched, and a failure leaving the file as it was.
#include "DataFixtures.h"
#include "FakeSeams.h"
#include "data/DataSession.h"
#include "data/TaskOrderStore.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

using IdList = QList<qint64>;

namespace {
// Every stored row of a project in TaskID order: its TaskID and then every other column's value.
QList<QVariantList> projectRows(const QString& path, const QString& project) {
    QList<QVariantList> rows;
    DataSession session(path, DataSession::ReadOnly);
    QSqlQuery q =
        session.query(QStringLiteral("SELECT * FROM tblTasks WHERE ProjectName = ? ORDER BY TaskID"), {project});
    while (q.next()) {
        QVariantList row;
        for (int i = 0; i < q.record().count(); ++i)
            row << q.value(i);
        rows << row;
    }
    return rows;
}

// The rows without their TaskIDs (column 1 of the table), for comparing contents.
QList<QVariantList> withoutIds(QList<QVariantList> rows) {
    for (QVariantList& row : rows)
        row.removeAt(1);
    return rows;
}

IdList idsOf(const QList<QVariantList>& rows) {
    IdList ids;
    for (const QVariantList& row : rows)
        ids << row.at(1).toLongLong();
    return ids;
}
} // namespace

class TestTaskOrderStore : public QObject {
    Q_OBJECT

    TestEnv env;
    QString path;
    // TaskIDs of Alpha's tasks in their order: open, done, open, done, open (Beta's interleaved).
    IdList alpha;

private Q_SLOTS:
    void init() {
        path =
            MakeFileWithProjects(env.dir.path(), {{QStringLiteral("Alpha"), false}, {QStringLiteral("Beta"), false}});
        QVERIFY(!path.isEmpty());
        env.ctx.DataFilePath = path;
        DataSession s(path);
        const auto task = [&](const QString& name, const QString& project, bool done) {
            QVERIFY(InsertTaskRow(s, {{QStringLiteral("TaskName"), name},
                                      {QStringLiteral("ProjectName"), project},
                                      {QStringLiteral("TaskCompleted"), done ? -1 : 0},
                                      {QStringLiteral("TaskNotes"), name + QStringLiteral(" notes\r\nline 2")},
                                      {QStringLiteral("SnoozeInterval"), 15},
                                      {QStringLiteral("TaskDueDateString"), QStringLiteral("46000.75")},
                                      {QStringLiteral("AlarmYN"), -1},
                                      {QStringLiteral("AlarmDateTimeString"), QStringLiteral("46000.5")},
                                      {QStringLiteral("TaskCompleteDateString"), QVariant()},
                                      {QStringLiteral("TaskAttachments"), QStringLiteral("/tmp/a.pdf")},
                                      {QStringLiteral("TaskImportance"), QStringLiteral("1 - High")},
                                      {QStringLiteral("TaskContext"), QStringLiteral("@Téléphone")}}));
        };
        task(QStringLiteral("O1"), QStringLiteral("Alpha"), false);
        task(QStringLiteral("B1"), QStringLiteral("Beta"), false);
        task(QStringLiteral("C1"), QStringLiteral("Alpha"), true);
        task(QStringLiteral("O2"), QStringLiteral("Alpha"), false);
        task(QStringLiteral("B2"), QStringLiteral("Beta"), true);
        task(QStringLiteral("C2"), QStringLiteral("Alpha"), true);
        task(QStringLiteral("O3"), QStringLiteral("Alpha"), false);
        alpha = idsOf(projectRows(path, QStringLiteral("Alpha")));
        QCOMPARE(alpha.size(), 5);
    }

    void composeProjectOrder_data() {
        QTest::addColumn<IdList>("shown");
        QTest::addColumn<int>("show");
        QTest::addColumn<IdList>("expected"); // empty: refused
        // stored: 1 (open), 3 (done), 4 (open), 6 (done), 7 (open)
        QTest::newRow("incomplete: hidden after") << IdList{7, 1, 4} << int(kShowIncomplete) << IdList{7, 1, 4, 3, 6};
        QTest::newRow("completed: hidden ahead") << IdList{6, 3} << int(kShowCompleted) << IdList{1, 4, 7, 6, 3};
        QTest::newRow("all tasks") << IdList{4, 1, 7, 6, 3} << int(kShowAll) << IdList{4, 1, 7, 6, 3};
        QTest::newRow("unknown id") << IdList{7, 1, 99} << int(kShowIncomplete) << IdList{};
        QTest::newRow("id twice") << IdList{7, 7, 4} << int(kShowIncomplete) << IdList{};
    }
    void composeProjectOrder() {
        QFETCH(IdList, shown);
        QFETCH(int, show);
        QFETCH(IdList, expected);
        const auto order = ComposeProjectOrder({1, 3, 4, 6, 7}, shown, TasksToShow(show));
        QCOMPARE(order.has_value(), !expected.isEmpty());
        if (order)
            QCOMPARE(*order, expected);
    }

    // The shown rows of each filter reversed: the project's rows come out in the composed order,
    // each one a whole copy of its old row, with new TaskIDs growing in that order.
    // Alpha holds O1, C1, O2, C2, O3 (indexes 0 to 4).
    void rewriteKeepsEveryColumnAndHiddenOrder_data() {
        QTest::addColumn<int>("show");
        QTest::addColumn<QList<int>>("shown");         // indexes into alpha, new order
        QTest::addColumn<QList<int>>("expected");      // indexes into alpha, whole project
        QTest::addColumn<QStringList>("addedColumns"); // added to tblTasks by another tool first
        QTest::newRow("incomplete") << int(kShowIncomplete) << QList<int>{4, 2, 0} << QList<int>{4, 2, 0, 1, 3}
                                    << QStringList();
        QTest::newRow("completed") << int(kShowCompleted) << QList<int>{3, 1} << QList<int>{0, 2, 4, 3, 1}
                                   << QStringList();
        QTest::newRow("all tasks") << int(kShowAll) << QList<int>{2, 0, 4, 3, 1} << QList<int>{2, 0, 4, 3, 1}
                                   << QStringList();
        // Names that are no plain identifiers: a space, a keyword, a double quote.
        QTest::newRow("columns another tool added")
            << int(kShowIncomplete) << QList<int>{4, 2, 0} << QList<int>{4, 2, 0, 1, 3}
            << QStringList{QStringLiteral("Due Time"), QStringLiteral("Order"), QStringLiteral("say \"hi\"")};
    }
    void rewriteKeepsEveryColumnAndHiddenOrder() {
        QFETCH(int, show);
        QFETCH(QList<int>, shown);
        QFETCH(QList<int>, expected);
        QFETCH(QStringList, addedColumns);
        for (const QString& column : addedColumns) {
            DataSession s(path);
            QString quoted = column;
            quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            QVERIFY(s.exec(QStringLiteral("ALTER TABLE tblTasks ADD COLUMN \"%1\" TEXT").arg(quoted)));
            QVERIFY(s.exec(QStringLiteral("UPDATE tblTasks SET \"%1\" = TaskName || ?").arg(quoted), {column}));
        }
        const QList<QVariantList> before = projectRows(path, QStringLiteral("Alpha"));
        const QList<QVariantList> beta = projectRows(path, QStringLiteral("Beta"));
        IdList shownIds;
        for (int i : shown)
            shownIds << alpha.at(i);

        TaskIdMap newIds;
        const WriteResult written =
            TaskOrderStore(env.ctx).RewriteProjectOrder(QStringLiteral("Alpha"), TasksToShow(show), shownIds, &newIds);
        QVERIFY2(written.isOk(), qPrintable(written.errorText()));

        const QList<QVariantList> after = projectRows(path, QStringLiteral("Alpha"));
        QList<QVariantList> expectedRows;
        for (int i : expected)
            expectedRows << before.at(i);
        QCOMPARE(withoutIds(after), withoutIds(expectedRows));
        // Every task got a new id beyond the old ones, and the map says which.
        QCOMPARE(newIds.size(), 5);
        for (int k = 0; k < expected.size(); ++k) {
            const qint64 newId = after.at(k).at(1).toLongLong();
            QVERIFY(newId > alpha.last());
            QCOMPARE(newIds.value(TaskId(alpha.at(expected.at(k)))), TaskId(newId));
        }
        QCOMPARE(projectRows(path, QStringLiteral("Beta")), beta);
    }

    // A project beyond 255 tasks is rewritten whole.
    void rewritesALargeProject() {
        {
            DataSession s(path);
            for (int i = 0; i < 300; ++i)
                QVERIFY(InsertTaskRow(s, {{QStringLiteral("TaskName"), QString::number(i)},
                                          {QStringLiteral("ProjectName"), QStringLiteral("Beta")}}));
        }
        IdList ids = idsOf(projectRows(path, QStringLiteral("Beta")));
        std::reverse(ids.begin(), ids.end());
        QVERIFY(TaskOrderStore(env.ctx).RewriteProjectOrder(QStringLiteral("Beta"), kShowAll, ids, nullptr).isOk());
        const QVariantList names = QueryColumn(
            path, QStringLiteral("SELECT TaskName FROM tblTasks WHERE ProjectName = 'Beta' ORDER BY TaskID"));
        QCOMPARE(names.size(), 302);
        QCOMPARE(names.first().toString(), QStringLiteral("299"));
        QCOMPARE(names.at(299).toString(), QStringLiteral("0"));
    }

    // A failure anywhere in the rewrite leaves every row as it was, TaskIDs included.
    void failureLeavesTheProjectUntouched_data() {
        QTest::addColumn<QString>("trigger"); // made in the file before the rewrite
        QTest::addColumn<bool>("staleView");
        QTest::newRow("copy fails midway") << "CREATE TRIGGER boom BEFORE INSERT ON tblTasks WHEN NEW.TaskName = 'O2' "
                                              "BEGIN SELECT RAISE(ABORT, 'injected'); END"
                                           << false;
        QTest::newRow("delete fails at the end")
            << "CREATE TRIGGER boom BEFORE DELETE ON tblTasks WHEN OLD.TaskName = 'C2' "
               "BEGIN SELECT RAISE(ABORT, 'injected'); END"
            << false;
        QTest::newRow("view no longer matches the file") << "" << true;
    }
    void failureLeavesTheProjectUntouched() {
        QFETCH(QString, trigger);
        QFETCH(bool, staleView);
        if (!trigger.isEmpty()) {
            DataSession s(path);
            QVERIFY(s.exec(trigger));
        }
        IdList shown{alpha.at(4), alpha.at(2), alpha.at(0)};
        if (staleView) {
            DataSession s(path);
            QVERIFY(s.exec(QStringLiteral("DELETE FROM tblTasks WHERE TaskID = ?"), {alpha.at(2)}));
        }
        const QList<QVariantList> before = projectRows(path, QStringLiteral("Alpha"));
        TaskIdMap newIds;
        const WriteResult written =
            TaskOrderStore(env.ctx).RewriteProjectOrder(QStringLiteral("Alpha"), kShowIncomplete, shown, &newIds);
        QVERIFY(!written.isOk());
        QVERIFY(!written.errorText().isEmpty());
        QVERIFY(newIds.isEmpty());
        QCOMPARE(projectRows(path, QStringLiteral("Alpha")), before);
    }
};

QTEST_GUILESS_MAIN(TestTaskOrderStore)
#include "tst_taskorderstore.moc"
