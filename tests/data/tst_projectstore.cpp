/*
 * Tests project storage against a data file built from the template or from a given project list:
 * listing active and archived projects in order, adding names that are trimmed and stored with a
 * doubled ampersand, finding names in any letter case by folding, keeping the orv_fold function
 * off other connections, and making rename, delete, archive and reorder whole or nothing. Each
 * test makes its own TestEnv and file, points env.ctx at it and builds a ProjectStore on that
 * context. Results are checked both through the store and straight from the file with QueryValue
 * and FileBytes, and several tests check that endProgramCalls stays zero.
 */
#include "DataFixtures.h"
#include "FakeSeams.h"
#include "data/DataSession.h"
#include "data/ListStore.h"
#include "data/ProjectStore.h"
#include "data/TextFold.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// Names in the order the store returns them, so a check compares order as well as content.
QStringList names(const QList<Project>& projects) {
    QStringList out;
    for (const Project& p : projects)
        out << p.name;
    return out;
}

// Counts task rows whose ProjectName equals the given text, read straight from the file.
int tasksOf(const QString& path, const QString& project) {
    return QueryValue(path, QStringLiteral("SELECT COUNT(*) FROM tblTasks WHERE ProjectName = ?"), {project}).toInt();
}
} // namespace

class TestProjectStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listsInOrder() {
        TestEnv env;
        const QString path = MakeTemplateFile(env.dir.path());
        env.ctx.DataFilePath = path;
        ProjectStore store(env.ctx);
        QCOMPARE(names(store.projects(false)),
                 (QStringList{"Get to know ORVA", "Fix bathroom shower", "Finish Q3 Report", "Gift Ideas",
                              "Grocery List", "Misc."}));
        // The template's one archived project, with ID 4, comes only from projects(true).
        QCOMPARE(store.projects(true), (QList<Project>{{4, QStringLiteral("Finish Q2 Report"), true}}));

        const WriteResult added = store.add(QStringLiteral("  R&D "));
        QVERIFY(added.isOk());
        // The template holds seven project rows, as the count in the delete test shows, so the new
        // one gets ID 8.
        QCOMPARE(added.insertedId(), 8);
        // Stored trimmed and with the ampersand doubled: "  R&D " becomes "R&&D".
        QCOMPARE(QueryValue(path, QStringLiteral("SELECT ProjectName FROM tblProjects WHERE ProjectID = 8")).toString(),
                 QStringLiteral("R&&D"));
        // Shown with one ampersand and placed last among active projects.
        QCOMPARE(store.projects(false).last(), (Project{8, QStringLiteral("R&D"), false}));
        QCOMPARE(store.allNames().size(), 8);
        // allNames covers archived projects too, and puts "Finish Q2 Report" (ID 4) at index 3,
        // between active ones rather than after them.
        QCOMPARE(store.allNames().at(3), QStringLiteral("Finish Q2 Report"));

