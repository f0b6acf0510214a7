#pragma once
// Shows the busy pointer and, given a window, holds its repaints for as long as the guard lives.
// Leaving the scope on any path (a return, an exception) gives both back; guards nest, and the
// innermost one leaves the window as it found it. An operation behind the busy pointer counts as
// under way (OperationGuard): the reminder check waits for it to end.
#include "app/OperationGuard.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

class BusyGuard {
public:
    explicit BusyGuard(QWidget* window = nullptr) : m_window(window) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (m_window) {
            m_updatesWereEnabled = m_window->updatesEnabled();
            m_window->setUpdatesEnabled(false);
        }
    }
    ~BusyGuard() {
        if (m_window)
            m_window->setUpdatesEnabled(m_updatesWereEnabled);
        QApplication::restoreOverrideCursor();
    }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    OperationGuard m_operation;
    QPointer<QWidget> m_window;
    bool m_updatesWereEnabled = true;
};
