/*
 * Lets the user set a quick alarm. The constructor proposes a date and time fifteen minutes ahead,
 * buildUi lays out the date picker, time box, message field and two buttons, and setIt stores the
 * alarm through AlarmStore. A failed write keeps the dialog open with its entries; a successful
 * one beeps and accepts. Cancel rejects without writing anything.
 */
#include "alarms/ui/frmSetAlarm.h"

#include "alarms/AlarmTexts.h"
#include "alarms/ui/QuickAlarmWindow.h"
#include "app/AppContext.h"
#include "app/Seams.h"
#include "app/SettingsKeys.h"
#include "app/SettingsStore.h"
#include "app/ui/DatePicker.h"
#include "app/ui/FramedPanel.h"
#include "app/ui/LengthLimit.h"
#include "app/ui/PictureButton.h"
#include "app/ui/SelectAllOnFocus.h"
#include "data/AlarmStore.h"
#include "data/DataFailures.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimeEdit>

frmSetAlarm::frmSetAlarm(AppContext& ctx, QWidget* parent)
    : DialogBase(ctx, kHelpTopic, parent, DialogBase::Placement::ScreenCentre), m_ctx(ctx) {
    buildUi();
    // Date and time both from the same moment: near midnight the proposal falls on the next day.
    const QDateTime proposed = m_ctx.clock->now().addSecs(kProposedDelay);
    dtpAlarmDate->setDate(proposed.date());
    // Seconds are dropped. At 23:50:40 the proposal is 00:05:40 on the next day, shown as that
    // date and 0:05.
    dtpAlarmTime->setTime(QTime(proposed.time().hour(), proposed.time().minute()));
    setFixedSize(sizeHint());
}

void frmSetAlarm::buildUi() {
    fraSetAlarm = FrameQuickAlarmWindow(this, QStringLiteral("frmSetAlarm"), QStringLiteral("Set New Alarm"),
                                        QStringLiteral("fraSetAlarm"));

    dtpAlarmDate = new DatePicker(*m_ctx.clock, fraSetAlarm);
    dtpAlarmDate->setObjectName(QStringLiteral("dtpAlarmDate"));
    // The date cannot be left blank, so setIt normally has a picked date.
    dtpAlarmDate->setUnsetAllowed(false);
    dtpAlarmTime = new QTimeEdit(fraSetAlarm);
    dtpAlarmTime->setObjectName(QStringLiteral("dtpAlarmTime"));
    // The Use24HourFormat setting chooses between a display such as "14:05" and one such as "2:05
    // PM".
    dtpAlarmTime->setDisplayFormat(m_ctx.settings->read(Key::Use24HourFormat) ? QStringLiteral("H:mm")
                                                                              : QStringLiteral("h:mm AP"));
    txtAlarmMessage = new QLineEdit(fraSetAlarm);
    txtAlarmMessage->setObjectName(QStringLiteral("txtAlarmMessage"));
    // The entry is capped at kMessageMaxLength, 60 characters.
    LimitLength(txtAlarmMessage, kMessageMaxLength);
    txtAlarmMessage->setMinimumWidth(300);
    SelectAllOnFocus(txtAlarmMessage);

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(12);
    fields->setVerticalSpacing(4);
    // Makes a named label tied to its field. The date label is tied to the picker's inner date
    // box, the widget that takes the focus.
    const auto label = [&](const QString& text, const char* name, QWidget* buddy) {
        auto* l = new QLabel(text, fraSetAlarm);
        l->setObjectName(QString::fromLatin1(name));
        l->setBuddy(buddy);
        return l;
    };
    fields->addWidget(label(QStringLiteral("Alarm Date:"), "lblAlarmDate", dtpAlarmDate->dateEdit()), 0, 0);
    fields->addWidget(label(QStringLiteral("Alarm Time:"), "lblAlarmTime", dtpAlarmTime), 0, 1);
    fields->addWidget(dtpAlarmDate, 1, 0);
    fields->addWidget(dtpAlarmTime, 1, 1);
    // The message label and field each span both columns, under the date and time pair.
    fields->addWidget(label(QStringLiteral("Message:"), "lblAlarmMessage", txtAlarmMessage), 2, 0, 1, 2);
    fields->addWidget(txtAlarmMessage, 3, 0, 1, 2);
    fields->setRowMinimumHeight(2, 28);
    fields->setColumnStretch(0, 1);
    fields->setColumnStretch(1, 1);
    fraSetAlarm->contentLayout()->addLayout(fields);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdSet = new PictureButton(QStringLiteral("Set It !"), fraSetAlarm);
    cmdSet->setObjectName(QStringLiteral("cmdSet"));
    // Set It ! is the default button, so Enter in any field stores the alarm. Cancel is kept from
    // becoming the default while it has the focus.
    cmdSet->setDefault(true);
    cmdCancel = new PictureButton(QStringLiteral("Cancel"), fraSetAlarm);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    for (PictureButton* b : {cmdSet, cmdCancel}) {
        b->setMinimumWidth(90);
        buttons->addWidget(b);
    }
    fraSetAlarm->contentLayout()->addSpacing(6);
    fraSetAlarm->contentLayout()->addLayout(buttons);

    // The tab chain starts at the picker's inner date box rather than at the picker.
    setTabOrder(dtpAlarmDate->dateEdit(), dtpAlarmTime);
    setTabOrder(dtpAlarmTime, txtAlarmMessage);
    setTabOrder(txtAlarmMessage, cmdSet);
    setTabOrder(cmdSet, cmdCancel);

    connect(cmdSet, &PictureButton::clicked, this, &frmSetAlarm::setIt);
    connect(cmdCancel, &PictureButton::clicked, this, &QDialog::reject);
}

void frmSetAlarm::setIt() {
    // The field is overwritten with QuickAlarmMessage's result, so after a failed write the screen
    // shows the text that was offered to the store.
    const QString message = QuickAlarmMessage(txtAlarmMessage->text());
    txtAlarmMessage->setText(message);
    // A picker without a date falls back to today.
    const QDate date = dtpAlarmDate->date().value_or(m_ctx.clock->today());
    const WriteResult result = AlarmStore(m_ctx).addQuickAlarm(message, date, dtpAlarmTime->time());
    // ReportWriteFailure returns false after telling the user the write failed; the dialog then
    // stays open.
    if (!ReportWriteFailure(m_ctx, result, QStringLiteral("The alarm was not set.")))
        return;
    if (m_ctx.sounds)
        m_ctx.sounds->beep();
    accept();
}
