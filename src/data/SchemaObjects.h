#pragma once
// The indexes and stored queries of a data file. The template build adds them after its script,
// and the opening-time maintenance adds any that a file lacks and makes again any whose stored text
// differs (CREATE ... IF NOT EXISTS alone would keep an earlier version's or another tool's).
#include <array>

namespace SchemaObjects {

// Projects store "&" doubled and tasks single, so a task belongs to the project whose name is the
// task's project name with "&" doubled; a task whose project does not exist (a quick alarm) is left
// out. That test finds a task's project in the index on tblProjects(ProjectName); the second,
// equivalent test (undoubling is the inverse of doubling) finds a project's tasks in the index on
// tblTasks(ProjectName). With both, SQLite drives the join from whichever side the statement's order
// favours, and never reads every project for every task as a join on a computed project name alone
// did. Only SQLite's own functions, so that the file opens in any SQLite tool.
inline constexpr const char* kAllTasksView =
    "CREATE VIEW IF NOT EXISTS qryAllTasks AS "
    "SELECT tblTasks.*, tblProjects.Archived, tblProjects.ProjectID "
    "FROM tblTasks INNER JOIN tblProjects ON tblProjects.ProjectName = REPLACE(tblTasks.ProjectName, '&', '&&') "
    "AND tblTasks.ProjectName = REPLACE(tblProjects.ProjectName, '&&', '&')";

// Every task or quick alarm with its reminder set.
inline constexpr const char* kTaskAlarmsView =
    "CREATE VIEW IF NOT EXISTS qryTaskAlarms AS SELECT tblTasks.* FROM tblTasks WHERE tblTasks.AlarmYN <> 0";

inline constexpr std::array<const char*, 7> kStatements = {
    "CREATE INDEX IF NOT EXISTS ProjectID ON tblProjects (ProjectID)",
    // The join of qryAllTasks and every lookup of a project by its stored name.
    "CREATE INDEX IF NOT EXISTS idxProjectsName ON tblProjects (ProjectName)",
    // Lookups of a project's tasks and the reminder check (which reads only pending rows).
    "CREATE INDEX IF NOT EXISTS idxTasksProject ON tblTasks (ProjectName)",
    "CREATE INDEX IF NOT EXISTS idxTasksAlarm ON tblTasks (AlarmYN) WHERE AlarmYN <> 0",
    // The quick alarm list, which reads only the quick alarms ("AlarmOnly <> 0", the same condition).
    "CREATE INDEX IF NOT EXISTS idxTasksQuickAlarm ON tblTasks (AlarmOnly) WHERE AlarmOnly <> 0",
    kAllTasksView,
    kTaskAlarmsView,
};

// The names of the objects kStatements makes, in the same order.
inline constexpr std::array<const char*, 7> kNames = {"ProjectID",     "idxProjectsName",    "idxTasksProject",
                                                      "idxTasksAlarm", "idxTasksQuickAlarm", "qryAllTasks",
                                                      "qryTaskAlarms"};

} // namespace SchemaObjects
