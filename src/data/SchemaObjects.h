#pragma once
// The indexes and stored queries of a data file. The template build adds them after its script,
// and the opening-time maintenance adds any that an older file lacks.
#include <array>

namespace SchemaObjects {

// Projects store "&" doubled and tasks single, so the join undoubles the project's name; a task
// whose project does not exist (a quick alarm) is left out.
inline constexpr const char* kAllTasksView =
    "CREATE VIEW IF NOT EXISTS qryAllTasks AS "
    "SELECT tblTasks.*, tblProjects.Archived, tblProjects.ProjectID "
    "FROM tblProjects INNER JOIN tblTasks ON tblTasks.ProjectName = REPLACE(tblProjects.ProjectName, '&&', '&')";

// Every task or quick alarm with its reminder set.
inline constexpr const char* kTaskAlarmsView =
    "CREATE VIEW IF NOT EXISTS qryTaskAlarms AS SELECT tblTasks.* FROM tblTasks WHERE tblTasks.AlarmYN <> 0";

inline constexpr std::array<const char*, 5> kStatements = {
    "CREATE INDEX IF NOT EXISTS ProjectID ON tblProjects (ProjectID)",
    // Lookups of a project's tasks and the reminder check (which reads only pending rows).
    "CREATE INDEX IF NOT EXISTS idxTasksProject ON tblTasks (ProjectName)",
    "CREATE INDEX IF NOT EXISTS idxTasksAlarm ON tblTasks (AlarmYN) WHERE AlarmYN <> 0",
    kAllTasksView,
    kTaskAlarmsView,
};

// The names of the objects kStatements makes, in the same order.
inline constexpr std::array<const char*, 5> kNames = {"ProjectID", "idxTasksProject", "idxTasksAlarm", "qryAllTasks",
                                                      "qryTaskAlarms"};

} // namespace SchemaObjects
