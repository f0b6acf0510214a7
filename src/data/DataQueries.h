#pragma once
// Operations on a whole data file.
#include "data/WriteResult.h"

#include <QString>

// Empties the four tables (projects, tasks, contexts, assignees) in one transaction. Keys are not
// reused afterwards.
WriteResult DeleteAllData(const QString& path);
