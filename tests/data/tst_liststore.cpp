// The context and assignee lists in the data file: entries added, renamed and deleted together
// with the tasks that carry them, reordered, and every change of several statements whole or not
// at all.
#include "DataFixtures.h"
#include "FakeSeams.h"
#include "data/DataSession.h"
#include "data/ListStore.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// Reads the task's context straight from the file with its own query, so the checks see what was
// written rather than what ListStore reports back.
QString contextOf(const QString& path, const QString& task) {
    return QueryValue(path, u"SELECT TaskContext FROM tblTasks WHERE TaskName = ?"_s, {task}).toString();
}

// Each test builds a fresh one, so no test sees another's writes. The file has one project "P",
// three contexts stored as "@Home", "@home" and "R&&D", and four tasks whose contexts are written
// in shown form: "R&D" with one ampersand, "@HOME" matching no entry exactly but both "@Home"
// entries when case is ignored, and "@Phone" matching no entry at all.
struct ListFixture {
    TestEnv env;
    QString path;
    ListStore store{env.ctx};
    ListFixture() {
        path = MakeFileWithProjects(env.dir.path(), {{u"P"_s, false}});
        env.ctx.DataFilePath = path;
        DataSession s(path);
        for (const QString& name : {u"@Home"_s, u"@home"_s, u"R&&D"_s})
            s.exec(u"INSERT INTO tblContexts (ContextName) VALUES (?)"_s, {name});
        for (const auto& [task, context] :
             {std::pair{u"a"_s, u"@Home"_s}, {u"b"_s, u"@HOME"_s}, {u"c"_s, u"R&D"_s}, {u"d"_s, u"@Phone"_s}})
            InsertTaskRow(s, {{u"TaskName"_s, task}, {u"ProjectName"_s, u"P"_s}, {u"TaskContext"_s, context}});
    }
};
} // namespace

class TestListStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void namesRoundTrip_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("apostrophe and quotes") << u"Bob's \"desk\""_s << u"Bob's \"desk\""_s;
        QTest::newRow("wildcards") << u"50%_done"_s << u"50%_done"_s;
        // Blanks around the name are trimmed and the ampersand is doubled in storage, so "  Q&A "
        // is stored as "Q&&A"; the other rows show quotes, apostrophes, LIKE wildcards and
        // Cyrillic stored unchanged.
        QTest::newRow("ampersand and blanks") << u"  Q&A "_s << u"Q&&A"_s;
        QTest::newRow("non-Latin") << u"Телефон"_s << u"Телефон"_s;
    }
    void namesRoundTrip() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        ListFixture f;
        QVERIFY(f.store.add(ListKind::Assignees, typed).isOk());
        // Takes the row with the highest ID, which is the one just added as long as add appends.
        QCOMPARE(QueryValue(f.path, u"SELECT AssigneeName FROM tblAssignees ORDER BY ID DESC LIMIT 1"_s).toString(),
                 stored);
        // names() gives the shown form: "  Q&A " comes back as "Q&A", trimmed and with one
        // ampersand.
        QCOMPARE(f.store.names(ListKind::Assignees).last(), typed.trimmed());
        // Renamed to itself with a mark: found by its shown name, tasks follow.
        QVERIFY(f.store.rename(ListKind::Assignees, typed.trimmed(), typed + u"!"_s).isOk());
        // The entry keeps its last place, and the new name is trimmed too, so "  Q&A !" becomes
        // "Q&A !".
        QCOMPARE(f.store.names(ListKind::Assignees).last(), (typed + u"!"_s).trimmed());
    }

    // The entry is the one of exactly that name; the tasks are those carrying it in any letter case.
    void renameAndDeleteTakeTheTasksAlong() {
        ListFixture f;
        // Only the entry named exactly "@home" changes: the next check finds "@Home" untouched in
        // first place and "@House" in the renamed entry's place.
        QVERIFY(f.store.rename(ListKind::Contexts, u"@home"_s, u" @House "_s).isOk());
        QCOMPARE(f.store.names(ListKind::Contexts), (QStringList{u"@Home"_s, u"@House"_s, u"R&D"_s}));
        QCOMPARE(contextOf(f.path, u"a"_s), u"@House"_s);
        // Task b carried "@HOME", which names neither entry exactly, yet it follows the rename.
        QCOMPARE(contextOf(f.path, u"b"_s), u"@House"_s);
        QCOMPARE(contextOf(f.path, u"d"_s), u"@Phone"_s);

        QVERIFY(f.store.remove(ListKind::Contexts, u"R&D"_s).isOk());
        QCOMPARE(f.store.names(ListKind::Contexts), (QStringList{u"@Home"_s, u"@House"_s}));
        // Deleting an entry blanks its tasks' context to an empty string, and the count below
        // shows that no task is deleted.
        QCOMPARE(contextOf(f.path, u"c"_s), QString(u""_s));
        QCOMPARE(QueryValue(f.path, u"SELECT COUNT(*) FROM tblTasks"_s).toInt(), 4);

        QCOMPARE(f.store.remove(ListKind::Contexts, u"@Gone"_s).status(), WriteResult::Status::Failed);
        // The entry is now "@House"; "@HOUSE" differs only in case, and the entry is looked up by
        // its exact name, so the rename fails.
        QCOMPARE(f.store.rename(ListKind::Contexts, u"@HOUSE"_s, u"x"_s).status(), WriteResult::Status::Failed);
    }

    // A twin of another entry (letter case aside, in every alphabet) is refused in the write
    // itself, so another window's list cannot add one either; an entry may change its own case.
    void twinsRefused_data() {
        QTest::addColumn<QString>("oldName"); // empty: added
        QTest::addColumn<QString>("newName");
        QTest::addColumn<bool>("refused");
        QTest::newRow("added, exact") << QString() << u"@Home"_s << true;
        QTest::newRow("added, other case") << QString() << u" @HOME "_s << true;
        // "r&d" folds to the same text as the shown form of the stored "R&&D", so it counts as a
        // twin.
        QTest::newRow("added, ampersand") << QString() << u"r&d"_s << true;
        QTest::newRow("added, new") << QString() << u"@Büro"_s << false;
        QTest::newRow("renamed onto another entry") << u"R&D"_s << u"@hOME"_s << true;
        // "@HOME" is refused though it is only another case of "@home", because "@Home" is a
        // second entry with the same folded name.
        QTest::newRow("renamed onto its twin") << u"@home"_s << u"@HOME"_s << true;
        QTest::newRow("renamed to its own other case") << u"R&D"_s << u"r&d"_s << false;
    }
    void twinsRefused() {
        QFETCH(QString, oldName);
        QFETCH(QString, newName);
        QFETCH(bool, refused);
        ListFixture f;
        // Snapshot of the whole file: a refused write must leave it unchanged byte for byte.
        const QByteArray before = FileBytes(f.path);
        const WriteResult result = oldName.isEmpty() ? f.store.add(ListKind::Contexts, newName)
                                                     : f.store.rename(ListKind::Contexts, oldName, newName);
        // IsTwinRefused must pick out this refusal from the result, and only for the rows marked
        // refused.
        QCOMPARE(ListStore::IsTwinRefused(result), refused);
        QCOMPARE(result.isOk(), !refused);
        if (refused)
            QCOMPARE(FileBytes(f.path), before);
        else
            QVERIFY(f.store.names(ListKind::Contexts).contains(newName.trimmed()));
    }

    void reorderGivesNewKeysInListOrder() {
        ListFixture f;
        QVERIFY(f.store.reorder(ListKind::Contexts, {u"R&D"_s, u"@Home"_s, u"@home"_s}).isOk());
        QCOMPARE(f.store.names(ListKind::Contexts), (QStringList{u"R&D"_s, u"@Home"_s, u"@home"_s}));
        // Reordering rewrites the rows so that ID order follows the list: "R&D", first in the
        // list, now has the lowest ID and is still stored as "R&&D".
        QCOMPARE(QueryValue(f.path, u"SELECT ContextName FROM tblContexts ORDER BY ID LIMIT 1"_s).toString(),
                 u"R&&D"_s);
        // A list that no longer matches the file (an entry missing) changes nothing.
        const QByteArray before = FileBytes(f.path);
        // The list leaves out "@home", so it no longer matches the file and the reorder fails.
        QCOMPARE(f.store.reorder(ListKind::Contexts, {u"@Home"_s, u"R&D"_s}).status(), WriteResult::Status::Failed);
        QCOMPARE(FileBytes(f.path), before);
    }

    void failurePartWayChangesNothing_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("trigger");
        // Rename and delete both fail on an update of tblTasks, since deleting an entry rewrites
        // its tasks' contexts rather than deleting tasks; reorder fails when it inserts rows into
        // tblContexts.
        QTest::newRow("rename") << "rename"
                                << "UPDATE ON tblTasks";
        QTest::newRow("delete") << "delete"
                                << "UPDATE ON tblTasks";
        QTest::newRow("reorder") << "reorder"
                                 << "INSERT ON tblContexts";
    }
    void failurePartWayChangesNothing() {
        QFETCH(QString, change);
        QFETCH(QString, trigger);
        ListFixture f;
        {
            DataSession s(f.path);
            // The trigger is added on a separate session before the snapshot, so the store's write
            // aborts part way through its own statements.
            QVERIFY(
                s.exec(u"CREATE TRIGGER refuse BEFORE "_s + trigger + u" BEGIN SELECT RAISE(ABORT, 'refused'); END"_s));
        }
        const QByteArray before = FileBytes(f.path);
        WriteResult result = WriteResult::ok();
        if (change == u"rename")
            result = f.store.rename(ListKind::Contexts, u"@Home"_s, u"@House"_s);
        else if (change == u"delete")
            result = f.store.remove(ListKind::Contexts, u"@Home"_s);
        else
            result = f.store.reorder(ListKind::Contexts, {u"R&D"_s, u"@Home"_s, u"@home"_s});
        QCOMPARE(result.status(), WriteResult::Status::Failed);
        // The error text carries the trigger's own message, so the failure reported is the aborted
        // statement's.
        QVERIFY(result.errorText().contains(u"refused"_s));
        // Unchanged bytes show that every statement run before the abort was undone with it.
        QCOMPARE(FileBytes(f.path), before);
    }
};

// Runs the test object without a GUI application.
QTEST_GUILESS_MAIN(TestListStore)
#include "tst_liststore.moc"
