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
