/*
 * Builds the main window and wires its parts: the menus, toolbar, view buttons, work areas, tray
 * icon, status bar, and the command objects that act on tasks, projects, lists and the data file.
 * The views and ViewSwitcher come first, because the command targets and the refresher use them.
 * ViewRefresher is wired last to the commands' change signals and reports back through
 * currentShown, which recomputes which commands are enabled. The first activation places the
 * window from stored bounds, redoing that once the desktop reports its frame. Closing either goes
 * to the tray or quits through closeProgram and closeForGood, saving the layout on each path.
 */
#include "shell/ui/frmMain.h"

#include "operations/ui/TaskCommands.h"

#include "alarms/AlarmTexts.h"
#include "app/AppContext.h"
#include "app/DialogMarkers.h"
#include "app/Seams.h"
#include "app/SettingsKeys.h"
#include "app/SettingsStore.h"
#include "app/ui/CaptionText.h"
#include "app/ui/PictureButton.h"
#include "app/ui/cSplitter.h"
#include "app/ui/frmSplash.h"
#include "data/DataFailures.h"
#include "data/DataFileLifecycle.h"
#include "data/FileNames.h"
#include "data/RecentFiles.h"
#include "data/ui/DataFileCommands.h"
#include "operations/ui/GridEditing.h"
#include "operations/ui/ListWindowCommands.h"
#include "operations/ui/ProjectCommands.h"
#include "operations/ui/TaskDeletion.h"
#include "operations/ui/TaskOrderCommands.h"
#include "shell/WindowPlacement.h"
#include "shell/ui/CommandStateUpdate.h"
#include "shell/ui/MainKeys.h"
#include "shell/ui/MainToolbar.h"
#include "shell/ui/TrayController.h"
#include "shell/ui/ViewButtons.h"
#include "shell/ui/ViewRefresher.h"
#include "shell/ui/ViewSwitcher.h"
#include "views/WorkAreaGeometry.h"
#include "views/ui/GridColumnsUi.h"
#include "views/ui/GroupedView.h"
#include "views/ui/PreviewController.h"
#include "views/ui/PreviewPane.h"
#include "views/ui/ProjectView.h"
#include "views/ui/TaskGrid.h"
#include "views/ui/UngroupedView.h"
#include "views/ui/WorkAreas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QThread>
#include <QTimer>

frmMain::frmMain(AppContext& ctx, QWidget* parent) : QMainWindow(parent), m_ctx(ctx) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Orvane"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));
    setMinimumSize(WindowPlacement::MinimumSize());
    resize(960, 680);

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("picClient"));
    setCentralWidget(m_client);
    m_menus.build(menuBar(), this);
    m_toolbar = new MainToolbar(m_client);
    m_viewButtons = new ViewButtons(m_client);
    m_areas = new WorkAreas(m_client, ctx);
    m_tray = new TrayController(ctx, this);
    buildStatusBar();

    tmrHSplit = new QTimer(this);
    tmrHSplit->setObjectName(QStringLiteral("tmrHSplit"));
    // Each resize of a preview holder restarts this timer through watchPreviewShare, so tickHSplit
    // runs 300 ms after the last resize.
    tmrHSplit->setInterval(300);
    connect(tmrHSplit, &QTimer::timeout, this, &frmMain::tickHSplit);
    tmrAlarms = new QTimer(this);
    tmrAlarms->setObjectName(QStringLiteral("tmrAlarms"));
    // Started only by firstActivation, after the window is placed.
    tmrAlarms->setInterval(2500);

    connect(m_areas, &WorkAreas::previewHolderResized, this, &frmMain::watchPreviewShare);
    connect(m_areas, &WorkAreas::picture2Moved, this, [this] {
        m_toolbar->layOut(m_areas->picture2Left());
        m_toolbar->update();
    });
    connect(m_menus.mnuExit, &QAction::triggered, this, &frmMain::exitProgram);
    connect(m_tray, &TrayController::exitRequested, this, &frmMain::exitProgram);
    // A failed read of the data file ends the program: on the way the window closes for good as
    // Exit closes it, never to the tray (no notes are offered to a file that cannot be read).
    m_endProgramBefore = ctx.endProgram;
    ctx.endProgram = [this] {
        closeProgram();
        if (m_endProgramBefore)
            m_endProgramBefore();
    };

    // Order matters: connectViewCommands creates the views, switcher and refresher that
    // commandTargets, the task commands and MainKeys take by reference.
    connectViewCommands();
    ConnectCommandSurfaces(commandTargets());
    connectTaskCommands();
    connectCaptureCommands();
    connectAlarmCommands();
    connectReportCommands();
    connectOptionsAndHelp();
    m_dataFileCommands = new DataFileCommands(
        ctx, {m_menus.mnuNew, m_menus.mnuOpen, m_menus.mnuSaveToDisk, m_menus.mnuSaveToEmail, m_menus.mnuMRU}, this);
    connect(m_dataFileCommands, &DataFileCommands::dataFileSwitched, this, &frmMain::reloadAfterDataFileSwitch);
    connect(m_dataFileCommands, &DataFileCommands::recentFilesChanged, this, &frmMain::SetMRUMenu);
    new MainKeys(ctx, {*this, m_menus, *m_toolbar, *m_viewButtons, *m_areas->DList1, viewGrids()});
    connectGridEditing();
    connectTaskOrderCommands();
    connectProjectCommands();
    // Comes last because it connects the signals of the command members, which must exist by then.
    connectRefresher();
}

