#pragma once
// For widget tests: acting on modal windows that the code under test opens.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>

// Acts on the next modal window of type T as soon as it is showing. A window that never shows is
// rejected after a few seconds, so that a fault ends in a failed check instead of a hang.
template <typename T> void whenModal(std::function<void(T*)> act) {
    auto* timer = new QTimer;
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, act, ticks] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->deleteLater();
            timer->stop();
            act(w);
        } else if (++*ticks > 500) {
            timer->deleteLater();
            timer->stop();
            if (auto* stuck = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                stuck->reject();
        }
    });
    timer->start(10);
}
