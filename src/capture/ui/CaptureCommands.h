#pragma once
// The main window's capture commands: the brain dump (view button 8, Actions > Brain Dump...,
// Ctrl+F9) and the task search (the toolbar's Find Tasks, Actions > Find Tasks..., Ctrl+F).
#include <QObject>
#include <functional>

struct AppContext;
class QWidget;

class CaptureCommands : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        // Opens the task dialog in the mode DialogMessage holds; returns when it has closed.
        std::function<void()> showTaskDialog;
        // The main window's edit command, which opens the task DialogMessage names with "Open:".
        std::function<void()> editTaskCommand;
    };
    CaptureCommands(AppContext& ctx, Hooks hooks, QWidget* dialogParent, QObject* parent);

    // Shows the brain dump window; its Next walks through the captured lines.
    void BrainDump();
    // Alternates between the query window and the result window for as long as the user asks for
    // a new search.
    void SearchCommand();

private:
    AppContext& m_ctx;
    Hooks m_hooks;
    QWidget* m_dialogParent;
};
