/*
 * A frameless tool-tip window that draws a bubble whose pointer aims at a control. showFor stores
 * the text, watches the control through an event filter, positions the window and pointer, clips
 * the window with a mask and starts a single-shot timer. The timer, a click on the balloon, or a
 * Leave, Hide, press or enabled-change event on the control all lead to closeBalloon. placeAt sets
 * m_pointsUp and m_pointerX, which updateShapeMask and paintEvent then read, and all three build
 * on the layout from bodySize and bodyRect.
 */
#include "app/ui/BalloonTip.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QScreen>

namespace {
constexpr int kMargin = 10;
constexpr int kIconSize = 20;
constexpr int kIconGap = 8;
constexpr int kTitleGap = 4;
constexpr int kPointerHeight = 12;
constexpr int kPointerHalfWidth = 9;
constexpr int kPointerInset = 26; // from the bubble's left edge to the pointer, where there is room
constexpr qreal kRadius = 8.0;
} // namespace

BalloonTip::BalloonTip(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("BalloonTip"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &BalloonTip::closeBalloon);
}

BalloonTip::~BalloonTip() {
    // m_control is a QPointer, so it is null once the control has been destroyed.
    if (m_control)
        m_control->removeEventFilter(this);
}

QFont BalloonTip::titleFont() const {
    QFont f = font();
    f.setBold(true);
    return f;
}

QSize BalloonTip::bodySize() const {
    const QSize titleSize = QFontMetrics(titleFont()).size(0, m_title);
    const QSize textSize = m_text.isEmpty() ? QSize(0, 0) : fontMetrics().size(0, m_text);
    const int columnWidth = qMax(titleSize.width(), textSize.width());
    const int titleRow = qMax(kIconSize, titleSize.height());
    const int height = titleRow + (m_text.isEmpty() ? 0 : kTitleGap + textSize.height());
    // A title 100 wide and 16 high with text 150 wide and 30 high gives width 10+20+8+150+10+4 =
    // 202 and height 10 + (20+4+30) + 10 = 74. The title row is never shorter than the icon.
    return QSize(kMargin + kIconSize + kIconGap + columnWidth + kMargin + 4, kMargin + height + kMargin);
}

QRect BalloonTip::bodyRect() const {
    const QSize body = bodySize();
    return QRect(QPoint(0, m_pointsUp ? kPointerHeight : 0), body);
}

void BalloonTip::showFor(QWidget* control, const QString& title, const QString& text, int timeoutMs) {
    if (!control)
        return;
    m_title = title;
    m_text = text;
    // placeAt must run before updateShapeMask, which reads the m_pointsUp and m_pointerX it sets
    // and the new height. Starting the timer again restarts the countdown for a balloon that is
    // already shown.
    watch(control);
    placeAt(control);
    updateShapeMask();
    show();
    update();
    m_timer.start(timeoutMs);
}

void BalloonTip::watch(QWidget* control) {
    // Showing the balloon again for the same control keeps the one filter instead of installing it
    // twice.
    if (m_control == control)
        return;
    if (m_control)
        m_control->removeEventFilter(this);
    m_control = control;
    m_control->installEventFilter(this);
}

void BalloonTip::placeAt(QWidget* control) {
    const QSize body = bodySize();
    const QSize total(body.width(), body.height() + kPointerHeight);
    QScreen* screen = control->screen() ? control->screen() : QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 4096, 4096);

    // Hang below the control; go above it when the bottom of the screen is too close.
    const QPoint below = control->mapToGlobal(QPoint(control->width() / 2, control->height()));
    const QPoint above = control->mapToGlobal(QPoint(control->width() / 2, 0));
    // The balloon hangs below whenever it fits there, and also when it fits neither below nor
    // above. It turns over only when it overflows the bottom but fits above.
    m_pointsUp = below.y() + total.height() <= avail.bottom() || above.y() - total.height() < avail.top();
    m_anchor = m_pointsUp ? below : above;

    int left = m_anchor.x() - kPointerInset;
    left = qMin(left, avail.right() + 1 - total.width());
    // qMax comes last, so a balloon wider than the screen keeps its left edge on screen. An anchor
    // at x 50 on a screen from 0 to 1919, with a width of 202, gives left 24.
    left = qMax(left, avail.left());
    const int top = m_pointsUp ? m_anchor.y() : m_anchor.y() - total.height();
    // The pointer stays clear of the rounded corners. In the example above it sits at 26, but an
    // anchor at x 5, whose left is pushed to 0, gives 17 rather than 5.
    m_pointerX =
        qBound(int(kRadius) + kPointerHalfWidth, m_anchor.x() - left, total.width() - int(kRadius) - kPointerHalfWidth);
    setGeometry(QRect(QPoint(left, top), total));
}

