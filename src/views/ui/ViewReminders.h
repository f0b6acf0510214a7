#pragma once
// Two short explanations a view shows once: the archived project list, and next actions by
// context. Each has a check box that stops it from showing again.
#include "app/SettingsKeys.h"

#include "app/ui/DialogBase.h"

class QCheckBox;
struct AppContext;

class ViewReminderDialog : public DialogBase {
    Q_OBJECT
public:
    QCheckBox* checkBox() const { return m_check; }

protected:
    ViewReminderDialog(AppContext& ctx, const TextKey& settingKey, int helpTopic, QWidget* parent);
    void build(const QString& heading, const QString& note, const QString& text);

private:
    AppContext& m_ctx;
    TextKey m_key;
    QCheckBox* m_check = nullptr;
};

class frmArchiveReminder : public ViewReminderDialog {
    Q_OBJECT
public:
    explicit frmArchiveReminder(AppContext& ctx, QWidget* parent = nullptr);
};

class frmNAContextReminder : public ViewReminderDialog {
    Q_OBJECT
public:
    explicit frmNAContextReminder(AppContext& ctx, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    AppContext& m_ctx;
};
