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

CREATE TABLE tblContexts (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    ContextName VARCHAR(50) COLLATE NOCASE
);

CREATE TABLE tblAssignees (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    AssigneeName VARCHAR(50) COLLATE NOCASE
);

-- The indexes and the stored queries qryAllTasks and qryTaskAlarms are added by the build tool
-- after this script (src/data/SchemaObjects.h), so that older files get the same ones.

-- Sample data --------------------------------------------------------------------------------
-- The sample data that a new data file starts with. The question "Include Sample Data?" either
-- keeps it (and then gives a few of these tasks due dates and reminders relative to today, finding
-- them by their exact names) or empties every table. Notes break lines with CR LF, char(13, 10).
-- No sample task has a due date or a reminder; completed tasks carry a completion date in 2007.

INSERT INTO tblContexts (ContextName) VALUES
    ('@Home'), ('@Errands'), ('@Computer'), ('@Office'), ('@Phone'), ('@Waiting For'), ('@Anywhere');

INSERT INTO tblAssignees (AssigneeName) VALUES
    ('Dana'), ('Mike'), ('Sarah'), ('Tom'), ('Linda');

INSERT INTO tblProjects (ProjectName, Archived) VALUES
    ('Get to know ORVA', 0),
    ('Fix bathroom shower', 0),
    ('Finish Q3 Report', 0),
    ('Finish Q2 Report', -1),
    ('Gift Ideas', 0),
    ('Grocery List', 0),
    ('Misc.', 0);

-- Within a project the tasks are listed in the order they are inserted (ascending TaskID).
-- Columns of every task insert below, in this order: TaskName, TaskCompleted, TaskContext,
-- TaskAssignee, TaskImportance, TaskNotes, TaskAttachments, ProjectName, AlarmOnly, AlarmYN,
-- SnoozeInterval, TaskCompleteDateString, TaskDueDateString, AlarmDateTimeString.