void BalloonTip::updateShapeMask() {
    // Clip the window to the bubble (with a pixel to spare for the smoothed edge), so that it keeps
    // its shape also where the desktop cannot show see-through windows.
    QPainterPath shape;
    const QRectF body = bodyRect();
    shape.addRoundedRect(body, kRadius, kRadius);
    QPolygonF pointer;
    if (m_pointsUp)
        pointer << QPointF(m_pointerX - kPointerHalfWidth, body.top() + 1) << QPointF(m_pointerX, 0)
                << QPointF(m_pointerX + kPointerHalfWidth, body.top() + 1);
    else
        pointer << QPointF(m_pointerX - kPointerHalfWidth, body.bottom() - 1) << QPointF(m_pointerX, height())
                << QPointF(m_pointerX + kPointerHalfWidth, body.bottom() - 1);
    shape.addPolygon(pointer);
    shape = shape.simplified();
    QPainterPathStroker stroker;
    // A stroke of width 2 reaches one pixel outside the outline, and uniting it with the shape
    // gives the spare pixel.
    stroker.setWidth(2);
    const QPainterPath widened = stroker.createStroke(shape).united(shape);
    setMask(QRegion(widened.toFillPolygon().toPolygon()));
}

void BalloonTip::closeBalloon() {
    m_timer.stop();
    if (m_control) {
        m_control->removeEventFilter(this);
        m_control = nullptr;
    }
    // closed is emitted only when a visible balloon hides, so repeated calls signal once.
    if (isVisible()) {
        hide();
        Q_EMIT closed();
    }
}

void BalloonTip::mousePressEvent(QMouseEvent* event) {
    event->accept();
    closeBalloon();
}

bool BalloonTip::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_control) {
        switch (event->type()) {
        case QEvent::Leave:
        case QEvent::Hide:
        case QEvent::MouseButtonPress:
        case QEvent::EnabledChange:
            closeBalloon();
            break;
        default:
            break;
        }
    }
    // The base filter's result is returned, so the control still receives its events, including
    // the press that closed the balloon.
    return QWidget::eventFilter(watched, event);
}

void BalloonTip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-pixel border on pixel centres, which keeps the antialiased
    // outline sharp and inside the window.
    const QRectF body = QRectF(bodyRect()).adjusted(0.5, 0.5, -0.5, -0.5);

    QPainterPath bubble;
    bubble.addRoundedRect(body, kRadius, kRadius);
    QPolygonF pointer;
    if (m_pointsUp)
        pointer << QPointF(m_pointerX - kPointerHalfWidth, body.top() + 1) << QPointF(m_pointerX, 0.5)
                << QPointF(m_pointerX + kPointerHalfWidth, body.top() + 1);
    else
        pointer << QPointF(m_pointerX - kPointerHalfWidth, body.bottom() - 1) << QPointF(m_pointerX, height() - 0.5)
                << QPointF(m_pointerX + kPointerHalfWidth, body.bottom() - 1);
    bubble.addPolygon(pointer);
    bubble = bubble.simplified();

    const QColor back = palette().color(QPalette::ToolTipBase);
    const QColor ink = palette().color(QPalette::ToolTipText);
    QLinearGradient grad(body.topLeft(), body.bottomLeft());
    grad.setColorAt(0, back.lighter(104));
    grad.setColorAt(1, back);
    p.fillPath(bubble, grad);
    QColor border = ink;
    border.setAlpha(140);
    p.setPen(QPen(border, 1));
    p.drawPath(bubble);

    // Information sign: a blue disc with a white "i".
    const QRectF icon(body.left() + kMargin, body.top() + kMargin, kIconSize, kIconSize);
    QRadialGradient disc(icon.center() - QPointF(3, 4), kIconSize);
    disc.setColorAt(0, QColor(96, 156, 236));
    disc.setColorAt(1, QColor(30, 88, 184));
    p.setPen(QPen(QColor(22, 66, 140), 1));
    p.setBrush(disc);
    p.drawEllipse(icon.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const qreal cx = icon.center().x();
    // The dot and stem of the "i" are fractions of kIconSize, so they scale with the icon.
    p.drawEllipse(QPointF(cx, icon.top() + kIconSize * 0.27), kIconSize * 0.09, kIconSize * 0.09);
    p.drawRoundedRect(QRectF(cx - kIconSize * 0.08, icon.top() + kIconSize * 0.40, kIconSize * 0.16, kIconSize * 0.42),
                      1.2, 1.2);

    // Title beside the sign, text lines under the title.
    const QFontMetrics titleMetrics(titleFont());
    const int column = int(icon.right()) + kIconGap;
    const int titleHeight = qMax(kIconSize, titleMetrics.height());
    const QRect titleRect(column, int(body.top()) + kMargin, int(body.right()) - column - kMargin, titleHeight);
    p.setPen(ink);
    p.setFont(titleFont());
    p.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter, m_title);
    if (!m_text.isEmpty()) {
        p.setFont(font());
        const QRect textRect(column, titleRect.bottom() + 1 + kTitleGap, titleRect.width(),
                             int(body.bottom()) - titleRect.bottom() - kTitleGap);
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignTop, m_text);
    }
}
