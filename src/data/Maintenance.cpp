#include "data/Maintenance.h"

#include "app/AppContext.h"
#include "app/Seams.h"
#include "data/Backup.h"
#include "data/DataFailures.h"
#include "data/DataSession.h"
#include "data/DateStrings.h"
#include "data/Schema.h"
#include "data/SchemaObjects.h"
#include "data/WriteResult.h"

#include <QFileInfo>
#include <QVector>
#include <cmath>

namespace {
struct DateColumn {
    const char* oldName;
    const char* newName;
};
constexpr DateColumn kDateColumns[] = {
    {"TaskCompleteDate", "TaskCompleteDateString"},
    {"TaskDueDate", "TaskDueDateString"},
    {"AlarmDateTime", "AlarmDateTimeString"},
};

QString str(const char* s) {
    return QString::fromLatin1(s);
}

// An old date column held a date-time value: a day number with the time as a fraction, as a real,
// or (written by other tools) a text date.
QDateTime oldDateValue(const QVariant& v) {
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    bool ok = false;
    const double serial = v.toDouble(&ok);
    if (ok) {
        const double day = std::floor(serial);
        const qint64 seconds = std::llround((serial - day) * 86400.0);
        return QDateTime(DateFromDayNumber(static_cast<qint64>(day)), QTime(0, 0)).addSecs(seconds);
    }
    QDateTime parsed = QDateTime::fromString(v.toString().trimmed(), Qt::ISODate);
    return parsed;
}
} // namespace

QString ForeignDecimalSeparator() {
    return LocaleDecimalSeparator() != QLatin1String(".") ? QStringLiteral(".") : QStringLiteral(",");
}

bool ConvertDateColumn(DataSession& session, const QString& oldColumn, const QString& newColumn,
                       UpgradeProgress* progress) {
    struct Row {
        qint64 id;
        QDateTime date;
    };
    QVector<Row> rows;
    {
        QSqlQuery q = session.query(QStringLiteral("SELECT TaskID, \"%1\" FROM tblTasks").arg(oldColumn));
        if (!q.isActive())
            return false;
        while (q.next()) {
            if (q.isNull(1))
                continue;
            const QDateTime date = oldDateValue(q.value(1));
            if (date.isValid())
                rows.append({q.value(0).toLongLong(), date});
        }
    }
    if (progress)
        progress->setCaption(QStringLiteral("Converting Dates -> ") + newColumn);
    QSqlQuery update(session.db());
    update.prepare(QStringLiteral("UPDATE tblTasks SET \"%1\" = ? WHERE TaskID = ?").arg(newColumn));
    int shown = -1;
    for (int i = 0; i < rows.size(); ++i) {
        const int percent = static_cast<int>(100LL * i / rows.size());
        if (progress && percent != shown)
            progress->setPercent(shown = percent);
        // A zero time of day keeps the old value's own time.
        update.addBindValue(EncodeDateString(rows[i].date, QTime(0, 0)));
        update.addBindValue(rows[i].id);
        if (!update.exec())
            return false;
    }
    if (progress)
        progress->setPercent(100);
    return true;
}

void BackupBeforeConversion(AppContext& ctx, const QString& path, const AskCopyPath& askCopyPath) {
    if (!askCopyPath)
        return;
    const QFileInfo info(path);
    const QString proposed = info.fileName().section(QLatin1Char('.'), 0, 0) + QStringLiteral("-original-v1-datafile") +
                             QStringLiteral(".orv");
    const QString chosen =
        askCopyPath(QStringLiteral("Save copy of original data file"), info.absolutePath(), proposed);
    if (!chosen.isEmpty())
        SaveDataFileCopy(ctx, path, chosen);
}

