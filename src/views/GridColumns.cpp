/*
 * Builds the column lists of the three grids, in creation order, from shared pieces: the visible
 * columns first, then the hidden data columns. It also builds the drop-down items. The split view
 * puts Order first and leaves the project out of its visible columns, so ProjectName appears there
 * only as a hidden column. The next-actions grid adds RTC last.
 */
#include "views/GridColumns.h"

#include "data/ListStore.h"
#include "data/ProjectStore.h"

namespace {
using K = GridColumnKind;

// withProject adds the visible Project column after the description. The context and assignee
// headers take the caller's words.
QList<GridColumnSpec> visibleColumns(bool withProject, const QString& contextWord, const QString& assigneeWord) {
    QList<GridColumnSpec> c;
    c.append({QStringLiteral("TaskCompleted"), QStringLiteral("Done"), K::Check, {}});
    c.append({QStringLiteral("TaskName"), QStringLiteral("Task Description"), K::Text, {}});
    if (withProject)
        c.append({QStringLiteral("ProjectName"), QStringLiteral("Project"), K::DropDown, QStringLiteral("cboProject")});
    c.append({QStringLiteral("TaskContext"), contextWord, K::DropDown, QStringLiteral("cboContext")});
    c.append({QStringLiteral("TaskImportance"), QStringLiteral("Importance"), K::DropDown, QStringLiteral("cboImportance")});
    c.append({QStringLiteral("TaskDueDateString"), QStringLiteral("Due Date"), K::Date, {}});
    c.append({QStringLiteral("TaskAssignee"), assigneeWord, K::DropDown, QStringLiteral("cboAssignee")});
    return c;
}

// Each pair becomes a hidden column with no drop-down, its key and header made from Latin-1 text.
void addHidden(QList<GridColumnSpec>& c, std::initializer_list<std::pair<const char*, const char*>> columns) {
    for (const auto& [key, header] : columns)
        c.append({QString::fromLatin1(key), QString::fromLatin1(header), K::Hidden, {}});
}

// The hidden data columns: every grid has these; the project view and the ungrouped view also
// keep the old date column, and the project view the project name.
void addDataColumns(QList<GridColumnSpec>& c, bool withAlarmDateTime, bool withProjectName) {
    addHidden(c, {{"TaskID", "TaskID"}, {"TaskCompleteDateString", "CompleteDate"}});
    if (withAlarmDateTime)
        addHidden(c, {{"AlarmDateTime", "AlarmDateTime"}});
    addHidden(c, {{"AlarmDateTimeString", "AlarmDateTimeString"}, {"TaskNotes", "Notes"}, {"TaskAttachments", "Attachments"}});
    if (withProjectName)
        addHidden(c, {{"ProjectName", "Project Name"}});
    addHidden(c, {{"AlarmOnly", "AlarmOnly"}, {"AlarmYN", "AlarmYN"}});
}
} // namespace

QList<GridColumnSpec> SplitViewColumns(const QString& contextWord, const QString& assigneeWord) {
    QList<GridColumnSpec> c;
    c.append({QStringLiteral("Order"), QStringLiteral("#"), K::Order, {}});
    // Order, six visible columns and nine hidden ones, including AlarmDateTime and ProjectName,
    // make sixteen.
    c.append(visibleColumns(false, contextWord, assigneeWord));
    addDataColumns(c, true, true);
    return c;
}

QList<GridColumnSpec> NextActionColumns(const QString& contextWord, const QString& assigneeWord) {
    QList<GridColumnSpec> c = visibleColumns(true, contextWord, assigneeWord);
    // Seven visible and seven hidden columns make fourteen before RTC.
    addDataColumns(c, false, false);
    c.append({QStringLiteral("RTC"), QString(), K::RowText, {}});
    return c;
}

QList<GridColumnSpec> UngroupedColumns(const QString& contextWord, const QString& assigneeWord) {
    QList<GridColumnSpec> c = visibleColumns(true, contextWord, assigneeWord);
    // Seven visible columns plus eight hidden ones, with AlarmDateTime, make fifteen.
    addDataColumns(c, true, false);
    return c;
}

DropDownLists ReadDropDownLists(AppContext& ctx) {
    DropDownLists lists;
    lists.importance = {QString(), QStringLiteral("1 - High"), QStringLiteral("2 - Medium"), QStringLiteral("3 - Low")};
    const ListStore listStore(ctx);
    // The context and assignee lists start with an empty item and the edit entry, followed by the
    // names the list store returns. The project list has no empty item.
    lists.context = QStringList{QString(), kEditListEntry} + listStore.names(ListKind::Contexts);
    lists.assignee = QStringList{QString(), kEditListEntry} + listStore.names(ListKind::Assignees);
    lists.project = QStringList{kNewProjectEntry} + ProjectStore(ctx).allNames();
    return lists;
}
