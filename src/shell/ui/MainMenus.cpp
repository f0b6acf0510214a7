/*
 * Builds the File, View, Actions and Help menus in the menu bar, keeping each QAction in a member
 * so other code can enable, hide or retitle it. Every entry goes through one helper that names the
 * action and binds a real shortcut only where one is given; entries whose keys the key dispatcher
 * handles carry the key only as caption text. The context and assignee words appear in four
 * captions, so setColumnWords rewrites those with access keys chosen away from the letters the
 * other entries use.
 */
#include "shell/ui/MainMenus.h"

#include "app/ui/CaptionText.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {
// The owner is the action's QObject parent, so the actions live as long as it; the object name
// gives each entry a fixed handle apart from its caption.
QAction* entry(QMenu* menu, QWidget* owner, const char* name, const QString& caption,
               const QKeySequence& shortcut = QKeySequence()) {
    auto* action = new QAction(caption, owner);
    action->setObjectName(QString::fromLatin1(name));
    // Only given keys are bound, as window shortcuts active while the owner's window is; the
    // action is added to the owner too, so that window carries the shortcut.
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        owner->addAction(action);
    }
    menu->addAction(action);
    return action;
}

// Entries whose keys the key dispatcher handles show them in their caption only.
QString withKeyText(const QString& caption, const QString& keys) {
    // Text after the tab shows in the menu's key column, but Qt binds nothing for it, so Ins, Del,
    // F2 and the rest go only to the dispatcher, which can tell a text box from a grid.
    return caption + QLatin1Char('\t') + keys;
}
} // namespace

