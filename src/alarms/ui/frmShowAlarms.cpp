/*
 * Shows the quick alarms in a grid and lets the user add or delete them. LoadAlarmGrid refills the
 * grid from AlarmStore and turns each row's stored date string into display text. comeToFront
 * reloads, drops the row whose TaskID a reminder window left in the tag, and selects the first
 * row. Every window activation runs comeToFront, and so does the close of the new-alarm dialog, so
 * the list follows changes made elsewhere. Column widths are set once, on the first show.
 */
#include "alarms/ui/frmShowAlarms.h"

#include "alarms/AlarmTexts.h"
#include "alarms/ui/QuickAlarmWindow.h"
#include "alarms/ui/frmSetAlarm.h"
#include "app/AppContext.h"
#include "app/Seams.h"
#include "app/SettingsKeys.h"
#include "app/SettingsStore.h"
#include "app/ui/FramedPanel.h"
#include "app/ui/PictureButton.h"
#include "data/AlarmStore.h"
#include "data/DataFailures.h"
#include "data/DateStrings.h"
#include "data/TaskStore.h"
#include "views/ui/TaskGrid.h"

#include <QEvent>
#include <QHBoxLayout>

namespace {
// Column keys: the display text, the stored date string it is decoded from, and the message.
const QString kWhen = QStringLiteral("AlarmDateTime");
const QString kStored = QStringLiteral("AlarmDateTimeString");
const QString kMessage = QStringLiteral("TaskName");
} // namespace

frmShowAlarms::frmShowAlarms(AppContext& ctx, QWidget* parent)
    : DialogBase(ctx, kHelpTopic, parent, DialogBase::Placement::ScreenCentre), m_ctx(ctx) {
    buildUi();
    setFixedSize(480, 330);
}

