#pragma once
// The drop-down lists of the task dialog: filled from the stores and selected by a stored value.
// The dialog itself puts "New Project..." and "Edit List..." before the entries.
#include <QString>
#include <QStringList>

struct AppContext;
class QComboBox;

// The active projects in list order.
void LoadActiveProjectList(AppContext& ctx, QComboBox* box);
// The projects of the list the main window shows: the active or the archived ones.
void LoadShownProjectList(AppContext& ctx, QComboBox* box);
// Every project: the active ones, then the archived ones, each in list order.
void LoadAllProjectList(AppContext& ctx, QComboBox* box);
// An empty entry, then the contexts (assignees) in list order; nothing selected.
void LoadContextList(AppContext& ctx, QComboBox* box);
void LoadAssigneeList(AppContext& ctx, QComboBox* box);
// Opens the project box's list so that the user picks a project.
void DropDownProjectList(QComboBox* box);

// Fills a box with the entries and selects nothing.
void FillBox(QComboBox* box, const QStringList& entries);
// Selects the first entry equal to `text` ignoring letter case; none when there is none.
// An empty text selects nothing. Returns whether an entry was selected.
bool SelectEntry(QComboBox* box, const QString& text);
// The same, but a non-empty text that no entry matches is added to the end of the box and
// selected, so that a stored value outside the list is kept.
void SelectOrAddEntry(QComboBox* box, const QString& text);
// The selected entry's text; empty when nothing is selected.
QString SelectedText(const QComboBox* box);