frmMain::~frmMain() {
    // Clearing the data status line stops the data layer from writing to this window's labels
    // after it is gone.
    SetDataStatusLine({});
    m_ctx.endProgram = m_endProgramBefore;
}

void frmMain::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("vbalStatusBar1"));
    bar->setSizeGripEnabled(true);
    const auto panel = [&](const char* name, int minWidth, int stretch) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        label->setMinimumWidth(minWidth);
        label->setContentsMargins(6, 0, 6, 0);
        bar->addPermanentWidget(label, stretch);
        return label;
    };
    // Only the message panel stretches; the date and time panels keep a width of at least 64
    // pixels.
    stMsg = panel("stMsg", 170, 1);
    stDate = panel("stDate", 64, 0);
    stTime = panel("stTime", 64, 0);
    // What the data file refused stays readable for a while; its whole text is the panel's tip.
    stMsg->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    SetDataStatusLine([this](const QString& text) {
        stMsg->setText(text);
        stMsg->setToolTip(text);
        // Each message restarts the kDataStatusMs deadline, and refreshStatusClock clears the
        // panel once the deadline has passed.
        m_dataStatusShown.setRemainingTime(kDataStatusMs);
    });
}

void frmMain::refreshStatusClock() {
    const QDateTime now = m_ctx.clock->now();
    if (m_dataStatusShown.hasExpired()) {
        stMsg->clear();
        stMsg->setToolTip(QString());
    }
    stDate->setText(QLocale().toString(now.date(), QLocale::LongFormat));
    stTime->setText(MediumTimeText(now.time()));
}

void frmMain::setToolbarEnabled(bool enabled) {
    m_toolbar->setEnabled(enabled);
}

