#include "views/ui/ProjectView.h"

#include "app/AppContext.h"
#include "app/Seams.h"
#include "app/SettingsStore.h"
#include "app/ui/BusyGuard.h"
#include "data/ProjectStore.h"
#include "data/TaskStore.h"
#include "views/GridColumns.h"
#include "views/ViewTitles.h"
#include "views/ui/GridColumnLayout.h"
#include "views/ui/GridColumnsUi.h"
#include "views/ui/GridMenus.h"
#include "views/ui/TaskGrid.h"
#include "views/ui/TaskMarksUi.h"
#include "views/ui/TasksToShowBox.h"
#include "views/ui/ViewReadNotice.h"
#include "views/ui/WorkAreas.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

ProjectView::ProjectView(AppContext& ctx, WorkAreas& areas, QComboBox& whichTasks, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_areas(areas), m_whichTasks(whichTasks) {
    tmrHack = new QTimer(this);
    tmrHack->setObjectName(QStringLiteral("tmrHack"));
    tmrHack->setInterval(50);
    connect(tmrHack, &QTimer::timeout, this, &ProjectView::tickHack);
    // The list's Click: a key that moves the selection loads at once; a mouse press selects the
    // line, and its release loads it.
    connect(m_areas.DList1, &QListWidget::currentRowChanged, this, [this] {
        if (!m_listPressed)
            projectListClick();
    });
    m_areas.DList1->viewport()->installEventFilter(this);
    m_areas.DList1->installEventFilter(this);
    // Tasks in this view keep the order the user gave them: the headers do not sort.
    connect(m_areas.grdSplitView, &TaskGrid::headerClicked, this, [this](const QString&, bool* cancel) {
        *cancel = true;
        m_ctx.messages->information(
            QStringLiteral("In Project View (this view), you can drag tasks up and down to order them (or you can "
                           "highlight them and click the up and down buttons). Because of this, you can't sort tasks "
                           "by clicking the column header in this view.\r\n\r\nSimilarly, the \"Next Actions\" view "
                           "is automatically sorted by the order you set in \"Project View\".\r\n\r\nYou can, "
                           "however, sort tasks by clicking column headers in all of the other views. In fact, you can "
                           "sort tasks in those other views by multiple columns. Just hold down the Control key while "
                           "clicking on the columns by which you want to sort."));
    });
    m_layout = new GridColumnLayout(m_ctx, *m_areas.grdSplitView, GridColumnLayout::Grid::SplitView, this);
    const ColumnPopup popup = MakeColumnPopup(m_areas.grdSplitView, false);
    connect(popup.mnuResetColumns, &QAction::triggered, m_layout, &GridColumnLayout::resetColumns);
    m_columnMenu = popup.menu;
    connect(m_areas.grdSplitView, &TaskGrid::headerRightClicked, popup.menu,
            [menu = popup.menu](const QString&, const QPoint& globalPos) { menu->popup(globalPos); });
}

int ProjectView::projectCount() const {
    return m_areas.DList1->count();
}

int ProjectView::selectedIndex() const {
    QListWidgetItem* item = m_areas.DList1->currentItem();
    return item && item->isSelected() ? m_areas.DList1->currentRow() : -1;
}

QString ProjectView::selectedProject() const {
    const int index = selectedIndex();
    return index >= 0 ? m_areas.DList1->item(index)->text() : QString();
}

void ProjectView::LoadProjectsFromDB() {
    QListWidget* list = m_areas.DList1;
    const QSignalBlocker block(list);
    bool read = false;
    const QList<Project> projects = ProjectStore(m_ctx).projects(m_ctx.ShowingArchived, &read);
    // A busy file keeps the names shown of the same list rather than an empty list that looks real;
    // the grid says the tasks could not be read, and the next click reads again.
    if (read || m_listArchived != m_ctx.ShowingArchived) {
        list->clear();
        for (const Project& project : projects)
            list->addItem(project.name);
        m_listArchived = read ? std::optional<bool>(m_ctx.ShowingArchived) : std::nullopt;
    }
    list->setCurrentRow(-1);
    m_rememberedIndex = -2;
}

void ProjectView::reloadProjectsKeeping(const QString& keep) {
    LoadProjectsFromDB();
    const QList<QListWidgetItem*> found = m_areas.DList1->findItems(keep, Qt::MatchExactly);
    selectProject(found.isEmpty() ? 0 : m_areas.DList1->row(found.first()));
}

bool ProjectView::refusesDeselection(QObject* watched, QEvent* event) const {
    QListWidget* list = m_areas.DList1;
    const QEvent::Type type = event->type();
    if (watched == list->viewport() && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QListWidgetItem* item = list->itemAt(mouse->position().toPoint());
        return (mouse->modifiers() & Qt::ControlModifier) && item && item->isSelected();
    }
    if (watched == list && type == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QListWidgetItem* item = list->currentItem();
        return key->key() == Qt::Key_Space && (key->modifiers() & Qt::ControlModifier) && item && item->isSelected();
    }
    return false;
}

bool ProjectView::eventFilter(QObject* watched, QEvent* event) {
    // A Ctrl+click or Ctrl+Space on the selected project would leave none selected, the grid showing
    // a project that is not chosen and the reminders waiting for a choice: it does nothing.
    if (refusesDeselection(watched, event))
        return true;
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (watched == m_areas.DList1->viewport() && (press || event->type() == QEvent::MouseButtonRelease) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        m_listPressed = press;
        if (!press)
            projectListClick();
    }
    return QObject::eventFilter(watched, event);
}

void ProjectView::projectListClick() {
    // While the button is down the line is not chosen yet: nothing is loaded or remembered.
    if (m_listPressed || (QApplication::mouseButtons() & Qt::LeftButton))
        return;
    const int index = selectedIndex();
    if (index == m_rememberedIndex)
        return;
    m_ctx.settings->write(Key::LastPV, selectedProject());
    m_rememberedIndex = index;
    LoadSplitView();
}

void ProjectView::listPressEnded() {
    m_listPressed = false;
    projectListClick();
}

void ProjectView::selectProject(int index) {
    QListWidget* list = m_areas.DList1;
    if (index < 0 || index >= list->count()) {
        projectListClick();
        return;
    }
    const QSignalBlocker block(list);
    list->setCurrentRow(index);
    list->item(index)->setSelected(true);
    projectListClick();
}

void ProjectView::LoadSplitView() {
    TaskGrid* grid = m_areas.grdSplitView;
    const BusyGuard busy;
    grid->suspendRedraw();
    const bool firstChoice = ChooseIncompleteWhenNone(m_whichTasks);
    const int show = m_whichTasks.currentIndex();
    SetUpTaskGrid(grid, SplitViewColumns(m_ctx.ContextColName, m_ctx.AssigneeColName), m_ctx);
    const QString project = selectedProject();
    m_areas.lblTasks->setText(SplitViewTitle(project, show));
    std::optional<TaskRows> rows = TaskStore(m_ctx).projectTaskRows(project, TasksToShow(show), grid->columnKeys());
    const bool read = rows.has_value();
    if (rows)
        grid->fill(std::move(*rows));
    // A busy file leaves no rows that look like an empty project: the grid says so, and the next
    // click on the list (the same project too) reads again.
    SetViewNotRead(grid, !read);
    if (!read)
        m_rememberedIndex = -2;
    // The marks change many cells: one repaint for all of them.
    grid->beginBulk();
    MarkTaskRows(grid, m_ctx, show);
    NumberOrderColumn();
    grid->endBulk();
    grid->autoFitColumns();
    grid->resumeRedraw();
    m_layout->restoreAfterLoad();
    if (grid->rowCount() > 0)
        grid->setCurrentRow(1);
    if (firstChoice)
        grid->setFocusToGrid();
    Q_EMIT tasksLoaded(grid->rowCount());
}

void ProjectView::NumberOrderColumn() {
    TaskGrid* grid = m_areas.grdSplitView;
    for (int row = 1; row <= grid->rowCount(); ++row)
        grid->setValue(row, QStringLiteral("Order"), row);
}

void ProjectView::tickHack() {
    if (m_ctx.DialogMessage.isEmpty())
        return;
    tmrHack->stop();
    // The request is a project name, optionally followed by "¤" and a TaskID. A name may itself
    // hold "¤", so only a number after the last one is taken as the task, and only when the whole
    // text is not a project of its own.
    QString project = m_ctx.DialogMessage;
    std::optional<TaskId> taskId;
    QListWidget* list = m_areas.DList1;
    const qsizetype separator = project.lastIndexOf(QChar(0x00A4));
    if (separator >= 0 && list->findItems(project, Qt::MatchExactly).isEmpty()) {
        taskId = TaskId::fromVariant(project.mid(separator + 1));
        if (taskId)
            project.truncate(separator);
    }
    const QList<QListWidgetItem*> found = list->findItems(project, Qt::MatchExactly);
    {
        const QSignalBlocker block(list);
        if (!found.isEmpty()) {
            list->setCurrentItem(found.first());
            found.first()->setSelected(true);
        }
    }
    m_rememberedIndex = selectedIndex();
    LoadSplitView();
    selectTask(taskId);
}

std::optional<TaskId> ProjectView::currentTaskID() const {
    return m_areas.grdSplitView->currentTask();
}

void ProjectView::selectTask(std::optional<TaskId> taskId) {
    m_areas.grdSplitView->setCurrentTask(taskId);
}
