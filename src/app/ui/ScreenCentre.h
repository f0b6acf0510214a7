#pragma once
// Places a window in the middle of the screen it belongs to (that of its parent, or the primary
// screen), instead of over its parent as dialogs go by default.
class QWidget;

void CentreOnScreen(QWidget* window);
