#include "shell/ui/QtMessages.h"

#include "app/OperationGuard.h"
#include "shell/ui/QtDialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace {
int run(QMessageBox::Icon icon, const QString& text, const QString& title, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton, QMessageBox::StandardButton escapeButton) {
    QMessageBox box(icon, title, text, buttons, ownerWindow());
    // Texts carry names the user typed; show them as they are.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    box.setEscapeButton(escapeButton);
    if (!QApplication::windowIcon().isNull())
        box.setWindowIcon(QApplication::windowIcon());
    // The command that asks waits inside the box: no reminder may pop up and act meanwhile.
    const OperationGuard underWay;
    return box.exec();
}
} // namespace

void QtMessages::information(const QString& text, const QString& title) {
    run(QMessageBox::Information, text, title, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok);
}

void QtMessages::warning(const QString& text, const QString& title) {
    run(QMessageBox::Warning, text, title, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtMessages::question(const QString& text, const QString& title) {
    return run(QMessageBox::Question, text, title, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
               QMessageBox::No) == QMessageBox::Yes;
}
