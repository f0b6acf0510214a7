#pragma once
// The project name window, in the mode DialogMessage holds when it opens ("Add" or "Edit"; it
// empties DialogMessage). In "Edit" the box starts with the current project's name. The box takes
// at most 25 characters and refuses "&" and "'" as they are typed, with a beep.
#include "operations/ui/NameDialog.h"

class PictureButton;

class frmAddEditProject : public NameDialog {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 10;
    frmAddEditProject(AppContext& ctx, const QString& currentName, QWidget* parent = nullptr);

private:
    frmAddEditProject(AppContext& ctx, bool edit, const QString& currentName, QWidget* parent);
};

// Where an archived project already has the name asked for: what to do about it.
class frmDupeArchivedProjectName : public DialogBase {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 10;
    enum class Choice { Cancel, DeleteArchived, Unarchive };

    frmDupeArchivedProjectName(AppContext& ctx, const QString& name, QWidget* parent = nullptr);
    // The button chosen; the close box and Esc are Cancel.
    Choice choice() const { return m_choice; }

    PictureButton* cmdDeleteArchived = nullptr;
    PictureButton* cmdUnarchive = nullptr;
    PictureButton* cmdCancel = nullptr;

private:
    AppContext& m_ctx;
    Choice m_choice = Choice::Cancel;
};
