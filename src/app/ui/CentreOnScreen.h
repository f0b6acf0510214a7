#pragma once
// Places a window, frame included, in the middle of its screen's free area (a window not shown yet
// is on its parent's screen), instead of over its parent as dialogs go by default.
class QWidget;

void CentreOnScreen(QWidget* window);
