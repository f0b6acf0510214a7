/*
 * Builds the reminder window, fills it from the ReminderFields and the stored snooze, and sizes it
 * to fit its description. Each of the three buttons ends in answerWith, which stores the answer,
 * writes the matching text to DialogMessage and accepts the dialog; reject turns any other close
 * into a snooze. Dismiss also leaves the reminder's TaskID with the quick alarm list, if that list
 * still exists, so the list drops that row when it next comes to the front.
 */
#include "alarms/ui/frmReminder.h"

#include "alarms/ui/frmShowAlarms.h"
#include "app/AppContext.h"
#include "app/DialogMarkers.h"
#include "app/Seams.h"
#include "app/SettingsKeys.h"
#include "app/SettingsStore.h"
#include "app/ui/CaptionText.h"
#include "app/ui/FramedPanel.h"
#include "app/ui/PictureButton.h"
#include "data/AlarmStore.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// A reminder whose name is exactly this text gets an empty description caption.
const QString kUntitled = QStringLiteral("-");
constexpr int kMaxWidth = 760;
} // namespace

frmReminder::frmReminder(AppContext& ctx, const ReminderFields& fields, bool taskDialogOpen,
                         frmShowAlarms* quickAlarmList, QWidget* parent)
    : DialogBase(ctx, kHelpTopic, parent, DialogBase::Placement::ScreenCentre), m_ctx(ctx),
      m_quickAlarmList(quickAlarmList) {
    setObjectName(QStringLiteral("frmReminder"));
    setWindowTitle(QStringLiteral(" Orvane"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));
    setModal(true);
    // Above every other window, even while the main window sits in the tray; no close box and no
    // minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    buildUi();

    // The sound starts before the window is shown; with no Sounds object the window comes up
    // silent.
    if (m_ctx.sounds)
        m_ctx.sounds->playAlarm();
    // The scheduler's joined fields are emptied here; this window writes its answer back only when
    // it closes.
    m_ctx.DialogMessage.clear();
    m_reminderTaskId = TaskId(fields.taskId);

    // DefaultSnoozeIndex picks the starting choice from whether a stored row was found for this
    // task, its stored interval, and the last list index that snooze() saved.
    const StoredSnooze stored = AlarmStore(m_ctx).storedSnooze(fields.taskId);
    cboSnooze->setCurrentIndex(
        DefaultSnoozeIndex(stored.rowFound, stored.interval, m_ctx.settings->read(Key::LastSnoozeInterval)));
    frameDescription->setCaption(fields.name == kUntitled ? QString() : AsCaption(fields.name));
    MyFrame1->setCaption(AsCaption(fields.title));
    // A quick alarm has no task to open, and an open task dialog has its task open already.
    cmdOpenTask->setVisible(!taskDialogOpen && fields.title.left(7) == QLatin1String("Project"));

    // Wide enough for the description in its header band, up to a limit.
    QFont bold = font();
    bold.setBold(true);
    // Example: a bold caption 420 pixels wide asks for 620; qBound keeps that between the size
    // hint's width and 760, and the height stays the size hint's.
    const int wanted = QFontMetrics(bold).horizontalAdvance(frameDescription->caption()) + 200;
    setFixedSize(qBound(sizeHint().width(), wanted, kMaxWidth), sizeHint().height());
}

