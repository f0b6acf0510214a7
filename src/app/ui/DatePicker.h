#pragma once
// A date that may be unset: a check box ("chkSet") switches the date on or off, and the date box
// ("dateEdit") next to it opens a calendar. While unset the date box is greyed out and keeps the
// date it last showed, so checking the box again brings that date back. Without the unset state
// (setUnsetAllowed(false)) the check box is hidden and the picker always holds a date.
// Tab goes to the check box, then to the date box. F4 and Alt+Down open the calendar. Until a date
// is given, the picker shows today by the clock it was made with.
#include <QDate>
#include <QWidget>
#include <optional>

class Clock;
class QCheckBox;
class QDateEdit;
class QKeyEvent;

// F4 and Alt+Down open a date box's calendar, as they open a drop-down list.
bool OpensCalendar(const QKeyEvent* event);
// Opens the calendar of a date box that has one, as a press on its button does.
void OpenCalendar(QDateEdit* edit);

class DatePicker : public QWidget {
    Q_OBJECT
public:
    explicit DatePicker(const Clock& clock, QWidget* parent = nullptr);

    // The date, or none while unset.
    std::optional<QDate> date() const;
    bool isSet() const;
    // Shows the date; none (or an invalid date) unsets the picker and leaves the shown date as it was.
    void setDate(const std::optional<QDate>& date);
    // The date shown while unset, and the one a check of the box brings back.
    void setShownDate(const QDate& date);

    bool isUnsetAllowed() const;
    void setUnsetAllowed(bool allowed);

    QCheckBox* checkBox() const { return m_check; }
    QDateEdit* dateEdit() const { return m_edit; }

Q_SIGNALS:
    // The date or the set/unset state changed, by the user or by setDate().
    void dateChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateEnabled();

    QCheckBox* m_check = nullptr;
    QDateEdit* m_edit = nullptr;
    bool m_unsetAllowed = true;
};
