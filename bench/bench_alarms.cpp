// Reminders on the generated data file: one reminder check over its pending reminders and quick
// alarms (none of them due), and the quick alarm list's load with 100 quick alarms against its bare
// query.
#include "Bench.h"
#include "alarms/ReminderRules.h"
#include "alarms/ui/frmShowAlarms.h"
#include "app/AppContext.h"
#include "app/Seams.h"
#include "app/SettingsStore.h"
#include "data/AlarmStore.h"
#include "data/DataSession.h"
#include "views/ui/TaskGrid.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {
// A clock before every generated reminder: the check finds none due.
class BeforeTheReminders : public Clock {
public:
    QDateTime now() const override { return QDateTime(QDate(2026, 6, 1), QTime(8, 0)); }
};

struct AlarmBench {
    QTemporaryDir dir;
    SettingsStore settings{dir.filePath(QStringLiteral("ORVA.ini"))};
    FailingMessages messages;
    BeforeTheReminders clock;
    AppContext ctx;
    AlarmBench() {
        ctx.settings = &settings;
        ctx.messages = &messages;
        ctx.clock = &clock;
        ctx.endProgram = [] { qFatal("a statement failed"); };
        // A copy of the generated file with 100 quick alarms besides its 100 pending reminders.
        ctx.DataFilePath = dir.filePath(QStringLiteral("Alarms.orv"));
        CopyBenchDataFile(ctx.DataFilePath);
        AlarmStore store(ctx);
        for (int i = 0; i < 100; ++i) {
            const WriteResult added = store.addQuickAlarm(QStringLiteral("Quick alarm %1").arg(i + 1),
                                                          QDate(2026, 7, 1).addDays(i % 30), QTime(8 + i % 10, 15));
            if (!added.isOk())
                qFatal("could not add a quick alarm");
        }
    }
};

AlarmBench& alarmBench() {
    static AlarmBench* bench = new AlarmBench;
    return *bench;
}

double bareQuickAlarmsSeconds(AppContext& ctx) {
    QElapsedTimer timer;
    timer.start();
    AlarmStore(ctx).readQuickAlarms([](QSqlQuery& q) { ReadEveryValue(q); });
    return timer.nsecsElapsed() / 1e9;
}
} // namespace

static BenchRegistrar reminderCheck(QStringLiteral("reminder check: pending reminders of 100,000 tasks"), [] {
    AppContext& ctx = alarmBench().ctx;
    const SnoozedReminders snoozed;
    QElapsedTimer timer;
    timer.start();
    const std::optional<QList<PendingAlarm>> pending = AlarmStore(ctx).pending();
    int due = 0;
    for (const PendingAlarm& alarm : pending.value_or(QList<PendingAlarm>())) {
        if (snoozed.isDue(alarm, ctx.clock->now()))
            ++due;
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (!pending || due != 0)
        qFatal("the reminder check did not read the pending reminders as expected");
    return BenchResult{int(pending->size()), seconds, 0, QString()};
});

static BenchRegistrar quickAlarmList(QStringLiteral("quick alarm list: load 100 quick alarms"), [] {
    AppContext& ctx = alarmBench().ctx;
    static frmShowAlarms* list = new frmShowAlarms(ctx);
    const double bare = bareQuickAlarmsSeconds(ctx);
    QElapsedTimer timer;
    timer.start();
    list->LoadAlarmGrid();
    const double seconds = timer.nsecsElapsed() / 1e9;
    return BenchResult{list->grdAlarms->rowCount(), seconds, bare, QString()};
});
