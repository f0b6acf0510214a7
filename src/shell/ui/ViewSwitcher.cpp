/*
 * Switches the main window between its view modes and keeps the View menu, the Tasks To Show box,
 * the view buttons, the preview pane and the stored settings in step with the mode shown.
 * SwitchView is the hub: it records the mode in AppContext and the settings, shows one work area
 * through a show*Area helper that loads that area's view, applies the stored preview setting,
 * focuses the new grid and emits viewShown. AppContext::DialogMessage carries one-shot markers
 * between these methods: Marker::Arch makes SwitchView read a view it would otherwise skip, and
 * Marker::NoComboClick and Marker::NoRecurse each make tasksToShowClick skip one reload.
 */
#include "shell/ui/ViewSwitcher.h"

#include "app/AppContext.h"
#include "app/DialogMarkers.h"
#include "app/Seams.h"
#include "app/SettingsStore.h"
#include "app/ui/PictureButton.h"
#include "app/ui/cSplitter.h"
#include "shell/ui/MainMenus.h"
#include "shell/ui/MainToolbar.h"
#include "shell/ui/ViewButtons.h"
#include "views/ViewTitles.h"
#include "views/ui/GroupedView.h"
#include "views/ui/ProjectView.h"
#include "views/ui/TaskGrid.h"
#include "views/ui/TasksToShowBox.h"
#include "views/ui/UngroupedView.h"
#include "views/ui/ViewGrid.h"
#include "views/ui/ViewReadNotice.h"
#include "views/ui/ViewReminders.h"
#include "views/ui/WorkAreas.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

