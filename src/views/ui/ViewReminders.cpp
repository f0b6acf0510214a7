/*
 * Builds small reminder dialogs shown when a view is entered. The base class ViewReminderDialog
 * holds a setting key. Its build method lays out framed text, an optional bold note above it, a
 * "Don't show" check box that writes the key, and an OK button. Each subclass passes its key, help
 * topic and texts to the base, then calls build from its constructor. frmNAContextReminder also
 * beeps each time it is shown.
 */
#include "views/ui/ViewReminders.h"

#include "app/AppContext.h"
#include "app/Seams.h"
#include "app/SettingsStore.h"
#include "app/ui/FramedPanel.h"
#include "app/ui/PictureButton.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// m_check stays null until build runs, so a subclass must call build before the dialog is used.
ViewReminderDialog::ViewReminderDialog(AppContext& ctx, const TextKey& settingKey, int helpTopic, QWidget* parent)
    : DialogBase(ctx, helpTopic, parent, DialogBase::Placement::OverOwner, HelpKeyModifiers::AnyButShift), m_ctx(ctx),
      m_key(settingKey) {}

void ViewReminderDialog::build(const QString& heading, const QString& note, const QString& text) {
    FramedPanel* panel = FillWithFramedText(this, heading, text, 380, 10);
    if (!note.isEmpty()) {
        auto* noteLabel = new QLabel(note, panel);
        noteLabel->setObjectName(QStringLiteral("lblNote"));
        QFont f = noteLabel->font();
        f.setBold(true);
        noteLabel->setFont(f);
        // Inserted at index 0, so the note sits above the framed text.
        panel->contentLayout()->insertWidget(0, noteLabel);
    }
    auto* row = new QHBoxLayout;
    m_check = new QCheckBox(QStringLiteral("&Don't show this reminder in the future."), panel);
    m_check->setObjectName(QStringLiteral("ckDontShow"));
    row->addWidget(m_check);
    row->addStretch();
    auto* ok = new PictureButton(QStringLiteral("&OK"), panel);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setMinimumWidth(90);
    ok->setDefault(true);
    row->addWidget(ok);
    panel->contentLayout()->addLayout(row);
    connect(ok, &PictureButton::clicked, this, &QDialog::accept);
    // Every click stores the box's value at once.
    connect(m_check, &QCheckBox::clicked, this, [this](bool checked) {
        // The choice is written on each click, not on OK, so closing the dialog any other way
        // keeps it.
        m_ctx.settings->write(m_key, checked ? QStringLiteral("1") : QStringLiteral("0"));
    });
    // Must come last: the fixed size is taken from the size hint once every widget has been added.
    setFixedSize(sizeHint());
}

frmArchiveReminder::frmArchiveReminder(AppContext& ctx, QWidget* parent)
    : ViewReminderDialog(ctx, Key::SkipArchiveReminder, 10, parent) {
    setObjectName(QStringLiteral("frmArchiveReminder"));
    setWindowTitle(QStringLiteral("Archived Projects"));
    build(QStringLiteral("Now Viewing Archived Projects"), QString(),
          QStringLiteral("You're now viewing only archived projects. If you want to switch back to the active project "
                         "list, click on \"View, Switch to *ACTIVE* Project List\" from the main menu (or, you could "
                         "just shut down the program and then restart it.)"));
}

frmNAContextReminder::frmNAContextReminder(AppContext& ctx, QWidget* parent)
    : ViewReminderDialog(ctx, Key::SkipNAContextReminder, 15, parent), m_ctx(ctx) {
    setObjectName(QStringLiteral("frmNAContextReminder"));
    setWindowTitle(QStringLiteral(" Next Actions by Context View"));
    build(QStringLiteral("Reminder..."), QStringLiteral("Note:"),
          QStringLiteral("Tasks who don't have their \"Context\" field set won't show up in this view."));
}

void frmNAContextReminder::showEvent(QShowEvent* event) {
    ViewReminderDialog::showEvent(event);
    // The base showEvent runs first. There is no beep when the context has no sound service.
    if (m_ctx.sounds)
        m_ctx.sounds->beep();
}