void frmMain::load(frmSplash* splash) {
    const auto step = [&](const QString& caption) {
        if (!splash)
            return;
        splash->setCaption(caption);
        splash->advance(8, 5);
    };
    // The toolbar stays disabled while the grids are set up, so no command runs against a
    // half-built view.
    setToolbarEnabled(false);
    step(QStringLiteral("Setting up MRU menu..."));
    SetMRUMenu();
    step(QStringLiteral("Setting up Project View \"h\" splitter..."));
    step(QStringLiteral("Setting up Project View \"v\" splitter..."));
    step(QStringLiteral("Setting up pic3 \"h\" splitter..."));
    step(QStringLiteral("Setting up pic1 \"h\" splitter..."));
    m_areas->createSplitters();
    // The drop-down lists are read once and given to all three grids.
    const DropDownLists lists = ReadDropDownLists(m_ctx);
    step(QStringLiteral("Setting up split view grid..."));
    SetUpTaskGrid(m_areas->grdSplitView, SplitViewColumns(m_ctx.ContextColName, m_ctx.AssigneeColName), m_ctx);
    SetGridDropDowns(m_areas->grdSplitView, lists);
    step(QStringLiteral("Setting up ATUG grid..."));
    SetUpTaskGrid(m_areas->grdAllTasksATUG, UngroupedColumns(m_ctx.ContextColName, m_ctx.AssigneeColName), m_ctx);
    SetGridDropDowns(m_areas->grdAllTasksATUG, lists);
    step(QStringLiteral("Setting up NA grid..."));
    SetUpTaskGrid(m_areas->grdNA, NextActionColumns(m_ctx.ContextColName, m_ctx.AssigneeColName), m_ctx);
    SetGridDropDowns(m_areas->grdNA, lists);
    step(QStringLiteral("Setting up command buttons..."));
    m_viewButtons->setColumnWords(m_ctx.ContextColName, m_ctx.AssigneeColName);
    step(QStringLiteral("Setting up main menus..."));
    m_menus.setColumnWords(m_ctx.ContextColName, m_ctx.AssigneeColName);
    step(QStringLiteral("Setting up grid font table..."));
    step(QStringLiteral("Setting up status bar..."));
    if (splash)
        splash->close();
    refreshStatusClock();
    setToolbarEnabled(true);
}

void frmMain::SetMRUMenu() {
    // Entries past the list's end are hidden: with 2 recent files and a menu of 4 entries, entries
    // 0 and 1 show their paths and entries 2 and 3 are hidden. With no files the separator hides
    // too.
    m_recentFilePaths = RecentFileList(m_ctx);
    const bool none = m_recentFilePaths.isEmpty();
    m_menus.mnuMRUSep->setVisible(!none);
    for (int i = 0; i < m_menus.mnuMRU.size(); ++i) {
        QAction* entry = m_menus.mnuMRU[i];
        const bool shown = i < m_recentFilePaths.size();
        entry->setVisible(shown);
        if (shown)
            entry->setText(AsCaption(ShortenPath(m_recentFilePaths[i], 60)));
    }
    setWindowTitle(QStringLiteral(" Orvane: ") + m_ctx.DataFilePath);
}

void frmMain::SwitchView(int mode) {
    m_switcher->SwitchView(mode);
}

