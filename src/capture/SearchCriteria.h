#pragma once
// The search criteria as they pass from the query window to the result window, and the columns
// of the result grid.
#include "data/SearchStore.h"
#include "views/GridColumns.h"

// The criteria in the text form that DialogMessage carries: the phrase with every apostrophe
// doubled, then "1" or "0" for open tasks, completed tasks and archived projects, joined by "¤".
// The windows hand the typed criteria over beside it, so a "¤" in the phrase never shifts a field.
QString SearchCriteriaMessage(const SearchCriteria& criteria);

// The columns of grdSearchResults in their order: Archived, Status, the description, project,
// context, importance, due date and assignee, then the hidden data columns.
QList<GridColumnSpec> SearchResultColumns(const QString& contextWord, const QString& assigneeWord);
