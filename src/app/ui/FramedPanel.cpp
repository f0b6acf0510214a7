/*
 * Paints a rounded card: the body colour fills the outline, an optional header band is clipped to
 * its top, and a darker outline and the bold elided caption go on top. The content layout's top
 * margin is kept at the header height plus padding, so whatever can change the band (a caption
 * turning empty or not, a new font) recomputes the margins. FillWithFramedText builds a common
 * dialog body of caption, wrapped text and gap from such a panel.
 */
#include "app/ui/FramedPanel.h"

#include "app/ui/Look.h"

#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QVBoxLayout>

namespace {
constexpr int kSidePadding = 14;
constexpr int kBodyPadding = 12;
constexpr int kCaptionIndent = 12;
} // namespace

QColor FramedPanel::defaultBodyColor() {
    return Look::kPanelBody;
}

FramedPanel::FramedPanel(QWidget* parent) : FramedPanel(QString(), parent) {}

FramedPanel::FramedPanel(const QString& caption, QWidget* parent)
    : QWidget(parent), m_caption(caption), m_bodyColor(defaultBodyColor()) {
    setObjectName(QStringLiteral("FramedPanel"));
    // The corners outside the rounded frame show whatever lies behind the panel.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_StyledBackground, false);
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(8);
    // Going through setBodyColor makes the palette's Window colour match the body from the start.
    setBodyColor(m_bodyColor);
    updateMargins();
}

void FramedPanel::setCaption(const QString& caption) {
    if (caption == m_caption)
        return;
    // Only a switch between empty and non-empty adds or removes the band and moves the content;
    // otherwise repainting the old band is enough, e.g. renaming "Notes" to "Tasks" keeps the same
    // height.
    const bool bandChanges = caption.isEmpty() != m_caption.isEmpty();
    const QRect oldBand = headerRect();
    m_caption = caption;
    if (bandChanges) {
        updateMargins();
        update();
    } else {
        update(oldBand);
    }
}

void FramedPanel::setBodyColor(const QColor& color) {
    m_bodyColor = color;
    // Children that paint the window colour (check boxes, labels with a background) take the body's.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
    update();
}

QFont FramedPanel::captionFont() const {
    QFont f = font();
    f.setBold(true);
    return f;
}

// A panel without a caption has no header band: an empty band would only look like a missing text.
int FramedPanel::headerHeight() const {
    // Example: a bold font 16 pixels high gives a 26-pixel band.
    return m_caption.isEmpty() ? 0 : QFontMetrics(captionFont()).height() + 10;
}

void FramedPanel::updateMargins() {
    m_layout->setContentsMargins(kSidePadding, headerHeight() + kBodyPadding, kSidePadding, kBodyPadding);
}

void FramedPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        updateMargins();
        update();
    } else if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange) {
        update();
    }
    QWidget::changeEvent(event);
}

void FramedPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    // The half-pixel inset puts the 1-pixel outline on whole pixel rows, so it is neither blurred
    // nor cut at the widget's edges.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(frame, kCornerRadius, kCornerRadius);

    const QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
    p.fillPath(outline, m_bodyColor);

    // Header band: the top of the rounded frame, in the highlight colour.
    const QRect header = headerRect();
    if (!header.isEmpty()) {
        p.save();
        // Clipping to the outline rounds the band's top corners along with the frame.
        p.setClipPath(outline);
        p.fillRect(header, highlight);
        p.setPen(QPen(highlight.darker(125), 1));
        // QRect::bottom() is height minus 1, so the +0.5 centres the separator on the band's last
        // pixel row.
        p.drawLine(QPointF(0, header.bottom() + 0.5), QPointF(width(), header.bottom() + 0.5));
        p.restore();
    }

    // The outline is drawn after the band, so the band's fill never covers its rounded edge.
    p.setPen(QPen(highlight.darker(135), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);

    if (!m_caption.isEmpty()) {
        p.setFont(captionFont());
        p.setPen(palette().color(QPalette::Active, QPalette::HighlightedText));
        const QRect textRect = header.adjusted(kCaptionIndent, 0, -kCaptionIndent, 0);
        // The caption is elided to the band's width less both indents; mnemonic ampersands are
        // hidden when measuring and when drawing.
        const QString shown =
            QFontMetrics(captionFont()).elidedText(m_caption, Qt::ElideRight, textRect.width(), Qt::TextHideMnemonic);
        style()->drawItemText(&p, textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextHideMnemonic, palette(), true,
                              shown);
    }
}

// The dialog's layout is created here, so the dialog must not have one already.
FramedPanel* FillWithFramedText(QDialog* dialog, const QString& caption, const QString& text, int minTextWidth,
                                int gapAfterText) {
    auto* outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(10, 10, 10, 10);
    auto* panel = new FramedPanel(caption, dialog);
    panel->setObjectName(QStringLiteral("fraPanel"));
    outer->addWidget(panel);
    auto* label = new QLabel(text, panel);
    label->setObjectName(QStringLiteral("lblText"));
    label->setWordWrap(true);
    label->setMinimumWidth(minTextWidth);
    panel->contentLayout()->addWidget(label);
    panel->contentLayout()->addSpacing(gapAfterText);
    dialog->setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));
    return panel;
}
