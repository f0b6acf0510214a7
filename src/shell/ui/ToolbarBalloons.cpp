#include "shell/ui/ToolbarBalloons.h"

#include "app/AppContext.h"
#include "app/ui/BalloonTip.h"
#include "app/ui/PictureButton.h"
#include "shell/ui/MainToolbar.h"
#include "shell/ui/ViewButtons.h"

#include <QComboBox>
#include <QEvent>

ToolbarBalloons::ToolbarBalloons(AppContext& ctx, MainToolbar& toolbar, ViewButtons& viewButtons, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_toolbar(toolbar) {
    m_balloon = new BalloonTip(toolbar.window());
    m_balloon->setObjectName(QStringLiteral("ToolbarBalloonTip"));
    QList<PictureButton*> buttons = toolbar.buttons();
    for (int mode = 0; mode <= 8; ++mode)
        buttons << viewButtons.button(mode);
    for (PictureButton* b : buttons) {
        connect(b, &PictureButton::hoverEntered, this, [this, b] { showFor(b); });
        connect(b, &PictureButton::hoverLeft, m_balloon, &BalloonTip::closeBalloon);
    }
    // The box shows its balloon once each time the mouse comes onto it.
    toolbar.cboWhichTasks->installEventFilter(this);
    connect(toolbar.cboWhichTasks, &QComboBox::currentIndexChanged, m_balloon, &BalloonTip::closeBalloon);
}

void ToolbarBalloons::showFor(QWidget* control) {
    // A second enter while the balloon shows for the control is the same visit.
    if (!m_ctx.ToolTips || (m_balloon->isShowing() && m_balloon->control() == control))
        return;
    const BalloonText b = BalloonFor(control->objectName(), m_ctx.ContextColName, m_ctx.AssigneeColName,
                                     m_toolbar.cmdPreviewPane->isChecked());
    if (b.title.isEmpty())
        return;
    m_balloon->showFor(control, b.title, m_counter.count(b.text));
}

bool ToolbarBalloons::eventFilter(QObject* watched, QEvent* event) {
    // One balloon per visit: an enter can come twice before the mouse leaves again. The balloon
    // itself closes when the mouse leaves the box or presses on it; the keys that open the box's
    // list close it too.
    if (watched == m_toolbar.cboWhichTasks) {
        if (event->type() == QEvent::Enter && !m_inTasksToShow) {
            m_inTasksToShow = true;
            showFor(m_toolbar.cboWhichTasks);
        } else if (event->type() == QEvent::Leave) {
            m_inTasksToShow = false;
        } else if (event->type() == QEvent::KeyPress) {
            m_balloon->closeBalloon();
        }
    }
    return QObject::eventFilter(watched, event);
}