namespace {
// Raise when the maintenance below changes, so that files marked by an earlier version get it again.
// 2: qryAllTasks joins on the task's doubled project name, with an index on tblProjects(ProjectName).
constexpr int kMaintenanceVersion = 2;

const QString kNotPrepared =
    QStringLiteral("Orvane could not prepare the data file for use; it has been left as it was.");

// Whether the user has to be asked before date columns are converted: some are missing or old.
bool needsConversion(const QVector<DateColumn>& missing, const QVector<DateColumn>& old) {
    return !missing.isEmpty() || !old.isEmpty();
}

// What a row would need a repair for: a date string with the foreign separator, or an empty one.
QString repairCondition(const char* column) {
    return QStringLiteral("instr(\"%1\", ?) OR \"%1\" IS NULL OR \"%1\" = ''").arg(str(column));
}

// A marked file is skipped only while one read finds nothing to do: versions before the mark do
// not know it, and a file they edited after we marked it keeps our mark. So the read looks for the
// rows those versions (or other tools, or this version in another locale) leave behind, and for
// the indexes and stored queries, and stops at the first thing to repair. It replaces six update
// scans in a write transaction.
bool markedAndClean(const QString& path) {
    DataSession session(path, DataSession::ReadOnly);
    QVariantList values{MaintenanceMark()};
    // Each index and stored query as the program defines it: another tool may have put one of its
    // own in its place under the same name.
    QStringList definitions;
    for (const char* statement : SchemaObjects::kStatements) {
        definitions << QStringLiteral("?");
        values << StoredDefinition(statement);
    }
    values << int(SchemaObjects::kStatements.size());
    QStringList conditions;
    for (const DateColumn& c : kDateColumns) {
        conditions << repairCondition(c.newName);
        values << ForeignDecimalSeparator();
    }
    QSqlQuery q = session.query(QStringLiteral("SELECT (SELECT user_version FROM pragma_user_version) = ? "
                                               "AND (SELECT COUNT(*) FROM sqlite_master WHERE sql IN (%1)) = ? "
                                               "AND NOT EXISTS (SELECT 1 FROM tblTasks WHERE %2)")
                                    .arg(definitions.join(QLatin1Char(',')), conditions.join(QStringLiteral(" OR "))),
                                values);
    return q.next() && q.value(0).toBool();
}

// Converts the old date columns and adds the missing ones, whole or not at all. An old column goes
// with the indexes that name it (DropColumn).
WriteResult convertDateColumns(const QString& path, const QVector<DateColumn>& missing, const QVector<DateColumn>& old,
                               UpgradeProgress* progress) {
    return WriteToDataFile(path, "converting the date columns", 0, [&](DataSession& session, QString&) {
        for (const DateColumn& c : missing) {
            if (!AddTextColumn(session, QStringLiteral("tblTasks"), str(c.newName), QStringLiteral("CHAR"), 100))
                return false;
        }
        for (const DateColumn& c : old) {
            if (!ConvertDateColumn(session, str(c.oldName), str(c.newName), progress))
                return false;
        }
        for (const DateColumn& c : old) {
            if (!DropColumn(session, QStringLiteral("tblTasks"), str(c.oldName)))
                return false;
        }
        return true;
    });
}

// The indexes and stored queries (any whose text differs from the program's made again), the date
// strings rewritten with this machine's separator, the empty ones given the no-date value, and the
// mark: in one transaction.
WriteResult repairAndMark(const QString& path) {
    const QString foreign = ForeignDecimalSeparator();
    const QString local = LocaleDecimalSeparator();
    const QString noDate = NoDateString();
    return WriteToDataFile(path, "maintaining the data file", 0, [&](DataSession& session, QString&) {
        if (!RenewSchemaObjects(session))
            return false;
        for (const DateColumn& c : kDateColumns) {
            if (!session.exec(QStringLiteral("UPDATE tblTasks SET \"%1\" = REPLACE(\"%1\", ?, ?) WHERE \"%1\" LIKE ?")
                                  .arg(str(c.newName)),
                              {foreign, local, QStringLiteral("%") + foreign + QStringLiteral("%")}))
                return false;
            if (!session.exec(QStringLiteral("UPDATE tblTasks SET \"%1\" = ? WHERE \"%1\" IS NULL OR \"%1\" = ''")
                                  .arg(str(c.newName)),
                              {noDate}))
                return false;
        }
        // A pragma takes no bound value; the mark is a number of our own.
        return session.exec(QStringLiteral("PRAGMA user_version = %1").arg(MaintenanceMark()));
    });
}
} // namespace

int MaintenanceMark() {
    const QString separator = LocaleDecimalSeparator();
    return (kMaintenanceVersion << 16) | (separator.isEmpty() ? 0 : separator.at(0).unicode());
}

MaintenanceOutcome UpgradeDataFile(AppContext& ctx, const QString& path, UpgradeProgress* progress,
                                   const AskCopyPath& askCopyPath) {
    // A file that becomes the open one is a new start: its failure is told, whatever was told
    // about the file before it.
    ctx.DataWriteFailureShown = false;
    const QStringList columns = TableColumns(path, QStringLiteral("tblTasks"));
    if (columns.isEmpty())
        return MaintenanceOutcome::NotADataFile; // nothing to ask about, nothing to change
    QVector<DateColumn> missing;
    QVector<DateColumn> old;
    for (const DateColumn& c : kDateColumns) {
        if (!columns.contains(str(c.newName), Qt::CaseInsensitive))
            missing.append(c);
        if (columns.contains(str(c.oldName), Qt::CaseInsensitive))
            old.append(c);
    }
    if (!needsConversion(missing, old) && markedAndClean(path))
        return MaintenanceOutcome::Skipped;
    // An old date column left behind (a conversion that never ended) is converted as well, so that
    // no date is lost; nothing changes in the file before the question is answered.
    if (needsConversion(missing, old)) {
        if (ctx.messages->question(
                QStringLiteral("This version of Orvane uses a different date format than did previous versions. Once "
                               "the date format is converted in this data file, you will no longer be able to use "
                               "this data file with older versions of the program.") +
                    QStringLiteral("\n\n") +
                    QStringLiteral("Would you like to save a backup of this data file in case you decide to revert to "
                                   "an older version of the program?"),
                QStringLiteral("Save copy of original data file?")))
            BackupBeforeConversion(ctx, path, askCopyPath);
        if (progress)
            progress->begin();
        const WriteResult converted = convertDateColumns(path, missing, old, progress);
        if (progress)
            progress->end();
        if (!ReportWriteFailure(ctx, converted, kNotPrepared, path))
            return MaintenanceOutcome::Failed;
    }
    if (!ReportWriteFailure(ctx, repairAndMark(path), kNotPrepared, path))
        return MaintenanceOutcome::Failed;
    return MaintenanceOutcome::Maintained;
}
