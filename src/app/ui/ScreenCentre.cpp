/*
 * Centres a window on its parent's screen, or on the primary screen without one, and leaves it
 * where it is when neither exists.
 */
#include "app/ui/ScreenCentre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CentreOnScreen(QWidget* window) {
    const QWidget* parent = window->parentWidget();
    QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window->move(screen->availableGeometry().center() - window->rect().center());
}
