#pragma once
// The options window: every preference of the settings store as check boxes, the next-actions
// counter and the two custom column words. Save writes only what the user changed and applies each
// change to the running window through OptionEffects, in a fixed order; Cancel writes nothing.
#include "shell/OptionValues.h"

#include "app/ui/DialogBase.h"
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class UpDownControl;
struct AppContext;

// What a changed option does to the running main window. Every hook may be left empty.
struct OptionEffects {
    // In-cell editing of the current view's grid on or off.
    std::function<void(bool)> setInCellEditing;
    // Overdue tasks of the current view's grid red, or every row back to the text colour.
    std::function<void(bool)> recolourOverdue;
    // The view buttons and menu entries that carry the words for "Context" and "Assignee".
    std::function<void(const QString& contextWord, const QString& assigneeWord)> setColumnWords;
    // Whether the current view's grid has rows.
    std::function<bool()> currentGridHasRows;
};

class frmOptions : public DialogBase {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 20;

    frmOptions(AppContext& ctx, OptionEffects effects, QWidget* parent = nullptr);

    // The quotation shown (1 to kQuotationCount).
    int quotation() const { return m_quotation; }

Q_SIGNALS:
    // Saved options change how the view shows its tasks (strike-through, the column words): the
    // current view is read again, its current row put back.
    void viewChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();
    void showValues(const OptionValues& v);
    OptionValues shownValues() const;
    void showNextActionCount(int count);
    void pickQuotation();
    void save();
    // Adds or removes the autostart entry; on failure tells the user and keeps the real state.
    void applyStartAtLogIn(bool on);

    AppContext& m_ctx;
    OptionEffects m_effects;
    QString m_exePath; // the program that starts at log-in
    OptionValues m_loaded;
    int m_naNum = 2;
    int m_quotation = 1;

    QCheckBox* ckStartWithWindows = nullptr;
    QCheckBox* ckExitToTray = nullptr;
    QCheckBox* ckMinToTray = nullptr;
    QCheckBox* ckToolTips = nullptr;
    QCheckBox* ckTipOfTheDay = nullptr;
    QCheckBox* ckFollowTasks = nullptr;
    QCheckBox* ckShowPopupInfo = nullptr;
    QCheckBox* ckOverDueRed = nullptr;
    QCheckBox* ckInCellEditing = nullptr;
    QCheckBox* ckOCrossOut = nullptr;
    QCheckBox* ckUse24HourFormat = nullptr;
    QLabel* lblNumNAs = nullptr;
    UpDownControl* ccrpUpDownNumNAs = nullptr;
    QLineEdit* txtContextColName = nullptr;
    QLineEdit* txtAssigneeColName = nullptr;
    QLabel* lblQuote = nullptr;
};
