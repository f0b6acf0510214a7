#pragma once
// The main window's menu bar and its commands: one QAction per command, the menu entry with the
// command's caption, object name and keys. The window connects each action to what it runs; the
// toolbar's buttons and the pop-up and tray entries of a command run its action and follow its
// state (CommandStateUpdate), which is set on the action alone.
#include <QList>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
struct AppContext;

struct MainMenus {
    // File
    QMenu* file = nullptr;
    QAction* mnuNew = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuSaveToDisk = nullptr;
    QAction* mnuSaveToEmail = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuOptions = nullptr;
    QAction* mnuMRUSep = nullptr;
    QList<QAction*> mnuMRU; // three entries
    QAction* mnuExit = nullptr;

    // View
    QMenu* view = nullptr;
    QList<QAction*> mnuViewMode; // index = view mode 0..7 and 9; entry 8 is null
    QAction* mnuPreviewPane = nullptr;
    QAction* mnuSwitchToArchived = nullptr;
    QAction* mnuSwitchToActive = nullptr;

    // Actions
    QMenu* actions = nullptr;
    QAction* mnuNewProject = nullptr;
    QAction* mnuRenameProject = nullptr;
    QAction* mnuDeleteProject = nullptr;
    QAction* mnuArchiveProject = nullptr;
    QAction* mnuUnarchiveProject = nullptr;
    QAction* mnuNewTask = nullptr;
    QAction* mnuEditTask = nullptr;
    QAction* mnuDeleteTask = nullptr;
    QAction* mnuPromoteSep = nullptr;
    QAction* mnuPromote = nullptr;
    QAction* mnuDemote = nullptr;
    QAction* mnuEditContexts = nullptr;
    QAction* mnuEditAssignees = nullptr;
    QAction* mnuBrainDump = nullptr;
    QAction* mnuFind = nullptr;
    QAction* mnuQuickAlarms = nullptr;

    // Help
    QMenu* help = nullptr;
    QAction* mnuViewHelp = nullptr;
    QAction* mnuContactUs = nullptr;
    QAction* mnuMakeASuggestion = nullptr;
    QAction* mnuWebsite = nullptr;
    QAction* mnuAbout = nullptr;

    // Builds every menu into the bar; `owner` parents the actions so their shortcuts work window-wide.
    void build(QMenuBar* bar, QWidget* owner);
    // Captions that carry the user's words for "Context" and "Assignee".
    void setColumnWords(const QString& contextWord, const QString& assigneeWord);
};
