#pragma once
// The reminder window: pops up above every other window when a reminder falls due, with the alarm
// sound, and is answered by Dismiss, Snooze (by the interval chosen in its list) or Open Task.
// It has no close box; closing it any other way (Esc, the window manager) snoozes by the interval
// shown, so the scheduler always gets one of the three answers.
#include "alarms/ReminderRules.h"
#include "data/TaskId.h"

#include "app/ui/DialogBase.h"
#include <QPointer>
#include <optional>

struct AppContext;
class FramedPanel;
class PictureButton;
class QComboBox;
class QLabel;
class frmShowAlarms;

class frmReminder : public DialogBase {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 33;
    // The answers besides a snooze length in seconds.
    static constexpr int kDismissed = -1;
    static constexpr int kOpenTask = -2;

    // Plays the alarm and offers the reminder's snooze choice. `taskDialogOpen` hides Open Task (the
    // task dialog is open already); `quickAlarmList` is the quick alarm list while it is open, which
    // a dismissal tells which row goes.
    frmReminder(AppContext& ctx, const ReminderFields& fields, bool taskDialogOpen,
                frmShowAlarms* quickAlarmList = nullptr, QWidget* parent = nullptr);

    // kDismissed, kOpenTask or the snooze length in seconds; none until the window was answered.
    std::optional<int> answer() const { return m_answer; }

    FramedPanel* MyFrame1 = nullptr;
    FramedPanel* frameDescription = nullptr;
    QLabel* picReminder = nullptr;
    QLabel* lblSnooze = nullptr;
    QComboBox* cboSnooze = nullptr;
    PictureButton* cmdOpenTask = nullptr;
    PictureButton* cmdDismiss = nullptr;
    PictureButton* cmdSnooze = nullptr;

public Q_SLOTS:
    // Any close but the buttons: a snooze by the interval shown.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildUi();
    void openTask();
    void dismiss();
    void snooze();
    void answerWith(int answer, const QString& message);

    AppContext& m_ctx;
    QPointer<frmShowAlarms> m_quickAlarmList;
    TaskId m_reminderTaskId;
    std::optional<int> m_answer;
};
