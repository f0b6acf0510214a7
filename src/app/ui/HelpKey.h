#pragma once
// F1 on a window: its help topic goes to the help seam. Without a help seam F1 does nothing.
struct AppContext;
class QKeyEvent;

enum class HelpKeyModifiers {
    None,        // F1 alone
    AnyButShift, // F1 with Ctrl or Alt as well; Shift+F1 is not help
};

// For a window's keyReleaseEvent: true (and the event accepted) when the key was the window's help
// key and the topic was asked for.
bool ShowHelpOnF1(const AppContext& ctx, QKeyEvent* event, int topic,
                  HelpKeyModifiers modifiers = HelpKeyModifiers::None);

class QApplication;
// Text boxes keep the release of F1 to themselves, so that a dialog whose text box has the focus
// would never see its help key. Installed once on the application, this hands the F1 release of a
// control inside a dialog to the dialog itself (once).
void ForwardHelpKeyToDialogs(QApplication& app);
