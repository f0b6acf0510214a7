/*
 * Collects a phrase and three task-kind boxes and checks them on Search. The result goes to
 * CaptureCommands both as DialogMessage text and as m_criteria. DialogMessage is cleared on
 * construction, on every refused search and on reject, so it is non-empty only when the window
 * closes through an accepted Search. CaptureCommands tests exactly that to tell a search from a
 * cancel. The last accepted phrase is stored under LastSearch and refills the box the next time.
 */
#include "capture/ui/frmSearch.h"

#include "app/AppContext.h"
#include "app/Seams.h"
#include "app/SettingsKeys.h"
#include "app/SettingsStore.h"
#include "app/ui/FramedPanel.h"
#include "app/ui/LengthLimit.h"
#include "app/ui/PictureButton.h"
#include "app/ui/SelectAllOnFocus.h"
#include "capture/BrainDumpText.h"
#include "capture/SearchCriteria.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
const QString kNoPhrase = QStringLiteral("Please enter a word or phrase for which to search.");
const QString kNoTaskKind = QStringLiteral("You have to include either completed or incomplete tasks (or both) in\n"
                                           "the search. Please check one or both of the top two checkboxes.");
} // namespace

frmSearch::frmSearch(AppContext& ctx, QWidget* parent)
    : DialogBase(ctx, kHelpTopic, parent, DialogBase::Placement::OverOwner, HelpKeyModifiers::AnyButShift), m_ctx(ctx) {
    setObjectName(QStringLiteral("frmSearch"));
    setWindowTitle(QStringLiteral(" Orvane"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    buildUi();
    // Cleared before the user acts, so a message left by an earlier round cannot pass for this
    // window's result.
    m_ctx.DialogMessage.clear();
    // The box starts with the phrase of the last accepted search.
    txtSearchTerm->setText(m_ctx.settings->read(Key::LastSearch));
    connect(cmdSearch, &PictureButton::clicked, this, &frmSearch::search);
    connect(cmdCancel, &PictureButton::clicked, this, &frmSearch::reject);
}

void frmSearch::buildUi() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    fraSearch = new FramedPanel(QStringLiteral("Find Tasks:"), this);
    fraSearch->setObjectName(QStringLiteral("fraSearch"));
    outer->addWidget(fraSearch);
    QVBoxLayout* content = fraSearch->contentLayout();

    txtSearchTerm = new QLineEdit(fraSearch);
    txtSearchTerm->setObjectName(QStringLiteral("txtSearchTerm"));
    LimitLength(txtSearchTerm, kPhraseMaxLength);
    txtSearchTerm->setTextMargins(3, 0, 3, 0);
    SelectAllOnFocus(txtSearchTerm);
    auto* label = new QLabel(QStringLiteral("Word or Phrase to Find:"), fraSearch);
    label->setObjectName(QStringLiteral("lblSearchTerm"));
    label->setBuddy(txtSearchTerm);
    content->addWidget(label);
    content->addWidget(txtSearchTerm);
    content->addSpacing(4);

    const auto checkBox = [&](const char* name, const QString& caption, bool ticked) {
        auto* box = new QCheckBox(caption, fraSearch);
        box->setObjectName(QString::fromLatin1(name));
        box->setChecked(ticked);
        content->addWidget(box);
        return box;
    };
    // Open and completed tasks start ticked and archived ones unticked on every opening; only the
    // phrase is remembered.
    ckSearchIncompleteTasks =
        checkBox("ckSearchIncompleteTasks", QStringLiteral("Include incomplete tasks in search results."), true);
    ckSearchCompletedTasks =
        checkBox("ckSearchCompletedTasks", QStringLiteral("Include completed tasks in search results."), true);
    ckSearchArchives =
        checkBox("ckSearchArchives", QStringLiteral("Include tasks from archived projects in search results."), false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdSearch = new PictureButton(QStringLiteral("Search"), fraSearch);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    cmdSearch->setDefault(true);
    cmdCancel = new PictureButton(QStringLiteral("Cancel"), fraSearch);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    for (PictureButton* b : {cmdSearch, cmdCancel}) {
        b->setMinimumWidth(90);
        buttons->addWidget(b);
    }
    content->addSpacing(6);
    content->addLayout(buttons);
    txtSearchTerm->setFocus();
    setFixedSize(sizeHint());
}

void frmSearch::search() {
    // Search is disabled while the checks and any message box run, so a second click cannot start
    // a second search. Both the accepting path and the refusing paths enable it again.
    cmdSearch->setEnabled(false);
    const QString phrase = txtSearchTerm->text();
    // A phrase of spaces only counts as empty, but tabs are not blanks, so a lone tab passes.
    if (!HasMoreThanBlanks(phrase)) {
        m_ctx.messages->information(kNoPhrase);
        txtSearchTerm->setFocus();
    } else {
        m_criteria = {phrase, ckSearchIncompleteTasks->isChecked(), ckSearchCompletedTasks->isChecked(),
                      ckSearchArchives->isChecked()};
        // The message is written before the task-kind check, and it is cleared again below if the
        // check fails.
        m_ctx.DialogMessage = SearchCriteriaMessage(m_criteria);
        // At least one of open or completed must be ticked. Archived alone does not count, so
        // ticking only the archives box is refused.
        if (m_criteria.incomplete || m_criteria.completed) {
            // Only an accepted search is remembered, and the phrase is stored as typed, spaces
            // included.
            m_ctx.settings->write(Key::LastSearch, phrase);
            cmdSearch->setEnabled(true);
            accept();
            return;
        }
        m_ctx.messages->information(kNoTaskKind);
        ckSearchIncompleteTasks->setFocus();
    }
    // Each refused path ends here, so neither DialogMessage nor criteria() keeps anything from a
    // refused search.
    m_ctx.DialogMessage.clear();
    m_criteria = {};
    cmdSearch->setEnabled(true);
}

void frmSearch::reject() {
    // Cancel, Esc and the close box alike: no criteria are left behind.
    m_ctx.DialogMessage.clear();
    QDialog::reject();
}
