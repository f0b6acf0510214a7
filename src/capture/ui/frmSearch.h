#pragma once
// The search's query window: the word or phrase to find and which tasks to look through. On
// Search it leaves the criteria in DialogMessage (and as a typed value, criteria()); on Cancel,
// Esc or the close box it leaves DialogMessage empty.
#include "data/SearchStore.h"

#include "app/ui/DialogBase.h"

struct AppContext;
class FramedPanel;
class PictureButton;
class QCheckBox;
class QLineEdit;

class frmSearch : public DialogBase {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 17;
    static constexpr int kPhraseMaxLength = 25;

    explicit frmSearch(AppContext& ctx, QWidget* parent = nullptr);

    // The criteria of the last accepted Search.
    SearchCriteria criteria() const { return m_criteria; }

    FramedPanel* fraSearch = nullptr;
    QLineEdit* txtSearchTerm = nullptr;
    QCheckBox* ckSearchIncompleteTasks = nullptr;
    QCheckBox* ckSearchCompletedTasks = nullptr;
    QCheckBox* ckSearchArchives = nullptr;
    PictureButton* cmdSearch = nullptr;
    PictureButton* cmdCancel = nullptr;

public Q_SLOTS:
    void reject() override;

private:
    void buildUi();
    void search();

    AppContext& m_ctx;
    SearchCriteria m_criteria;
};
