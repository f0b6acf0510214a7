#pragma once
// The main window: toolbar, view buttons, work areas, status bar and menus. Commands live in
// collaborators of their subsystems; the window owns the widgets, the splitters and the timers.
#include "shell/CommandRules.h"
#include "shell/WindowPlacement.h"
#include "shell/ui/MainMenus.h"
#include "views/ui/ViewGrid.h"

#include <QDeadlineTimer>
#include <QMainWindow>
#include <functional>
#include <optional>

class MainToolbar;
class ViewButtons;
class WorkAreas;
class TrayController;
class frmSplash;
class ProjectView;
class ViewSwitcher;
class GroupedView;
class UngroupedView;
class PreviewController;
class DataFileCommands;
class TaskCommands;
class CaptureCommands;
class GridEditing;
class AlarmScheduler;
class TaskOrderCommands;
class ProjectCommands;
class ProjectListPopup;
class TaskDeletion;
class ListWindowCommands;
class ViewRefresher;
class ToolbarBalloons;
class QLabel;
class QTimer;
struct AppContext;
struct CommandTargets;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(AppContext& ctx, QWidget* parent = nullptr);
    ~frmMain() override;

    // The load sequence; the splash window shows each step's caption and closes at step 9.
    void load(frmSplash* splash);

    MainMenus& menus() { return m_menus; }
    MainToolbar* toolbar() const { return m_toolbar; }
    ViewButtons* viewButtons() const { return m_viewButtons; }
    WorkAreas* workAreas() const { return m_areas; }
    TrayController* tray() const { return m_tray; }
    ProjectView* projectView() const { return m_projectView; }
    ViewSwitcher* viewSwitcher() const { return m_switcher; }
    GroupedView* groupedView() const { return m_groupedView; }
    UngroupedView* ungroupedView() const { return m_ungroupedView; }
    PreviewController* preview() const { return m_preview; }
    // Brings the view, the preview pane and the command states up to date after each change.
    ViewRefresher* refresher() const { return m_refresher; }
    TaskCommands* taskCommands() const { return m_taskCommands; }
    CaptureCommands* captureCommands() const { return m_captureCommands; }
    GridEditing* gridEditing() const { return m_gridEditing; }
    AlarmScheduler* alarms() const { return m_alarms; }
    ProjectListPopup* projectListPopup() const { return m_projectListPopup; }
    ToolbarBalloons* balloons() const { return m_balloons; }

    // Recent-files entries and the caption.
    void SetMRUMenu();
    // Switches to a view mode (the view buttons, the View menu, start-up).
    void SwitchView(int mode);
    // After another data file became the open one: the lists, then next actions and the project view.
    void reloadAfterDataFileSwitch();
    // The window's first activation: placement, splitter position, the stored view, the timers.
    void firstActivation();
    // Restore from the tray or from minimised, raise and activate: what a second start asks for.
    void bringBack();
    // Ends the program: File, Exit and the tray's Exit.
    void exitProgram();
    // Sets every menu entry and button after the view, the project list or the selection changed.
    void updateCommandStates();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    CommandInputs commandInputs() const;
    // The three task grids, for the collaborators that are given them without the work areas.
    ViewGrids viewGrids() const;
    CommandTargets commandTargets();
    void buildStatusBar();
    void layOutWorkArea();
    void setToolbarEnabled(bool enabled);
    void refreshStatusClock();
    void watchPreviewShare(QWidget* holder);
    void connectViewCommands();
    void connectTaskCommands();
    void connectCaptureCommands();
    void connectGridEditing();
    void connectAlarmCommands();
    void connectReportCommands();
    void connectTaskOrderCommands();
    void connectProjectCommands();
    void connectOptionsAndHelp();
    // The commands' announcements of what they changed, to the refresher.
    void connectRefresher();
    void tickHSplit();
    // Exit once the notes are settled: every window closes, the program ends.
    void closeProgram();
    void closeForGood();
    // What closing saves of the window's layout: the project list's splitter, and the bounds of a
    // window that shows.
    void saveLayout();
    QRect availableArea() const;
    QMargins frameMargins() const;
    void placeOnceFramed();
    void place(const WindowPlacement::Bounds& bounds);

    AppContext& m_ctx;
    MainMenus m_menus;
    // The status bar's panels and the timers, found by their object names.
    QLabel* stMsg = nullptr;
    QDeadlineTimer m_dataStatusShown; // a line about the data file stays in stMsg until then
    static constexpr int kDataStatusMs = 15000;
    QLabel* stDate = nullptr;
    QLabel* stTime = nullptr;
    QTimer* tmrHSplit = nullptr;
    QTimer* tmrAlarms = nullptr;
    MainToolbar* m_toolbar = nullptr;
    ViewButtons* m_viewButtons = nullptr;
    WorkAreas* m_areas = nullptr;
    TrayController* m_tray = nullptr;
    ProjectView* m_projectView = nullptr;
    ViewSwitcher* m_switcher = nullptr;
    GroupedView* m_groupedView = nullptr;
    UngroupedView* m_ungroupedView = nullptr;
    PreviewController* m_preview = nullptr;
    ViewRefresher* m_refresher = nullptr;
    DataFileCommands* m_dataFileCommands = nullptr;
    TaskCommands* m_taskCommands = nullptr;
    CaptureCommands* m_captureCommands = nullptr;
    GridEditing* m_gridEditing = nullptr;
    AlarmScheduler* m_alarms = nullptr;
    TaskOrderCommands* m_taskOrderCommands = nullptr;
    ProjectCommands* m_projectCommands = nullptr;
    TaskDeletion* m_taskDeletion = nullptr;
    ListWindowCommands* m_listWindows = nullptr;
    ProjectListPopup* m_projectListPopup = nullptr;
    ToolbarBalloons* m_balloons = nullptr;
    QWidget* m_client = nullptr;
    QStringList m_recentFilePaths;
    bool m_closingForGood = false;
    bool m_exitRequested = false;             // File, Exit or the tray's Exit: closing ends the program
    std::function<void()> m_endProgramBefore; // the program's end before this window took it over
    // The first placement happened before the desktop framed the window, so neither where the frame
    // went nor whether it fits the screen is known: placed again once the frame is there.
    std::optional<WindowPlacement::Bounds> m_placeOnceFramed;
};
