#pragma once
// The brain dump: the user types one task per line, then "Next" opens the task dialog once per
// line, with the line as the task's description, so that each gets its project and details.
#include "app/ui/DialogBase.h"
#include <functional>

struct AppContext;
class BrainDumpEdit;
class FramedPanel;
class PictureButton;
class QCheckBox;
class QLabel;

class frmBrainDump : public DialogBase {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 16;

    // `showTaskDialog` opens the task dialog in the mode DialogMessage holds and returns when it
    // has closed.
    frmBrainDump(AppContext& ctx, std::function<void()> showTaskDialog, QWidget* parent = nullptr);

    FramedPanel* fraBrainDump = nullptr;
    BrainDumpEdit* txtBrainDump = nullptr;
    QLabel* lblNumChars = nullptr;
    PictureButton* cmdOK = nullptr;
    PictureButton* cmdCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();
    void updateCounter();
    void textChanged();
    void next();

    AppContext& m_ctx;
    std::function<void()> m_showTaskDialog;
    QLabel* m_headerNote = nullptr;
};

// The explanation shown before the walk through the lines, until the user asks not to see it again.
class frmBrainDumpReminder : public DialogBase {
    Q_OBJECT
public:
    explicit frmBrainDumpReminder(AppContext& ctx, QWidget* parent = nullptr);

    QCheckBox* ckDontShow = nullptr;
    PictureButton* cmdOK = nullptr;

private:
    AppContext& m_ctx;
};
