/*
 * Gives each dialog F1 help through ShowHelpOnF1 and, for screen-centred ones, centres the dialog
 * on every show.
 */
#include "app/ui/DialogBase.h"

#include "app/ui/CentreOnScreen.h"

#include <QKeyEvent>

DialogBase::DialogBase(const AppContext& ctx, int helpTopic, QWidget* parent, Placement placement,
                       HelpKeyModifiers helpModifiers)
    : QDialog(parent), m_helpContext(ctx), m_helpTopic(helpTopic), m_placement(placement),
      m_helpModifiers(helpModifiers) {}

void DialogBase::keyReleaseEvent(QKeyEvent* event) {
    if (!ShowHelpOnF1(m_helpContext, event, m_helpTopic, m_helpModifiers))
        QDialog::keyReleaseEvent(event);
}

void DialogBase::showEvent(QShowEvent* event) {
    // This runs on every show, so a dialog the user moved and then reopened returns to the centre.
    QDialog::showEvent(event);
    if (m_placement == Placement::ScreenCentre)
        CentreOnScreen(this);
}
