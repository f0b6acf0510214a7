#include "data/Maintenance.h"

#include "app/AppContext.h"
#include "app/Seams.h"
#include "data/DataSession.h"
#include "data/DateStrings.h"
#include "data/Schema.h"

#include <QFile>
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
    for (int i = 0; i < rows.size(); ++i) {
        if (progress)
            progress->setPercent(static_cast<int>(100LL * i / rows.size()));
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

void BackupBeforeConversion(AppContext& ctx, const QString& path) {
    const QFileInfo info(path);
    const QString proposed = info.fileName().section(QLatin1Char('.'), 0, 0) + QStringLiteral("-original-v1-datafile") +
                             QStringLiteral(".orv");
    const QString chosen = ctx.fileDialogs->saveFile(QStringLiteral("Save copy of original data file"),
                                                     info.absolutePath(), proposed, kDataFileFilter);
    if (!chosen.isEmpty())
        SaveDataFileCopy(ctx, path, chosen);
}

bool IsSameFile(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

void SaveDataFileCopy(AppContext& ctx, const QString& source, const QString& chosen) {
    if (QFileInfo::exists(chosen)) {
        if (!ctx.messages->question(chosen + QStringLiteral(" already exists.  Overwrite?"),
                                    QStringLiteral("Overwrite File?")))
            return;
        if (IsSameFile(chosen, source) || !QFileInfo(source).isFile() || !QFile::remove(chosen))
            return;
    }
    if (QFile::copy(source, chosen))
        ctx.messages->information(QStringLiteral("Backup Complete."));
}

void UpgradeDataFile(AppContext& ctx, const QString& path, UpgradeProgress* progress) {
    const QStringList columns = TableColumns(path, QStringLiteral("tblTasks"));
    if (columns.isEmpty())
        return; // not a readable data file: nothing to ask about, nothing to change
    QVector<DateColumn> missing;
    QVector<DateColumn> old;
    for (const DateColumn& c : kDateColumns) {
        if (!columns.contains(str(c.newName), Qt::CaseInsensitive))
            missing.append(c);
        if (columns.contains(str(c.oldName), Qt::CaseInsensitive))
            old.append(c);
    }
    // An old date column left behind (a conversion that never ended) is converted as well, so that
    // no date is lost; nothing changes in the file before the question is answered.
    if (!missing.isEmpty() || !old.isEmpty()) {
        if (ctx.messages->question(
                QStringLiteral("This version of Orvane uses a different date format than did previous versions. Once "
                               "the date format is converted in this data file, you will no longer be able to use "
                               "this data file with older versions of the program.") +
                    QStringLiteral("\n\n") +
                    QStringLiteral("Would you like to save a backup of this data file in case you decide to revert to "
                                   "an older version of the program?"),
                QStringLiteral("Save copy of original data file?")))
            BackupBeforeConversion(ctx, path);
        if (progress)
            progress->begin();
        // The new columns, the conversions and the removal of the old columns succeed or fail together.
        DataSession session(path);
        session.transaction([&] {
            for (const DateColumn& c : missing) {
                if (!AddTextColumn(session, QStringLiteral("tblTasks"), str(c.newName), QStringLiteral("CHAR"), 100))
                    return false;
            }
            for (const DateColumn& c : old) {
                if (!ConvertDateColumn(session, str(c.oldName), str(c.newName), progress))
                    return false;
            }
            for (const DateColumn& c : old)
                DropColumn(session, QStringLiteral("tblTasks"), str(c.oldName));
            return true;
        });
        if (progress)
            progress->end();
    }
    DataSession session(path);
    EnsureSchemaObjects(session);
    // Date strings written where the decimal symbol differs are rewritten with this machine's.
    const QString foreign = ForeignDecimalSeparator();
    const QString local = LocaleDecimalSeparator();
    session.transaction([&] {
        for (const DateColumn& c : kDateColumns) {
            if (!session.exec(QStringLiteral("UPDATE tblTasks SET \"%1\" = REPLACE(\"%1\", ?, ?) WHERE \"%1\" LIKE ?")
                                  .arg(str(c.newName)),
                              {foreign, local, QStringLiteral("%") + foreign + QStringLiteral("%")}))
                return false;
        }
        return true;
    });
}

void FillEmptyDateStrings(AppContext& ctx) {
    DataSession session(ctx.DataFilePath);
    const QString noDate = NoDateString();
    session.transaction([&] {
        for (const DateColumn& c : kDateColumns) {
            if (!session.exec(QStringLiteral("UPDATE tblTasks SET \"%1\" = ? WHERE \"%1\" IS NULL OR \"%1\" = ''")
                                  .arg(str(c.newName)),
                              {noDate}))
                return false;
        }
        return true;
    });
}
