/*
 * Builds the two project-name windows. frmAddEditProject is a NameDialog given texts for adding or
 * renaming. Its public constructor takes the mode from DialogMessage, emptying it before the
 * window is built, and passes the current name on only when renaming. frmDupeArchivedProjectName
 * asks what to do about an archived project of the same name; its three buttons record a Choice
 * and close the window.
 */
#include "operations/ui/frmAddEditProject.h"

#include "app/AppContext.h"
#include "app/DialogMarkers.h"
#include "app/ui/FramedPanel.h"
#include "app/ui/PictureButton.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
// Both modes share the box name, the refused characters "&" and "'" with a beep, and the help
// topic; only the caption and the frame text differ.
NameDialog::Texts projectTexts(bool edit) {
    NameDialog::Texts t;
    t.windowName = QStringLiteral("frmAddEditProject");
    t.caption = edit ? QStringLiteral(" Rename Project") : QStringLiteral(" Add New Project");
    t.frameText = edit ? QStringLiteral("Enter the new name of the project and click \"OK\".")
                       : QStringLiteral("Enter the name of the new project and click \"OK\".");
    t.boxName = QStringLiteral("txtProjectName");
    t.blankName = QStringLiteral("Please enter a project name (can't be blank or all spaces.)");
    t.refusedChars = QStringLiteral("&'");
    t.beepOnRefusal = true;
    t.helpTopic = frmAddEditProject::kHelpTopic;
    return t;
}

// The mode is read once, when the window is made, and DialogMessage emptied.
bool takeEditMode(AppContext& ctx) {
    const bool edit = ctx.DialogMessage == Marker::Edit;
    ctx.DialogMessage.clear();
    return edit;
}
} // namespace

frmAddEditProject::frmAddEditProject(AppContext& ctx, const QString& currentName, QWidget* parent)
    : frmAddEditProject(ctx, takeEditMode(ctx), currentName, parent) {}

// In "Add" mode the current name is dropped, so the box starts empty.
frmAddEditProject::frmAddEditProject(AppContext& ctx, bool edit, const QString& currentName, QWidget* parent)
    : NameDialog(ctx, projectTexts(edit), edit ? currentName : QString(), parent) {}

frmDupeArchivedProjectName::frmDupeArchivedProjectName(AppContext& ctx, const QString& name, QWidget* parent)
    : DialogBase(ctx, kHelpTopic, parent, DialogBase::Placement::ScreenCentre), m_ctx(ctx) {
    setObjectName(QStringLiteral("frmDupeArchivedProjectName"));
    setWindowTitle(QStringLiteral("Duplicate in Archived List"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    FramedPanel* panel = FillWithFramedText(this, QStringLiteral("Duplicate Project Name"),
                                            QStringLiteral("There's already an archived project named \"") + name +
                                                QStringLiteral("\".\n\nWhat would you like to do?"),
                                            380, 8);
    // Plain text stops the label from reading a name that contains markup characters as rich text.
    panel->findChild<QLabel*>(QStringLiteral("lblText"))->setTextFormat(Qt::PlainText);
    // Each button stores its Choice before closing. Only Cancel rejects and the others accept, so
    // choice() and the dialog's result always agree.
    const auto button = [&](const char* objectName, const QString& text, Choice choice) {
        auto* b = new PictureButton(text, panel);
        b->setObjectName(QString::fromLatin1(objectName));
        b->setAutoDefault(false);
        panel->contentLayout()->addWidget(b);
        connect(b, &PictureButton::clicked, this, [this, choice] {
            m_choice = choice;
            if (choice == Choice::Cancel)
                reject();
            else
                accept();
        });
        return b;
    };
    cmdDeleteArchived =
        button("cmdDeleteArchived", QStringLiteral("Delete the archived project in question and continue."),
               Choice::DeleteArchived);
    cmdUnarchive = button("cmdUnarchive", QStringLiteral("Move the archived project back to the active project list."),
                          Choice::Unarchive);
    cmdCancel = button("cmdCancel", QStringLiteral("Cancel (and/or choose a different name.)"), Choice::Cancel);
    // Esc and the close box reject the window: Cancel.
    connect(this, &QDialog::rejected, this, [this] { m_choice = Choice::Cancel; });
    // Fixed at the size the panel and its three buttons ask for, measured once all of them are
    // added.
    setFixedSize(sizeHint());
}