void MainMenus::build(QMenuBar* bar, QWidget* owner) {
    file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    mnuNew = entry(file, owner, "mnuNew", QStringLiteral("Create &New Data File..."));
    mnuOpen = entry(file, owner, "mnuOpen", QStringLiteral("&Open Data File..."));
    file->addSeparator();
    mnuSaveToDisk = entry(file, owner, "mnuSaveToDisk", QStringLiteral("Back Up To &Disk..."));
    mnuSaveToEmail = entry(file, owner, "mnuSaveToEmail", QStringLiteral("Back Up To &Email..."));
    file->addSeparator();
    mnuPrint = entry(file, owner, "mnuPrint", QStringLiteral("&Print/Preview..."), QKeySequence(Qt::CTRL | Qt::Key_P));
    file->addSeparator();
    mnuOptions = entry(file, owner, "mnuOptions", QStringLiteral("Op&tions..."));
    mnuMRUSep = file->addSeparator();
    mnuMRUSep->setObjectName(QStringLiteral("mnuMRUSep"));
    // Three recent-file slots, renamed mnuMRU0 to mnuMRU2, built hidden and without text, with
    // their separator hidden as well.
    for (int i = 0; i < 3; ++i) {
        QAction* mru = entry(file, owner, "mnuMRU", QString());
        mru->setObjectName(QStringLiteral("mnuMRU%1").arg(i));
        mru->setVisible(false);
        mnuMRU << mru;
    }
    mnuMRUSep->setVisible(false);
    file->addSeparator();
    mnuExit = entry(file, owner, "mnuExit", QStringLiteral("E&xit"));

    view = bar->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("mnuView"));
    // Menu order follows this table, not the mode number: mode 9 sits after mode 1, and no row has
    // mode 8.
    const struct {
        int mode;
        const char* caption;
        QKeySequence key;
    } modes[] = {
        {0, "&Split View (By Project)", QKeySequence(Qt::CTRL | Qt::Key_F1)},
        {1, "&Next Actions (By Project)", QKeySequence(Qt::CTRL | Qt::Key_F2)},
        {9, "Next Actions (By Conte&xt)", QKeySequence()},
        {2, "All Tasks - By &Project", QKeySequence(Qt::CTRL | Qt::Key_F3)},
        {3, "All Tasks - By Context", QKeySequence(Qt::CTRL | Qt::Key_F4)},
        {4, "All Tasks - By &Importance", QKeySequence(Qt::CTRL | Qt::Key_F5)},
        {5, "All Tasks - By &Due Date", QKeySequence(Qt::CTRL | Qt::Key_F6)},
        {6, "All Tasks - By Assignee", QKeySequence(Qt::CTRL | Qt::Key_F7)},
        {7, "All Tasks - &Ungrouped", QKeySequence(Qt::CTRL | Qt::Key_F8)},
    };
    // Indexed by mode, so ten slots; slot 8 keeps nullptr, and anything walking the slots must
    // skip it.
    mnuViewMode = QList<QAction*>(10, nullptr);
    for (const auto& m : modes) {
        QAction* a = entry(view, owner, "mnuViewMode", QString::fromLatin1(m.caption), m.key);
        a->setObjectName(QStringLiteral("mnuViewMode%1").arg(m.mode));
        a->setCheckable(true);
        mnuViewMode[m.mode] = a;
    }
    // Mode 9's entry starts hidden but still fills its slot, so ApplyCommandStates can set its
    // enabled state.
    mnuViewMode[9]->setVisible(false);
    view->addSeparator();
    mnuPreviewPane = entry(view, owner, "mnuPreviewPane",
                           withKeyText(QStringLiteral("&Hide Preview Pane"), QStringLiteral("CTRL+SHIFT+P")));
    view->addSeparator();
    // Both switch entries show CTRL+SHIFT+A; the active one starts hidden, and ApplyCommandStates
    // sets each one's visibility from its own state.
    mnuSwitchToArchived =
        entry(view, owner, "mnuSwitchToArchived",
              withKeyText(QStringLiteral("Switch to *&ARCHIVED* Project List"), QStringLiteral("CTRL+SHIFT+A")));
    mnuSwitchToActive =
        entry(view, owner, "mnuSwitchToActive",
              withKeyText(QStringLiteral("Switch to *&ACTIVE* Project List"), QStringLiteral("CTRL+SHIFT+A")));
    mnuSwitchToActive->setVisible(false);

    actions = bar->addMenu(QStringLiteral("&Actions"));
    actions->setObjectName(QStringLiteral("mnuActions"));
    mnuNewProject = entry(actions, owner, "mnuNewProject",
                          withKeyText(QStringLiteral("&Add Project..."), QStringLiteral("Ctrl+Ins")));
    mnuRenameProject = entry(actions, owner, "mnuRenameProject", QStringLiteral("&Rename Selected Project"));
    mnuDeleteProject = entry(actions, owner, "mnuDeleteProject",
                             withKeyText(QStringLiteral("&Delete Selected Project"), QStringLiteral("Ctrl+Del")));
    mnuArchiveProject = entry(actions, owner, "mnuArchiveProject",
                              withKeyText(QStringLiteral("Arc&hive Selected Project"), QStringLiteral("Ctrl+R")));
    mnuUnarchiveProject = entry(actions, owner, "mnuUnarchiveProject",
                                withKeyText(QStringLiteral("&Unarchive Selected Project"), QStringLiteral("Ctrl+R")));
    mnuUnarchiveProject->setVisible(false);
    actions->addSeparator();
    mnuNewTask =
        entry(actions, owner, "mnuNewTask", withKeyText(QStringLiteral("Add &Task..."), QStringLiteral("Ins")));
    mnuEditTask = entry(actions, owner, "mnuEditTask",
                        withKeyText(QStringLiteral("&Edit Selected Task..."), QStringLiteral("F2")));
    mnuDeleteTask = entry(actions, owner, "mnuDeleteTask",
                          withKeyText(QStringLiteral("De&lete Selected Task"), QStringLiteral("Del")));
    // The separator is kept so ApplyCommandStates can hide it together with promote and demote;
    // F11 and F12 are bound for real, unlike the task keys above.
    mnuPromoteSep = actions->addSeparator();
    mnuPromote =
        entry(actions, owner, "mnuPromote", QStringLiteral("Pro&mote Selected Task"), QKeySequence(Qt::Key_F11));
    mnuDemote = entry(actions, owner, "mnuDemote", QStringLiteral("Dem&ote Selected Task"), QKeySequence(Qt::Key_F12));
    actions->addSeparator();
    // Captions start empty and are filled by the setColumnWords call at the end of build, which
    // needs these two and mnuViewMode[3] and [6] to exist already.
    mnuEditContexts = entry(actions, owner, "mnuEditContexts", QString());
    mnuEditAssignees = entry(actions, owner, "mnuEditAssignees", QString());
    actions->addSeparator();
    mnuBrainDump =
        entry(actions, owner, "mnuBrainDump", QStringLiteral("&Brain Dump..."), QKeySequence(Qt::CTRL | Qt::Key_F9));
    mnuFind = entry(actions, owner, "mnuFind", QStringLiteral("&Find Tasks..."), QKeySequence(Qt::CTRL | Qt::Key_F));
    mnuQuickAlarms = entry(actions, owner, "mnuQuickAlarms", QStringLiteral("Set/Manage &Quick Alarms..."),
                           QKeySequence(Qt::Key_F9));

    help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    mnuViewHelp = entry(help, owner, "mnuViewHelp", QStringLiteral("&Help - Contents..."), QKeySequence(Qt::Key_F1));
    help->addSeparator();
    mnuContactUs = entry(help, owner, "mnuContactUs", QStringLiteral("Contact &Velmora..."));
    mnuMakeASuggestion = entry(help, owner, "mnuMakeASuggestion", QStringLiteral("Make a Su&ggestion..."));
    mnuWebsite = entry(help, owner, "mnuWebsite", QStringLiteral("Visit Orvane &Web Site..."));
    help->addSeparator();
    mnuAbout = entry(help, owner, "mnuAbout", QStringLiteral("A&bout Orvane..."));

    setColumnWords(QStringLiteral("Context"), QStringLiteral("Assignee"));
}