ViewSwitcher::ViewSwitcher(AppContext& ctx, MainMenus& menus, MainToolbar& toolbar, ViewButtons& viewButtons,
                           WorkAreas& areas, Views views, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_menus(menus), m_toolbar(toolbar), m_viewButtons(viewButtons), m_areas(areas),
      m_projects(views.projects), m_grouped(views.grouped), m_ungrouped(views.ungrouped) {}

// Checks the entry at index mode and unchecks every other; null entries in the list are skipped.
void ViewSwitcher::checkViewItem(int mode) {
    const QList<QAction*>& items = m_menus.mnuViewMode;
    for (int i = 0; i < items.size(); ++i) {
        if (items[i])
            items[i]->setChecked(i == mode);
    }
}

void ViewSwitcher::SwitchView(int n) {
    if (hideBalloons)
        hideBalloons();
    // Mode 8 returns before anything changes, so the current view, its buttons and the stored mode
    // stay as they are.
    if (n == 8) {
        if (openBrainDump)
            openBrainDump();
        return;
    }
    m_viewButtons.showPressed(n, m_ctx.ShowingArchived);
    // The view shown is shown again, unless its read found the file busy: then the click reads again.
    TaskGrid* shown = GridOfView(m_areas, m_ctx.viewMode);
    if (m_modeApplied && n == toInt(m_ctx.viewMode) && m_ctx.DialogMessage != Marker::Arch &&
        !(shown && IsViewNotRead(shown)))
        return;
    // The marker is spent here, so an Arch or other text left over forces no later switch.
    m_ctx.DialogMessage.clear();
    // Mode 10 keeps the current mode, and the mode written to the settings next is then the
    // current one.
    if (n != 10)
        m_ctx.viewMode = static_cast<ViewMode>(n);
    m_ctx.settings->write(Key::Mode, toInt(m_ctx.viewMode));

    // The branches test n, not viewMode. A mode that none of them takes shows a warning message,
    // but the preview setting, focus and viewShown still follow.
    if (n == 0)
        showProjectViewArea();
    else if (isGrouped(static_cast<ViewMode>(n)))
        showNextActionArea(n);
    else if (n == 7)
        showUngroupedArea();
    else
        m_ctx.messages->information(QStringLiteral("Warning 305b - Expand Select Statement."), QString());
    applyPreviewSetting();
    // Whatever had the focus may have been hidden with the view left: the keys go to the new grid.
    if (TaskGrid* grid = GridOfView(m_areas, m_ctx.viewMode))
        grid->setFocusToGrid();
    // Set only after a first full switch, so the first call never takes the early return above,
    // even when the stored mode equals the current one.
    m_modeApplied = true;
    Q_EMIT viewShown(toInt(m_ctx.viewMode));
}

void ViewSwitcher::showProjectViewArea() {
    WorkAreas* areas = &m_areas;
    checkViewItem(0);
    areas->showArea(0);
    m_projects.LoadProjectsFromDB();
    // With projects listed but none selected, the project saved under LastPV is chosen when DList1
    // holds exactly that name: the name goes into DialogMessage and the project view's tmrHack is
    // started. Otherwise the first project is selected. With no projects, or with one already
    // selected, projectListClick runs instead.
    if (m_projects.projectCount() > 0 && m_projects.selectedIndex() < 0) {
        const QString last = m_ctx.settings->read(Key::LastPV);
        if (!last.isEmpty() && !areas->DList1->findItems(last, Qt::MatchExactly).isEmpty()) {
            m_ctx.DialogMessage = last;
            m_projects.tmrHack->start();
        } else {
            m_projects.selectProject(0);
        }
    } else {
        m_projects.projectListClick();
    }
    areas->placePreviewPane(0);
}

void ViewSwitcher::showNextActionArea(int mode) {
    MainToolbar* t = &m_toolbar;
    WorkAreas* areas = &m_areas;
    // Mode 9 leaves the View menu checks as they are.
    if (mode != 9)
        checkViewItem(mode);
    // Modes 1 and 9 always show incomplete tasks. Setting the box emits currentIndexChanged, which
    // reaches tasksToShowClick; the NoComboClick marker makes that call return at once, so LoadNA
    // below reads the view only once.
    if (mode == 1 || mode == 9) {
        if (t->cboWhichTasks->currentIndex() != kShowIncomplete) {
            m_ctx.DialogMessage = Marker::NoComboClick;
            t->cboWhichTasks->setCurrentIndex(kShowIncomplete);
        }
    } else {
        ChooseIncompleteWhenNone(*t->cboWhichTasks);
    }
    areas->showArea(1);
    m_grouped.LoadNA();
    areas->placePreviewPane(1);
}

void ViewSwitcher::showUngroupedArea() {
    MainToolbar* t = &m_toolbar;
    WorkAreas* areas = &m_areas;
    checkViewItem(7);
    ChooseIncompleteWhenNone(*t->cboWhichTasks);
    areas->showArea(3);
    // The title follows the box's index; qMax turns the -1 of a box with no current item into 0.
    areas->lblAllTasksTitle->setText(UngroupedTitle(qMax(0, t->cboWhichTasks->currentIndex())));
    m_ungrouped.LoadAllTasksATUG();
    areas->placePreviewPane(3);
}

void ViewSwitcher::applyPreviewSetting() {
    // The stored setting decides, so every view switch shows or hides the pane as last chosen,
    // whatever the area left behind had.
    const bool shown = m_ctx.settings->read(Key::ShowPreviewPane);
    m_toolbar.cmdPreviewPane->setChecked(shown);
    setPreviewPaneShown(shown);
}

void ViewSwitcher::setPreviewPaneShown(bool shown) {
    if (hideBalloons)
        hideBalloons();
    WorkAreas* areas = &m_areas;
    cSplitter* splitter = areas->previewSplitter();
    // Without a splitter for the current area nothing changes: a warning shows, and neither the
    // setting nor the toggle is touched.
    if (!splitter) {
        m_ctx.messages->information(QStringLiteral("Warning 623e - Expand Select Statement."), QString());
        return;
    }
    QWidget* holder = splitter->panel2();
    // Shown, the preview pane (panel 2) keeps at least 245 pixels and the split takes the stored
    // share. Hidden, its minimum drops to 0 and a proportion of 100 gives the whole split to the
    // grid.
    if (shown) {
        splitter->setMinimumSize(2, 245);
        splitter->setProportion(areas->storedPreviewShare());
        holder->show();
    } else {
        splitter->setMinimumSize(2, 0);
        splitter->setProportion(100);
        holder->hide();
    }
    splitter->relayout();
    m_ctx.settings->write(Key::ShowPreviewPane, shown);
    m_toolbar.cmdPreviewPane->setChecked(shown);
    m_menus.mnuPreviewPane->setText(shown ? QStringLiteral("&Hide Preview Pane\tCTRL+SHIFT+P")
                                          : QStringLiteral("S&how Preview Pane\tCTRL+SHIFT+P"));
    // Emitted for a plain toggle too, so the refresher's viewShown runs after a pane change just
    // as after a view switch.
    Q_EMIT viewShown(toInt(m_ctx.viewMode));
}

void ViewSwitcher::togglePreviewPane() {
    // Goes by the stored setting rather than the pane's visibility; the two agree because
    // setPreviewPaneShown writes the setting on every call.
    setPreviewPaneShown(!m_ctx.settings->read(Key::ShowPreviewPane));
}

void ViewSwitcher::tasksToShowClick() {
    if (hideBalloons)
        hideBalloons();
    // Swallows the one change that showNextActionArea made to the box itself, and spends the
    // marker.
    if (m_ctx.DialogMessage == Marker::NoComboClick) {
        m_ctx.DialogMessage.clear();
        return;
    }
    MainToolbar* t = &m_toolbar;
    WorkAreas* areas = &m_areas;
    const int mode = toInt(m_ctx.viewMode);
    // In the project view only the split view of the selected project is read again; the project
    // list stays as it is.
    if (mode == 0) {
        m_projects.LoadSplitView();
        areas->grdSplitView->setFocusToGrid();
    } else if (isGrouped(m_ctx.viewMode)) {
        // NoRecurse skips one grouped reload and is spent.
        if (m_ctx.DialogMessage == Marker::NoRecurse) {
            m_ctx.DialogMessage.clear();
        } else {
            m_grouped.LoadNA();
            areas->grdNA->setFocusToGrid();
        }
    } else if (mode == 7) {
        areas->lblAllTasksTitle->setText(UngroupedTitle(qMax(0, t->cboWhichTasks->currentIndex())));
        m_ungrouped.LoadAllTasksATUG();
        areas->grdAllTasksATUG->setFocusToGrid();
    } else {
        m_ctx.messages->information(QStringLiteral("Warning 205bb - Please contact Velmora Technical Support."));
    }
    Q_EMIT viewShown(toInt(m_ctx.viewMode));
}

void ViewSwitcher::ReloadCurrentView() {
    WorkAreas* areas = &m_areas;
    const int mode = toInt(m_ctx.viewMode);
    if (mode == 0) {
        // Each branch notes the current task before the load and selects it again afterwards; when
        // no task was current, selectTask gets an empty optional.
        const std::optional<TaskId> current = m_projects.currentTaskID();
        m_projects.LoadSplitView();
        m_projects.selectTask(current);
        areas->grdSplitView->setFocusToGrid();
    } else if (isGrouped(m_ctx.viewMode)) {
        const std::optional<TaskId> current = m_grouped.currentTaskID();
        m_grouped.LoadNA();
        m_grouped.selectTask(current);
        areas->grdNA->setFocusToGrid();
    } else if (mode == 7) {
        const std::optional<TaskId> current = m_ungrouped.currentTaskID();
        m_ungrouped.LoadAllTasksATUG();
        m_ungrouped.selectTask(current);
        areas->grdAllTasksATUG->setFocusToGrid();
    } else {
        m_ctx.messages->information(QStringLiteral("Warning 295bx - Please contact Velmora Support."));
    }
    // Emitted also after the warning branch, with the unchanged mode.
    Q_EMIT viewShown(mode);
}

void ViewSwitcher::showListTitles(bool archived) {
    m_areas.setTitleColours(archived);
    m_areas.lblProjects->setText(archived ? QStringLiteral("Archived Projects") : QStringLiteral("Projects"));
}

void ViewSwitcher::SwitchToArchivedList() {
    m_ctx.ShowingArchived = true;
    // Arch makes the SwitchView below read the view again even when the mode stays the same.
    m_ctx.DialogMessage = Marker::Arch;
    showListTitles(true);
    QComboBox* box = m_toolbar.cboWhichTasks;
    // The marker is kept here and put back after the box changes, so the switch still sees Arch.
    const QString marker = m_ctx.DialogMessage;
    {
        // The box's own Click would reload the view it leaves; the switch below reloads instead.
        const QSignalBlocker block(box);
        box->setCurrentIndex(kShowAll);
    }
    m_ctx.DialogMessage = marker;
    // Only the ungrouped view (7) is kept; any other mode goes to the project view.
    SwitchView(toInt(m_ctx.viewMode) == 7 ? 7 : 0);
    // The reminder shows only when the setting reads exactly "0".
    if (m_ctx.settings->read(Key::SkipArchiveReminder) == QLatin1String("0")) {
        frmArchiveReminder reminder(m_ctx, m_toolbar.window());
        m_ctx.dialogs->exec(reminder);
    }
    // The view is read again after the reminder closes, keeping its current task.
    ReloadCurrentView();
}

void ViewSwitcher::SwitchToActiveList() {
    m_ctx.ShowingArchived = false;
    m_ctx.DialogMessage = Marker::Arch;
    showListTitles(false);
    QComboBox* box = m_toolbar.cboWhichTasks;
    {
        const QSignalBlocker block(box);
        box->setCurrentIndex(kShowIncomplete);
    }
    // Arch is set again just before the switch so that the view is read again, as in
    // SwitchToArchivedList.
    m_ctx.DialogMessage = Marker::Arch;
    SwitchView(toInt(m_ctx.viewMode) == 7 ? 7 : 0);
    ReloadCurrentView();
}
