/*
 * Draws a push button by hand: a rounded gradient face, a border that takes the highlight colour
 * when lit or default, a dotted focus ring, and the picture and caption either side by side or
 * stacked. textSize and shownIconSize feed both sizeHint and paintEvent, so the measured and
 * painted layouts agree. m_hovered is set by enter and leave events and cleared on disable.
 */
#include "app/ui/PictureButton.h"

#include <QEnterEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace {
constexpr int kPadX = 12;
constexpr int kPadY = 5;
constexpr int kGap = 6;
constexpr qreal kRadius = 4.0;
// Minimum width of a side-by-side button with a caption, so short captions do not make narrow
// buttons.
constexpr int kMinTextButtonWidth = 84;
constexpr qreal kDisabledPictureOpacity = 0.35;

QColor mix(const QColor& a, const QColor& b, qreal t) {
    return QColor::fromRgbF(a.redF() * (1 - t) + b.redF() * t, a.greenF() * (1 - t) + b.greenF() * t,
                            a.blueF() * (1 - t) + b.blueF() * t);
}
} // namespace

PictureButton::PictureButton(QWidget* parent) : PictureButton(QIcon(), QString(), parent) {}

PictureButton::PictureButton(const QString& text, QWidget* parent) : PictureButton(QIcon(), text, parent) {}

PictureButton::PictureButton(const QIcon& picture, const QString& text, QWidget* parent)
    : QPushButton(picture, text, parent) {
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::ArrowCursor);
    setIconSize(QSize(16, 16));
}

void PictureButton::setPictureAbove(bool above) {
    if (m_pictureAbove == above)
        return;
    m_pictureAbove = above;
    updateGeometry();
    update();
}

void PictureButton::setCaptionWraps(bool wraps) {
    if (m_captionWraps == wraps)
        return;
    m_captionWraps = wraps;
    updateGeometry();
    update();
}

QSize PictureButton::textSize() const {
    if (text().isEmpty())
        return QSize(0, 0);
    // Unwrapped or stacked captions are measured on one line; a stacked caption is measured
    // unwrapped even with wrapping on.
    if (!m_captionWraps || m_pictureAbove)
        return fontMetrics().size(Qt::TextShowMnemonic, text());
    // The room beside the picture, as the face lays it out.
    const QSize i = shownIconSize();
    // At least 1 pixel, so a button narrower than its padding and picture still measures. Example:
    // width 100 with a 16-pixel picture leaves 100 − 12 − 16 − 6 = 66 pixels.
    const int room = qMax(1, width() - kPadX - i.width() - (i.isEmpty() ? 0 : kGap));
    return fontMetrics()
        .boundingRect(QRect(0, 0, room, 0xFFFF), Qt::TextShowMnemonic | Qt::TextWordWrap, text())
        .size();
}

QSize PictureButton::shownIconSize() const {
    return icon().isNull() ? QSize(0, 0) : iconSize();
}

QSize PictureButton::sizeHint() const {
    const QSize t = textSize();
    const QSize i = shownIconSize();
    int w = 0;
    int h = 0;
    if (m_pictureAbove) {
        w = qMax(t.width(), i.width());
        // Stacked: the wider part sets the width, and half a gap separates picture and caption
        // only when both are there.
        h = t.height() + i.height() + (t.isEmpty() || i.isEmpty() ? 0 : kGap / 2);
    } else {
        // Side by side, e.g. a 16-pixel picture and a 40-pixel caption: 16 + 40 + 6 = 62, plus 24
        // of padding gives 86, above the 84 minimum.
        w = t.width() + i.width() + (t.isEmpty() || i.isEmpty() ? 0 : kGap);
        h = qMax(t.height(), i.height());
    }
    w += 2 * kPadX;
    h += 2 * kPadY + 2;
    if (!text().isEmpty() && !m_pictureAbove)
        w = qMax(w, kMinTextButtonWidth);
    // The height never drops below the font's line height plus padding and 4, so a button with
    // only a small picture is at least as tall as a line of text needs.
    return QSize(w, qMax(h, fontMetrics().height() + 2 * kPadY + 4));
}

QSize PictureButton::minimumSizeHint() const {
    // Layouts never squeeze the button below its preferred size.
    return sizeHint();
}

void PictureButton::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    update();
    QPushButton::enterEvent(event);
    Q_EMIT hoverEntered();
}

void PictureButton::leaveEvent(QEvent* event) {
    m_hovered = false;
    update();
    QPushButton::leaveEvent(event);
    Q_EMIT hoverLeft();
}

void PictureButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        m_hovered = false;
    QPushButton::changeEvent(event);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    const bool enabled = isEnabled();
    // A checked button is drawn as pressed, so a toggle shows its state through the face.
    const bool sunken = isDown() || isChecked();
    const bool lit = enabled && (m_hovered || sunken);
    const QColor highlight = pal.color(QPalette::Active, QPalette::Highlight);
    const QColor face = pal.color(QPalette::Button);
    const QColor base = pal.color(QPalette::Base);

    // Face: a quiet gradient at rest, tinted with the highlight colour under the mouse and when
    // pressed. A disabled button has no face at all, only a faint outline, so that it cannot be
    // taken for one that answers.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(r, kRadius, kRadius);
    if (enabled) {
        QLinearGradient grad(r.topLeft(), r.bottomLeft());
        if (sunken) {
            grad.setColorAt(0, mix(face, highlight, 0.30));
            grad.setColorAt(1, mix(face, highlight, 0.18));
        } else if (m_hovered) {
            grad.setColorAt(0, mix(base, highlight, 0.10));
            grad.setColorAt(1, mix(face, highlight, 0.22));
        } else {
            grad.setColorAt(0, base);
            grad.setColorAt(1, mix(base, face, 0.75));
        }
        p.fillPath(shape, grad);
    }

    QColor border = mix(pal.color(QPalette::Mid), face, 0.25);
    if (!enabled)
        border.setAlpha(70);
    // The default button keeps a highlight border even at rest, marking the one that Enter
    // presses.
    if (lit || (isDefault() && enabled))
        border = highlight;
    p.setPen(QPen(border, lit ? 1.2 : 1.0));
    p.drawPath(shape);
    if (hasFocus()) {
        // The keyboard's mark: a dotted ring in the text colour, plain on any face, pressed or not.
        QPainterPath inner;
        inner.addRoundedRect(r.adjusted(3, 3, -3, -3), kRadius - 1.5, kRadius - 1.5);
        p.setPen(QPen(pal.color(QPalette::ButtonText), 1.0, Qt::DotLine));
        p.drawPath(inner);
    }

    // Content: picture and caption, centred as a block; nudged by a pixel while pressed.
    const QSize t = textSize();
    const QSize i = shownIconSize();
    const QPoint nudge = isDown() ? QPoint(1, 1) : QPoint(0, 0);
    // Only half of kPadX comes off each side, so the content area is wider than the content
    // sizeHint measured.
    const QRect area = rect().adjusted(kPadX / 2, kPadY, -kPadX / 2, -kPadY).translated(nudge);
    QRect iconRect;
    QRect textRect;
    if (m_pictureAbove) {
        const int gap = (t.isEmpty() || i.isEmpty()) ? 0 : kGap / 2;
        const int top = area.top() + (area.height() - t.height() - i.height() - gap) / 2;
        iconRect = QRect(area.left() + (area.width() - i.width()) / 2, top, i.width(), i.height());
        textRect = QRect(area.left(), top + i.height() + gap, area.width(), t.height());
    } else {
        const int gap = (t.isEmpty() || i.isEmpty()) ? 0 : kGap;
        // Clamped to the area, so a long caption shrinks its own rectangle and does not push the
        // picture past the left edge.
        const int total = qMin(area.width(), t.width() + i.width() + gap);
        const int left = area.left() + (area.width() - total) / 2;
        iconRect = QRect(left, area.top() + (area.height() - i.height()) / 2, i.width(), i.height());
        // The caption gets what is left after the picture and the gap; with wrapping on, drawText
        // wraps inside it.
        textRect = QRect(left + i.width() + gap, area.top(), total - i.width() - gap, area.height());
    }
    if (!i.isEmpty()) {
        const QIcon::Mode mode = !enabled ? QIcon::Disabled : (lit ? QIcon::Active : QIcon::Normal);
        // The desktop's disabled picture alone is often barely paler than the normal one.
        p.setOpacity(enabled ? 1.0 : kDisabledPictureOpacity);
        icon().paint(&p, iconRect, Qt::AlignCenter, mode, isChecked() ? QIcon::On : QIcon::Off);
        p.setOpacity(1.0);
    }
    if (!t.isEmpty()) {
        p.setPen(pal.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        // Access-key underlines are shown only where the style's hint asks for them.
        const int mnemonic = style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this) ? Qt::TextShowMnemonic
                                                                                             : Qt::TextHideMnemonic;
        // A caption beside a picture is left-aligned so it starts right after the gap; a caption
        // alone or stacked is centred.
        const int align = (m_pictureAbove || i.isEmpty() ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter |
                          mnemonic | (m_captionWraps ? Qt::TextWordWrap : 0);
        p.drawText(textRect, align, text());
    }
}
