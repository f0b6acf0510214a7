#pragma once
// The view modes of the main window: switching between them with the view buttons, the View menu
// and its keys; the "Tasks To Show" box; the active and archived project lists; the preview pane's
// toggle.
#include <QObject>
#include <functional>

class MainToolbar;
class GroupedView;
class ProjectView;
class UngroupedView;
class QComboBox;
class ViewButtons;
class WorkAreas;
struct AppContext;
struct MainMenus;

class ViewSwitcher : public QObject {
    Q_OBJECT
public:
    // The views shown in the work areas: the project view, the next-actions and grouped views, the
    // ungrouped view.
    struct Views {
        ProjectView& projects;
        GroupedView& grouped;
        UngroupedView& ungrouped;
    };
    ViewSwitcher(AppContext& ctx, MainMenus& menus, MainToolbar& toolbar, ViewButtons& viewButtons, WorkAreas& areas,
                 Views views, QObject* parent);

    void SwitchView(int mode);
    void tasksToShowClick();
    void SwitchToArchivedList();
    void SwitchToActiveList();
    // Reloads the view of the current mode, puts the current row back on the same task when the
    // view still shows it, and gives the grid the focus.
    void ReloadCurrentView();
    // The preview toggle: shows or hides the pane under the current view's grid.
    void setPreviewPaneShown(bool shown);
    // Hides a shown preview pane, shows a hidden one.
    void togglePreviewPane();
    bool modeApplied() const { return m_modeApplied; }

    // Hides any hover balloon (the cell balloons come with the grids' marks).
    std::function<void()> hideBalloons;
    // Shows the brain dump window (mode 8 is no view: the current view stays).
    std::function<void()> openBrainDump;

Q_SIGNALS:
    // The current view changed or was reloaded; the preview pane and the command states follow.
    void viewShown(int mode);

private:
    void checkViewItem(int mode);
    void showListTitles(bool archived);
    void showNextActionArea(int mode);
    void showUngroupedArea();
    void showProjectViewArea();
    void applyPreviewSetting();

    AppContext& m_ctx;
    MainMenus& m_menus;
    MainToolbar& m_toolbar;
    ViewButtons& m_viewButtons;
    WorkAreas& m_areas;
    ProjectView& m_projects;
    GroupedView& m_grouped;
    UngroupedView& m_ungrouped;
    bool m_modeApplied = false;
};
