/*
 * Ties a button or another menu entry to a command action: the surface copies the action's enabled
 * and visible state, follows later changes, and triggers the action when it is used.
 */
#include "app/ui/CommandSurfaces.h"

#include <QAbstractButton>
#include <QAction>

namespace {
template <typename Surface> void FollowState(Surface* surface, QAction* command) {
    surface->setEnabled(command->isEnabled());
    surface->setVisible(command->isVisible());
    // The surface is the connection's context object, so these links end when the surface is
    // destroyed.
    QObject::connect(command, &QAction::enabledChanged, surface, [surface](bool on) { surface->setEnabled(on); });
    QObject::connect(command, &QAction::visibleChanged, surface,
                     [surface, command] { surface->setVisible(command->isVisible()); });
}
} // namespace

void FollowCommand(QAbstractButton* button, QAction* command) {
    FollowState(button, command);
    QObject::connect(button, &QAbstractButton::clicked, command, &QAction::trigger);
}

void FollowCommand(QAction* entry, QAction* command) {
    FollowState(entry, command);
    QObject::connect(entry, &QAction::triggered, command, &QAction::trigger);
}
