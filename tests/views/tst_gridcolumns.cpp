/*
 * Checks the column lists of the task grids and the drop-down lists read from a data file. The
 * column test compares counts, the order of the first keys, headers and drop-down names. The list
 * test adds a project to a fresh template and reads the lists through a TestEnv's context.
 */
#include "DataFixtures.h"
#include "FakeSeams.h"
#include "data/DataSession.h"
#include "views/GridColumns.h"

#include <QtTest>

class TestGridColumns : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void columnSets() {
        const auto keys = [](const QList<GridColumnSpec>& cols) {
            QStringList k;
            for (const GridColumnSpec& c : cols)
                k << c.key;
            return k;
        };
        // The two arguments become the headers of the context and assignee columns, at positions 3
        // and 6.
        const QList<GridColumnSpec> split = SplitViewColumns(QStringLiteral("Where"), QStringLiteral("Who"));
        QCOMPARE(split.size(), 16);
        QCOMPARE(keys(split).mid(0, 7), (QStringList{"Order", "TaskCompleted", "TaskName", "TaskContext",
                                                     "TaskImportance", "TaskDueDateString", "TaskAssignee"}));
        QCOMPARE(split[3].header, QStringLiteral("Where"));
        QCOMPARE(split[6].header, QStringLiteral("Who"));
        QCOMPARE(split[3].dropDown, QStringLiteral("cboContext"));
        const QList<GridColumnSpec> na = NextActionColumns(QStringLiteral("Context"), QStringLiteral("Assignee"));
        QCOMPARE(na.size(), 15);
        QCOMPARE(na.last().key, QStringLiteral("RTC"));
        QCOMPARE(na[2].dropDown, QStringLiteral("cboProject"));
        QCOMPARE(UngroupedColumns(QStringLiteral("Context"), QStringLiteral("Assignee")).size(), 15);
        // The ungrouped list has as many columns as the next-action list but lacks its RTC column.
        QVERIFY(!keys(UngroupedColumns(QStringLiteral("C"), QStringLiteral("A"))).contains(QStringLiteral("RTC")));
    }

    void dropDownListsComeFromTheDataFile() {
        TestEnv env;
        env.ctx.DataFilePath = MakeTemplateFile(env.dir.path());
        {
            DataSession s(env.ctx.DataFilePath);
            QVERIFY(s.exec(QStringLiteral("INSERT INTO tblProjects (ProjectName, Archived) VALUES ('R&&D', 0)")));
        }
        const DropDownLists lists = ReadDropDownLists(env.ctx);
        // The importance and context lists begin with an empty entry.
        QCOMPARE(lists.importance, (QStringList{QString(), "1 - High", "2 - Medium", "3 - Low"}));
        QCOMPARE(lists.context.mid(0, 3), (QStringList{QString(), "Edit List...", "@Home"}));
        QCOMPARE(lists.context.size(), 9);
        QCOMPARE(lists.assignee.size(), 7);
        QCOMPARE(lists.project.first(), QStringLiteral("New Project..."));
        QCOMPARE(lists.project.at(1), QStringLiteral("Get to know ORVA"));
        // The name is stored with "&" doubled and comes back with a single "&", after the
        // template's projects and the leading "New Project..." entry.
        QCOMPARE(lists.project.last(), QStringLiteral("R&D"));
    }
};

QTEST_GUILESS_MAIN(TestGridColumns)
#include "tst_gridcolumns.moc"
