#pragma once
// For widget tests: typed answers to the modal windows the code under test opens through the
// dialog seam.
#include "FakeSeams.h"

#include <QDialog>
#include <QTest>
#include <functional>

// Queues an answer to the next window: shown (not modal) so that keys and clicks reach it, then
// acted on. A window of another type is rejected without the action, which the test then misses.
template <typename T> void answerDialog(FakeDialogs& dialogs, std::function<void(T*)> act) {
    dialogs.answers.enqueue([act](QDialog& dialog) {
        auto* window = qobject_cast<T*>(&dialog);
        if (!window)
            return int(QDialog::Rejected);
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            return int(QDialog::Rejected);
        act(window);
        window->hide();
        return window->result();
    });
}