-- Get to know ORVA: a short tour of the program.
INSERT INTO tblTasks (TaskName, TaskCompleted, TaskContext, TaskAssignee, TaskImportance, TaskNotes,
                      TaskAttachments, ProjectName, AlarmOnly, AlarmYN, SnoozeInterval,
                      TaskCompleteDateString, TaskDueDateString, AlarmDateTimeString) VALUES
    ('Your projects are listed on the left. Click a project to see its tasks.', 0, '', '', '',
     'A project is simply a list of tasks: a goal at work, a job around the house, a shopping list.' || char(13, 10) ||
     char(13, 10) ||
     'Add a project with the Add Project button or Ctrl+Ins, rename it with F2 and drag projects up and down ' ||
     'the list to put them in the order you like.' || char(13, 10) ||
     char(13, 10) ||
     'When a project is finished, archive it (Actions, Archive Selected Project, or Ctrl+R): it leaves the ' ||
     'list but keeps all of its tasks, and View, Switch to *ARCHIVED* Project List brings it back.',
     '', 'Get to know ORVA', 0, 0, 0,
     '72686.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('The tasks of the selected project are listed here, on the right.', 0, '', '', '',
     'Each row is one task. You can change its description, importance, context, assignee or due date ' ||
     'right in the list; the drop-down lists offer your own contexts and assignees.' || char(13, 10) ||
     char(13, 10) ||
     'Press Ins to add a task, F2 to open all of a task''s details and Del to delete it.',
     '', 'Get to know ORVA', 0, 0, 0,
     '72686.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('This task has notes. Hover over the notes icon (left) to read them.', 0, '@Anywhere', '',
     '2 - Medium',
     'These are the notes of this task. Notes can hold anything that helps you get a task done: phone ' ||
     'numbers, addresses, directions, ideas or a list of steps.' || char(13, 10) ||
     char(13, 10) ||
     'The preview pane below the task list shows the notes of the selected task, and you can type right ' ||
     'into it: every change is saved at once. Ctrl+Shift+P hides or shows the preview pane.' || char(13, 10) ||
     char(13, 10) ||
     'Rest the mouse on the notes icon of a task to read its notes in a pop-up.',
     '', 'Get to know ORVA', 0, 0, 0,
     '72686.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('This task has a reminder set. Hover over the stopwatch icon (left) to see it.', 0, '', '', '',
     'Any task can have a reminder. Open the task (F2) and set a date and time: when it comes, Orvane ' ||
     'pops up a reminder with a chime, even while its window is hidden in the system tray.' || char(13, 10) ||
     char(13, 10) ||
     'From the reminder you can dismiss it, snooze it for anything from 5 minutes to a week, or open ' ||
     'the task.' || char(13, 10) ||
     char(13, 10) ||
     'Need a reminder that belongs to no task? Press F9 for Quick Alarms.',
     '', 'Get to know ORVA', 0, 0, 0,
     '72686.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('Try the view buttons on the far left to see all of your tasks in other ways.', 0, '', '', '',
     'Project View (Ctrl+F1): projects on the left, their tasks on the right, in your own order.' || char(13, 10) ||
     'Next Actions by Project (Ctrl+F2): the first open tasks of every project.' || char(13, 10) ||
     'All Tasks by Project, Context, Importance, Due Date or Assignee (Ctrl+F3 to Ctrl+F7).' || char(13, 10) ||
     'All Tasks (Ungrouped) (Ctrl+F8): one big list that you can sort by several columns.' || char(13, 10) ||
     char(13, 10) ||
     'The Tasks To Show box switches between incomplete, completed and all tasks.',
     '', 'Get to know ORVA', 0, 0, 0,
     '72686.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('Drag tasks up and down with the mouse to put them in the order you''ll do them.', 0, '', '', '',
     'The order you give the tasks here is the order Orvane keeps. The Next Actions view shows the ' ||
     'first open tasks of every project in this order, so the top of each list is what you do next.' ||
     char(13, 10) || char(13, 10) ||
     'You can also select a task and press F11 to move it up or F12 to move it down, or drop a task on ' ||
     'another project in the list on the left to move it there.',
     '', 'Get to know ORVA', 0, 0, 0,
     '72686.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('Tick the Done box of a task when it''s finished. Try it on this one!', 0, '', '', '3 - Low',
     'A completed task records today as its completion date and leaves the list while Tasks To Show ' ||
     'is set to Incomplete. Choose Completed or All Tasks in that box to see it again.',
     '', 'Get to know ORVA', 0, 0, 0,
     '72686.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000');

-- Fix bathroom shower
INSERT INTO tblTasks (TaskName, TaskCompleted, TaskContext, TaskAssignee, TaskImportance, TaskNotes,
                      TaskAttachments, ProjectName, AlarmOnly, AlarmYN, SnoozeInterval,
                      TaskCompleteDateString, TaskDueDateString, AlarmDateTimeString) VALUES
    ('Find out what make and model the shower valve is', -1, '@Home', '', '2 - Medium',
     'The name is stamped on the back of the handle: Aquaflow, single lever.',
     '', 'Fix bathroom shower', 0, 0, 0,
     '39357.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('Look up a replacement cartridge online', -1, '@Computer', '', '2 - Medium',
     'Part number AQ-2140. The hardware store on Main Street has it in stock.',
     '', 'Fix bathroom shower', 0, 0, 0,
     '39360.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('Buy the new cartridge, plumber''s tape and a tube of silicone', 0, '@Errands', '', '1 - High',
     'Take the old cartridge along to compare.',
     '', 'Fix bathroom shower', 0, 0, 0,
     '72686.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('Shut off the water and swap the cartridge', 0, '@Home', 'Tom', '1 - High',
     'The main valve is in the basement, behind the water heater.' || char(13, 10) ||
     'Lay a towel in the tub so no small parts go down the drain.',
     '', 'Fix bathroom shower', 0, 0, 0,
     '72686.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('Call Mike about re-grouting the tiles around the tub', 0, '@Phone', 'Mike', '3 - Low',
     'Ask for a quote and whether he can also fix the loose towel rail.',
     '', 'Fix bathroom shower', 0, 0, 0,
     '72686.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('[Successful Outcome] - Shower runs hot and steady with no dripping', 0, '', '', '',
     '',
     '', 'Fix bathroom shower', 0, 0, 0,
     '72686.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000');