void frmMain::connectViewCommands() {
    m_projectView = new ProjectView(m_ctx, *m_areas, *m_toolbar->cboWhichTasks, this);
    m_groupedView = new GroupedView(m_ctx, *m_areas->grdNA, *m_toolbar->cboWhichTasks, *m_areas->lblNATasksTitle, this);
    m_ungroupedView = new UngroupedView(m_ctx, *m_areas->grdAllTasksATUG, *m_toolbar->cboWhichTasks, this);
    m_switcher = new ViewSwitcher(m_ctx, m_menus, *m_toolbar, *m_viewButtons, *m_areas,
                                  {*m_projectView, *m_groupedView, *m_ungroupedView}, this);
    m_preview = new PreviewController(m_ctx, *m_areas, this);
    m_switcher->hideBalloons = [this] { m_preview->hideBalloons(); };
    m_refresher = new ViewRefresher(
        m_ctx,
        {*m_switcher, *m_projectView, *m_preview, {m_areas->grdSplitView, m_areas->grdNA, m_areas->grdAllTasksATUG}},
        this);
    // Both a view switch and a project's task load reach the refresher, which then emits
    // currentShown.
    connect(m_switcher, &ViewSwitcher::viewShown, m_refresher, &ViewRefresher::viewShown);
    connect(m_projectView, &ProjectView::tasksLoaded, m_refresher, &ViewRefresher::viewShown);
    connect(m_refresher, &ViewRefresher::currentShown, this, &frmMain::updateCommandStates);
    // A move within the grouped grid can land on a group row, which changes which commands apply,
    // so the command states are recomputed directly.
    connect(m_areas->grdNA, &TaskGrid::currentCellChanged, this, &frmMain::updateCommandStates);
    connect(m_viewButtons, &ViewButtons::modeClicked, this, &frmMain::SwitchView);
    for (int mode = 0; mode <= 9; ++mode) {
        if (QAction* item = m_menus.mnuViewMode[mode]) {
            connect(item, &QAction::triggered, this, [this, mode] {
                // A checkable entry toggles itself; the switch sets the checks.
                m_menus.mnuViewMode[mode]->setChecked(toInt(m_ctx.viewMode) == mode);
                SwitchView(mode);
            });
        }
    }
    connect(m_menus.mnuSwitchToArchived, &QAction::triggered, m_switcher, &ViewSwitcher::SwitchToArchivedList);
    connect(m_menus.mnuSwitchToActive, &QAction::triggered, m_switcher, &ViewSwitcher::SwitchToActiveList);
    // Every change of the Tasks To Show box runs tasksToShowClick, including changes made in code
    // unless its signals are blocked.
    connect(m_toolbar->cboWhichTasks, &QComboBox::currentIndexChanged, m_switcher, &ViewSwitcher::tasksToShowClick);
    connect(m_menus.mnuPreviewPane, &QAction::triggered, m_switcher, &ViewSwitcher::togglePreviewPane);
}

void frmMain::connectTaskCommands() {
    m_taskCommands = new TaskCommands(m_ctx,
                                      {viewGrids(), *m_areas->DList1, *m_projectView, *m_groupedView,
                                       *m_toolbar->cboWhichTasks, *m_toolbar->cmdNewTask},
                                      this, this);
    connect(m_menus.mnuNewTask, &QAction::triggered, m_taskCommands, &TaskCommands::NewTaskCommand);
    connect(m_menus.mnuEditTask, &QAction::triggered, m_taskCommands, &TaskCommands::EditSelectedTask);
    connect(m_areas->picPreviewPane, &PreviewPane::editRequested, m_taskCommands, &TaskCommands::EditSelectedTask);
}

ViewGrids frmMain::viewGrids() const {
    return {m_areas->grdSplitView, m_areas->grdNA, m_areas->grdAllTasksATUG};
}

CommandInputs frmMain::commandInputs() const {
    CommandInputs in;
    in.mode = m_ctx.viewMode;
    in.archived = m_ctx.ShowingArchived;
    in.projectsListed = m_projectView->projectCount() > 0;
    in.tasksToShow = m_toolbar->cboWhichTasks->currentIndex();
    // In the project and ungrouped views any row counts. In the grouped views the current row must
    // be above 0, and groupRowCurrent records whether it is a group row: with 5 rows and row 0
    // current, taskRows is false.
    if (in.mode == ViewMode::Project) {
        in.taskRows = m_areas->grdSplitView->rowCount() > 0;
    } else if (in.mode == ViewMode::Ungrouped) {
        in.taskRows = m_areas->grdAllTasksATUG->rowCount() > 0;
    } else if (isGrouped(in.mode)) {
        TaskGrid* grid = m_areas->grdNA;
        const int row = grid->currentRow();
        in.taskRows = grid->rowCount() > 0 && row > 0;
        in.groupRowCurrent = row > 0 && grid->isGroupRow(row);
    }
    return in;
}

CommandTargets frmMain::commandTargets() {
    return {m_menus, *m_toolbar, *m_viewButtons, m_groupedView->taskPopup(), *m_tray};
}

void frmMain::updateCommandStates() {
    ApplyCommandStates(CommandStatesFor(commandInputs()), commandTargets());
}

