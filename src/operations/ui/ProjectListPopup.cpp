/*
 * Builds the project list's pop-up menu and keeps its entries in step with the Actions menu's
 * project entries. The constructor creates five entries, each of which triggers its twin action
 * when chosen, so the command itself runs only in the twin. A right click on the list reaches
 * open, which selects the clicked row, prepares the entries and shows the menu at the pointer.
 * preparedForTaskGrid prepares the entries as if there were projects and hands the menu to the
 * caller to show. Entries are shown according to ShowingArchived and whether the list has entries,
 * and enabled as their twins are at that moment, so the menu must be prepared again before each
 * showing.
 */
#include "operations/ui/ProjectListPopup.h"

#include "app/AppContext.h"
#include "views/ui/ProjectView.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>

ProjectListPopup::ProjectListPopup(AppContext& ctx, QListWidget& list, ProjectView& projects, Twins twins,
                                   QObject* parent)
    : QObject(parent), m_ctx(ctx), m_list(list), m_projects(projects), m_twins(twins) {
    menu = new QMenu(&list);
    menu->setObjectName(QStringLiteral("mnuSplitViewProjectPopup"));
    // Each entry gets an object name so it can be found by that name, and its triggered signal is
    // forwarded to the twin's trigger.
    const auto entry = [&](const char* name, const QString& text, QAction* twin) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, twin, &QAction::trigger);
        return a;
    };
    mnuPopupNewProject = entry("mnuPopupNewProject", QStringLiteral("&New Project..."), twins.newProject);
    m_separators << menu->addSeparator();
    mnuPopupRenameProject =
        entry("mnuPopupRenameProject", QStringLiteral("Rena&me Selected Project..."), twins.renameProject);
    mnuPopupDeleteProject =
        entry("mnuPopupDeleteProject", QStringLiteral("&Delete Selected Project..."), twins.deleteProject);
    m_separators << menu->addSeparator();
    mnuPopupArchiveProject =
        entry("mnuPopupArchiveProject", QStringLiteral("Arc&hive Selected Project"), twins.archiveProject);
    mnuPopupUnarchiveProject =
        entry("mnuPopupUnarchiveProject", QStringLiteral("&Unarchive Selected Project"), twins.unarchiveProject);
    // With CustomContextMenu, Qt shows no menu of its own and emits customContextMenuRequested
    // with a viewport position, which open maps to global coordinates.
    list.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&list, &QListWidget::customContextMenuRequested, this, &ProjectListPopup::open);
}

void ProjectListPopup::prepare() {
    prepareEntries(m_list.count() > 0);
}

QMenu* ProjectListPopup::preparedForTaskGrid() {
    prepareEntries(true);
    return menu;
}

// For example, on the archived list with projects, New and Rename are hidden while Delete, the
// separators and Unarchive show. On an empty active list, only New shows.
void ProjectListPopup::prepareEntries(bool any) {
    const bool archived = m_ctx.ShowingArchived;
    // The archived list takes no new projects.
    mnuPopupNewProject->setVisible(!archived);
    mnuPopupRenameProject->setVisible(any && !archived);
    mnuPopupDeleteProject->setVisible(any);
    for (QAction* separator : m_separators)
        separator->setVisible(any);
    mnuPopupArchiveProject->setVisible(any && !archived);
    mnuPopupUnarchiveProject->setVisible(any && archived);
    // Enabled state is copied rather than bound, so it holds only as of this call.
    const std::pair<QAction*, QAction*> twins[] = {{mnuPopupNewProject, m_twins.newProject},
                                                   {mnuPopupRenameProject, m_twins.renameProject},
                                                   {mnuPopupDeleteProject, m_twins.deleteProject},
                                                   {mnuPopupArchiveProject, m_twins.archiveProject},
                                                   {mnuPopupUnarchiveProject, m_twins.unarchiveProject}};
    for (const auto& [popup, twin] : twins)
        popup->setEnabled(twin->isEnabled());
}

void ProjectListPopup::open(const QPoint& pos) {
    // A click on empty space keeps the current selection. Selecting comes before prepare, so the
    // entries are prepared with the clicked project already selected.
    const QModelIndex index = m_list.indexAt(pos);
    if (index.isValid())
        m_projects.selectProject(index.row());
    m_list.setFocus(Qt::PopupFocusReason);
    prepare();
    menu->popup(m_list.viewport()->mapToGlobal(pos));
}
