/*
 * Turns search criteria into the text that DialogMessage carries, and lists the result grid's
 * columns. Both functions depend only on their arguments.
 */
#include "capture/SearchCriteria.h"

namespace {
QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}
} // namespace

QString SearchCriteriaMessage(const SearchCriteria& c) {
    QString phrase = c.phrase;
    // For example the phrase "Bob's" with the flags 1, 1 and 0 becomes "Bob''s¤1¤1¤0".
    phrase.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringList{phrase, flag(c.incomplete), flag(c.completed), flag(c.archived)}.join(QChar(0x00A4));
}

QList<GridColumnSpec> SearchResultColumns(const QString& contextWord, const QString& assigneeWord) {
    using K = GridColumnKind;
    QList<GridColumnSpec> c;
    c.append({QStringLiteral("Archived"), QStringLiteral("Archived"), K::Check, {}});
    c.append({QStringLiteral("TaskCompleted"), QStringLiteral("Status"), K::Check, {}});
    c.append({QStringLiteral("TaskName"), QStringLiteral("Task Description"), K::Text, {}});
    c.append({QStringLiteral("ProjectName"), QStringLiteral("Project"), K::Text, {}});
    c.append({QStringLiteral("TaskContext"), contextWord, K::Text, {}});
    c.append({QStringLiteral("TaskImportance"), QStringLiteral("Importance"), K::Text, {}});
    c.append({QStringLiteral("TaskDueDateString"), QStringLiteral("Due Date"), K::Date, {}});
    c.append({QStringLiteral("TaskAssignee"), assigneeWord, K::Text, {}});
    // Each hidden column is a pair of data key and header. They follow the eight visible columns,
    // so the visible ones keep indexes 0 to 7 and TaskID sits at 8.
    const char* const hidden[][2] = {
        {"TaskID", "TaskID"},   {"TaskCompleteDateString", "CompleteDate"}, {"AlarmDateTime", "AlarmDateTime"},
        {"TaskNotes", "Notes"}, {"TaskAttachments", "Attachments"},         {"AlarmOnly", "AlarmOnly"},
        {"AlarmYN", "AlarmYN"}};
    for (const auto& [key, header] : hidden)
        c.append({QString::fromLatin1(key), QString::fromLatin1(header), K::Hidden, {}});
    return c;
}
