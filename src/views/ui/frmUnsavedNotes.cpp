/*
 * Builds a modal question from the number of unsaved note changes and a reason, with three buttons
 * that each record a Choice before closing. Cancel rejects and the other two accept; since
 * m_choice starts at Cancel, closing the dialog any other way also reads as Cancel. The caller
 * reads choice() after the dialog ends.
 */
#include "views/ui/frmUnsavedNotes.h"

#include "app/Seams.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmUnsavedNotes::frmUnsavedNotes(int count, const QString& reason, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmUnsavedNotes"));
    setWindowTitle(kAppTitle);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    lblUnsavedNotes = new QLabel(this);
    lblUnsavedNotes->setObjectName(QStringLiteral("lblUnsavedNotes"));
    lblUnsavedNotes->setWordWrap(true);
    // Plain text, so a reason holding markup shows literally.
    lblUnsavedNotes->setTextFormat(Qt::PlainText);
    // Only a count of exactly 1 is singular; any other count, 0 included, takes the plural form
    // with its number.
    const QString what = count == 1 ? QStringLiteral("The notes you typed for a task are not saved.")
                                    : QStringLiteral("The notes you typed for %1 tasks are not saved.").arg(count);
    lblUnsavedNotes->setText(what + QStringLiteral("\n\n") + reason + QStringLiteral("\n\n") +
                             QStringLiteral("Save them again, discard them, or cancel and go back to them?"));
    layout->addWidget(lblUnsavedNotes);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // Captures the local button layout by reference, which is valid because it is only called
    // inside this constructor.
    const auto button = [&](const char* name, const QString& text, Choice choice) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        connect(b, &QPushButton::clicked, this, [this, choice] {
            m_choice = choice;
            if (choice == Choice::Cancel)
                reject();
            else
                accept();
        });
        buttons->addWidget(b);
        return b;
    };
    cmdSaveAgain = button("cmdSaveAgain", QStringLiteral("&Save Again"), Choice::SaveAgain);
    cmdDiscard = button("cmdDiscard", QStringLiteral("&Discard"), Choice::Discard);
    cmdCancel = button("cmdCancel", QStringLiteral("Cancel"), Choice::Cancel);
    // The default button makes Enter choose Save Again.
    cmdSaveAgain->setDefault(true);
    layout->addLayout(buttons);
    // The height follows the size hint, so the wrapped text fits at the fixed width of 440.
    resize(440, sizeHint().height());
}
