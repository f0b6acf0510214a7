/*
 * Builds the modal about box: a framed panel with the program's icon, name, version line and
 * one-line description, the maker's logo with web and mail links below it, and an OK button. Every
 * widget is made in the constructor and none changes afterwards. The two links open through
 * OpenDocument with the AppContext, and OK accepts the dialog.
 */
#include "shell/ui/frmAbout.h"

#include "app/AppContext.h"
#include "app/ui/FramedPanel.h"
#include "app/ui/LinkLabel.h"
#include "app/ui/PictureButton.h"
#include "shell/Addresses.h"
#include "shell/ui/OpenDocument.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

frmAbout::frmAbout(AppContext& ctx, QWidget* parent) : DialogBase(ctx, kHelpTopic, parent), m_ctx(ctx) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral(" Orvane"));
    // The title bar keeps only a close button, because CustomizeWindowHint drops the default
    // buttons that are not named here.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    auto* panel = new FramedPanel(QStringLiteral("Orvane"), this);
    panel->setObjectName(QStringLiteral("fraAbout"));
    outer->addWidget(panel);

    auto* top = new QHBoxLayout;
    top->setSpacing(14);
    auto* icon = new QLabel(panel);
    icon->setObjectName(QStringLiteral("imgOrvane"));
    icon->setPixmap(QIcon(QStringLiteral(":/icons/app.svg")).pixmap(56, 56));
    top->addWidget(icon, 0, Qt::AlignTop);
    auto* words = new QVBoxLayout;
    auto* name = new QLabel(QStringLiteral("Orvane"), panel);
    QFont big = name->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.6);
    name->setFont(big);
    words->addWidget(name);
    // The numbers come from the build's version macros and are formatted by versionText.
    auto* version = new QLabel(versionText(ORVANE_VERSION_MAJOR, ORVANE_VERSION_MINOR, ORVANE_VERSION_PATCH), panel);
    version->setObjectName(QStringLiteral("lblVersion"));
    words->addWidget(version);
    words->addWidget(new QLabel(QStringLiteral("A task manager for getting things done."), panel));
    top->addLayout(words, 1);
    panel->contentLayout()->addLayout(top);
    panel->contentLayout()->addSpacing(8);

    auto* made = new QGridLayout;
    made->setHorizontalSpacing(12);
    made->addWidget(new QLabel(QStringLiteral("Created by"), panel), 0, 0, Qt::AlignVCenter);
    auto* logo = new QLabel(panel);
    logo->setObjectName(QStringLiteral("imgVelmora"));
    logo->setPixmap(QIcon(QStringLiteral(":/pictures/velmora.svg")).pixmap(120, 36));
    made->addWidget(logo, 0, 1, Qt::AlignLeft);
    lblVLMWeb = new LinkLabel(Addresses::MakerWebSite, panel);
    lblVLMWeb->setObjectName(QStringLiteral("lblVLMWeb"));
    lblVLMEmail = new LinkLabel(Addresses::SupportMail, panel);
    lblVLMEmail->setObjectName(QStringLiteral("lblVLMEmail"));
    made->addWidget(lblVLMWeb, 1, 1);
    made->addWidget(lblVLMEmail, 2, 1);
    made->setColumnStretch(2, 1);
    panel->contentLayout()->addLayout(made);
    panel->contentLayout()->addSpacing(8);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new PictureButton(QStringLiteral("OK"), panel);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    buttons->addWidget(ok);
    panel->contentLayout()->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Each link opens through the desktop via OpenDocument. The mail link gets an address from
    // SupportMailTo, with the program's name passed in.
    connect(lblVLMWeb, &LinkLabel::clicked, this, [this] { OpenDocument(m_ctx, Addresses::MakerWebSite); });
    connect(lblVLMEmail, &LinkLabel::clicked, this,
            [this] { OpenDocument(m_ctx, Addresses::SupportMailTo(QStringLiteral("Orvane"))); });
    // OK is both focused and the default button, so Enter accepts the dialog at once.
    ok->setFocus();
    setMinimumWidth(380);
    // SetFixedSize makes the dialog take its layout's size hint and keeps the user from resizing
    // it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QString frmAbout::versionText(int major, int minor, int revision) {
    // The minor number and the revision are joined with no separator: 2, 1 and 5 give "Version
    // 2.15", and 1, 12 and 3 give "Version 1.123".
    return QStringLiteral("Version %1.%2%3").arg(major).arg(minor).arg(revision);
}
