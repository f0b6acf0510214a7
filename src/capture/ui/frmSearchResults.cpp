/*
 * Shows the tasks that match a set of search criteria in a read-only grid and lets the user open
 * each one in the task dialog. The constructor builds the widgets, sets up the grid's columns,
 * runs the search, sizes the window to the fitted columns and starts a single-shot timer, and only
 * when that timer fires are the buttons enabled. Opening a task puts an open marker in the shared
 * context's DialogMessage and calls the supplied edit command. It then rereads that row and refits
 * the columns and the width, or drops the row if the task is gone. New Search, Done and Esc each
 * leave their answer in DialogMessage for the caller.
 */
#include "capture/ui/frmSearchResults.h"

#include "app/AppContext.h"
#include "app/DialogMarkers.h"
#include "app/Seams.h"
#include "app/ui/BusyGuard.h"
#include "app/ui/Look.h"
#include "app/ui/PictureButton.h"
#include "capture/SearchCriteria.h"
#include "capture/ui/frmSearch.h"
#include "data/TaskStore.h"
#include "views/TaskMarks.h"
#include "views/ui/GridColumnsUi.h"
#include "views/ui/TaskGrid.h"
#include "views/ui/TaskMarksUi.h"
#include "views/ui/ViewReadNotice.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Column keys that grid cells are addressed by; kArchivedColor is the grey text given to archived
// rows.
const QString kArchived = QStringLiteral("Archived");
const QString kCompleted = QStringLiteral("TaskCompleted");
const QString kDueDate = QStringLiteral("TaskDueDateString");
const QColor kArchivedColor(120, 120, 120);
// The cells a refresh writes again, besides the due date.
const QStringList kRefreshedKeys{kArchived,
                                 kCompleted,
                                 QStringLiteral("TaskName"),
                                 QStringLiteral("ProjectName"),
                                 QStringLiteral("TaskContext"),
                                 QStringLiteral("TaskImportance"),
                                 QStringLiteral("TaskAssignee")};

// Sets or clears strike-through in each named column of one row, so RefreshResultRow can also
// unstrike a task that is no longer completed.
void setRowStruck(TaskGrid* grid, int row, const QStringList& keys, bool struck) {
    for (const QString& key : keys)
        grid->setStrikeThrough(row, key, struck);
}

// Archived rows grey and completed rows struck through, in every cell.
void markRows(TaskGrid* grid) {
    ApplyDueDateCells(grid);
    const QStringList keys = grid->columnKeys();
    const int archived = grid->columnIndex(kArchived);
    const int completed = grid->columnIndex(kCompleted);
    // This beginBulk is matched by the endBulk after the loop, and nothing in between returns
    // early.
    grid->beginBulk();
    // Data rows are numbered from 1; the handlers below treat a row of 0 or less as no row.
    for (int row = 1; row <= grid->rowCount(); ++row) {
        if (IsTrueValue(grid->value(row, archived))) {
            for (const QString& key : keys)
                grid->setForeColor(row, key, kArchivedColor);
        }
        // A row that is both archived and completed gets grey text and strike-through.
        if (IsTrueValue(grid->value(row, completed)))
            setRowStruck(grid, row, keys, true);
    }
    grid->endBulk();
}
} // namespace

// The order matters: setUpGrid needs the grid from buildUi, RunSearch asks the grid for its column
// keys, fitWidthToColumns needs the widths RunSearch fitted, and the timer starts last so its
// delay counts from the end of construction.
frmSearchResults::frmSearchResults(AppContext& ctx, const SearchCriteria& criteria,
                                   std::function<void()> editTaskCommand, QWidget* parent)
    : DialogBase(ctx, frmSearch::kHelpTopic, parent, DialogBase::Placement::ScreenCentre,
                 HelpKeyModifiers::AnyButShift),
      m_ctx(ctx), m_criteria(criteria), m_editTaskCommand(std::move(editTaskCommand)) {
    setObjectName(QStringLiteral("frmSearchResults"));
    setWindowTitle(QStringLiteral(" Search Results"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));
    // Only a title and a close box are shown, with no minimize or maximize buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    buildUi();
    setUpGrid();
    RunSearch();
    fitWidthToColumns();
    tmrEnableOpen->start();
}

