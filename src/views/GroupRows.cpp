/*
 * Works out, for a grouped view mode, the column it groups by, the label for tasks without a
 * value, and the group rows of a load. GroupStartsOf reads each row's cell in the GroupColumn
 * field and turns it into a value with GroupValue. It then hands the list to GroupStarts, which
 * places a group row wherever the folded value changes.
 */
#include "views/GroupRows.h"

#include "app/SettingsStore.h"
#include "data/TextFold.h"
#include "views/TaskMarks.h"

#include <QDate>
#include <QHash>
#include <QLocale>
#include <algorithm>

QString GroupColumn(ViewMode mode) {
    switch (mode) {
    case ViewMode::NextActionsByProject:
    case ViewMode::ByProject:
        return QStringLiteral("ProjectName");
    case ViewMode::ByContext:
    case ViewMode::NextActionsByContext:
        return QStringLiteral("TaskContext");
    case ViewMode::ByImportance:
        return QStringLiteral("TaskImportance");
    case ViewMode::ByDueDate:
        return QStringLiteral("TaskDueDateString");
    case ViewMode::ByAssignee:
        return QStringLiteral("TaskAssignee");
    // Modes without groups give an empty key.
    default:
        return QString();
    }
}

QString MissingValueLabel(ViewMode mode, const QString& contextWord, const QString& assigneeWord) {
    switch (mode) {
    case ViewMode::ByContext:
        // The caller's caption goes inside quotes, so "Context" gives [No "Context" Set].
        return QStringLiteral("[No \"") + contextWord + QStringLiteral("\" Set]");
    case ViewMode::ByImportance:
        return QStringLiteral("[No Importance Set]");
    case ViewMode::ByDueDate:
        return QStringLiteral("[No Due Date Set]");
    case ViewMode::ByAssignee:
        return QStringLiteral("[No \"") + assigneeWord + QStringLiteral("\" Set]");
    default:
        return QString();
    }
}

QString GroupValue(ViewMode mode, const QVariant& cell) {
    if (mode == ViewMode::ByDueDate && (cell.typeId() == QMetaType::QDate || cell.typeId() == QMetaType::QDateTime)) {
        const QDate date = cell.toDate();
        // An invalid date gives an empty value, which falls into the missing-value group.
        return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat).trimmed() : QString();
    }
    return cell.toString().trimmed();
}

QList<GroupStart> GroupStarts(const QStringList& values, const QString& missingLabel) {
    QList<GroupStart> starts;
    QString current; // the folded value of the current group
    for (int row = 0; row < values.size(); ++row) {
        const QString folded = FoldText(values.at(row));
        // Row 0 always starts a group, even with an empty value. Only neighbouring rows merge:
        // ["Home","home","","Work"] gives starts at 0 "Home", 2 with the missing label, and 3
        // "Work". A later "Home" would start a new group.
        if (row > 0 && folded == current)
            continue;
        current = folded;
        const QString& value = values.at(row);
        starts.append({row, value.isEmpty() && !missingLabel.isEmpty() ? missingLabel : value});
    }
    return starts;
}

QList<GroupStart> GroupStartsOf(ViewMode mode, const TaskRows& rows, const QString& missingLabel) {
    const int field = rows.fieldIndex(GroupColumn(mode));
    QStringList values;
    values.reserve(rows.size());
    QHash<QString, QString> dueGroups; // many tasks share a due date: each stored text is decoded once
    for (const QList<QVariant>& row : rows.rows) {
        // Without a group field every cell is null, so every value is empty and one group holds
        // all rows.
        const QVariant cell = field >= 0 ? row.value(field) : QVariant();
        if (mode != ViewMode::ByDueDate) {
            values << GroupValue(mode, cell);
            continue;
        }
        const QString stored = cell.toString();
        auto it = dueGroups.constFind(stored);
        if (it == dueGroups.constEnd())
            it = dueGroups.insert(stored, GroupValue(mode, DueDateCellValue(stored)));
        values << *it;
    }
    return GroupStarts(values, missingLabel);
}

int NextActionCount(const SettingsStore& settings) {
    // The same reading as the options dialog's, which shows the number the views use.
    return settings.read(Key::NANum);
}
