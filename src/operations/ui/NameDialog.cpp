/*
 * Builds a fixed-size modal window with a framed panel that holds one length-limited text box plus
 * OK and Cancel buttons. All captions, object names, the blank-name message and the refused
 * characters come from the Texts passed in. OK stores the typed name in m_name and in the
 * context's DialogMessage; any rejection clears both. A filter on the text box drops refused
 * characters as they are typed.
 */
#include "operations/ui/NameDialog.h"

#include "app/AppContext.h"
#include "app/Seams.h"
#include "app/ui/FramedPanel.h"
#include "app/ui/LengthLimit.h"
#include "app/ui/PictureButton.h"
#include "app/ui/SelectAllOnFocus.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

NameDialog::NameDialog(AppContext& ctx, const Texts& texts, const QString& startName, QWidget* parent)
    : DialogBase(ctx, texts.helpTopic, parent, DialogBase::Placement::ScreenCentre), m_ctx(ctx), m_texts(texts) {
    setObjectName(texts.windowName);
    setWindowTitle(texts.caption);
    setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));
    // The fixed-size hint together with the setFixedSize call at the end keeps the window from
    // being resized.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    fraPanel = new FramedPanel(texts.frameText, this);
    fraPanel->setObjectName(QStringLiteral("fraPanel"));
    outer->addWidget(fraPanel);

    txtName = new QLineEdit(startName, fraPanel);
    txtName->setObjectName(texts.boxName);
    LimitLength(txtName, kMaxLength);
    // Wide enough for the frame's caption, which is bold.
    QFont bold = fraPanel->font();
    bold.setBold(true);
    // Width is at least 300, or the bold caption's width plus 40: a caption 320 pixels wide gives
    // 360.
    txtName->setMinimumWidth(qMax(300, QFontMetrics(bold).horizontalAdvance(texts.frameText) + 40));
    SelectAllOnFocus(txtName);
    txtName->installEventFilter(this);
    fraPanel->contentLayout()->addWidget(txtName);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdOK = new PictureButton(QStringLiteral("&OK"), fraPanel);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new PictureButton(QStringLiteral("&Cancel"), fraPanel);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Only OK is the default button, so Enter in the text box triggers OK and never Cancel.
    cmdCancel->setAutoDefault(false);
    for (PictureButton* b : {cmdOK, cmdCancel}) {
        b->setMinimumWidth(90);
        buttons->addWidget(b);
    }
    fraPanel->contentLayout()->addSpacing(6);
    fraPanel->contentLayout()->addLayout(buttons);
    setTabOrder(txtName, cmdOK);
    setTabOrder(cmdOK, cmdCancel);

    connect(cmdOK, &PictureButton::clicked, this, &NameDialog::ok);
    connect(cmdCancel, &PictureButton::clicked, this, &QDialog::reject);
    // Cancel, Esc and the close box all end in rejected, so each one leaves an empty name and an
    // empty DialogMessage.
    connect(this, &QDialog::rejected, this, [this] {
        m_name.clear();
        m_ctx.DialogMessage.clear();
    });
    // Sized once from the finished layout.
    setFixedSize(sizeHint());
}

void NameDialog::ok() {
    // A name of only spaces counts as blank; the box is emptied so the user starts over.
    if (txtName->text().trimmed().isEmpty()) {
        m_ctx.messages->information(m_texts.blankName);
        txtName->clear();
        txtName->setFocus();
        return;
    }
    // The untrimmed text is kept; callers trim it themselves.
    m_name = txtName->text();
    m_ctx.DialogMessage = m_name;
    accept();
}

bool NameDialog::eventFilter(QObject* watched, QEvent* event) {
    // Typed characters the name may not hold are refused; a pasted name keeps what it holds.
    if (watched == txtName && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        // Only the first character of the key's text is checked.
        if (!typed.isEmpty() && m_texts.refusedChars.contains(typed.at(0))) {
            if (m_texts.beepOnRefusal && m_ctx.sounds)
                m_ctx.sounds->beep();
            // Consuming the key press keeps the character out of the box.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void NameDialog::showEvent(QShowEvent* event) {
    DialogBase::showEvent(event);
    // Focus is set after the base show handling, so the text box has it when the window appears.
    txtName->setFocus();
}
