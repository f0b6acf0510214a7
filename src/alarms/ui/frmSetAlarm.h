#pragma once
// The new-alarm dialog: a quick alarm's date, time and message (at most 60 characters), stored on
// "Set It !".
#include "app/ui/DialogBase.h"

struct AppContext;
class DatePicker;
class FramedPanel;
class PictureButton;
class QLineEdit;
class QTimeEdit;

class frmSetAlarm : public DialogBase {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 18;
    static constexpr int kMessageMaxLength = 60;
    // How far ahead of now the dialog proposes the alarm, in seconds.
    static constexpr int kProposedDelay = 15 * 60;

    explicit frmSetAlarm(AppContext& ctx, QWidget* parent = nullptr);

    FramedPanel* fraSetAlarm = nullptr;
    DatePicker* dtpAlarmDate = nullptr;
    QTimeEdit* dtpAlarmTime = nullptr;
    QLineEdit* txtAlarmMessage = nullptr;
    PictureButton* cmdSet = nullptr;
    PictureButton* cmdCancel = nullptr;

private:
    void buildUi();
    void setIt();

    AppContext& m_ctx;
};
