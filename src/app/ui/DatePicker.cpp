#include "app/ui/DatePicker.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLocale>

DatePicker::DatePicker(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    m_check = new QCheckBox(this);
    m_check->setObjectName(QStringLiteral("chkSet"));
    m_check->setAccessibleName(QStringLiteral("Date set"));
    m_edit = new QDateEdit(this);
    m_edit->setObjectName(QStringLiteral("dateEdit"));
    m_edit->setCalendarPopup(true);
    m_edit->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    m_edit->setDate(QDate::currentDate());
    layout->addWidget(m_check);
    layout->addWidget(m_edit, 1);
    setTabOrder(m_check, m_edit);
    connect(m_check, &QCheckBox::toggled, this, [this] {
        updateEnabled();
        Q_EMIT dateChanged();
    });
    connect(m_edit, &QDateEdit::dateChanged, this, [this] {
        if (isSet())
            Q_EMIT dateChanged();
    });
    updateEnabled();
}

std::optional<QDate> DatePicker::date() const {
    if (!isSet())
        return std::nullopt;
    return m_edit->date();
}

bool DatePicker::isSet() const {
    return !m_unsetAllowed || m_check->isChecked();
}

void DatePicker::setDate(const std::optional<QDate>& date) {
    const bool set = date && date->isValid();
    const QSignalBlocker blockEdit(m_edit);
    const QSignalBlocker blockCheck(m_check);
    if (set)
        m_edit->setDate(*date);
    m_check->setChecked(set);
    updateEnabled();
    Q_EMIT dateChanged();
}

void DatePicker::setShownDate(const QDate& date) {
    const QSignalBlocker block(m_edit);
    m_edit->setDate(date);
}

bool DatePicker::isUnsetAllowed() const {
    return m_unsetAllowed;
}

void DatePicker::setUnsetAllowed(bool allowed) {
    m_unsetAllowed = allowed;
    m_check->setVisible(allowed);
    updateEnabled();
}

void DatePicker::updateEnabled() {
    m_edit->setEnabled(isSet());
}
