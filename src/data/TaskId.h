#pragma once
// TaskId: the TaskID of a task, the key of tblTasks. A task is named by its TaskId everywhere
// outside the data file: in the grids (TaskGrid::taskAt, TaskGrid::rowOf), the commands and the
// stores, never by the text of a cell.
#include <QHash>
#include <QHashFunctions>
#include <QString>
#include <QVariant>
#include <compare>
#include <optional>

class TaskId {
public:
    constexpr TaskId() = default; // no task: a task not stored yet
    constexpr explicit TaskId(qint64 value) : m_value(value) {}

    constexpr qint64 value() const { return m_value; }
    // Whether it names a stored task (the file numbers its tasks from 1).
    constexpr bool isValid() const { return m_value != 0; }

    // The number as text ("Open:" requests, drag text) and as a bound SQL value.
    QString toString() const { return QString::number(m_value); }
    QVariant toVariant() const { return QVariant(m_value); }
    // The TaskID a cell or a column holds: a whole number, or nothing (empty text, a group row).
    static std::optional<TaskId> fromVariant(const QVariant& value) {
        bool isNumber = false;
        const qint64 id = value.toLongLong(&isNumber);
        return isNumber ? std::optional<TaskId>(TaskId(id)) : std::nullopt;
    }

    constexpr auto operator<=>(const TaskId&) const = default;

private:
    qint64 m_value = 0;
};

inline size_t qHash(TaskId id, size_t seed = 0) noexcept {
    return qHash(id.value(), seed);
}

// Old TaskID -> new TaskID, for tasks written again under new ones (a rewritten task order).
using TaskIdMap = QHash<TaskId, TaskId>;