void frmSearchResults::buildUi() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    grdSearchResults = new TaskGrid(this);
    grdSearchResults->setObjectName(QStringLiteral("grdSearchResults"));
    outer->addWidget(grdSearchResults, 1);

    // The label is a child of the grid, so it is drawn over it; eventFilter centres it whenever
    // the grid is resized, and EnableResultButtons decides whether it shows.
    txtNoData = new QLabel(QStringLiteral("[No tasks match the search phrase]"), grdSearchResults);
    txtNoData->setObjectName(QStringLiteral("txtNoData"));
    txtNoData->setAlignment(Qt::AlignCenter);
    txtNoData->setAutoFillBackground(true);
    txtNoData->setBackgroundRole(QPalette::Base);
    txtNoData->hide();
    // Lets eventFilter see the grid's resize events.
    grdSearchResults->installEventFilter(this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // Every button starts disabled and is woken by EnableResultButtons.
    const auto button = [&](const char* name, const QString& caption) {
        auto* b = new PictureButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setMinimumWidth(100);
        b->setEnabled(false);
        buttons->addWidget(b);
        return b;
    };
    cmdOpenTask = button("cmdOpenTask", QStringLiteral("Open Task"));
    cmdNewSearch = button("cmdNewSearch", QStringLiteral("New Search"));
    cmdDone = button("cmdDone", QStringLiteral("Done"));
    // Enter opens the current row, but only once Open Task is enabled.
    cmdOpenTask->setDefault(true);
    outer->addLayout(buttons);

    mnuPopup = new QMenu(this);
    mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
    mnuOpenTask = mnuPopup->addAction(QStringLiteral("Open Task"));
    mnuOpenTask->setObjectName(QStringLiteral("mnuOpenTask"));

    tmrEnableOpen = new QTimer(this);
    tmrEnableOpen->setObjectName(QStringLiteral("tmrEnableOpen"));
    tmrEnableOpen->setSingleShot(true);
    tmrEnableOpen->setInterval(kEnableDelayMs);

    connect(tmrEnableOpen, &QTimer::timeout, this, &frmSearchResults::EnableResultButtons);
    // The button and the menu item both open the current row; openTask ignores a row of 0 or one
    // past the end.
    connect(cmdOpenTask, &PictureButton::clicked, this, [this] { openTask(grdSearchResults->currentRow()); });
    connect(mnuOpenTask, &QAction::triggered, this, [this] { openTask(grdSearchResults->currentRow()); });
    // New Search and Done both close with Accepted; the caller tells them apart by DialogMessage
    // (Marker::Again or an empty text).
    connect(cmdNewSearch, &PictureButton::clicked, this, [this] { finish(Marker::Again); });
    connect(cmdDone, &PictureButton::clicked, this, [this] { finish(QString()); });
    connect(grdSearchResults, &TaskGrid::cellDoubleClicked, this, [this](int row, const QString&) {
        if (row > 0)
            openTask(row);
    });
    connect(grdSearchResults, &TaskGrid::cellMouseUp, this,
            [this](Qt::MouseButton button, const QPoint& globalPos, int row, const QString&) {
                // On a right click the grid takes the focus and a data row under the pointer
                // becomes current. A click outside the data rows keeps the current row, and the
                // menu item is enabled only when a data row is current.
                if (button != Qt::RightButton)
                    return;
                grdSearchResults->setFocusToGrid();
                if (row > 0)
                    grdSearchResults->setCurrentRow(row);
                mnuOpenTask->setEnabled(grdSearchResults->currentRow() > 0);
                mnuPopup->popup(globalPos);
            });

    // Only the starting size; fitWidthToColumns later fixes the width.
    resize(kMinimumWidth, 460);
}

