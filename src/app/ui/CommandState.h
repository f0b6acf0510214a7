#pragma once
// Commands are enabled and disabled by the views as their rules say, but a command whose window
// or operation is not part of the program yet stays disabled whatever the rules ask.
#include <QObject>
#include <QVariant>

inline void MarkImplemented(QObject* command) { command->setProperty("orvaneImplemented", true); }
inline bool IsImplemented(const QObject* command) { return command->property("orvaneImplemented").toBool(); }

// `command` is a QAction or a QWidget.
template <typename Command> void SetCommandEnabled(Command* command, bool enabled) {
    if (command)
        command->setEnabled(enabled && IsImplemented(command));
}
