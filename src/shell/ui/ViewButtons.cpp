/*
 * Builds the column of eleven picture buttons from kSpecs; the index in the table is the mode that
 * each button reports through modeClicked. Positions come from twips measured from the window's
 * top, shifted up by the toolbar's height. Buttons 3 and 6 get their captions only from
 * setColumnWords. showPressed keeps the pressed look in step with the current view, and paintEvent
 * draws the divider above button 8.
 */
#include "shell/ui/ViewButtons.h"

#include "app/Twips.h"
#include "app/ui/CaptionText.h"
#include "app/ui/PictureButton.h"

#include <QPainter>

namespace {
// icon names the file ":/icons/<icon>.svg"; an empty caption is filled in by setColumnWords.
struct ButtonSpec {
    const char* icon;
    const char* caption;
    int yTwips;
    int heightTwips;
};
// Positions in twips from the window's top, as the window was designed. The buttons wrap their
// captions; a line break is part of the caption only where it always breaks there.
const ButtonSpec kSpecs[] = {
    {"view_project", "Project View (Order Tasks)", 885, 660},
    {"view_na_project", "Next Actions by Project", 1605, 660},
    {"view_by_project", "All Tasks by Project", 2325, 660},
    {"view_by_context", "", 3045, 660},
    {"view_by_importance", "All Tasks by Importance", 3765, 660},
    {"view_by_duedate", "All Tasks by\nDue Date", 4485, 660},
    {"view_by_assignee", "", 5205, 660},
    {"view_ungrouped", "All Tasks (Ungrouped)", 5925, 660},
    {"view_braindump", "Brain Dump...", 6810, 795},
    {"view_na_project", "Next Actions by Context", 0, 660},
    {"search", "Find Tasks", 0, 660},
};
// Button 0 sits at 885 − 840 = 45 twips below the column's top. Buttons 9 and 10 have y 0 and so
// would lie at −840, but they are hidden.
constexpr int kToolbarTwips = 840; // the column starts under the toolbar
constexpr int kX = 4;
constexpr int kWidth = 110;
} // namespace

ViewButtons::ViewButtons(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picViewButtons"));
    for (int mode = 0; mode <= 10; ++mode) {
        const ButtonSpec& s = kSpecs[mode];
        auto* b = new PictureButton(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(s.icon))),
                                    QString::fromUtf8(s.caption), this);
        b->setObjectName(QStringLiteral("cmdMode%1").arg(mode));
        b->setIconSize(QSize(20, 20));
        QFont f = b->font();
        f.setPointSizeF(7.5);
        b->setFont(f);
        b->setCaptionWraps(true);
        // Button 8 never stays pressed, so showPressed leaves it alone.
        b->setCheckable(mode != 8);
        b->setFocusPolicy(Qt::TabFocus);
        b->setGeometry(kX, TwipsToPixels(s.yTwips - kToolbarTwips), kWidth, TwipsToPixels(s.heightTwips));
        b->setVisible(mode <= 8);
        connect(b, &PictureButton::clicked, this, [this, mode] { Q_EMIT modeClicked(mode); });
        m_buttons << b;
    }
    // 4 + 110 + 3 = 117 pixels.
    setFixedWidth(kX + kWidth + 3);
    setColumnWords(QStringLiteral("Context"), QStringLiteral("Assignee"));
}

void ViewButtons::setColumnWords(const QString& contextWord, const QString& assigneeWord) {
    // Indexes 3 and 6 are the entries with empty captions in kSpecs.
    m_buttons[3]->setText(QStringLiteral("All Tasks by \n\"") + AsCaption(contextWord) + QLatin1Char('"'));
    m_buttons[6]->setText(QStringLiteral("All Tasks by \n\"") + AsCaption(assigneeWord) + QLatin1Char('"'));
}

void ViewButtons::showPressed(int mode, bool showingArchived) {
    // Mode 0 presses button 0 and releases 7; any other mode presses 7 and releases 0.
    if (showingArchived) {
        m_buttons[0]->setChecked(mode == 0);
        m_buttons[7]->setChecked(mode != 0);
        return;
    }
    // The hidden buttons 9 and 10 are checkable too, so mode 9 or 10 releases every visible
    // button.
    for (int i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i]->isCheckable())
            m_buttons[i]->setChecked(i == mode);
    }
}

void ViewButtons::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The divider above "Brain Dump...".
    const int y = m_buttons[8]->y() - 6;
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(kX + 6, y, kX + kWidth - 6, y);
}
