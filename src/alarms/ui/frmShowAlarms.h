#pragma once
// The quick alarm list: every quick alarm with its date and time and its message, with buttons to
// set a new one (frmSetAlarm) and to delete the selected one.
#include "app/ui/DialogBase.h"
#include "data/TaskId.h"

#include <optional>

struct AppContext;
class FramedPanel;
class PictureButton;
class TaskGrid;

class frmShowAlarms : public DialogBase {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 18;

    explicit frmShowAlarms(AppContext& ctx, QWidget* parent = nullptr);

    // Reads the quick alarms into the list again.
    void LoadAlarmGrid();
    // What the list does each time it comes back to the front: reload, drop the alarm a reminder
    // window just dismissed (its TaskID in the tag), make the first row current.
    void comeToFront();

    // A dismissed quick alarm's TaskID, left by the reminder window until the list comes to the front.
    std::optional<TaskId> tag() const { return m_tag; }
    void setTag(TaskId taskId) { m_tag = taskId; }

    FramedPanel* fraAlarms = nullptr;
    TaskGrid* grdAlarms = nullptr;
    PictureButton* cmdAddAlarm = nullptr;
    PictureButton* cmdDeleteAlarm = nullptr;
    PictureButton* cmdOK = nullptr;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildUi();
    void setNewAlarm();
    void deleteAlarm();
    void selectFirstRow();

    AppContext& m_ctx;
    std::optional<TaskId> m_tag;
    bool m_columnsSized = false;
};
