#pragma once
// The icon list every task grid holds, and the indexes its cells name the icons by.
#include <QIcon>
#include <QList>

enum GridIcon { kIconReminder = 0, kIconNotes = 1, kIconGroupExpanded = 2, kIconGroupCollapsed = 3 };

// The icons in GridIcon order, made once.
const QList<QIcon>& GridIconList();