void frmSearchResults::setUpGrid() {
    SetUpTaskGrid(grdSearchResults, SearchResultColumns(m_ctx.ContextColName, m_ctx.AssigneeColName), m_ctx);
    const QFont cells(Look::kFontFamily, 8);
    QFont header = cells;
    header.setBold(true);
    grdSearchResults->setGridFont(cells);
    grdSearchResults->setHeaderFont(header);
    grdSearchResults->setDefaultRowHeight(18);
    grdSearchResults->setEditingAllowed(false);
    // The Archived column shows only when the criteria include archived tasks.
    grdSearchResults->setColumnHidden(kArchived, !m_criteria.archived);
}

void frmSearchResults::RunSearch() {
    const BusyGuard busy(this);
    // Redraw stays suspended until resumeRedraw at the end, so the clearing, filling and marking
    // appear at once.
    grdSearchResults->suspendRedraw();
    grdSearchResults->clear();
    // A busy file is no empty result: the grid says it could not be read, never "no tasks match".
    std::optional<TaskRows> rows = SearchStore(m_ctx).matchRows(m_criteria, grdSearchResults->columnKeys());
    if (rows)
        grdSearchResults->fill(std::move(*rows));
    // A failed read marks the grid as not read, and showNoData then keeps the "no tasks match"
    // label hidden.
    SetViewNotRead(grdSearchResults, !rows);
    // Runs even when the read failed; the grid is then empty and the loop does nothing.
    markRows(grdSearchResults);
    grdSearchResults->autoFitColumns();
    grdSearchResults->resumeRedraw();
}

void frmSearchResults::fitWidthToColumns() {
    int columns = 0;
    // Only visible columns count, numbered from 1.
    for (int col = 1; col <= grdSearchResults->columnCount(); ++col) {
        const QString key = grdSearchResults->columnKey(col);
        if (!grdSearchResults->isColumnHidden(key))
            columns += grdSearchResults->columnWidth(key);
    }
    // Around the columns: the window's margins, the grid's frame, its row header and scroll bar.
    const QTableView* view = grdSearchResults->view();
    const QMargins margins = layout()->contentsMargins();
    const int around = margins.left() + margins.right() + 2 * view->frameWidth() +
                       (view->verticalHeader()->isVisible() ? view->verticalHeader()->sizeHint().width() : 0) +
                       view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view->verticalScrollBar());
    // Uses the parent's screen, else the primary one; with no screen at all the width falls back
    // to the minimum.
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const int widest = screen ? screen->availableGeometry().width() - 40 : kMinimumWidth;
    // Example: visible columns of 900, 60 around them and 2 more give 962. On a screen 1920 wide
    // the limit is 1880, so the width is 962. qMax keeps the upper bound at or above
    // kMinimumWidth, so a screen narrower than 860 still gives 860. setFixedSize also pins the
    // current height, so the user cannot resize the window.
    setFixedSize(qBound(kMinimumWidth, columns + around + 2, qMax(kMinimumWidth, widest)), height());
}

void frmSearchResults::EnableResultButtons() {
    // Stopped first so that, when this is called directly, showNoData sees the timer inactive and
    // may enable Open Task.
    tmrEnableOpen->stop();
    cmdDone->setEnabled(true);
    cmdNewSearch->setEnabled(true);
    const bool rows = grdSearchResults->rowCount() > 0;
    showNoData(!rows);
    // The grid may have made a cell current on taking the focus without choosing its row.
    if (rows)
        grdSearchResults->setCurrentRow(qMax(1, grdSearchResults->currentRow()));
}

void frmSearchResults::showNoData(bool none) {
    // "No tasks match" shows only when there are no rows and the read succeeded.
    txtNoData->setVisible(none && !IsViewNotRead(grdSearchResults));
    // Open Task stays disabled while the wake-up delay runs, even when there are rows.
    cmdOpenTask->setEnabled(!none && !tmrEnableOpen->isActive());
}

