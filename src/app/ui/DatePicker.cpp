/*
 * Builds the picker from a check box and a date box in one row and funnels their signals into one
 * dateChanged. The date counts only while the box is ticked or the unset state is off, and the
 * date box is enabled only then. An event filter turns F4 and Alt+Down on the date box into a
 * press on its drop-down arrow.
 */
#include "app/ui/DatePicker.h"

#include "app/Seams.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

bool OpensCalendar(const QKeyEvent* event) {
    return event->key() == Qt::Key_F4 || (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier));
}

void OpenCalendar(QDateEdit* edit) {
    QStyleOptionComboBox combo;
    combo.initFrom(edit);
    combo.editable = true;
    combo.subControls = QStyle::SC_All;
    const QRect button = edit->style()->subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ComboBoxArrow, edit);
    // A style that gives no arrow rectangle yields an invalid one; the press then lands 4 pixels
    // in from the right edge at half height.
    const QPointF at = button.isValid() ? QPointF(button.center()) : QPointF(edit->width() - 4, edit->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, edit->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &press);
}

DatePicker::DatePicker(const Clock& clock, QWidget* parent) : QWidget(parent) {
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
    m_edit->setDate(clock.today());
    layout->addWidget(m_check);
    layout->addWidget(m_edit, 1);
    setTabOrder(m_check, m_edit);
    // The filter sees the date box's keys before the box does, so F4 and Alt+Down can be taken
    // over.
    m_edit->installEventFilter(this);
    // Toggling changes the set state even when the date stays the same, so it always emits.
    connect(m_check, &QCheckBox::toggled, this, [this] {
        updateEnabled();
        Q_EMIT dateChanged();
    });
    connect(m_edit, &QDateEdit::dateChanged, this, [this] {
        // Edits to a greyed-out, unset date do not change the picker's value, so they stay silent.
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
    // Without the unset state the check box is ignored, and the picker counts as set whatever it
    // shows.
    return !m_unsetAllowed || m_check->isChecked();
}

void DatePicker::setDate(const std::optional<QDate>& date) {
    const bool set = date && date->isValid();
    // Blocking both children keeps their own handlers from emitting, so one call emits dateChanged
    // exactly once.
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

bool DatePicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit && event->type() == QEvent::KeyPress && OpensCalendar(static_cast<QKeyEvent*>(event))) {
        OpenCalendar(m_edit);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void DatePicker::updateEnabled() {
    m_edit->setEnabled(isSet());
}
