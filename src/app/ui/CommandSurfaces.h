#pragma once
// A command is one QAction, the menu entry that names it. Its other surfaces (a picture button, an
// entry of another menu with a caption of its own) run that action and follow its enabled state and
// its visibility, so that a command's state is set on the action alone.
class QAbstractButton;
class QAction;

// `button` keeps its picture, caption and balloon; a click runs `command`. The button's visibility
// follows the command's whenever that changes, and is the button's own otherwise (a toolbar button
// that a narrow window leaves out).
void FollowCommand(QAbstractButton* button, QAction* command);
// `entry` keeps its caption and object name; choosing it runs `command`.
void FollowCommand(QAction* entry, QAction* command);