void frmShowAlarms::buildUi() {
    fraAlarms = FrameQuickAlarmWindow(this, QStringLiteral("frmShowAlarms"), QStringLiteral("Quick Alarm List"),
                                      QStringLiteral("fraAlarms"));

    grdAlarms = new TaskGrid(fraAlarms);
    grdAlarms->setObjectName(QStringLiteral("grdAlarms"));
    grdAlarms->setEditingAllowed(false);
    grdAlarms->suspendRedraw();
    // The TaskID column is what rowOf and taskAt use to match a row to its alarm.
    grdAlarms->addColumn(TaskGrid::kTaskIdKey, TaskGrid::kTaskIdKey, TaskGrid::CellKind::Text, true);
    grdAlarms->addColumn(kWhen, QStringLiteral("Date/Time"));
    grdAlarms->addColumn(kStored, kStored, TaskGrid::CellKind::Text, true);
    grdAlarms->addColumn(kMessage, QStringLiteral("Message"));
    grdAlarms->resumeRedraw();
    fraAlarms->contentLayout()->addWidget(grdAlarms, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    cmdAddAlarm = new PictureButton(QStringLiteral("Set New Alarm"), fraAlarms);
    cmdAddAlarm->setObjectName(QStringLiteral("cmdAddAlarm"));
    cmdDeleteAlarm = new PictureButton(QStringLiteral("Delete Alarm"), fraAlarms);
    cmdDeleteAlarm->setObjectName(QStringLiteral("cmdDeleteAlarm"));
    cmdOK = new PictureButton(QStringLiteral("OK"), fraAlarms);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    for (PictureButton* b : {cmdAddAlarm, cmdDeleteAlarm, cmdOK})
        b->setMinimumWidth(90);
    cmdAddAlarm->setAutoDefault(false);
    cmdDeleteAlarm->setAutoDefault(false);
    buttons->addWidget(cmdAddAlarm);
    buttons->addWidget(cmdDeleteAlarm);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    fraAlarms->contentLayout()->addLayout(buttons);

    connect(cmdAddAlarm, &PictureButton::clicked, this, &frmShowAlarms::setNewAlarm);
    connect(cmdDeleteAlarm, &PictureButton::clicked, this, &frmShowAlarms::deleteAlarm);
    connect(cmdOK, &PictureButton::clicked, this, &QDialog::accept);
}

void frmShowAlarms::LoadAlarmGrid() {
    grdAlarms->clear();
    if (std::optional<TaskRows> rows = AlarmStore(m_ctx).quickAlarmRows(grdAlarms->columnKeys()))
        grdAlarms->fill(std::move(*rows));
    const bool use24Hour = m_ctx.settings->read(Key::Use24HourFormat);
    // Rows are numbered from 1. Each Date/Time cell is rebuilt from its stored string using the
    // current 12/24-hour setting, so a change to that setting shows on the next reload.
    for (int row = 1; row <= grdAlarms->rowCount(); ++row) {
        const QDateTime when = DecodeDateString(grdAlarms->value(row, kStored).toString());
        grdAlarms->setValue(row, kWhen, QuickAlarmListText(when, use24Hour));
    }
}

void frmShowAlarms::comeToFront() {
    LoadAlarmGrid();
    // The tagged row is removed after the reload, because the reload would otherwise bring back an
    // alarm the reminder window just dismissed. A tag whose TaskID is not in the grid is simply
    // cleared.
    if (m_tag) {
        if (const std::optional<int> row = grdAlarms->rowOf(*m_tag))
            grdAlarms->removeRow(*row);
        m_tag.reset();
    }
    selectFirstRow();
}

void frmShowAlarms::selectFirstRow() {
    // With an empty grid nothing is selected; deleteAlarm then reports that there is nothing to
    // delete.
    if (grdAlarms->rowCount() > 0)
        grdAlarms->setCurrentRow(1);
}

void frmShowAlarms::setNewAlarm() {
    frmSetAlarm dialog(m_ctx, this);
    m_ctx.dialogs->exec(dialog);
    // The grid reloads at once, so the new alarm shows even if no activation event follows the
    // dialog's close.
    comeToFront();
}

void frmShowAlarms::deleteAlarm() {
    if (grdAlarms->rowCount() == 0) {
        m_ctx.messages->information(QStringLiteral("There are no alarms to delete."));
        return;
    }
    const int row = grdAlarms->currentRow();
    // A current row of 0 or less means that no row is selected.
    if (row <= 0) {
        m_ctx.messages->information(QStringLiteral("Select an alarm to delete."));
        return;
    }
    const QString question = DeleteAlarmQuestion(grdAlarms->value(row, kMessage).toString(),
                                                 DecodeDateString(grdAlarms->value(row, kStored).toString()),
                                                 m_ctx.settings->read(Key::Use24HourFormat));
    if (m_ctx.messages->question(question, QStringLiteral("Delete Alarm?"))) {
        // A row without a TaskID passes an empty TaskId to the delete.
        const WriteResult result = TaskStore(m_ctx).DeleteTaskByTaskID(grdAlarms->taskAt(row).value_or(TaskId()));
        ReportWriteFailure(m_ctx, result, QStringLiteral("The alarm was not deleted."));
        // The grid reloads whether or not the delete succeeded. The first row is made current
        // after every path, including a "No" answer.
        LoadAlarmGrid();
    }
    selectFirstRow();
}

bool frmShowAlarms::event(QEvent* event) {
    // Activation also occurs when dialogs opened from this window close, so the grid may reload
    // more than once. The event is passed on in every case.
    if (event->type() == QEvent::WindowActivate)
        comeToFront();
    return QDialog::event(event);
}

void frmShowAlarms::showEvent(QShowEvent* event) {
    DialogBase::showEvent(event);
    if (!m_columnsSized) {
        // Shares of the grid's width, once it has one.
        m_columnsSized = true;
        // This is done on the first show because the grid has its real width only then. For
        // example, a room of 440 gives 202 for Date/Time and 229 for Message.
        const int width = grdAlarms->columnRoom();
        grdAlarms->setColumnWidth(kWhen, qRound(width * 0.46));
        grdAlarms->setColumnWidth(kMessage, qRound(width * 0.52));
    }
}
