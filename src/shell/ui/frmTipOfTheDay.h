#pragma once
// The tip-of-the-day window, shown modally at start-up while "TipOfTheDay" is on.
#include "shell/TipNavigation.h"

#include "app/ui/DialogBase.h"
#include <functional>

struct AppContext;
class QCheckBox;
class QLabel;
class PictureButton;

class frmTipOfTheDay : public DialogBase {
    Q_OBJECT

public:
    // The help topic F1 opens from this window.
    static constexpr int kHelpTopic = 0;

    // tipsPath defaults to the tips file beside the program.
    explicit frmTipOfTheDay(AppContext& ctx, QWidget* parent = nullptr, const QString& tipsPath = QString());

    int currentTip() const { return m_tips.current(); }
    QString tipText() const;

public Q_SLOTS:
    void showNextTip();
    void showPreviousTip();

private:
    void buildUi();
    void showCurrentTip();
    void writeStartupChoice();

    AppContext& m_ctx;
    TipNavigation m_tips;

    QLabel* m_tipText = nullptr;
    QCheckBox* m_showAtStartup = nullptr;
};
