-- The template data file. Every new Orvane data file is a byte copy of the database built from
-- this script at build time. Booleans are -1 (true) and 0 (false); text compares without regard
-- to case; autonumber keys are never reused. Date strings hold the day number since 30 December
-- 1899, "." and the time of day as a nineteen-digit fraction; 72686 (1 January 2099) is "no date".

CREATE TABLE tblTasks (
    TaskName VARCHAR(80) COLLATE NOCASE,
    TaskID INTEGER PRIMARY KEY AUTOINCREMENT,
    TaskCompleted INTEGER NOT NULL DEFAULT 0,
    TaskContext VARCHAR(25) COLLATE NOCASE,
    TaskAssignee VARCHAR(50) COLLATE NOCASE,
    TaskImportance VARCHAR(50) COLLATE NOCASE,
    TaskNotes TEXT COLLATE NOCASE,
    TaskAttachments TEXT COLLATE NOCASE,
    ProjectName VARCHAR(50) COLLATE NOCASE,
    AlarmOnly INTEGER NOT NULL DEFAULT 0,
    AlarmYN INTEGER NOT NULL DEFAULT 0,
    SnoozeInterval INTEGER DEFAULT 0,
    TaskCompleteDateString CHAR(100) COLLATE NOCASE,
    TaskDueDateString CHAR(100) COLLATE NOCASE,
    AlarmDateTimeString CHAR(100) COLLATE NOCASE
);

CREATE TABLE tblProjects (
    ProjectID INTEGER PRIMARY KEY AUTOINCREMENT,
    ProjectName VARCHAR(25) COLLATE NOCASE,
    Archived INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ProjectID ON tblProjects (ProjectID);

CREATE TABLE tblContexts (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    ContextName VARCHAR(50) COLLATE NOCASE
);

CREATE TABLE tblAssignees (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    AssigneeName VARCHAR(50) COLLATE NOCASE
);

-- Lookups by project name and the reminder check read through these.
CREATE INDEX idxTasksProject ON tblTasks (ProjectName);
CREATE INDEX idxTasksAlarm ON tblTasks (AlarmYN) WHERE AlarmYN <> 0;

-- Every task with its project's archive flag and key. Projects store "&" doubled, tasks single,
-- so the join undoubles the project's name; a task whose project does not exist (a quick alarm)
-- is left out.
CREATE VIEW qryAllTasks AS
    SELECT tblTasks.*, tblProjects.Archived, tblProjects.ProjectID
    FROM tblProjects INNER JOIN tblTasks ON tblTasks.ProjectName = REPLACE(tblProjects.ProjectName, '&&', '&');

-- Every task or quick alarm with a reminder set.
CREATE VIEW qryTaskAlarms AS
    SELECT tblTasks.* FROM tblTasks WHERE tblTasks.AlarmYN <> 0;

-- Sample data --------------------------------------------------------------------------------