-- Finish Q3 Report: the sample-data step gives six of these tasks due dates.
INSERT INTO tblTasks (TaskName, TaskCompleted, TaskContext, TaskAssignee, TaskImportance, TaskNotes,
                      TaskAttachments, ProjectName, AlarmOnly, AlarmYN, SnoozeInterval,
                      TaskCompleteDateString, TaskDueDateString, AlarmDateTimeString) VALUES
    ('Waiting for Dana to send her preferred format', 0, '@Waiting For', 'Dana', '2 - Medium',
     'Asked Dana by mail whether she wants the one-page summary or the full slide deck this time.',
     '', 'Finish Q3 Report', 0, 0, 0,
     '72686.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('Go through last few quarterly reports to see how they''ve been done in the past', 0, '@Office', '',
     '2 - Medium',
     'The old reports are in the shared folder under Finance, Quarterly.',
     '', 'Finish Q3 Report', 0, 0, 0,
     '72686.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('Decide on format for report', 0, '@Office', '', '1 - High',
     '',
     '', 'Finish Q3 Report', 0, 0, 0,
     '72686.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('Waiting for payroll''s response on overtime figures', 0, '@Waiting For', 'Sarah', '2 - Medium',
     'Sarah in payroll said she would have the figures by the end of the week.',
     '', 'Finish Q3 Report', 0, 0, 0,
     '72686.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('Call accounting for the sales numbers', 0, '@Phone', 'Linda', '1 - High',
     'Linda, extension 4417. Ask for the numbers by region as well as the totals.',
     '', 'Finish Q3 Report', 0, 0, 0,
     '72686.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('Write the first draft and send it to Dana for review', 0, '@Computer', '', '2 - Medium',
     '',
     '', 'Finish Q3 Report', 0, 0, 0,
     '72686.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('[Successful Outcome] - Report is completed and distributed company-wide', 0, '', '', '',
     'Writing down what "done" looks like keeps a project pointed at its goal.',
     '', 'Finish Q3 Report', 0, 0, 0,
     '72686.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000');

-- Finish Q2 Report (archived): three completed tasks and one open one.
INSERT INTO tblTasks (TaskName, TaskCompleted, TaskContext, TaskAssignee, TaskImportance, TaskNotes,
                      TaskAttachments, ProjectName, AlarmOnly, AlarmYN, SnoozeInterval,
                      TaskCompleteDateString, TaskDueDateString, AlarmDateTimeString) VALUES
    ('Collect the sales and expense figures for April to June', -1, '@Office', 'Linda', '1 - High',
     '',
     '', 'Finish Q2 Report', 0, 0, 0,
     '39266.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('Write the Q2 summary', -1, '@Computer', '', '1 - High',
     'Keep it to one page: highlights first, then the numbers.',
     '', 'Finish Q2 Report', 0, 0, 0,
     '39269.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('Send the Q2 report to the management team', -1, '@Computer', 'Dana', '2 - Medium',
     '',
     '', 'Finish Q2 Report', 0, 0, 0,
     '39274.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('File a printed copy of the Q2 report in the records cabinet', 0, '@Office', '', '3 - Low',
     '',
     '', 'Finish Q2 Report', 0, 0, 0,
     '72686.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000');

-- Gift Ideas
INSERT INTO tblTasks (TaskName, TaskCompleted, TaskContext, TaskAssignee, TaskImportance, TaskNotes,
                      TaskAttachments, ProjectName, AlarmOnly, AlarmYN, SnoozeInterval,
                      TaskCompleteDateString, TaskDueDateString, AlarmDateTimeString) VALUES
    ('Mom - a new gardening book and a pair of good gloves', 0, '@Errands', '', '2 - Medium',
     'She mentioned the book on climbing roses she saw at the library.',
     '', 'Gift Ideas', 0, 0, 0,
     '72686.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('Dad - tickets to a ball game', 0, '@Computer', '', '2 - Medium',
     'Check the home game schedule; he prefers day games.',
     '', 'Gift Ideas', 0, 0, 0,
     '72686.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('Sarah''s birthday - ask Tom what she has been wanting', 0, '@Phone', 'Tom', '1 - High',
     '',
     '', 'Gift Ideas', 0, 0, 0,
     '72686.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('Order photo calendars for the grandparents', -1, '@Computer', '', '3 - Low',
     'Ordered two, with the summer vacation pictures.',
     '', 'Gift Ideas', 0, 0, 0,
     '39353.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('Kids - a board game the whole family can play', 0, '@Errands', '', '3 - Low',
     '',
     '', 'Gift Ideas', 0, 0, 0,
     '72686.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('Team holiday treat - a box of chocolates for the office', 0, '@Anywhere', '', '3 - Low',
     '',
     '', 'Gift Ideas', 0, 0, 0,
     '72686.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000');

