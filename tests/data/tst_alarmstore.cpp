// Reminders and quick alarms in the data file: the pending reminders, snooze and clear, the quick
// alarms with their index, and the checked delete of a task.
#include "DataFixtures.h"
#include "FakeSeams.h"
#include "app/OperationGuard.h"
#include "data/AlarmStore.h"
#include "data/DataSession.h"
#include "data/DateStrings.h"
#include "data/Maintenance.h"
#include "data/TaskStore.h"

#include <QFile>
#include <QSqlQuery>
#include <QtTest>

namespace {
QDateTime at(int y, int m, int d, int h, int min, int s = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min, s));
}

// A template data file with two tasks given reminders, and a quick alarm.
struct AlarmFile {
    TestEnv env;
    QString path;
    qint64 task = 0;      // a task of "Fix bathroom shower" with a reminder
    qint64 completed = 0; // a task with a reminder, completed
    qint64 quick = 0;     // a quick alarm
    AlarmFile() {
        path = MakeTemplateFile(env.dir.path());
        env.ctx.DataFilePath = path;
        const QVariantList ids = QueryColumn(path, QStringLiteral("SELECT TaskID FROM tblTasks ORDER BY TaskID"));
        task = ids.at(8).toLongLong();
        completed = ids.at(9).toLongLong();
        DataSession session(path);
        session.exec(QStringLiteral("UPDATE tblTasks SET AlarmYN = -1, AlarmDateTimeString = ? WHERE TaskID IN (?, ?)"),
                     {EncodeDateString(at(2026, 3, 14, 9, 0)), task, completed});
        session.exec(QStringLiteral("UPDATE tblTasks SET TaskCompleted = -1 WHERE TaskID = ?"), {completed});
        const WriteResult added =
            AlarmStore(env.ctx).addQuickAlarm(QStringLiteral("Tea ¤ time"), QDate(2026, 3, 14), QTime(9, 5, 45));
        quick = added.insertedId();
    }
    QVariant column(const char* name, qint64 id) const {
        return QueryValue(path, QStringLiteral("SELECT %1 FROM tblTasks WHERE TaskID = ?").arg(QLatin1String(name)),
                          {id});
    }
    bool exists(qint64 id) const {
        return QueryValue(path, QStringLiteral("SELECT COUNT(*) FROM tblTasks WHERE TaskID = ?"), {id}).toInt() == 1;
    }
};
} // namespace

class TestAlarmStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The pending reminders are the rows with AlarmYN set, read whole; one of them by its TaskID
    // only while it is still pending.
    void pendingReminders() {
        AlarmFile f;
        AlarmStore store(f.env.ctx);
        const auto pending = store.pending();
        QVERIFY(pending);
        QCOMPARE(pending->size(), 3);
        QList<qint64> ids;
        for (const PendingAlarm& a : *pending)
            ids << a.id;
        QCOMPARE(ids, (QList<qint64>{f.task, f.completed, f.quick}));
        const PendingAlarm& quick = pending->at(2);
        QCOMPARE(quick.name, QStringLiteral("Tea ¤ time"));
        QVERIFY(quick.alarmOnly && !quick.completed && quick.projectName.isEmpty());
        QVERIFY(pending->at(1).completed);
        QCOMPARE(pending->at(0).projectName, QStringLiteral("Fix bathroom shower"));
        QCOMPARE(store.pendingAlarm(f.task), std::optional<PendingAlarm>(pending->at(0)));

        QVERIFY(store.clear(f.task).isOk());
        QCOMPARE(store.pendingAlarm(f.task), std::nullopt);
        QCOMPARE(store.pending()->size(), 2);
    }

    // A quick alarm is a row of no project with its message and the moment without seconds.
    void addedQuickAlarm() {
        AlarmFile f;
        QCOMPARE(f.column("TaskName", f.quick).toString(), QStringLiteral("Tea ¤ time"));
        QCOMPARE(f.column("AlarmDateTimeString", f.quick).toString(), EncodeDateString(at(2026, 3, 14, 9, 5)));
        QCOMPARE(f.column("AlarmOnly", f.quick).toInt(), -1);
        QCOMPARE(f.column("AlarmYN", f.quick).toInt(), -1);
        QVERIFY(f.column("ProjectName", f.quick).isNull());
        QCOMPARE(f.column("TaskCompleted", f.quick).toInt(), 0);

        QList<QVariantList> listed;
        QVERIFY(AlarmStore(f.env.ctx).readQuickAlarms([&](QSqlQuery& q) {
            while (q.next())
                listed << QVariantList{q.value(QStringLiteral("TaskID")), q.value(QStringLiteral("TaskName"))};
        }));
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed.first().at(0).toLongLong(), f.quick);
    }

    void snooze() {
        AlarmFile f;
        AlarmStore store(f.env.ctx);
        QVERIFY(store.snooze(f.task, at(2026, 3, 14, 16, 3, 27), 6).isOk());
        QCOMPARE(f.column("AlarmDateTimeString", f.task).toString(), EncodeDateString(at(2026, 3, 14, 16, 3, 27)));
        QCOMPARE(f.column("SnoozeInterval", f.task).toInt(), 6);
        QCOMPARE(f.column("AlarmYN", f.task).toInt(), -1);
        // A length outside the table leaves the stored choice alone.
        QVERIFY(store.snooze(f.task, at(2026, 3, 15, 0, 0, 1), std::nullopt).isOk());
        QCOMPARE(f.column("SnoozeInterval", f.task).toInt(), 6);
        QCOMPARE(f.column("AlarmDateTimeString", f.task).toString(), EncodeDateString(at(2026, 3, 15, 0, 0, 1)));
        // A row deleted meanwhile has nothing left to move.
        QVERIFY(store.snooze(987654, at(2026, 3, 15, 1, 0), 0).isOk());
    }

    // Clearing keeps a task without its reminder and deletes a quick alarm.
    void clear() {
        AlarmFile f;
        AlarmStore store(f.env.ctx);
        QVERIFY(store.clear(f.task).isOk());
        QVERIFY(f.exists(f.task));
        QCOMPARE(f.column("AlarmYN", f.task).toInt(), 0);
        QCOMPARE(f.column("AlarmDateTimeString", f.task), QVariant(QStringLiteral("")));
        QVERIFY(store.clear(f.quick).isOk());
        QVERIFY(!f.exists(f.quick));
        QVERIFY(store.clear(f.quick).isOk());
    }

    void deleteTaskByTaskID() {
        AlarmFile f;
        TaskStore store(f.env.ctx);
        const int before = QueryValue(f.path, QStringLiteral("SELECT COUNT(*) FROM tblTasks")).toInt();
        QVERIFY(store.DeleteTaskByTaskID(TaskId(f.task)).isOk());
        QVERIFY(!f.exists(f.task));
        QVERIFY(store.DeleteTaskByTaskID(TaskId(f.task)).isOk());
        QCOMPARE(QueryValue(f.path, QStringLiteral("SELECT COUNT(*) FROM tblTasks")).toInt(), before - 1);

        // A file that cannot be written refuses the delete, and the task stays.
        QFile::setPermissions(f.path, QFile::ReadOwner);
        const WriteResult refused = store.DeleteTaskByTaskID(TaskId(f.quick));
        QFile::setPermissions(f.path, QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(!refused.isOk());
        QVERIFY(f.exists(f.quick));
    }

    // A change of the data file is an operation under way for as long as its transaction is open:
    // the reminder check does not run inside it.
    void aChangeIsAnOperationUnderWay() {
        AlarmFile f;
        bool inside = false;
        const WriteResult result = WriteToDataFile(f.path, "a change", 0, [&](DataSession&, QString&) {
            inside = OperationGuard::active();
            return true;
        });
        QVERIFY(result.isOk());
        QVERIFY(inside);
        QVERIFY(!OperationGuard::active());
    }

    // The reminder check reads quietly: a file that cannot be read costs one check, with no message
    // and no end of the program.
    void failingReadsAreQuiet() {
        AlarmFile f;
        AlarmStore store(f.env.ctx);
        {
            FileLock lock(f.path, FileLock::Exclusive);
            QVERIFY(lock.isHeld());
            QCOMPARE(store.pending(), std::nullopt);
            QCOMPARE(store.pendingAlarm(f.task), std::nullopt);
            QVERIFY(!store.storedSnooze(f.task).rowFound);
        }
        f.env.ctx.DataFilePath = f.env.path(QStringLiteral("gone.orv"));
        QCOMPARE(store.pending(), std::nullopt);
        QVERIFY(f.env.messages.shown.isEmpty());
        QCOMPARE(f.env.endProgramCalls, 0);
    }

    // The list reads the quick alarms through their own index, which a file made before it gets
    // when it is opened.
    void quickAlarmIndex() {
        AlarmFile f;
        const auto plan = [&] {
            QStringList steps;
            DataSession session(f.path, DataSession::ReadOnly);
            QSqlQuery q = session.query(QStringLiteral("EXPLAIN QUERY PLAN SELECT TaskID, TaskName, "
                                                       "AlarmDateTimeString FROM tblTasks WHERE AlarmOnly <> 0"));
            while (q.next())
                steps << q.value(3).toString();
            return steps.join(QLatin1Char(' '));
        };
        QVERIFY2(plan().contains(QLatin1String("idxTasksQuickAlarm")), qPrintable(plan()));
        QVERIFY(DataSession(f.path).exec(QStringLiteral("DROP INDEX idxTasksQuickAlarm")));
        QVERIFY(UpgradeDataFile(f.env.ctx, f.path) != MaintenanceOutcome::Failed);
        QVERIFY2(plan().contains(QLatin1String("idxTasksQuickAlarm")), qPrintable(plan()));
    }
};

QTEST_GUILESS_MAIN(TestAlarmStore)
#include "tst_alarmstore.moc"
