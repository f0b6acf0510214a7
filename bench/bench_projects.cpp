// Project and task operations on a copy of the generated data file: the order of 1,000 projects
// rewritten, a project of 10,000 tasks renamed, and a task moved to another project, each one
// transaction.
#include "Bench.h"
#include "app/AppContext.h"
#include "data/DataSession.h"
#include "data/ProjectStore.h"
#include "data/SharedRead.h"
#include "data/TaskStore.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>

namespace {
// One copy of the generated file shared by the three cases, which change it in turn. `projects`,
// `big` and `movedTask` follow the file's state from run to run.
struct ProjectBench {
    QTemporaryDir dir;
    FailingMessages messages;
    AppContext ctx;
    QStringList projects; // the active list, in its order
    QString big = QStringLiteral("Ten thousand tasks");
    qint64 movedTask = 0;
    ProjectBench() {
        ctx.messages = &messages;
        ctx.endProgram = [] { qFatal("a statement failed"); };
        ctx.DataFilePath = dir.filePath(QStringLiteral("Projects.orv"));
        CopyBenchDataFile(ctx.DataFilePath);
        for (const Project& p : ProjectStore(ctx).projects(false))
            projects << p.name;
        {
            // A new project, made in one transaction: the first 10,000 tasks by TaskID move into
            // it, so each rename rewrites 10,000 task rows.
            DataSession session(ctx.DataFilePath);
            const bool made = session.transaction([&] {
                return session.exec(QStringLiteral("INSERT INTO tblProjects (ProjectName, Archived) VALUES (?, 0)"),
                                    {big}) &&
                       session.exec(QStringLiteral("UPDATE tblTasks SET ProjectName = ? WHERE TaskID IN "
                                                   "(SELECT TaskID FROM tblTasks ORDER BY TaskID LIMIT 10000)"),
                                    {big});
            });
            if (!made)
                qFatal("could not make the large project");
        }
        // The new project goes at the end of the list, matching the insert that has just been
        // committed.
        projects << big;
        // The first move takes the task with the highest TaskID; lastTaskId gives 0 when the query
        // returns no row.
        movedTask = lastTaskId();
    }
    qint64 lastTaskId() {
        qint64 id = 0;
        PopQuery(ctx, QStringLiteral("SELECT MAX(TaskID) FROM tblTasks"), {}, [&](QSqlQuery& q) {
            if (q.next())
                id = q.value(0).toLongLong();
        });
        return id;
    }
};

// Built on the first call, so the copy is made only when one of these cases runs, and it stays for
// the rest of the process.
ProjectBench& projectBench() {
    static ProjectBench* bench = new ProjectBench;
    return *bench;
}

template <typename Work> double timed(Work work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e9;
}

const BenchRegistrar reorder(QStringLiteral("project order rewritten (every active project)"), [] {
    ProjectBench& b = projectBench();
    // The list is reversed before each run, so every run writes an order that differs from the
    // stored one.
    std::reverse(b.projects.begin(), b.projects.end());
    BenchResult r;
    r.rows = int(b.projects.size());
    r.seconds = timed([&] {
        if (!ProjectStore(b.ctx).reorder(false, b.projects).isOk())
            qFatal("reorder failed");
    });
    return r;
});

const BenchRegistrar rename(QStringLiteral("project of 10,000 tasks renamed"), [] {
    ProjectBench& b = projectBench();
    // The name alternates between "Ten thousand tasks" and "Ten thousand tasks!", so each run is a
    // real rename.
    const QString next = b.big.endsWith(QLatin1Char('!')) ? b.big.chopped(1) : b.big + QLatin1Char('!');
    BenchResult r;
    r.rows = 10000;
    r.seconds = timed([&] {
        if (!ProjectStore(b.ctx).rename(b.big, next).isOk())
            qFatal("rename failed");
    });
    // The list and `big` follow the new name, so later reorders and renames use the name that is
    // in the file.
    b.projects.replace(b.projects.indexOf(b.big), next);
    b.big = next;
    return r;
});

const BenchRegistrar move(QStringLiteral("task moved to another project"), [] {
    ProjectBench& b = projectBench();
    // The target is the first or second project, chosen by the parity of the task's id.
    const QString target = b.projects.at(int(b.movedTask % 2));
    BenchResult r;
    r.rows = 1;
    WriteResult moved = WriteResult::ok();
    r.seconds = timed([&] { moved = TaskStore(b.ctx).moveToProject(TaskId(b.movedTask), target); });
    if (!moved.isOk())
        qFatal("move failed");
    // The id that the move reports becomes the task moved by the next run.
    b.movedTask = moved.insertedId();
    return r;
});
} // namespace
