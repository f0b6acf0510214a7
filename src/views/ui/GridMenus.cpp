/*
 * Builds the task and header pop-up menus of the task grids, each menu and entry named so it can
 * be found by object name, the menus owned by the given parent. MakeColumnPopup adds the sort
 * separator and entry only when asked, leaving those pointers null otherwise. PopUpKeyMenu merges
 * several menus' entries into one pop-up, reusing the same child menu of the grid on every call.
 */
#include "views/ui/GridMenus.h"

#include "views/ui/TaskGrid.h"

#include <QMenu>

namespace {
QAction* entry(QMenu* menu, const char* name, const QString& text) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}
} // namespace

TaskPopup MakeTaskPopup(QWidget* parent) {
    TaskPopup p;
    p.menu = new QMenu(parent);
    p.menu->setObjectName(QStringLiteral("mnuTaskPopup"));
    p.mnuNewTask = entry(p.menu, "mnuPopupNewTask", QStringLiteral("&New Task..."));
    p.mnuEditTask = entry(p.menu, "mnuPopupEditTask", QStringLiteral("&Edit Selected Task..."));
    p.mnuDeleteTask = entry(p.menu, "mnuPopupDeleteTask", QStringLiteral("&Delete Selected Task..."));
    p.expandSeparator = p.menu->addSeparator();
    p.mnuExpandAll = entry(p.menu, "mnuExpandAll", QStringLiteral("E&xpand All"));
    p.mnuCollapseAll = entry(p.menu, "mnuCollapseAll", QStringLiteral("&Collapse All"));
    return p;
}

// Without the sort part, sortSeparator and mnuClearSort stay null.
ColumnPopup MakeColumnPopup(QWidget* parent, bool withSort) {
    ColumnPopup p;
    p.menu = new QMenu(parent);
    p.menu->setObjectName(withSort ? QStringLiteral("mnuColumnPopup2") : QStringLiteral("mnuColumnPopup"));
    p.mnuResetColumns = entry(p.menu, "mnuResetColumns", QStringLiteral("&Reset Columns"));
    if (withSort) {
        p.sortSeparator = p.menu->addSeparator();
        p.mnuClearSort = entry(p.menu, "mnuClearSort", QStringLiteral("Clear &Sort Settings"));
    }
    return p;
}

void PopUpKeyMenu(TaskGrid& grid, const QList<QMenu*>& parts, const QPoint& globalPos) {
    const QString name = QStringLiteral("mnuGridKeyPopup");
    // Made on the first call as a child of the grid, then found again by name and reused.
    auto* menu = grid.findChild<QMenu*>(name, Qt::FindDirectChildrenOnly);
    if (!menu) {
        menu = new QMenu(&grid);
        menu->setObjectName(name);
    }
    // The entries stay the parts' own: each keeps its command, state and visibility.
    menu->clear();
    for (QMenu* part : parts) {
        // Null and empty parts add nothing, not even a separator.
        if (!part || part->isEmpty())
            continue;
        // A separator only goes between parts; with parts {null, header menu} only the header
        // entries show.
        if (!menu->isEmpty())
            menu->addSeparator();
        menu->addActions(part->actions());
    }
    // When every part was empty or null, nothing pops up.
    if (!menu->isEmpty())
        menu->popup(globalPos);
}
