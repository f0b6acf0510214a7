#include "FakeSeams.h"
#include "app/ui/DatePicker.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QSignalSpy>
#include <QtTest>

class TestDatePicker : public QObject {
    Q_OBJECT
    FakeClock m_clock;

private Q_SLOTS:
    // A new picker shows today by its clock, unset, so that checking the box sets today; without
    // the unset state it holds today at once.
    void startsOnTodayByTheClock_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("unsetAllowed");
        QTest::newRow("unset, a leap day") << QDateTime(QDate(2028, 2, 29), QTime(23, 59, 59)) << true;
        QTest::newRow("always set, new year's day") << QDateTime(QDate(2031, 1, 1), QTime(0, 0)) << false;
    }
    void startsOnTodayByTheClock() {
        QFETCH(QDateTime, now);
        QFETCH(bool, unsetAllowed);
        FakeClock clock;
        clock.fixed = now;
        DatePicker picker(clock);
        picker.setUnsetAllowed(unsetAllowed);
        QCOMPARE(picker.dateEdit()->date(), now.date());
        QCOMPARE(picker.isSet(), !unsetAllowed);
        if (unsetAllowed) {
            picker.show();
            QVERIFY(QTest::qWaitForWindowExposed(&picker));
            QTest::mouseClick(picker.checkBox(), Qt::LeftButton);
            QVERIFY(picker.isSet());
        }
        QCOMPARE(picker.date(), std::optional<QDate>(now.date()));
    }

    // The check box switches the date on and off; while off the date box is greyed out and keeps
    // its date, so switching it on again brings that date back.
    void checkBoxSetsAndUnsets() {
        DatePicker picker(m_clock);
        picker.setDate(QDate(2026, 5, 17));
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QSignalSpy changed(&picker, &DatePicker::dateChanged);
        QCOMPARE(picker.date(), std::optional<QDate>(QDate(2026, 5, 17)));

        QCheckBox* check = picker.findChild<QCheckBox*>(QStringLiteral("chkSet"));
        QDateEdit* edit = picker.findChild<QDateEdit*>(QStringLiteral("dateEdit"));
        QVERIFY(check && edit);
        QVERIFY(edit->calendarPopup());
        QTest::mouseClick(check, Qt::LeftButton);
        QVERIFY(!picker.isSet());
        QCOMPARE(picker.date(), std::nullopt);
        QVERIFY(!edit->isEnabled());
        QCOMPARE(changed.count(), 1);

        QTest::mouseClick(check, Qt::LeftButton);
        QCOMPARE(picker.date(), std::optional<QDate>(QDate(2026, 5, 17)));
        QVERIFY(edit->isEnabled());
        QCOMPARE(changed.count(), 2);
    }

    // Typing in the date box changes the date; keys on the day section step it.
    void keysChangeTheDate() {
        DatePicker picker(m_clock);
        picker.setDate(QDate(2026, 5, 17));
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QDateEdit* edit = picker.dateEdit();
        edit->setFocus();
        edit->setCurrentSection(QDateTimeEdit::DaySection);
        QSignalSpy changed(&picker, &DatePicker::dateChanged);
        QTest::keyClick(edit, Qt::Key_Up);
        QCOMPARE(picker.date(), std::optional<QDate>(QDate(2026, 5, 18)));
        QCOMPARE(changed.count(), 1);
    }

    // F4 and Alt+Down open the calendar from the keyboard, as they open a drop-down list; a day
    // chosen there with the keyboard becomes the date.
    void keysOpenTheCalendar_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier);
        QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier);
    }
    void keysOpenTheCalendar() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        DatePicker picker(m_clock);
        picker.setDate(QDate(2026, 5, 17));
        picker.show();
        QVERIFY(QTest::qWaitForWindowActive(&picker));
        QDateEdit* edit = picker.dateEdit();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCalendarWidget* calendar = edit->calendarWidget();
        QTRY_VERIFY(calendar->isVisible());
        QCOMPARE(picker.date(), std::optional<QDate>(QDate(2026, 5, 17)));
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus && calendar->isAncestorOf(focus));
        QTest::keyClick(focus, Qt::Key_Right);
        QTest::keyClick(focus, Qt::Key_Return);
        QTRY_VERIFY(!calendar->isVisible());
        QCOMPARE(picker.date(), std::optional<QDate>(QDate(2026, 5, 18)));
    }

    // Unset by the program: the shown date stays, an invalid date counts as unset.
    void setDateNoneKeepsTheShownDate() {
        DatePicker picker(m_clock);
        picker.setDate(QDate(2025, 1, 2));
        picker.setDate(std::nullopt);
        QVERIFY(!picker.isSet());
        QCOMPARE(picker.dateEdit()->date(), QDate(2025, 1, 2));
        picker.setDate(QDate());
        QVERIFY(!picker.isSet());
        picker.setShownDate(QDate(2024, 7, 1));
        QVERIFY(!picker.isSet());
        picker.checkBox()->setChecked(true);
        QCOMPARE(picker.date(), std::optional<QDate>(QDate(2024, 7, 1)));
    }

    // Without the unset state the check box is hidden and the picker always holds a date.
    void withoutUnsetAlwaysHoldsADate() {
        DatePicker picker(m_clock);
        picker.setUnsetAllowed(false);
        picker.setShownDate(QDate(2026, 2, 3));
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QVERIFY(!picker.checkBox()->isVisible());
        QVERIFY(picker.dateEdit()->isEnabled());
        QCOMPARE(picker.date(), std::optional<QDate>(QDate(2026, 2, 3)));
    }
};

QTEST_MAIN(TestDatePicker)
#include "tst_datepicker.moc"
