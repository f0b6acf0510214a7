/*
 * Shows a frameless splash window that stays on top while the program starts. The picture is the
 * bundled splash resource or, failing that, a card drawn in code, and the window is masked to the
 * picture's shape. A title and version sit over the picture, with a caption and a progress bar
 * below them. Callers move the caption and the bar through setCaption, setPercent and advance;
 * each of these repaints at once and runs pending non-input events, so the window is drawn while
 * start-up work is running.
 */
#include "shell/ui/frmSplash.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>

namespace {
const QString kPicturePath = QStringLiteral(":/pictures/splash.png");
const QColor kBarColor(52, 106, 196);
const QColor kCutColor(255, 0, 255); // the drawn card's see-through colour

// The card drawn when the program carries no splash picture: a rounded card with a coloured top on
// a background of the cut-away colour.
QPixmap drawnCard() {
    // The corners outside the rounded rectangle keep kCutColor, so the top-left pixel that the
    // constructor reads for its mask has that colour.
    const QSize size(480, 280);
    QPixmap pix(size);
    pix.fill(kCutColor);
    QPainter p(&pix);
    // The outline is drawn without smoothing, so every pixel is either card or cut away.
    p.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath card;
    card.addRoundedRect(QRectF(0, 0, size.width(), size.height()), 18, 18);
    QLinearGradient body(0, 0, 0, size.height());
    body.setColorAt(0.0, QColor(40, 82, 160));
    body.setColorAt(0.55, QColor(58, 112, 200));
    // The stops at 0.55 and 0.56 make a step, not a blend: the blue top ends sharply at about 154
    // of the 280 pixels.
    body.setColorAt(0.56, QColor(250, 250, 246));
    body.setColorAt(1.0, QColor(236, 238, 242));
    p.fillPath(card, body);

    p.setRenderHint(QPainter::Antialiasing, true);
    // Later strokes are clipped to the card, so they never reach the cut-away corners.
    p.setClipPath(card);
    // A large check mark as the program's emblem, faint over the coloured top.
    QPen mark(QColor(255, 255, 255, 60), 26, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(mark);
    p.drawPolyline(QPolygonF({QPointF(330, 70), QPointF(372, 118), QPointF(450, 20)}));
    QPen check(QColor(214, 40, 40), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(check);
    p.drawPolyline(QPolygonF({QPointF(392, 92), QPointF(412, 114), QPointF(446, 66)}));
    p.setPen(QPen(QColor(30, 60, 120), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(card);
    return pix;
}
} // namespace

QString frmSplash::versionText() {
    // Built from the version macros; for example, major 2 and minor 5 give 2.5.
    return QString::number(ORVANE_VERSION_MAJOR) + QLatin1Char('.') + QString::number(ORVANE_VERSION_MINOR);
}

QPixmap frmSplash::splashPicture() {
    QPixmap pix;
    // A resource that exists but fails to load also gives a null pixmap, and so the drawn card.
    if (QFile::exists(kPicturePath))
        pix.load(kPicturePath);
    return pix.isNull() ? drawnCard() : pix;
}

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Orvane"));
    // Showing the splash does not take focus from the active window.
    setAttribute(Qt::WA_ShowWithoutActivating);

    m_picture = splashPicture();
    setFixedSize(m_picture.size());
    // Cut away every pixel of the top-left pixel's colour.
    const QColor cut = m_picture.toImage().pixelColor(0, 0);
    setMask(m_picture.createMaskFromColor(cut, Qt::MaskInColor));

    auto* layout = new QVBoxLayout(this);
    // For the drawn 480 by 280 card: the sides are max(24, 30) = 30, the top 280/8 = 35 and the
    // bottom max(22, 28) = 28.
    const int side = qMax(24, width() / 16);
    layout->setContentsMargins(side, height() / 8, side, qMax(22, height() / 10));
    layout->setSpacing(4);

    m_title = new QLabel(QStringLiteral("Orvane"), this);
    m_title->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = m_title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 2.6);
    titleFont.setBold(true);
    m_title->setFont(titleFont);

    m_version = new QLabel(QStringLiteral("Version ") + versionText(), this);
    m_version->setObjectName(QStringLiteral("lblVersion"));
    QFont versionFont = m_version->font();
    versionFont.setPointSizeF(versionFont.pointSizeF() * 1.15);
    m_version->setFont(versionFont);

    // The title and version are white over the coloured top, while the caption below is dark over
    // the pale bottom.
    QPalette onPicture = palette();
    onPicture.setColor(QPalette::WindowText, Qt::white);
    m_title->setPalette(onPicture);
    m_version->setPalette(onPicture);

    m_caption = new QLabel(QStringLiteral("Initializing..."), this);
    m_caption->setObjectName(QStringLiteral("lblCaption"));
    QPalette captionPalette = palette();
    captionPalette.setColor(QPalette::WindowText, QColor(40, 44, 52));
    m_caption->setPalette(captionPalette);

    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("prgSplash"));
    m_bar->setRange(0, kSteps);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);
    m_bar->setFixedHeight(14);
    m_bar->setStyleSheet(QStringLiteral("QProgressBar { border: 1px solid rgb(150,158,172); border-radius: 3px;"
                                        " background: white; }"
                                        "QProgressBar::chunk { background: rgb(%1,%2,%3); border-radius: 2px; }")
                             .arg(kBarColor.red())
                             .arg(kBarColor.green())
                             .arg(kBarColor.blue()));

    layout->addWidget(m_title);
    layout->addWidget(m_version);
    layout->addStretch(1);
    layout->addWidget(m_caption);
    layout->addWidget(m_bar);

    // Centres the window on the available area of its screen. With no screen, the window stays
    // where it is.
    if (QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

// Only the picture is painted here; the child labels and the bar draw themselves on top of it.
void frmSplash::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, m_picture);
}

QString frmSplash::caption() const { return m_caption->text(); }

int frmSplash::percent() const { return m_bar->value(); }

void frmSplash::setCaption(const QString& caption) {
    m_caption->setText(caption);
    repaintNow();
}

void frmSplash::setPercent(int percent) {
    // Out-of-range values are clamped: -5 becomes 0, and anything above kSteps becomes kSteps.
    m_bar->setValue(qBound(0, percent, kSteps));
    repaintNow();
}

// Moves the bar one unit per step and stops at kSteps. With a pause, it repaints and sleeps
// between steps but not after the last one: advance(3, 50) from 0 gives 1, 2, 3 with two pauses,
// 100 ms in all, then a final repaint.
void frmSplash::advance(int steps, int msApart) {
    for (int i = 0; i < steps; ++i) {
        if (m_bar->value() >= kSteps)
            break;
        m_bar->setValue(m_bar->value() + 1);
        if (msApart > 0 && i + 1 < steps) {
            repaintNow();
            QThread::msleep(static_cast<unsigned long>(msApart));
        }
    }
    repaintNow();
}

void frmSplash::repaintNow() {
    if (!isVisible())
        return;
    m_caption->repaint();
    m_bar->repaint();
    // User input is excluded, so clicks and keys wait while paint and window events are handled.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
