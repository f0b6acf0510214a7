/*
 * Shows the tip-of-the-day dialog: a sign, a heading, the current tip, the Previous, Next and OK
 * buttons, and a check box for showing tips at start-up. The tips come from m_tips, which is built
 * on the settings store and loaded from a file: either the path passed in or the share-directory
 * default. The constructor shows the first tip by stepping next once. Next and Previous move
 * m_tips and copy its current text into the label. Whenever the dialog finishes,
 * writeStartupChoice turns the setting off if the box was cleared.
 */
#include "shell/ui/frmTipOfTheDay.h"

#include "app/AppContext.h"
#include "app/SettingsStore.h"
#include "app/ui/FramedPanel.h"
#include "app/ui/PictureButton.h"
#include "shell/ui/ProgramFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

frmTipOfTheDay::frmTipOfTheDay(AppContext& ctx, QWidget* parent, const QString& tipsPath)
    : DialogBase(ctx, kHelpTopic, parent), m_ctx(ctx), m_tips(*ctx.settings) {
    setObjectName(QStringLiteral("frmTipOfTheDay"));
    setWindowTitle(QStringLiteral("Orvane - Tip of the Day"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    buildUi();

    // An empty path means the tips file from the program's share directory; a path that is passed
    // in is used as given.
    m_tips.load(tipsPath.isEmpty() ? ProgramFiles::sharePath(kTipsFileName) : tipsPath);
    // Steps once before showing, so the first tip shown is whatever next yields from the loaded
    // position.
    showNextTip();
    // finished is emitted for OK, Escape and the close button alike, so the choice is written
    // however the dialog ends.
    connect(this, &QDialog::finished, this, &frmTipOfTheDay::writeStartupChoice);
}

void frmTipOfTheDay::buildUi() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);

    auto* panel = new FramedPanel(QStringLiteral("Tip of the Day"), this);
    panel->setObjectName(QStringLiteral("fraTipOfTheDay"));
    outer->addWidget(panel);
    QVBoxLayout* content = panel->contentLayout();

    // Left: a sign; right: the heading and the tip; both on the panel's body.
    auto* tipRow = new QHBoxLayout;
    tipRow->setSpacing(14);
    auto* picture = new QLabel(panel);
    picture->setObjectName(QStringLiteral("imgTip"));
    QIcon sign(QStringLiteral(":/icons/info.svg"));
    // Falls back to the style's information icon only when the resource has no listed sizes and
    // gives no 40-pixel pixmap.
    if (sign.availableSizes().isEmpty() && sign.pixmap(40, 40).isNull())
        sign = style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this);
    picture->setPixmap(sign.pixmap(40, 40));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    tipRow->addWidget(picture, 0, Qt::AlignTop);

    auto* textColumn = new QVBoxLayout;
    textColumn->setSpacing(10);
    auto* heading = new QLabel(QStringLiteral("Did you know..."), panel);
    heading->setObjectName(QStringLiteral("lblDidYouKnow"));
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.35);
    heading->setFont(headingFont);
    textColumn->addWidget(heading);

    m_tipText = new QLabel(panel);
    m_tipText->setObjectName(QStringLiteral("lblTipText"));
    // Plain text, so the characters of a tip are shown as written and never read as markup.
    m_tipText->setTextFormat(Qt::PlainText);
    m_tipText->setWordWrap(true);
    m_tipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_tipText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont tipFont = m_tipText->font();
    tipFont.setPointSizeF(tipFont.pointSizeF() * 1.1);
    m_tipText->setFont(tipFont);
    // Reserves at least 380 pixels of width and seven lines of the enlarged font for the tip.
    m_tipText->setMinimumSize(380, QFontMetrics(tipFont).lineSpacing() * 7);
    m_tipText->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    textColumn->addWidget(m_tipText, 1);
    tipRow->addLayout(textColumn, 1);
    content->addLayout(tipRow, 1);

    // Bottom: the start-up choice on the left, the buttons on the right.
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(8);
    m_showAtStartup = new QCheckBox(QStringLiteral("&Show Orvane Tips at Startup"), panel);
    m_showAtStartup->setObjectName(QStringLiteral("ckShowTips"));
    // Starts ticked whatever the store holds; only clearing it has an effect, in
    // writeStartupChoice.
    m_showAtStartup->setChecked(true);
    bottom->addWidget(m_showAtStartup);
    bottom->addStretch(1);

    auto* previous = new PictureButton(QStringLiteral("&Previous Tip"), panel);
    previous->setObjectName(QStringLiteral("cmdPrevious"));
    // Only OK acts on Enter; the tip buttons never become the default when they have focus.
    previous->setAutoDefault(false);
    auto* next = new PictureButton(QStringLiteral("&Next Tip"), panel);
    next->setObjectName(QStringLiteral("cmdNext"));
    next->setAutoDefault(false);
    auto* ok = new PictureButton(QStringLiteral("&OK"), panel);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    bottom->addWidget(previous);
    bottom->addWidget(next);
    bottom->addWidget(ok);
    content->addLayout(bottom);

    connect(next, &QPushButton::clicked, this, &frmTipOfTheDay::showNextTip);
    connect(previous, &QPushButton::clicked, this, &frmTipOfTheDay::showPreviousTip);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();

    if (!QApplication::windowIcon().isNull())
        setWindowIcon(QApplication::windowIcon());
    // The minimum size is the natural size, and the width starts at no less than 580 pixels.
    setMinimumSize(sizeHint());
    resize(qMax(sizeHint().width(), 580), sizeHint().height());
}

QString frmTipOfTheDay::tipText() const {
    return m_tipText->text();
}

void frmTipOfTheDay::showNextTip() {
    m_tips.next();
    showCurrentTip();
}

void frmTipOfTheDay::showPreviousTip() {
    m_tips.previous();
    showCurrentTip();
}

void frmTipOfTheDay::showCurrentTip() {
    m_tipText->setText(m_tips.currentText());
}

// Writes only false. A ticked box leaves the stored value as it was, so this dialog never turns
// the setting on.
void frmTipOfTheDay::writeStartupChoice() {
    if (!m_showAtStartup->isChecked())
        m_ctx.settings->write(Key::TipOfTheDay, false);
}