void frmSearchResults::openTask(int row) {
    // Rejects the header row (0), no row and rows past the end.
    if (row <= 0 || row > grdSearchResults->rowCount())
        return;
    // The row becomes current before the edit, because RefreshResultRow rereads whichever row is
    // current afterwards.
    grdSearchResults->setCurrentRow(row);
    const std::optional<TaskId> id = grdSearchResults->taskAt(row);
    // A task deleted since the search has nothing left to show.
    if (!id || !TaskStore(m_ctx).task(*id)) {
        removeGoneRow(row);
        return;
    }
    // The edit command finds the task through this marker plus the task's ID.
    m_ctx.DialogMessage = Marker::Open + id->toString();
    if (m_editTaskCommand)
        m_editTaskCommand();
    RefreshResultRow();
    grdSearchResults->setFocusToGrid();
}

void frmSearchResults::RefreshResultRow() {
    TaskGrid* grid = grdSearchResults;
    const int row = grid->currentRow();
    if (row <= 0)
        return;
    // A row without a task gives a default TaskId, whose read then finds no listed row.
    const TaskId id = grid->taskAt(row).value_or(TaskId());
    // Asks for the refreshed keys plus the due date; none when the task is no longer listed.
    const std::optional<TaskRows> read = SearchStore(m_ctx).listedTaskRow(id, kRefreshedKeys + QStringList{kDueDate});
    const bool listed = read.has_value();
    if (read) {
        for (const QString& key : kRefreshedKeys)
            grid->setValue(row, key, read->value(0, key));
        // The due date goes through DueDateCellValue rather than being copied as stored.
        grid->setValue(row, kDueDate, DueDateCellValue(read->value(0, kDueDate).toString()));
        // Strike-through is set or cleared across the whole row to match the completed value just
        // read.
        setRowStruck(grid, row, grid->columnKeys(), IsTrueValue(read->value(0, kCompleted)));
    }
    // The edit may have made a text longer than its column: fit the columns again, and the window
    // to them, as when the window opened.
    if (listed) {
        grid->autoFitColumns();
        fitWidthToColumns();
    }
    // A task whose project no longer lists it stays as it was; one gone from the file leaves.
    if (!listed && !TaskStore(m_ctx).task(id))
        removeGoneRow(row);
}

void frmSearchResults::removeGoneRow(int row) {
    TaskGrid* grid = grdSearchResults;
    // Example: with 5 rows, removing row 5 leaves row 4 current, while removing row 2 makes the
    // old row 3 current as the new row 2.
    grid->removeRow(row);
    if (grid->rowCount() == 0) {
        // The last row has gone: Open Task is disabled and the label shows unless the read had
        // failed.
        showNoData(true);
        return;
    }
    grid->setCurrentRow(qMin(row, grid->rowCount()));
}

void frmSearchResults::finish(const QString& message) {
    m_ctx.DialogMessage = message;
    // Both New Search and Done end the dialog as Accepted.
    done(QDialog::Accepted);
}

void frmSearchResults::reject() {
    // Esc and the close box mean Done: no criteria are left behind.
    m_ctx.DialogMessage.clear();
    // Closes with Rejected after DialogMessage was emptied.
    QDialog::reject();
}

bool frmSearchResults::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grdSearchResults && event->type() == QEvent::Resize) {
        // The label gets its preferred size plus 24 pixels of width and 10 of height, centred on
        // the grid's own rectangle.
        const QSize size(txtNoData->sizeHint().width() + 24, txtNoData->sizeHint().height() + 10);
        txtNoData->setGeometry(QRect(QPoint(0, 0), size)
                                   .translated(grdSearchResults->rect().center() - QRect(QPoint(0, 0), size).center()));
    }
    // The event is passed on, not consumed, so the grid still handles its resize.
    return QDialog::eventFilter(watched, event);
}
