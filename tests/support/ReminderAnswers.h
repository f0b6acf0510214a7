#pragma once
// For widget tests of reminders: reminders set in the data file, the main window's reminder timer
// held (the tests run its ticks themselves), and answers to the reminder window that record what
// it showed and press its buttons.
#include "DataFixtures.h"
#include "DialogAnswers.h"
#include "alarms/ui/frmReminder.h"
#include "app/ui/FramedPanel.h"
#include "app/ui/PictureButton.h"
#include "data/DataSession.h"
#include "data/DateStrings.h"

#include <QComboBox>
#include <QTimer>
#include <QtTest>

// Sets the task's reminder to `when`.
inline void SetReminder(const QString& path, qint64 taskId, const QDateTime& when) {
    QVERIFY(DataSession(path).exec(
        QStringLiteral("UPDATE tblTasks SET AlarmYN = -1, AlarmDateTimeString = ? WHERE TaskID = ?"),
        {EncodeDateString(when), taskId}));
}

// What one reminder window showed.
struct ShownReminder {
    QString title;       // MyFrame1's caption
    QString description; // frameDescription's caption, as the user reads it
    bool openTaskShown = false;
    QString snoozeChoice; // the choice offered first
};

// How a test answers the reminder window.
enum class ReminderAnswer { Dismiss, Snooze, OpenTask, Escape, CloseBox };

// Queues the answer to the next reminder window: `before` may act on it first (choose another
// snooze interval, tick again); `shown` collects what it showed.
inline void AnswerReminder(FakeDialogs& dialogs, ReminderAnswer answer, QList<ShownReminder>* shown = nullptr,
                           std::function<void(frmReminder*)> before = {}) {
    answerDialog<frmReminder>(dialogs, [=](frmReminder* w) {
        if (shown)
            shown->append({w->MyFrame1->caption().replace(QStringLiteral("&&"), QStringLiteral("&")),
                           w->frameDescription->caption().replace(QStringLiteral("&&"), QStringLiteral("&")),
                           w->cmdOpenTask->isVisible(), w->cboSnooze->currentText()});
        if (before)
            before(w);
        switch (answer) {
        case ReminderAnswer::Dismiss:
            QTest::mouseClick(w->cmdDismiss, Qt::LeftButton);
            break;
        case ReminderAnswer::Snooze:
            QTest::mouseClick(w->cmdSnooze, Qt::LeftButton);
            break;
        case ReminderAnswer::OpenTask:
            QTest::mouseClick(w->cmdOpenTask, Qt::LeftButton);
            break;
        case ReminderAnswer::Escape:
            QTest::keyClick(w, Qt::Key_Escape);
            break;
        case ReminderAnswer::CloseBox:
            w->close();
            break;
        }
    });
}

// Holds the window's reminder timer: the test runs each tick itself.
inline QTimer* HoldReminderTimer(QObject* window) {
    auto* timer = window->findChild<QTimer*>(QStringLiteral("tmrAlarms"));
    timer->stop();
    return timer;
}