-- Grocery List
INSERT INTO tblTasks (TaskName, TaskCompleted, TaskContext, TaskAssignee, TaskImportance, TaskNotes,
                      TaskAttachments, ProjectName, AlarmOnly, AlarmYN, SnoozeInterval,
                      TaskCompleteDateString, TaskDueDateString, AlarmDateTimeString) VALUES
    ('Milk', 0, '@Errands', '', '1 - High',
     '',
     '', 'Grocery List', 0, 0, 0,
     '72686.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('Bread', 0, '@Errands', '', '2 - Medium',
     '',
     '', 'Grocery List', 0, 0, 0,
     '72686.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('Eggs', -1, '@Errands', '', '2 - Medium',
     '',
     '', 'Grocery List', 0, 0, 0,
     '39366.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('Apples and bananas', 0, '@Errands', '', '3 - Low',
     '',
     '', 'Grocery List', 0, 0, 0,
     '72686.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('Coffee', 0, '@Errands', '', '1 - High',
     'The dark roast in the green bag.',
     '', 'Grocery List', 0, 0, 0,
     '72686.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('Chicken and vegetables for Sunday dinner', 0, '@Errands', '', '2 - Medium',
     'Recipe: roast chicken with carrots, potatoes and onions.',
     '', 'Grocery List', 0, 0, 0,
     '72686.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('Dish soap', -1, '@Errands', '', '3 - Low',
     '',
     '', 'Grocery List', 0, 0, 0,
     '39366.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('Birthday candles', 0, '@Errands', '', '3 - Low',
     '',
     '', 'Grocery List', 0, 0, 0,
     '72686.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000');

-- Misc.
INSERT INTO tblTasks (TaskName, TaskCompleted, TaskContext, TaskAssignee, TaskImportance, TaskNotes,
                      TaskAttachments, ProjectName, AlarmOnly, AlarmYN, SnoozeInterval,
                      TaskCompleteDateString, TaskDueDateString, AlarmDateTimeString) VALUES
    ('Pick up Dad at the airport at 3:00 a.m.', 0, '@Errands', '', '1 - High',
     'Flight 1182, arriving at terminal B. Check the arrival time online before leaving.',
     '', 'Misc.', 0, 0, 0,
     '72686.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('Renew the car registration', 0, '@Computer', '', '1 - High',
     'It can be done online; have the insurance card at hand.',
     '', 'Misc.', 0, 0, 0,
     '72686.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('Make a dentist appointment', 0, '@Phone', '', '2 - Medium',
     '',
     '', 'Misc.', 0, 0, 0,
     '72686.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('Return the library books', -1, '@Errands', '', '3 - Low',
     '',
     '', 'Misc.', 0, 0, 0,
     '39367.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('Back up the photos on the home computer', 0, '@Computer', '', '2 - Medium',
     'Copy the Pictures folder to the external drive in the desk drawer.',
     '', 'Misc.', 0, 0, 0,
     '72686.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('Ask Mike to borrow his ladder to clean the gutters', 0, '@Phone', 'Mike', '3 - Low',
     '',
     '', 'Misc.', 0, 0, 0,
     '72686.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('Pay the electricity bill', -1, '@Computer', '', '1 - High',
     '',
     '', 'Misc.', 0, 0, 0,
     '39363.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000'),
    ('Read a chapter of a good book', 0, '@Anywhere', '', '',
     '',
     '', 'Misc.', 0, 0, 0,
     '72686.0000000000000000000', '72686.0000000000000000000', '72686.0000000000000000000');