void frmMain::connectRefresher() {
    ViewRefresher* r = m_refresher;
    // tasksChanged's default keeps the current task.
    const auto reload = [r] { r->tasksChanged(); };
    connect(m_gridEditing, &GridEditing::tasksChanged, r, reload);
    connect(m_gridEditing, &GridEditing::rowsChanged, r, &ViewRefresher::rowsChanged);
    connect(m_gridEditing, &GridEditing::projectsChangedElsewhere, r, &ViewRefresher::projectsChangedElsewhere);
    connect(m_taskCommands, &TaskCommands::tasksChanged, r, reload);
    connect(m_taskCommands, &TaskCommands::projectsChangedElsewhere, r, &ViewRefresher::projectsChangedElsewhere);
    connect(m_taskDeletion, &TaskDeletion::tasksChanged, r, reload);
    connect(m_taskDeletion, &TaskDeletion::rowsChanged, r, &ViewRefresher::rowsChanged);
    connect(m_projectCommands, &ProjectCommands::projectsChanged, r, &ViewRefresher::projectsChanged);
    // A changed list refreshes the drop-downs first, then reads the view again, keeping the
    // current row number.
    connect(m_listWindows, &ListWindowCommands::listChanged, r, [r] {
        r->listsChanged();
        r->tasksChanged(KeepCurrent::RowNumber);
    });
    connect(m_taskOrderCommands, &TaskOrderCommands::rowsMoved, r, &ViewRefresher::rowsChanged);
    connect(m_taskOrderCommands, &TaskOrderCommands::dragFinished, r, &ViewRefresher::rowsChanged);
}

void frmMain::reloadAfterDataFileSwitch() {
    m_refresher->listsChanged();
    // Switching to mode 1 first means SwitchView(0) cannot take the same-mode early return, so the
    // project view is read again from the new file.
    SwitchView(1);
    SwitchView(0);
}

void frmMain::layOutWorkArea() {
    // The toolbar spans the top; the view buttons fill the left side below it; the work areas take
    // the rest.
    m_toolbar->setGeometry(0, 0, m_client->width(), m_toolbar->height());
    m_viewButtons->setGeometry(0, m_toolbar->height(), m_viewButtons->width(),
                               m_client->height() - m_toolbar->height());
    m_areas->setGeometry(WorkAreaGeometry::WorkArea(m_client->size(), 0));
    m_toolbar->layOut(m_areas->picture2Left());
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // A minimised window's sizes give no usable layout, so the work area is left as it is.
    if (!isMinimized())
        layOutWorkArea();
}

void frmMain::firstActivation() {
    // Runs once: the flag is cleared below after the window is placed.
    if (!m_ctx.FirstActivation)
        return;
    setToolbarEnabled(false);
    // The window's current bounds are the fallback for settings that were never stored.
    const WindowPlacement::Bounds designed{pos(), size()};
    const WindowPlacement::StoredBounds defaults = WindowPlacement::ReadDefaults(designed);
    WindowPlacement::StoredBounds stored;
    stored.left = m_ctx.settings->read(Key::Left, defaults.left);
    stored.top = m_ctx.settings->read(Key::Top, defaults.top);
    stored.width = m_ctx.settings->read(Key::Width, defaults.width);
    stored.height = m_ctx.settings->read(Key::Height, defaults.height);
    const WindowPlacement::Placement placement =
        WindowPlacement::FirstActivation(availableArea(), frameMargins(), designed, stored);
    place(placement.bounds);
    if (placement.maximised)
        setWindowState(windowState() | Qt::WindowMaximized);
    // Desktops that frame a window only once it is on the screen leave the frame unknown here.
    if (!placement.maximised && frameMargins().isNull())
        m_placeOnceFramed = placement.bounds;
    layOutWorkArea();
    // The main splitter's position is restored after the work area has been sized.
    m_areas->m_cSplitMain->setPosition(m_ctx.settings->read(Key::SplitterVPosition));
    m_ctx.FirstActivation = false;
    const int mode = m_ctx.settings->read(Key::Mode);
    // A stored mode that is not a valid view mode gives the project view.
    SwitchView(toInt(viewModeFromInt(mode).value_or(ViewMode::Project)));
    // Laid out again after the switch has shown the stored mode's area.
    layOutWorkArea();
    setToolbarEnabled(true);
    tmrAlarms->start();
    // "Browse for Data File" at start-up opens the open dialog now.
    if (m_ctx.StartupMarker == Marker::StartupOpen) {
        m_ctx.StartupMarker.clear();
        m_dataFileCommands->openDataFile();
    }
}

