#pragma once
// Where the rows of the project view go when the user promotes, demotes or drags a task. Rows are
// counted from 1 as the `#` column shows them; each rule gives the new row order as the old row
// indexes (from 0) in their new places, or an empty list when nothing moves.
#include <QVector>

namespace TaskOrder {

// The current row one place up / down; nothing with fewer than 2 rows or at the first / last row.
QVector<int> promoted(int rowCount, int currentRow);
QVector<int> demoted(int rowCount, int currentRow);

// A dragged row dropped: the task from position `source` lands right after the row at position
// `target` (at the top when target is 0, at the end when `atEnd` is set). Nothing moves when it
// would land where it is (source = target, or source = target + 1 away from the end), or when a
// position is not one of the rows.
QVector<int> dropped(int rowCount, int source, int target, bool atEnd);

} // namespace TaskOrder
