#pragma once
// A view whose tasks could not be read (the data file was busy) says so over its grid, in place of
// rows that would look like an empty view: "[… could not be read …]" until the next load.
class QString;
class TaskGrid;

// The notice shown over a grid whose read found the data file in use.
extern const char* const kViewNotReadName; // objectName of the notice label
QString ViewNotReadText();

// Shows the notice over the grid (notRead), or hides it.
void SetViewNotRead(TaskGrid* grid, bool notRead);
bool IsViewNotRead(const TaskGrid* grid);
