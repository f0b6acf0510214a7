#pragma once
// Small whole-file operations and the counts the reports ask for.
#include "data/WriteResult.h"

#include <QString>

struct AppContext;

// Empties the four tables (projects, tasks, contexts, assignees) in one transaction. Keys are not
// reused afterwards.
WriteResult DeleteAllData(const QString& path);

// Given a project name as tasks carry it (single "&"); an empty name gives false or 0.
bool IsProjectArchived(AppContext& ctx, const QString& projectName);
int CountCompletedTasks(AppContext& ctx, const QString& projectName);
int CountOpenTasks(AppContext& ctx, const QString& projectName);
