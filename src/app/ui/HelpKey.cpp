/*
 * Answers F1 with a window's help topic; an application-wide filter re-sends the F1 release of a
 * control inside a dialog to the dialog itself.
 */
#include "app/ui/HelpKey.h"

#include "app/AppContext.h"
#include "app/Seams.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>

bool ShowHelpOnF1(const AppContext& ctx, QKeyEvent* event, int topic, HelpKeyModifiers modifiers) {
    if (event->key() != Qt::Key_F1)
        return false;
    // With None only a bare F1 counts; with AnyButShift Ctrl+F1 or Alt+F1 count as well, but any
    // combination holding Shift does not.
    const bool allowed = modifiers == HelpKeyModifiers::None ? event->modifiers() == Qt::NoModifier
                                                             : !(event->modifiers() & Qt::ShiftModifier);
    if (!allowed || !ctx.help)
        return false;
    ctx.help->showHelp(topic);
    event->accept();
    return true;
}

namespace {
class HelpKeyForwarder : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyRelease || !watched->isWidgetType())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = static_cast<QWidget*>(watched);
        // Windows themselves are skipped, so the copy sent to the dialog is not forwarded again.
        if (key->key() != Qt::Key_F1 || widget->isWindow() || !qobject_cast<QDialog*>(widget->window()))
            return false;
        QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(), key->count());
        QCoreApplication::sendEvent(widget->window(), &copy);
        // Returning true drops the original, so only the dialog sees this release.
        return true;
    }
};
} // namespace

void ForwardHelpKeyToDialogs(QApplication& app) {
    app.installEventFilter(new HelpKeyForwarder(&app));
}
