/*
 * Checks that the data generator builds the asked number of projects, tasks and reminders. It must
 * do so byte for byte the same on each run with the same options, and produce a file the data file
 * check accepts. The counts and thresholds then show a varied spread of completed tasks, archived
 * projects, notes and due dates.
 */
#include "DataFixtures.h"
#include "FakeSeams.h"
#include "data/DataGenerator.h"
#include "data/Schema.h"

#include <QtTest>

class TestDataGenerator : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void makesTheAskedShapeDeterministically() {
        TestEnv env;
        GeneratorOptions o;
        o.projects = 40;
        o.tasks = 2000;
        o.reminders = 10;
        o.firstProjectTasks = 255;
        const QString a = env.path(QStringLiteral("a.orv"));
        const QString b = env.path(QStringLiteral("b.orv"));
        // Two files from the same options must match byte for byte, so nothing in the output may
        // vary between runs.
        QVERIFY(GenerateDataFile(a, o));
        QVERIFY(GenerateDataFile(b, o));
        QCOMPARE(FileBytes(a), FileBytes(b));
        QCOMPARE(DataFileProblem(a), QString());
        QCOMPARE(QueryValue(a, QStringLiteral("SELECT COUNT(*) FROM tblTasks")).toInt(), 2000);
        QCOMPARE(QueryValue(a, QStringLiteral("SELECT COUNT(*) FROM tblProjects")).toInt(), 40);
        // The file has ten contexts and ten assignees, counts the options here do not set.
        QCOMPARE(QueryValue(a, QStringLiteral("SELECT COUNT(*) FROM tblContexts")).toInt(), 10);
        QCOMPARE(QueryValue(a, QStringLiteral("SELECT COUNT(*) FROM tblAssignees")).toInt(), 10);
        // Every task belongs to a project that exists, ampersand names included.
        QCOMPARE(QueryValue(a, QStringLiteral("SELECT COUNT(*) FROM qryAllTasks")).toInt(), 2000);
        // firstProjectTasks puts exactly 255 of the 2000 tasks in Project 1.
        QCOMPARE(QueryValue(a, QStringLiteral("SELECT COUNT(*) FROM tblTasks WHERE ProjectName = 'Project 1'")).toInt(),
                 255);
        // At least one task, and no more than o.reminders tasks, shows up as an alarm.
        const int reminders = QueryValue(a, QStringLiteral("SELECT COUNT(*) FROM qryTaskAlarms")).toInt();
        QVERIFY(reminders > 0 && reminders <= 10);
        // Each threshold shows a spread across the generated rows: over 300 completed tasks, some
        // archived projects, over 100 tasks with notes, and over 300 due dates outside the matched
        // prefix.
        QVERIFY(QueryValue(a, QStringLiteral("SELECT COUNT(*) FROM tblTasks WHERE TaskCompleted = -1")).toInt() > 300);
        QVERIFY(QueryValue(a, QStringLiteral("SELECT COUNT(*) FROM tblProjects WHERE Archived = -1")).toInt() > 0);
        QVERIFY(QueryValue(a, QStringLiteral("SELECT COUNT(*) FROM tblTasks WHERE TaskNotes <> ''")).toInt() > 100);
        QVERIFY(QueryValue(a, QStringLiteral("SELECT COUNT(*) FROM tblTasks WHERE TaskDueDateString NOT LIKE '72686%'"))
                    .toInt() > 300);
    }
};

QTEST_GUILESS_MAIN(TestDataGenerator)
#include "tst_datagenerator.moc"
