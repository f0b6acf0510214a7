#pragma once
// The project list's pop-up menu (mnuSplitViewProjectPopup): a right click selects the project
// under the pointer, gives the list the focus and opens the menu. Its entries follow the Actions
// menu's project entries: shown and enabled as those are. The archived list's ungrouped grid opens
// it too.
#include <QObject>

class QAction;
class QListWidget;
class QMenu;
class ProjectView;
struct AppContext;

class ProjectListPopup : public QObject {
    Q_OBJECT
public:
    // The Actions menu's entries that the pop-up's entries stand for.
    struct Twins {
        QAction* newProject;
        QAction* renameProject;
        QAction* deleteProject;
        QAction* archiveProject;
        QAction* unarchiveProject;
    };
    ProjectListPopup(AppContext& ctx, QListWidget& list, ProjectView& projects, Twins twins, QObject* parent);

    QMenu* menu = nullptr;
    QAction* mnuPopupNewProject = nullptr;
    QAction* mnuPopupRenameProject = nullptr;
    QAction* mnuPopupDeleteProject = nullptr;
    QAction* mnuPopupArchiveProject = nullptr;
    QAction* mnuPopupUnarchiveProject = nullptr;

    // Prepares the entries for the list as it is now (what the right click does before the menu
    // opens).
    void prepare();
    // The menu prepared for a task grid with rows (the archived list's ungrouped view), whose
    // entries act on the current row's project.
    QMenu* preparedForTaskGrid();

private:
    void prepareEntries(bool any);
    void open(const QPoint& pos);

    AppContext& m_ctx;
    QListWidget& m_list;
    ProjectView& m_projects;
    Twins m_twins;
    QList<QAction*> m_separators;
};
