#pragma once
// What a view read again keeps current: the task that was current (found again by its TaskID,
// wherever it moved), or the row number that was current, limited to the last row.
enum class KeepCurrent { Task, RowNumber };
