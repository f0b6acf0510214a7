#pragma once
// TaskRows: the rows a read hands to a task list, made in core so that no window holds a query.
// Each row holds the values of the named fields in the order they are named; a grid fills from
// them by field name (TaskGrid::fill).
#include "data/TaskId.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

class QSqlQuery;

// One task row of a list, typed: what the preview pane shows of the current row.
struct TaskRow {
    std::optional<TaskId> id; // TaskID; none for a row without one
    QString name;             // TaskName
    QString projectName;      // ProjectName
    QString importance;       // TaskImportance
    QString context;          // TaskContext
    QString assignee;         // TaskAssignee
    QVariant due;             // TaskDueDateString as the row holds it (a date once a view marked it)
    QString notes;            // TaskNotes

    // The row of a list's values, `valueOf` giving the value of a field by its name.
    static TaskRow of(const std::function<QVariant(const QString& field)>& valueOf);
};

struct TaskRows {
    QStringList fields;          // the name of each value of a row
    QList<QList<QVariant>> rows; // one list of values per row, one value per field

    int size() const { return int(rows.size()); }
    // The position of a field, letter case ignored; -1 for none.
    int fieldIndex(const QString& name) const;
    // The value of a field on a row (0-based); an empty value for no such row or field.
    QVariant value(int row, const QString& field) const;
    // The task a row holds (its TaskID field); none without a TaskID.
    std::optional<TaskId> taskAt(int row) const;
    TaskRow taskRow(int row) const;
};

// Every record of an active query, from its current position on. With `fields` given, each row
// holds those fields in that order (matched by name, letter case ignored; a field the query lacks
// stays empty); without, every field of the query in the query's order.
TaskRows ReadTaskRows(QSqlQuery& query, const QStringList& fields = {});

// The rows of a store's read that hands its active query to a callback (`read` takes the callback
// and returns whether the read ran); none when it did not.
template <typename Read> std::optional<TaskRows> ReadRowsOf(const QStringList& fields, Read&& read) {
    TaskRows rows;
    if (!read([&](QSqlQuery& query) { rows = ReadTaskRows(query, fields); }))
        return std::nullopt;
    return std::optional<TaskRows>(std::move(rows));
}
