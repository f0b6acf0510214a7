#include "operations/TaskOrder.h"

namespace TaskOrder {

namespace {
QVector<int> identity(int rowCount) {
    QVector<int> order(rowCount);
    for (int i = 0; i < rowCount; ++i)
        order[i] = i;
    return order;
}

// Row `from` (from 1) taken out and put back so that it becomes row `to`.
QVector<int> moved(int rowCount, int from, int to) {
    QVector<int> order = identity(rowCount);
    order.remove(from - 1);
    order.insert(to - 1, from - 1);
    return order;
}
} // namespace

QVector<int> promoted(int rowCount, int currentRow) {
    if (rowCount < 2 || currentRow <= 1 || currentRow > rowCount)
        return {};
    return moved(rowCount, currentRow, currentRow - 1);
}

QVector<int> demoted(int rowCount, int currentRow) {
    if (rowCount < 2 || currentRow < 1 || currentRow >= rowCount)
        return {};
    return moved(rowCount, currentRow, currentRow + 1);
}

QVector<int> dropped(int rowCount, int source, int target, bool atEnd) {
    if (atEnd)
        target = rowCount;
    if (source < 1 || source > rowCount || target < 0 || target > rowCount)
        return {};
    if (source == target || (source == target + 1 && !atEnd))
        return {};
    // Upwards the task becomes row target + 1; downwards the rows in between move up and it takes
    // the place of the target row.
    return moved(rowCount, source, source > target ? target + 1 : target);
}

} // namespace TaskOrder
