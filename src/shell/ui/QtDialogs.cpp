/*
 * Chooses the owner for new modal windows and runs a dialog until it closes.
 */
#include "shell/ui/QtDialogs.h"

#include <QApplication>
#include <QDialog>

QWidget* ownerWindow() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

int QtDialogs::exec(QDialog& dialog) {
    return dialog.exec();
}
