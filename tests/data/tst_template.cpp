/*
 * Checks the shipped template data file: a freshly made copy must match the template bytes exactly
 * and hold the expected sample contexts, assignees, projects and tasks. contentsAsShipped reads
 * the copy through the column and value query helpers, then walks every task in a read-only
 * DataSession to check its date strings. sampleTasksExist is data-driven and finds each named
 * sample task in the one project it belongs to. Each test builds its own TestEnv and template
 * copy, so no state passes between them.
 */
#include "DataFixtures.h"
#include "FakeSeams.h"
#include "data/DataSession.h"
#include "data/DateStrings.h"
#include "data/Template.h"

#include <QFile>
#include <QtTest>

class TestTemplate : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The byte comparison comes first, so every later count describes the template itself and not
    // a copy that differs from it.
    void contentsAsShipped() {
        TestEnv env;
        const QString path = MakeTemplateFile(env.dir.path());
        QVERIFY(!path.isEmpty());
        QCOMPARE(FileBytes(path), TemplateBytes());
        // Collects one result column as strings, so lists of names can be compared in their query
        // order with QCOMPARE.
        const auto names = [&](const char* sql) {
            QStringList out;
            for (const QVariant& v : QueryColumn(path, QString::fromLatin1(sql)))
                out << v.toString();
            return out;
        };
        QCOMPARE(names("SELECT ContextName FROM tblContexts ORDER BY ID"),
                 (QStringList{"@Home", "@Errands", "@Computer", "@Office", "@Phone", "@Waiting For", "@Anywhere"}));
        QCOMPARE(names("SELECT AssigneeName FROM tblAssignees").size(), 5);
        QCOMPARE(names("SELECT ProjectName FROM tblProjects ORDER BY ProjectID"),
                 (QStringList{"Get to know ORVA", "Fix bathroom shower", "Finish Q3 Report", "Finish Q2 Report",
                              "Gift Ideas", "Grocery List", "Misc."}));
        // Archived may hold only 0 or -1; the next check proves no other value is present, so
        // these two queries cover every project.
        QCOMPARE(names("SELECT ProjectName FROM tblProjects WHERE Archived = -1"), QStringList{"Finish Q2 Report"});
        QCOMPARE(names("SELECT Archived FROM tblProjects WHERE Archived NOT IN (0, -1)"), QStringList());

        QCOMPARE(QueryValue(path, QStringLiteral("SELECT COUNT(*) FROM tblTasks")).toInt(), 46);
        // The stored all-tasks query must yield the same 46 rows as the table, and the alarm query
        // none, since no task has an alarm set.
        QCOMPARE(QueryValue(path, QStringLiteral("SELECT COUNT(*) FROM qryAllTasks")).toInt(), 46);
        QCOMPARE(QueryValue(path, QStringLiteral("SELECT COUNT(*) FROM qryTaskAlarms")).toInt(), 0);
        QCOMPARE(QueryValue(path, QStringLiteral("SELECT COUNT(*) FROM tblTasks WHERE ProjectName = 'Get to know ORVA'"))
                     .toInt(),
                 7);
        QCOMPARE(QueryValue(path, QStringLiteral("SELECT COUNT(*) FROM tblTasks WHERE ProjectName = 'Finish Q2 Report' "
                                                 "AND TaskCompleted = -1"))
                     .toInt(),
                 3);
        QCOMPARE(QueryValue(path, QStringLiteral("SELECT COUNT(*) FROM tblTasks WHERE ProjectName = 'Finish Q2 Report' "
                                                 "AND TaskCompleted = 0"))
                     .toInt(),
                 1);

        // No due dates or reminders; completion dates in 2007 exactly on completed tasks.
        const int day2007 = DayNumber(QDate(2007, 1, 1));
        // Day numbers bound the completion check: a completed task's day must lie in the range
        // from the first of January 2007 up to, but not including, the first of January 2008.
        const int day2008 = DayNumber(QDate(2008, 1, 1));
        DataSession session(path, DataSession::ReadOnly);
        QSqlQuery q = session.query(QStringLiteral("SELECT TaskName, TaskCompleted, TaskCompleteDateString, "
                                                   "TaskDueDateString, AlarmDateTimeString, AlarmYN FROM tblTasks"));
        int completed = 0;
        while (q.next()) {
            const QString name = q.value(0).toString();
            QVERIFY2(IsNoDateString(q.value(3).toString()), qPrintable(name));
            QVERIFY2(IsNoDateString(q.value(4).toString()), qPrintable(name));
            QCOMPARE(q.value(5).toInt(), 0);
            // The whole-day part is the text before the first '.'; it is only used for completed
            // tasks, since open ones are checked against the no-date value instead.
            const int completedOn = q.value(2).toString().section(QLatin1Char('.'), 0, 0).toInt();
            // TaskCompleted is -1 for a done task and must otherwise be exactly 0; done tasks need
            // a 2007 completion date, open ones the no-date string.
            if (q.value(1).toInt() == -1) {
                ++completed;
                QVERIFY2(completedOn >= day2007 && completedOn < day2008, qPrintable(name));
            } else {
                QCOMPARE(q.value(1).toInt(), 0);
                QVERIFY2(IsNoDateString(q.value(2).toString()), qPrintable(name));
            }
        }
        // More than the three completed tasks of the Q2 project checked above must be done, so
        // completed tasks exist elsewhere too.
        QVERIFY(completed > 3);
    }

    // The sample-data step finds these tasks by their names.
    void sampleTasksExist_data() {
        // Each row pairs a sample task name, or a LIKE pattern when it contains '%', with the
        // single project expected to hold it.
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("pick-up") << "Misc." << "Pick up Dad at the airport at 3:00 a.m.";
        QTest::newRow("reminder") << "Get to know ORVA"
                                  << "This task has a reminder set. Hover over the stopwatch icon (left) to see it.";
        QTest::newRow("format") << "Finish Q3 Report" << "Waiting for Dana to send her preferred format";
        QTest::newRow("go through") << "Finish Q3 Report" << "%Go through last few quarterly reports to see how%";
        QTest::newRow("decide") << "Finish Q3 Report" << "Decide on format for report";
        QTest::newRow("payroll") << "Finish Q3 Report" << "%Waiting for payroll%";
        QTest::newRow("accounting") << "Finish Q3 Report" << "Call accounting for the sales numbers";
        QTest::newRow("outcome") << "Finish Q3 Report"
                                 << "[Successful Outcome] - Report is completed and distributed company-wide";
    }
    void sampleTasksExist() {
        QFETCH(QString, project);
        QFETCH(QString, pattern);
        TestEnv env;
        const QString path = MakeTemplateFile(env.dir.path());
        // A '%' in the pattern switches the comparison to LIKE, so a long task name can be found
        // by a fragment; otherwise the name must match exactly.
        const QString op = pattern.contains(QLatin1Char('%')) ? QStringLiteral("LIKE") : QStringLiteral("=");
        const QVariantList projects =
            QueryColumn(path, QStringLiteral("SELECT ProjectName FROM tblTasks WHERE TaskName %1 ?").arg(op), {pattern});
        // Comparing with a one-element list requires exactly one matching task, so a missing task,
        // a duplicate or a second project all fail.
        QCOMPARE(projects, QVariantList{project});
    }
};

// Runs the tests with a core application only, since only files and SQL are involved.
QTEST_GUILESS_MAIN(TestTemplate)
#include "tst_template.moc"
