/*
 * Builds two auto-repeating arrow buttons stacked in a vertical layout. Clicks on either button
 * and the plain Up and Down keys all end in the one stepped signal, true for up. The buttons never
 * take the focus, so the control itself holds it and draws its own focus frame.
 */
#include "app/ui/UpDownControl.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QToolButton>
#include <QVBoxLayout>

UpDownControl::UpDownControl(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    const auto arrow = [this, layout](Qt::ArrowType type, const char* name) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setArrowType(type);
        // A click leaves the focus where it was, so the arrow keys keep reaching this control's
        // keyPressEvent.
        b->setFocusPolicy(Qt::NoFocus);
        // Holding an arrow down repeats clicked, and with it stepped.
        b->setAutoRepeat(true);
        b->setFixedSize(18, 12);
        layout->addWidget(b);
        return b;
    };
    m_up = arrow(Qt::UpArrow, "cmdUp");
    m_down = arrow(Qt::DownArrow, "cmdDown");
    connect(m_up, &QToolButton::clicked, this, [this] { Q_EMIT stepped(true); });
    connect(m_down, &QToolButton::clicked, this, [this] { Q_EMIT stepped(false); });
}

void UpDownControl::keyPressEvent(QKeyEvent* event) {
    // Only unmodified keys step; Shift+Up and every other key go to QWidget as usual.
    if (event->modifiers() == Qt::NoModifier && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        Q_EMIT stepped(event->key() == Qt::Key_Up);
        return;
    }
    QWidget::keyPressEvent(event);
}

void UpDownControl::paintEvent(QPaintEvent*) {
    // Draws only the focus frame, and only while focused; the arrow buttons paint themselves.
    if (!hasFocus())
        return;
    QPainter p(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
}
