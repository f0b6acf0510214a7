#pragma once
// The values that windows leave in AppContext::DialogMessage for each other, with who writes and
// who reads each. The reader empties DialogMessage after use. Values built from user text (names,
// search criteria, reminder fields) travel as a typed value beside DialogMessage as well, so a "¤"
// typed by the user can never shift them.
#include <QString>

namespace Marker {
// Data files
// Written by a recent-file entry of the File menu; read by the open command, which opens the path
// that follows the marker.
inline const QString MRUOpen = QStringLiteral("\u00A4MRUOPEN\u00A4");
// Written by "Back Up To Email..."; read by the backup copy, which then copies to the temp folder.
inline const QString Email = QStringLiteral("Email");

// Start-up (kept in AppContext::StartupMarker, not DialogMessage): written by the "Data file not
// found..." window, read by start-up and the first activation.
inline const QString StartupOpen = QStringLiteral("\u00A4OPEN\u00A4");
inline const QString StartupNew = QStringLiteral("\u00A4NEW\u00A4");

// Window and tray (File > Exit and the tray's Exit tell the close handler through the window's own
// flag, so that no mode or result in DialogMessage is lost to them)
// Written by the close handler when the close box sends the window to the tray; read by the
// minimise handler, which hides it in the tray even while "MinToTray" is off.
inline const QString ForceMinToTray = QStringLiteral("ForceMinToTray");

// Views
// Written by the view switch when it sets "Tasks To Show" itself; read by the box's Click, which
// then reloads nothing.
inline const QString NoComboClick = QStringLiteral("NoComboClick");
// Written by a grouped view's load when it turns "Tasks To Show" from no choice into "Incomplete";
// read by the box's Click, which then does not reload.
inline const QString NoRecurse = QStringLiteral("NoRecurse");
// Written by the archived/active list switches; read by the view switch, which then reloads the
// current view even when the mode does not change.
inline const QString Arch = QStringLiteral("arch");
// Written by the task and options dialogs before they reload; read at the end of a load of next
// actions by context, which then skips its reminder once.
inline const QString NoNAContextReminder = QStringLiteral("NoNAContextReminder");
// Written by an in-grid edit or completion that needs a grouped view to regroup; read by the next
// grid event, which starts the deferred reload.
inline const QString ResetNA = QStringLiteral("RESETNA");
// (The key dispatcher tells the keys of the notes box and of the project list by the control they
// come from, not by markers, so that nothing carries over from one key to the next.)
// Written by a double click on a group row; read by the edit request that follows, which is refused
// (the task dialog's, or the cell edit's, which the grid's double-click routing ends).
inline const QString NoEdit = QStringLiteral("NoEdit");

// Task dialog modes and requests (the dialog reads them when it opens)
inline const QString Add = QStringLiteral("Add");
inline const QString Edit = QStringLiteral("Edit");
// Written by the brain dump's Next before each task dialog, followed by the captured line.
inline const QString AddBD = QStringLiteral("AddBD:");
inline const QString Open = QStringLiteral("Open:"); // followed by a TaskID; read by the edit command
// (The task dialog leaves DialogMessage empty when it closes. Keys are dispatched on their press,
// and the press of the Enter that closes a dialog goes to that dialog, so no marker has to keep
// it from opening the task again.)

// Search
// Written by the search command and the result window's New Search; read by the search command,
// which shows the query window again. The query window empties DialogMessage when it opens; its
// Search leaves the criteria there (see SearchCriteriaMessage, capture/SearchCriteria.h; the typed
// criteria go to the result window beside it), which the search command reads to show the
// results. Cancel, Done, Esc and the close boxes leave DialogMessage empty.
inline const QString Again = QStringLiteral("again");

// Reminders. Before the reminder window opens the scheduler writes its four fields joined by "¤"
// (TaskID, description, time of day, title; the window takes them from ReminderFields, never by
// splitting this text) and the window empties it. Closing, the window leaves its answer, which the
// scheduler reads: Dismiss, the snooze length in seconds, or Open followed by the TaskID (which the
// edit command then reads).
inline const QString ReminderDismiss = QStringLiteral("-1");

// Reports. Besides these markers, the report dialog writes the chosen report's name ("Next Actions
// Report", ...; see reports/ReportKinds.h) before it opens the preview window, which reads it as the
// report to show.
// Written by the preview window when the report has no rows; read by the preview window, which
// then says "No matching records." and closes.
inline const QString NoData = QStringLiteral("No Data");
// Written by the preview window when it closes; read by the report dialog, which then renames its
// Cancel button "Done".
inline const QString DoneDone = QStringLiteral("DoneDone");

// Name windows (projects, contexts, assignees) leave the entered name, or one of these answers:
// a name refused as a duplicate, or a cancelled window.
inline const QString Dupe = QStringLiteral("\u00A4dupe\u00A4");
inline const QString Cancel = QStringLiteral("Cancel");
} // namespace Marker
