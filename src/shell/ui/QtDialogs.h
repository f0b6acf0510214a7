#pragma once
// The desktop's modal windows: the window they belong to, and running a dialog to its end.
#include "app/Seams.h"

class QWidget;

// The window a new modal window opens over: the modal one showing, else the active window.
QWidget* ownerWindow();

class QtDialogs : public Dialogs {
public:
    int exec(QDialog& dialog) override;
};
