/*
 * Tests the task search against one shared file built once in initTestCase: the template emptied
 * by DeleteAllData, then four projects and the fixed rows of kRows, whose texts hold quotes,
 * wildcard characters and accented and Greek letters. matches sends each phrase, together with the
 * incomplete, completed and archived flags, through SearchStore::readMatches and compares the
 * TaskIDs in the order the query returns them. phraseIsBound checks the SQL that SearchStatement
 * builds, listedTask checks the lookup of one task by id, and likeFolded checks the LikeFolded
 * pattern matcher on its own.
 */
#include "DataFixtures.h"
#include "FakeSeams.h"
#include "data/DataQueries.h"
#include "data/DataSession.h"
#include "data/SearchStore.h"
#include "data/TextFold.h"

#include <QSqlQuery>
#include <QtTest>

namespace {
// One task as makeSearchFile inserts it; id is stored as the TaskID so that expected results can
// name rows.
struct Row {
    int id;
    const char* project; // as tasks carry it; nullptr for a quick alarm
    const char* name;
    // Stored as -1 when true and 0 when false.
    bool completed;
    // Context and assignee are always stored as text, empty when unset, unlike project and notes.
    const char* context;
    const char* assignee;
    const char* notes; // nullptr for Null
};

// Projects in ProjectID order: Kitchen, Müller GmbH, Ελλάδα (active) and Old Stuff (archived).
const Row kRows[] = {
    {1, "Kitchen", "Call O'Brien about tiles", false, "@Phone", "", nullptr},
    {2, "Kitchen", "Buy 100% cotton towels", true, "", "Ann", ""},
    {3, "Kitchen", "fix_tap", false, "", "", nullptr},
    {4, "Kitchen", "Plain task", false, "", "", "Ask about the \u00A4 symbol"},
    {5, "M\u00FCller GmbH", "Send invoice", false, "", "", nullptr},
    {6, "M\u00FCller GmbH", "\u00C9clair order", true, "", "", nullptr},
    {7, "\u0395\u03BB\u03BB\u03AC\u03B4\u03B1", "\u03A3\u038A\u03A3\u03A5\u03A6\u039F\u03A3 task", false,
     "@\u03A3\u03C0\u03AF\u03C4\u03B9", "", nullptr},
    {8, "Old Stuff", "Archived \u00E9clair recipe", true, "", "", nullptr},
    {9, "Old Stuff", "Archived O'Brien letter", false, "", "", nullptr},
    {10, nullptr, "O'Brien alarm", false, "", "", nullptr},
    {12, "Kitchen", "Tile job", false, "", "Grout Team", "Buy grout first"},
};

// nullptr becomes a null QVariant of string type, so the bound column is stored as Null; any other
// text, even an empty one, is stored as that text.
QVariant orNull(const char* text) {
    return text ? QVariant(QString::fromUtf8(text)) : QVariant(QMetaType(QMetaType::QString));
}

// Returns the file path, or an empty string when the template copy, DeleteAllData or any insert
// fails. Because ok short-circuits, no statement runs after the first failing exec.
QString makeSearchFile(const QString& dir) {
    const QString path = MakeTemplateFile(dir);
    if (path.isEmpty() || !DeleteAllData(path).isOk())
        return QString();
    DataSession session(path);
    bool ok = true;
    // Inserted in this order so that the ProjectIDs follow it; Old Stuff alone is archived (-1).
    for (const auto& [name, archived] : {std::pair{"Kitchen", 0},
                                         {"M\u00FCller GmbH", 0},
                                         {"\u0395\u03BB\u03BB\u03AC\u03B4\u03B1", 0},
                                         {"Old Stuff", -1}})
        ok = ok && session.exec(QStringLiteral("INSERT INTO tblProjects (ProjectName, Archived) VALUES (?, ?)"),
                                {QString::fromUtf8(name), archived});
    // TaskIDs are given explicitly; the row with a null project is the quick alarm, which neither
    // the search nor readListedTask returns.
    for (const Row& r : kRows) {
        ok = ok && session.exec(QStringLiteral("INSERT INTO tblTasks (TaskID, ProjectName, TaskName, TaskCompleted, "
                                               "TaskContext, TaskAssignee, TaskNotes) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                                {r.id, orNull(r.project), QString::fromUtf8(r.name), r.completed ? -1 : 0,
                                 QString::fromUtf8(r.context), QString::fromUtf8(r.assignee), orNull(r.notes)});
    }
    return ok ? path : QString();
}
} // namespace

class TestSearchStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Builds the file once for all test functions; m_env keeps its directory alive until the test
    // object is destroyed.
    void initTestCase() {
        m_path = makeSearchFile(m_env.dir.path());
        QVERIFY(!m_path.isEmpty());
        m_env.ctx.DataFilePath = m_path;
    }

    // Phrases × the three check boxes → the TaskIDs listed, in order: archived projects first
    // when included, then by project, completed before open, then by description.
    void matches_data() {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<bool>("incomplete");
        QTest::addColumn<bool>("completed");
        QTest::addColumn<bool>("archived");
        QTest::addColumn<QList<int>>("ids");
        // Only task 1 matches: task 9 is in an archived project and task 10, a quick alarm, is
        // never returned.
        QTest::newRow("apostrophe") << "O'Brien" << true << true << false << QList<int>{1};
        // Case is ignored, and with archived projects included, task 9 comes before every task of
        // an active project.
        QTest::newRow("apostrophe, archived too") << "o'brien" << true << true << true << QList<int>{9, 1};
        // % acts as a wildcard, not a literal: it matches every listed task, not only task 2,
        // whose name holds a %. Within Kitchen, completed task 2 comes first, then 1, 3, 4, 12 by
        // name; fix_tap sorting before Plain task shows that the name order ignores case.
        QTest::newRow("percent matches all") << "%" << true << true << false << QList<int>{2, 1, 3, 4, 12, 6, 5, 7};
        // _ matches any one character; completed tasks 2 and 6 drop out.
        QTest::newRow("underscore, open only") << "_" << true << false << false << QList<int>{1, 3, 4, 12, 5, 7};
        QTest::newRow("percent, completed, archived") << "%" << false << true << true << QList<int>{8, 2, 6};
        // The % inside the phrase stands for " cotton ", so it matches "Buy 100% cotton towels".
        QTest::newRow("wildcard inside a phrase") << "100%towels" << true << true << false << QList<int>{2};
        QTest::newRow("currency sign, in notes only") << "\u00A4" << true << true << false << QList<int>{4};
        // Matches the notes "Buy grout first" in another case; the assignee "Grout Team" holds no
        // "grout f".
        QTest::newRow("notes only") << "GROUT F" << true << true << false << QList<int>{12};
        QTest::newRow("assignee only") << "grout team" << true << true << false << QList<int>{12};
        // Both tasks of Müller GmbH match through their project name alone, completed task 6
        // before open task 5.
        QTest::newRow("project only, folded") << "m\u00FCller" << true << true << false << QList<int>{6, 5};
        // The capital Ü of the phrase folds to the ü of the project name.
        QTest::newRow("project only, upper case") << "M\u00DCLLER" << true << true << false << QList<int>{6, 5};
        // Matches the capital É of task 6 and the small é of archived task 8, with the archived
        // one first.
        QTest::newRow("accented capital") << "\u00E9clair" << true << true << true << QList<int>{8, 6};
        // The lower-case phrase ends in the final sigma and still matches the all-capital name of
        // task 7, so both sigma forms fold to the capital.
        QTest::newRow("Greek with final sigma")
            << "\u03C3\u03AF\u03C3\u03C5\u03C6\u03BF\u03C2" << true << true << false << QList<int>{7};
        QTest::newRow("context only") << "\u03C3\u03C0\u03AF\u03C4\u03B9" << true << true << false << QList<int>{7};
        QTest::newRow("no match") << "nothing here" << true << true << true << QList<int>{};
        // With neither open nor completed tasks asked for, nothing comes back, even for %.
        QTest::newRow("neither kind") << "%" << false << false << true << QList<int>{};
    }
    void matches() {
        QFETCH(QString, phrase);
        QFETCH(bool, incomplete);
        QFETCH(bool, completed);
        QFETCH(bool, archived);
        QList<int> ids;
        // The callback gets the open query and collects the TaskIDs in the order it steps through
        // them; QVERIFY requires readMatches itself to return true.
        QVERIFY(SearchStore(m_env.ctx).readMatches({phrase, incomplete, completed, archived}, [&](QSqlQuery& q) {
            while (q.next())
                ids << q.value(QStringLiteral("TaskID")).toInt();
        }));
        QTEST(ids, "ids");
    }

    // The phrase reaches SQL only as a bound value.
    void phraseIsBound() {
        // Even with an apostrophe in the phrase, the SQL text does not contain it; the statement
        // carries five bound values instead.
        const ViewStatement statement = SearchStatement({QStringLiteral("O'Brien"), true, true, false});
        QVERIFY(!statement.sql.contains(QStringLiteral("Brien")));
        QCOMPARE(statement.values.size(), 5);
    }

    void listedTask() {
        const SearchStore store(m_env.ctx);
        QString name;
        // Task 9 is in an archived project but is still found by its id.
        QVERIFY(store.readListedTask(TaskId(9),
                                     [&](QSqlQuery& q) { name = q.value(QStringLiteral("TaskName")).toString(); }));
        QCOMPARE(name, QStringLiteral("Archived O'Brien letter"));
        // For a quick alarm or an unknown id, readListedTask returns false without running the
        // callback; QFAIL inside the callback would end the test.
        QVERIFY(!store.readListedTask(TaskId(10), [](QSqlQuery&) { QFAIL("a quick alarm is never listed"); }));
        QVERIFY(!store.readListedTask(TaskId(999), [](QSqlQuery&) { QFAIL("no such task"); }));
    }

    void likeFolded_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("matches");
        // Case is folded on both sides: the Ü of the pattern meets the ü of the text.
        QTest::newRow("folded Latin") << "M\u00FCller"
                                      << "%M\u00DCL%" << true;
        QTest::newRow("one character") << "abc"
                                       << "a_c" << true;
        QTest::newRow("one, not none") << "ac"
                                       << "a_c" << false;
        // The emoji takes two UTF-16 units but counts as one character for _.
        QTest::newRow("one beyond the BMP") << "a\U0001F600c"
                                            << "a_c" << true;
        QTest::newRow("percent matches empty") << ""
                                               << "%" << true;
        QTest::newRow("underscore needs one") << ""
                                              << "_" << false;
        // The first b after the a is followed by X, so the matcher must retry % up to the later b
        // to reach "bc".
        QTest::newRow("backtracking") << "aXbXbc"
                                      << "%a%bc" << true;
        // The pattern must match the whole text, so the trailing d makes it fail.
        QTest::newRow("anchored end") << "abcd"
                                      << "%bc" << false;
        // ß does not fold to SS, so the fold maps one character to exactly one character.
        QTest::newRow("sharp s is no SS") << "Stra\u00DFe"
                                          << "%STRASSE%" << false;
    }
    void likeFolded() {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QTEST(LikeFolded(text, pattern), "matches");
    }

private:
    // Shared by all test functions; its directory holds the file built in initTestCase.
    TestEnv m_env;
    QString m_path;
};

QTEST_GUILESS_MAIN(TestSearchStore)
#include "tst_searchstore.moc"
