#pragma once
// Reads of the task search: the tasks whose description, context, assignee, notes or project name
// contain a phrase, and one found task again after it was changed. The rules of every store hold
// (see TaskStore.h): one connection per read, every value bound, the shared read's contract on
// failure.
#include "data/TaskId.h"
#include "data/TaskRows.h"
#include "data/ViewStore.h"

#include <QString>
#include <functional>

class QSqlQuery;
struct AppContext;

// What a search looks for. The phrase is taken as typed: "%" and "_" in it act as wildcards (any
// run of characters, exactly one character), and letter case is ignored in every alphabet.
struct SearchCriteria {
    QString phrase;
    bool incomplete = true; // open tasks are listed
    bool completed = true;  // completed tasks are listed
    bool archived = false;  // tasks of archived projects are listed as well

    bool operator==(const SearchCriteria&) const = default;
};

// The statement of a search over qryAllTasks (so quick alarms, which have no project, never show).
// Rows carry the columns of qryAllTasks that the results keep (not SnoozeInterval,
// AlarmDateTimeString or ProjectID). They are ordered by project name, then completion, then
// description, letter case folded; completed tasks (stored as -1) come before open ones. With
// archived projects included the rows of archived projects come first. Neither task kind chosen
// lists nothing.
ViewStatement SearchStatement(const SearchCriteria& criteria);

class SearchStore {
public:
    explicit SearchStore(AppContext& ctx);

    // Runs the search on the open data file; `read` gets the active query before its first row.
    // False when the read failed.
    bool readMatches(const SearchCriteria& criteria, const std::function<void(QSqlQuery&)>& read) const;
    // The task with this TaskID as the search lists it (a task of an existing project, with every
    // column of qryAllTasks): `read` gets the query on that row, and is not called when there is
    // none. Returns whether the row was found.
    bool readListedTask(TaskId taskId, const std::function<void(QSqlQuery&)>& read) const;
    // The same reads as rows of `fields` (see ReadTaskRows): every match, none when the read
    // failed; the listed task as one row, none when it is not listed or the read failed.
    std::optional<TaskRows> matchRows(const SearchCriteria& criteria, const QStringList& fields) const;
    std::optional<TaskRows> listedTaskRow(TaskId taskId, const QStringList& fields) const;

private:
    AppContext& m_ctx;
};