bool frmMain::event(QEvent* event) {
    const QEvent::Type type = event->type();
    // Each later activation lays the work area out again.
    if (type == QEvent::WindowActivate && !m_ctx.FirstActivation)
        layOutWorkArea();
    // A placement left pending is redone on the first of these events that comes with a known
    // frame.
    if (m_placeOnceFramed && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowActivate) &&
        !frameMargins().isNull())
        placeOnceFramed();
    return QMainWindow::event(event);
}

QRect frmMain::availableArea() const {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // The 1366 by 768 area is used only when there is no screen at all.
    return screen ? screen->availableGeometry() : QRect(0, 0, 1366, 768);
}

QMargins frmMain::frameMargins() const {
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    // The margins are null until the desktop has framed the window.
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

void frmMain::placeOnceFramed() {
    const WindowPlacement::Bounds placed = *m_placeOnceFramed;
    // Reset first, so the placement is redone once even when the state check below skips it.
    m_placeOnceFramed.reset();
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    // FitInto takes the now known frame into account, so the framed window fits the available
    // area.
    place(WindowPlacement::FitInto(availableArea(), frameMargins(), placed));
}

void frmMain::place(const WindowPlacement::Bounds& bounds) {
    // A screen too small for the minimum size lowers it, so that the whole window fits.
    setMinimumSize(WindowPlacement::MinimumSizeOn(availableArea(), frameMargins()));
    // A window's pos() is where its frame goes, its size() the client area.
    if (bounds.size != size())
        resize(bounds.size);
    if (bounds.position != pos())
        move(bounds.position);
}

void frmMain::watchPreviewShare(QWidget* holder) {
    // The project view's holder counts only while the project view shows.
    if (holder == m_areas->picPPHolder0 && toInt(m_ctx.viewMode) != 0)
        return;
    if (m_areas->previewSplitter())
        tmrHSplit->start();
}

void frmMain::tickHSplit() {
    cSplitter* s = m_areas->previewSplitter();
    if (!s) {
        tmrHSplit->stop();
        return;
    }
    // Wait while a drag goes on; then store a share that changed (at most 90). A hidden preview
    // pane gives the grid everything, which is not a share to remember.
    if (s->isDragging())
        return;
    tmrHSplit->stop();
    if (!s->panel2()->isVisible())
        return;
    // A proportion of 93.6 rounds to 94 and is stored as 90; 42.4 stores 42, unless 42 is what is
    // stored already.
    const int share = qMin(90, qRound(s->proportion()));
    if (share != m_areas->storedPreviewShare())
        m_ctx.settings->write(Key::SplitterHProportion, share);
}

void frmMain::bringBack() {
    // A window in the tray is restored from it first, then un-minimised, shown, raised and
    // activated.
    if (m_tray->isInTray())
        m_tray->restore();
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void frmMain::exitProgram() {
    // Notes the file has not taken yet are never dropped without a word.
    if (!m_areas->picPreviewPane->settleUnsavedNotes())
        return;
    closeProgram();
}

void frmMain::closeProgram() {
    // The window's own flag, not DialogMessage: a window that passes a mode or result through that
    // text can never turn an exit into a trip to the tray, nor the exit clobber its result.
    m_exitRequested = true;
    // A window hidden in the tray gets no close event: its layout is saved here.
    if (!isVisible() && !m_closingForGood)
        saveLayout();
    // Visible windows get close events now, and this window's closeEvent sees m_exitRequested and
    // closes for good.
    QApplication::closeAllWindows();
    // A hidden window gets no close event, so it is closed for good here; a repeated call returns
    // early inside closeForGood.
    if (!isVisible() || m_closingForGood)
        closeForGood();
}

void frmMain::saveLayout() {
    m_ctx.settings->write(Key::SplitterVPosition, m_areas->m_cSplitMain->position());
    const WindowPlacement::WindowState state = isMinimized()   ? WindowPlacement::WindowState::Minimised
                                               : isMaximized() ? WindowPlacement::WindowState::Maximised
                                                               : WindowPlacement::WindowState::Normal;
    // Bounds are saved only for a visible window, and only when BoundsToSave gives some for its
    // state.
    if (isVisible()) {
        if (const auto bounds = WindowPlacement::BoundsToSave(state, {pos(), size()})) {
            m_ctx.settings->write(Key::Left, bounds->left);
            m_ctx.settings->write(Key::Top, bounds->top);
            m_ctx.settings->write(Key::Width, bounds->width);
            m_ctx.settings->write(Key::Height, bounds->height);
        }
    }
}

void frmMain::closeEvent(QCloseEvent* event) {
    saveLayout();
    // A session save by the system skips both the trip to the tray and the unsaved-notes check.
    const bool fromSystem = qApp->isSavingSession();
    if (!fromSystem && m_ctx.settings->read(Key::ExitToTray) && !m_exitRequested) {
        event->ignore();
        // Where the desktop has a tray the window goes straight there. Minimised on the way, it would
        // stay minimised for the desktop, which then showed it iconified when it came back, and no
        // longer maximised.
        if (isVisible() && m_tray->sendToTray(windowState() & ~Qt::WindowMinimized))
            return;
        // Without a tray the window is minimised. With MinToTray off, the ForceMinToTray marker
        // still makes changeEvent try the tray once.
        if (!m_ctx.settings->read(Key::MinToTray))
            m_ctx.DialogMessage = Marker::ForceMinToTray;
        showMinimized();
        return;
    }
    // When the preview pane's notes are not settled, the close is refused and the window stays
    // open.
    if (!m_exitRequested && !fromSystem && !m_areas->picPreviewPane->settleUnsavedNotes()) {
        event->ignore();
        return;
    }
    event->accept();
    closeForGood();
}

void frmMain::closeForGood() {
    // Guards against running twice: closeAllWindows below sends this window a close event, and its
    // closeEvent calls closeForGood again.
    if (m_closingForGood)
        return;
    m_closingForGood = true;
    // The last search and the snooze interval are cleared, so they do not carry over to the next
    // start.
    m_ctx.settings->write(Key::LastSearch, QString());
    m_ctx.settings->write(Key::LastSnoozeInterval, 0);
    m_tray->removeIcon();
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // A window hidden in the tray is withdrawn from the desktop, which may then report it as no
    // longer minimised or maximised; that is no way back from the tray, and the icon stays.
    if (m_tray->isInTray() && !isVisible())
        return;
    if (isMinimized()) {
        // The marker counts for one minimise only and is spent when used.
        const bool forced = m_ctx.DialogMessage == Marker::ForceMinToTray;
        if (forced || m_ctx.settings->read(Key::MinToTray)) {
            if (forced)
                m_ctx.DialogMessage.clear();
            // Without a system tray the window stays minimised where the desktop can bring it back.
            const Qt::WindowStates back = windowState() & ~Qt::WindowMinimized;
            // Deferred to the event loop, and carried out only if the window is still minimised
            // and visible then; back is the state it returns to from the tray.
            QTimer::singleShot(0, this, [this, back] {
                if (isMinimized() && isVisible())
                    m_tray->sendToTray(back);
            });
        }
    } else if (m_tray->isInTray()) {
        // The window came back some other way than through the tray, so the tray icon is removed.
        m_tray->removeIcon();
    }
}
