/*
 * Copies the records of a query into TaskRows, a table of QVariant values with named fields, and
 * reads values back by field name. ReadTaskRows matches each wanted field to a query column once.
 * It then fills one row per record, passing each value through that column's SharedTexts so that
 * repeated texts share one string. value() finds fields by name through indexOfName, which is how
 * taskAt and TaskRow::of read a row.
 */
#include "data/TaskRows.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// An exact match wins over a case-insensitive one. With names {"taskid","TaskID"}, "TaskID" gives
// 1 and "TASKID" gives 0.
int indexOfName(const QStringList& names, const QString& name) {
    const int exact = int(names.indexOf(name));
    if (exact >= 0)
        return exact;
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Columns such as the project, the context or an empty date repeat a few texts over every row:
// those rows share one copy of each text, which saves memory and the time to make and free the
// copies. A column whose texts mostly differ (the description) stops being shared early.
class SharedTexts {
public:
    void share(QVariant& value) {
        // Only QString values are shared; numbers and other types pass through untouched.
        if (!m_on || value.metaType().id() != QMetaType::QString)
            return;
        const QString text = value.toString();
        const auto it = m_texts.constFind(text);
        if (it != m_texts.constEnd()) {
            // Assigning the first QVariant holding this text makes the row share that text's data
            // (Qt implicit sharing) instead of keeping its own copy.
            value = *it;
            ++m_found;
        } else {
            m_texts.insert(text, value);
        }
        // The check runs once, at exactly 256 values. With fewer than 128 repeats by then, sharing
        // stops for this column and the table is freed.
        if (++m_seen == 256 && m_found < m_seen / 2) {
            m_on = false;
            m_texts.clear();
        }
    }

private:
    QHash<QString, QVariant> m_texts;
    int m_seen = 0;
    int m_found = 0;
    bool m_on = true;
};
} // namespace

TaskRow TaskRow::of(const std::function<QVariant(const QString& field)>& valueOf) {
    TaskRow row;
    row.id = TaskId::fromVariant(valueOf(QStringLiteral("TaskID")));
    row.name = valueOf(QStringLiteral("TaskName")).toString();
    row.projectName = valueOf(QStringLiteral("ProjectName")).toString();
    row.importance = valueOf(QStringLiteral("TaskImportance")).toString();
    row.context = valueOf(QStringLiteral("TaskContext")).toString();
    row.assignee = valueOf(QStringLiteral("TaskAssignee")).toString();
    row.due = valueOf(QStringLiteral("TaskDueDateString"));
    row.notes = valueOf(QStringLiteral("TaskNotes")).toString();
    return row;
}

int TaskRows::fieldIndex(const QString& name) const {
    return indexOfName(fields, name);
}

QVariant TaskRows::value(int row, const QString& field) const {
    // The field name is looked up again on every call, scanning fields; an unknown field or an
    // out-of-range row gives an invalid QVariant.
    const int f = fieldIndex(field);
    if (row < 0 || row >= rows.size() || f < 0)
        return {};
    return rows.at(row).value(f);
}

std::optional<TaskId> TaskRows::taskAt(int row) const {
    return TaskId::fromVariant(value(row, QStringLiteral("TaskID")));
}

TaskRow TaskRows::taskRow(int row) const {
    return TaskRow::of([&](const QString& field) { return value(row, field); });
}

TaskRows ReadTaskRows(QSqlQuery& query, const QStringList& fields) {
    const QSqlRecord record = query.record();
    QStringList recordNames;
    recordNames.reserve(record.count());
    for (int i = 0; i < record.count(); ++i)
        recordNames << record.fieldName(i);

    TaskRows result;
    result.fields = fields.isEmpty() ? recordNames : fields;
    const int width = int(result.fields.size());
    // The query field of each value (-1: the query has no such field).
    QList<int> source(width, -1);
    // A wanted field the query lacks keeps -1 here, and its value stays an invalid QVariant in
    // every row.
    for (int i = 0; i < width; ++i)
        source[i] = indexOfName(recordNames, result.fields.at(i));
    // Each column has its own SharedTexts, so each column's texts and its decision to stop sharing
    // are separate.
    QList<SharedTexts> shared(width);
    while (query.next()) {
        QList<QVariant> row(width);
        for (int i = 0; i < width; ++i) {
            if (source.at(i) < 0)
                continue;
            QVariant value = query.value(source.at(i));
            shared[i].share(value);
            row[i] = std::move(value);
        }
        result.rows.append(std::move(row));
    }
    return result;
}
