#pragma once
// The frame the two quick alarm windows share: the caption " Quick Alarms", the program's icon, a
// modal dialog with a fixed border and only a close box, and a framed panel filling it.
#include "app/ui/FramedPanel.h"

#include <QDialog>
#include <QIcon>
#include <QVBoxLayout>

inline FramedPanel* FrameQuickAlarmWindow(QDialog* dialog, const QString& name, const QString& panelCaption,
                                          const QString& panelName) {
    dialog->setObjectName(name);
    dialog->setWindowTitle(QStringLiteral(" Quick Alarms"));
    dialog->setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));
    dialog->setModal(true);
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(10, 10, 10, 10);
    auto* panel = new FramedPanel(panelCaption, dialog);
    panel->setObjectName(panelName);
    outer->addWidget(panel);
    return panel;
}
