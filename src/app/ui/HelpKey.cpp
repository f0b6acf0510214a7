#include "app/ui/HelpKey.h"

#include "app/AppContext.h"
#include "app/Seams.h"

#include <QKeyEvent>

bool ShowHelpOnF1(const AppContext& ctx, QKeyEvent* event, int topic, HelpKeyModifiers modifiers) {
    if (event->key() != Qt::Key_F1)
        return false;
    const bool allowed = modifiers == HelpKeyModifiers::None ? event->modifiers() == Qt::NoModifier
                                                             : !(event->modifiers() & Qt::ShiftModifier);
    if (!allowed || !ctx.help)
        return false;
    ctx.help->showHelp(topic);
    event->accept();
    return true;
}
