#pragma once
// Project, context and assignee names are stored in their own tables with every "&" doubled and
// surrounding spaces trimmed; lists, menus and tasks carry the single-"&" form.
#include <QStringList>

// The form written to tblProjects, tblContexts and tblAssignees (and used to look names up there).
QString ToStoredName(const QString& shown);
// The form shown in lists and menus and carried by tasks.
QString ToShownName(const QString& stored);

struct AppContext;
// The names in the first column of a read of tblProjects, tblContexts or tblAssignees, as shown and
// trimmed, in the order read (through the shared read, PopRS).
QStringList ReadShownNames(AppContext& ctx, const QString& sql);