        {
            DataSession session(path);
            // Written in stored form, with a doubled ampersand and a trailing blank, without going
            // through ListStore.
            QVERIFY(session.exec(QStringLiteral("INSERT INTO tblAssignees (AssigneeName) VALUES ('Tom && Jerry ')")));
        }
        const ListStore lists(env.ctx);
        QCOMPARE(lists.names(ListKind::Contexts).first(), QStringLiteral("@Home"));
        // The template holds seven contexts and five assignees, so the row inserted above makes
        // six.
        QCOMPARE(lists.names(ListKind::Contexts).size(), 7);
        QCOMPARE(lists.names(ListKind::Assignees).size(), 6);
        // Shown trimmed and with one ampersand: "Tom && Jerry " reads as "Tom & Jerry".
        QCOMPARE(lists.names(ListKind::Assignees).last(), QStringLiteral("Tom & Jerry"));
        QCOMPARE(env.endProgramCalls, 0);
    }

    // Simple case folding maps one letter to one letter: "ß" folds to itself, not to "ss", so it
    // does not match "SS"; final sigma folds like sigma.
    void namesCompareIgnoringCaseInEveryAlphabet_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("match");
        QTest::newRow("German umlaut") << u"ÄRGER"_s << u"ärger"_s << true;
        QTest::newRow("Greek with final sigma") << u"Σίσυφος"_s << u"ΣΊΣΥΦΟΣ"_s << true;
        QTest::newRow("Cyrillic") << u"Ремонт"_s << u"РЕМОНТ"_s << true;
        QTest::newRow("sharp s") << u"ß"_s << u"SS"_s << false;
        QTest::newRow("ampersand") << u"R&D"_s << u"r&d"_s << true;
        QTest::newRow("ASCII") << u"Misc."_s << u"MISC."_s << true;
        QTest::newRow("part of a name") << u"Gift Ideas"_s << u"Gift"_s << false;
    }
    void namesCompareIgnoringCaseInEveryAlphabet() {
        QFETCH(QString, stored);
        QFETCH(QString, asked);
        QFETCH(bool, match);
        // Checks FoldText on its own first, then the same match through findByName on a real file.
        QCOMPARE(FoldText(stored) == FoldText(asked), match);
        TestEnv env;
        env.ctx.DataFilePath = MakeTemplateFile(env.dir.path());
        ProjectStore store(env.ctx);
        // Some names, such as "Misc.", are already in the template; only missing ones are added.
        if (!store.findByName(stored))
            QVERIFY(store.add(stored).isOk());
        const std::optional<Project> found = store.findByName(asked);
        // "Gift" against "Gift Ideas" shows that the whole name is compared, not a prefix.
        QCOMPARE(found.has_value(), match);
        if (match)
            QCOMPARE(found->name, stored);
        QCOMPARE(env.endProgramCalls, 0);
    }

    // orv_fold is on the program's own connections only: another connection in the same process,
    // as another SQLite tool would open, does not have it, and the file's schema never uses it.
    void foldFunctionStaysOnTheProgramsConnections() {
        TestEnv env;
        env.ctx.DataFilePath = MakeTemplateFile(env.dir.path());
        ProjectStore store(env.ctx);
        QVERIFY(store.add(u"Ärger"_s).isOk());
        QVERIFY(store.findByName(u"ärger"_s).has_value());
        {
            // A second Qt connection under its own name, opened on the same file outside the
            // program's sessions.
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            other.setDatabaseName(env.ctx.DataFilePath);
            QVERIFY(other.open());
            QSqlQuery q(other);
            // The call fails because the function is unknown on this connection.
            QVERIFY(!q.exec(QStringLiteral("SELECT orv_fold('A')")));
            // No schema text in the file names orv_fold, so no table, index, view or trigger needs
            // it.
            QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE sql LIKE '%orv_fold%'")));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 0);
        }
        // Called after the block so the connection object and its query are destroyed first; Qt
        // warns when a connection still in use is removed.
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
    }

    void multiStatementWritesAreWholeOrNothing_data() {
        QTest::addColumn<bool>("rename");
        QTest::newRow("rename") << true;
        QTest::newRow("delete") << false;
    }
    void multiStatementWritesAreWholeOrNothing() {
        QFETCH(bool, rename);
        TestEnv env;
        const QString path = MakeTemplateFile(env.dir.path());
        env.ctx.DataFilePath = path;
        ProjectStore store(env.ctx);
        const QString project = QStringLiteral("Finish Q2 Report"); // archived, three of its four tasks completed
        // Runs the chosen write on a name; a rename gives "Q2 & Co " with a trailing blank, which
        // the store trims.
        const auto write = [&](const QString& name) {
            return rename ? store.rename(name, QStringLiteral("Q2 & Co ")) : store.remove(name);
        };

        // The second statement (on the tasks) fails after the first has changed the project row.
        {
            DataSession session(path);
            // The trigger fires on UPDATE for a rename and on DELETE for a delete, so the
            // statement on the tasks is the one that aborts.
            QVERIFY(session.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON tblTasks BEGIN "
                                                "SELECT RAISE(ABORT, 'refused'); END")
                                     .arg(rename ? QStringLiteral("UPDATE") : QStringLiteral("DELETE"))));
        }
        const QByteArray before = FileBytes(path);
        const WriteResult halfWay = write(project);
        QCOMPARE(halfWay.status(), WriteResult::Status::Failed);
        QVERIFY(halfWay.errorText().contains(QStringLiteral("refused")));
        // Unchanged bytes mean the project row's earlier change was undone too.
        QCOMPARE(FileBytes(path), before);
        QVERIFY(store.findByName(project));
        // All four tasks of the project still carry its name.
        QCOMPARE(tasksOf(path, project), 4);

        // No such project: nothing happens to tasks that carry the name.
        {
            DataSession session(path);
            QVERIFY(session.exec(QStringLiteral("DROP TRIGGER refuse")));
            // A task naming a project that has no row in tblProjects.
            QVERIFY(session.exec(QStringLiteral("INSERT INTO tblTasks (TaskName, ProjectName) VALUES ('x', 'Gone')")));
        }
        QCOMPARE(write(QStringLiteral("Gone")).status(), WriteResult::Status::Failed);
        // The stray task keeps its name: when no project matches, the tasks are left alone.
        QCOMPARE(tasksOf(path, QStringLiteral("Gone")), 1);

        QVERIFY(write(project).isOk());
        // The old name is gone in both cases: a rename moved all four tasks to the new name, a
        // delete removed them.
        QVERIFY(!store.findByName(project));
        QCOMPARE(tasksOf(path, project), 0);
        if (rename) {
            // The project keeps ID 4 and stays archived, shown as "Q2 & Co", trimmed and with one
            // ampersand.
            QCOMPARE(store.projects(true), (QList<Project>{{4, QStringLiteral("Q2 & Co"), true}}));
            QCOMPARE(
                QueryValue(path, QStringLiteral("SELECT ProjectName FROM tblProjects WHERE ProjectID = 4")).toString(),
                QStringLiteral("Q2 && Co"));
            // Tasks carry the shown form with one ampersand, while the project row holds "Q2 &&
            // Co".
            QCOMPARE(tasksOf(path, QStringLiteral("Q2 & Co")), 4);
        } else {
            QCOMPARE(store.projects(true), QList<Project>());
        }
        // Seven rows after a rename, six after the delete removed one.
        QCOMPARE(QueryValue(path, QStringLiteral("SELECT COUNT(*) FROM tblProjects")).toInt(), rename ? 7 : 6);
    }

    void archiveAndReorder() {
        TestEnv env;
        // The second project is stored as "R&&D" and shown as "R&D"; the last two start archived.
        const QString path = MakeFileWithProjects(
            env.dir.path(),
            {{u"A"_s, false}, {u"R&&D"_s, false}, {u"C"_s, false}, {u"Old"_s, true}, {u"Older"_s, true}});
        env.ctx.DataFilePath = path;
        ProjectStore store(env.ctx);
        QVERIFY(store.setArchived(u"r&d"_s, true).isOk()); // found in its stored form, any letter case
        // R&D leaves the active list and now comes before Old and Older among archived projects.
        QCOMPARE(names(store.projects(true)), (QStringList{u"R&D"_s, u"Old"_s, u"Older"_s}));
        // The second argument picks archived or active projects, and R&D is now found only among
        // archived ones.
        QVERIFY(store.findByName(u"R&D"_s, true).has_value());
        QVERIFY(!store.findByName(u"R&D"_s, false).has_value());
        QCOMPARE(store.setArchived(u"Gone"_s, true).status(), WriteResult::Status::Failed);

        // Reordering active projects leaves the archived list as it was, as the next two checks
        // show.
        QVERIFY(store.reorder(false, {u"C"_s, u"A"_s}).isOk());
        QCOMPARE(names(store.projects(false)), (QStringList{u"C"_s, u"A"_s}));
        QCOMPARE(names(store.projects(true)), (QStringList{u"R&D"_s, u"Old"_s, u"Older"_s}));
        QVERIFY(store.reorder(true, {u"Older"_s, u"R&D"_s, u"Old"_s}).isOk());
        // Reordering archived projects gives them new IDs in list order: "Older", first in the
        // list, now has the lowest ProjectID among archived rows.
        QCOMPARE(QueryValue(path, u"SELECT ProjectName FROM tblProjects WHERE Archived <> 0 ORDER BY ProjectID"_s)
                     .toString(),
                 u"Older"_s);
        QCOMPARE(names(store.projects(true)), (QStringList{u"Older"_s, u"R&D"_s, u"Old"_s}));
        // A stale list (a project missing from it) or a failure on the way changes nothing.
        const QByteArray before = FileBytes(path);
        // The list leaves out "C", so it is stale and the reorder fails without writing.
        QCOMPARE(store.reorder(false, {u"A"_s}).status(), WriteResult::Status::Failed);
        QCOMPARE(FileBytes(path), before);
        {
            DataSession session(path);
            // The trigger makes the reorder fail while it inserts project rows again.
            QVERIFY(session.exec(u"CREATE TRIGGER refuse BEFORE INSERT ON tblProjects BEGIN "
                                 "SELECT RAISE(ABORT, 'refused'); END"_s));
        }
        // A new snapshot, since creating the trigger itself changed the file.
        const QByteArray withTrigger = FileBytes(path);
        QCOMPARE(store.reorder(false, {u"A"_s, u"C"_s}).status(), WriteResult::Status::Failed);
        QCOMPARE(FileBytes(path), withTrigger);
        // The active order from the earlier reorder still stands.
        QCOMPARE(names(store.projects(false)), (QStringList{u"C"_s, u"A"_s}));
    }
};

// Runs the test object without a GUI application.
QTEST_GUILESS_MAIN(TestProjectStore)
#include "tst_projectstore.moc"