void frmReminder::buildUi() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    MyFrame1 = new FramedPanel(QString(), this);
    MyFrame1->setObjectName(QStringLiteral("MyFrame1"));
    outer->addWidget(MyFrame1);

    auto* body = new QHBoxLayout;
    body->setSpacing(14);
    picReminder = new QLabel(MyFrame1);
    picReminder->setObjectName(QStringLiteral("picReminder"));
    picReminder->setPixmap(QIcon(QStringLiteral(":/icons/alarms.svg")).pixmap(48, 48));
    body->addWidget(picReminder, 0, Qt::AlignTop);

    frameDescription = new FramedPanel(QString(), MyFrame1);
    frameDescription->setObjectName(QStringLiteral("frameDescription"));
    lblSnooze = new QLabel(QStringLiteral("Click \"Snooze\" to be reminded again in:"), frameDescription);
    lblSnooze->setObjectName(QStringLiteral("lblSnooze"));
    cboSnooze = new QComboBox(frameDescription);
    cboSnooze->setObjectName(QStringLiteral("cboSnooze"));
    // Each choice carries its length in seconds as item data, which snooze() reads back as the
    // answer.
    for (const SnoozeChoice& choice : kSnoozeChoices)
        cboSnooze->addItem(QString::fromLatin1(choice.text), choice.seconds);
    lblSnooze->setBuddy(cboSnooze);
    frameDescription->contentLayout()->addWidget(lblSnooze);
    frameDescription->contentLayout()->addWidget(cboSnooze);
    body->addWidget(frameDescription, 1);
    MyFrame1->contentLayout()->addLayout(body);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    cmdOpenTask = new PictureButton(QStringLiteral("Open Task"), MyFrame1);
    cmdOpenTask->setObjectName(QStringLiteral("cmdOpenTask"));
    cmdDismiss = new PictureButton(QStringLiteral("Dismiss"), MyFrame1);
    cmdDismiss->setObjectName(QStringLiteral("cmdDismiss"));
    cmdSnooze = new PictureButton(QStringLiteral("Snooze"), MyFrame1);
    cmdSnooze->setObjectName(QStringLiteral("cmdSnooze"));
    // The window comes up while the user may be typing elsewhere: Enter answers nothing; a button
    // answers by a click or by Space once it has the focus.
    for (PictureButton* b : {cmdOpenTask, cmdDismiss, cmdSnooze}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
    }
    // Open Task keeps its room while hidden, so Dismiss and Snooze sit in the same place on every
    // reminder.
    QSizePolicy keepRoom = cmdOpenTask->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    cmdOpenTask->setSizePolicy(keepRoom);
    buttons->addWidget(cmdOpenTask);
    buttons->addStretch();
    buttons->addWidget(cmdDismiss);
    buttons->addWidget(cmdSnooze);
    MyFrame1->contentLayout()->addSpacing(4);
    MyFrame1->contentLayout()->addLayout(buttons);

    // Tab runs from the list to Snooze, Dismiss and Open Task. The list takes the focus first, so
    // arrow keys change the interval before any button is reached.
    setTabOrder(cboSnooze, cmdSnooze);
    setTabOrder(cmdSnooze, cmdDismiss);
    setTabOrder(cmdDismiss, cmdOpenTask);
    cboSnooze->setFocus();

    connect(cmdOpenTask, &PictureButton::clicked, this, &frmReminder::openTask);
    connect(cmdDismiss, &PictureButton::clicked, this, &frmReminder::dismiss);
    connect(cmdSnooze, &PictureButton::clicked, this, &frmReminder::snooze);
}

void frmReminder::openTask() {
    // The answer text is the "Open:" marker followed by the TaskID, which the edit command reads.
    answerWith(kOpenTask, Marker::Open + m_reminderTaskId.toString());
}

void frmReminder::dismiss() {
    // The QPointer is null when the quick alarm list has been destroyed meanwhile; in that case no
    // tag is left.
    if (m_quickAlarmList)
        m_quickAlarmList->setTag(m_reminderTaskId);
    answerWith(kDismissed, Marker::ReminderDismiss);
}

void frmReminder::snooze() {
    // currentIndex is -1 when no item is current; that case falls back to the first choice.
    const int index = qMax(0, cboSnooze->currentIndex());
    // The index is saved, not the seconds; the next reminder starts from it.
    m_ctx.settings->write(Key::LastSnoozeInterval, index);
    const int seconds = cboSnooze->itemData(index).toInt();
    answerWith(seconds, QString::number(seconds));
}

void frmReminder::answerWith(int answer, const QString& message) {
    // The answer is set before done(), so a reject that arrives afterwards finds it and does not
    // snooze a second time.
    m_answer = answer;
    m_ctx.DialogMessage = message;
    done(QDialog::Accepted);
}

void frmReminder::reject() {
    // The base reject is never called. Esc or a close from the window manager becomes a snooze and
    // still ends with Accepted.
    if (!m_answer)
        snooze();
}

void frmReminder::showEvent(QShowEvent* event) {
    DialogBase::showEvent(event);
    // On each show the window is raised and asked to take the focus, so it comes forward over
    // whatever window the user was working in.
    raise();
    activateWindow();
}