namespace {
// "prefix" + the word (between quotes when `quoted`) + "suffix", its access key on the word's first
// letter that the menu's other entries leave free, else on a free letter of the fixed text.
QString withWord(const QString& prefix, const QString& word, const QString& suffix, bool quoted, QString& taken) {
    const QString quote = quoted ? QStringLiteral("\"") : QString();
    // AsCaptionWithAccessKey lengthens taken when it places a key in the word; comparing sizes is
    // how that is seen.
    const qsizetype before = taken.size();
    const QString marked = AsCaptionWithAccessKey(word, taken);
    if (taken.size() > before)
        return prefix + quote + marked + quote + suffix;
    // No free letter in the word: the key goes on the fixed prefix, and the word and suffix pass
    // through AsCaption without one.
    return AsCaptionWithAccessKey(prefix, taken) + quote + AsCaption(word) + quote + AsCaption(suffix);
}
} // namespace

void MainMenus::setColumnWords(const QString& contextWord, const QString& assigneeWord) {
    // The View menu names the word without quotes, the Actions menu between them. The access keys
    // of the other entries of each menu (upper case) stay out of the words' keys.
    QString viewKeys = QStringLiteral("SNXPIDUHA");
    // One string serves both words, so the context word chooses first and the assignee word avoids
    // the letter it took.
    mnuViewMode[3]->setText(withWord(QStringLiteral("All Tasks - By "), contextWord, QString(), false, viewKeys));
    mnuViewMode[6]->setText(withWord(QStringLiteral("All Tasks - By "), assigneeWord, QString(), false, viewKeys));
    // Likewise for Actions: Add, Rename, Delete, Unarchive, arcHive, Task, Edit, deLete, proMote,
    // demOte, Brain, Find and Quick.
    QString actionKeys = QStringLiteral("ARDUHTELMOBFQ");
    mnuEditContexts->setText(
        withWord(QStringLiteral("Edit "), contextWord, QStringLiteral(" List..."), true, actionKeys));
    mnuEditAssignees->setText(
        withWord(QStringLiteral("Edit "), assigneeWord, QStringLiteral(" List..."), true, actionKeys));
}
