/*
 * Makes the four resource icons once, on first call, in GridIcon order; every caller shares that
 * list.
 */
#include "views/ui/GridIcons.h"

const QList<QIcon>& GridIconList() {
    static const QList<QIcon> icons = {
        QIcon(QStringLiteral(":/icons/reminder.svg")), QIcon(QStringLiteral(":/icons/notes.svg")),
        QIcon(QStringLiteral(":/icons/group_expanded.svg")), QIcon(QStringLiteral(":/icons/group_collapsed.svg"))};
    return icons;
}
