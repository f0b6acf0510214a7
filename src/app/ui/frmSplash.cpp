#include "app/ui/frmSplash.h"

#include "app/ui/Look.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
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
const QColor kCutColor(255, 0, 255);  // the drawn card's see-through colour
const QColor kEmblemRed(217, 52, 43); // the check mark and the line under the coloured top

// The card drawn when the program carries no splash picture, laid out as the picture is: the name
// on a coloured top, a plain lower band for the version and the progress bar, on a background of
// the cut-away colour.
QPixmap drawnCard() {
    const QSize size(480, 300);
    const int bandTop = 222;
    QPixmap pix(size);
    pix.fill(kCutColor);
    QPainter p(&pix);
    // The outline is drawn without smoothing, so every pixel is either card or cut away.
    p.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath card;
    card.addRoundedRect(QRectF(0, 0, size.width(), size.height()), 22, 22);
    p.fillPath(card, QColor(30, 62, 124));
    QPainterPath inner;
    inner.addRoundedRect(QRectF(2, 2, size.width() - 4, size.height() - 4), 20, 20);
    p.fillPath(inner, Look::kPanelBody);

    p.setRenderHint(QPainter::Antialiasing, true);
    p.setClipPath(inner);
    QLinearGradient top(0, 0, 0, bandTop);
    top.setColorAt(0, QColor(62, 118, 212));
    top.setColorAt(1, QColor(40, 84, 166));
    p.fillRect(QRect(0, 0, size.width(), bandTop), top);
    p.fillRect(QRect(0, bandTop - 3, size.width(), 3), kEmblemRed);

    // Emblem: a red check mark on a light tile.
    const QRectF tile(40, 64, 90, 90);
    p.setPen(QPen(QColor(195, 202, 213), 1));
    p.setBrush(QColor(245, 247, 251));
    p.drawRoundedRect(tile, 16, 16);
    p.setPen(QPen(kEmblemRed, 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(60, 110), QPointF(80, 132), QPointF(112, 86)}));

    QFont name;
    name.setPixelSize(64);
    name.setBold(true);
    p.setFont(name);
    p.setPen(Qt::white);
    p.drawText(QRect(150, 60, 310, 76), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Orvane"));
    QFont subtitle;
    subtitle.setPixelSize(22);
    p.setFont(subtitle);
    p.setPen(QColor(214, 226, 247));
    p.drawText(QRect(154, 138, 310, 32), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Get things done"));
    return pix;
}
} // namespace

QString frmSplash::versionText() {
    return QString::number(ORVANE_VERSION_MAJOR) + QLatin1Char('.') + QString::number(ORVANE_VERSION_MINOR);
}

QPixmap frmSplash::splashPicture() {
    QPixmap pix;
    if (QFile::exists(kPicturePath))
        pix.load(kPicturePath);
    return pix.isNull() ? drawnCard() : pix;
}

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Orvane"));
    setAttribute(Qt::WA_ShowWithoutActivating);

    m_picture = splashPicture();
    setFixedSize(m_picture.size());
    // Cut away every pixel of the top-left pixel's colour.
    const QColor cut = m_picture.toImage().pixelColor(0, 0);
    setMask(m_picture.createMaskFromColor(cut, Qt::MaskInColor));

    // The picture carries the name; the version, the caption and the bar sit in its plain lower band.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(26, 0, 26, 18);
    layout->setSpacing(6);
    layout->addStretch(1);

    QPalette onBand = palette();
    onBand.setColor(QPalette::WindowText, QColor(40, 44, 52));

    m_caption = new QLabel(QStringLiteral("Initializing..."), this);
    m_caption->setObjectName(QStringLiteral("lblCaption"));
    m_caption->setPalette(onBand);

    m_version = new QLabel(QStringLiteral("Version ") + versionText(), this);
    m_version->setObjectName(QStringLiteral("lblVersion"));
    QPalette versionPalette = onBand;
    versionPalette.setColor(QPalette::WindowText, QColor(90, 98, 112));
    m_version->setPalette(versionPalette);
    m_version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* row = new QHBoxLayout;
    row->addWidget(m_caption, 1);
    row->addWidget(m_version);
    layout->addLayout(row);

    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("prgSplash"));
    m_bar->setRange(0, kSteps);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);
    m_bar->setFixedHeight(14);
    m_bar->setStyleSheet(QStringLiteral("QProgressBar { border: 1px solid rgb(160,168,182); border-radius: 4px;"
                                        " background: white; }"
                                        "QProgressBar::chunk { background: rgb(%1,%2,%3); border-radius: 3px; }")
                             .arg(kBarColor.red())
                             .arg(kBarColor.green())
                             .arg(kBarColor.blue()));
    layout->addWidget(m_bar);

    if (QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

bool frmSplash::event(QEvent* event) {
    // A modal dialog blocks every other window: the question, the file dialog or the message it
    // shows must not open behind the splash, which stays on top.
    if (event->type() == QEvent::WindowBlocked && isVisible()) {
        m_steppedAside = true;
        hide();
    } else if (event->type() == QEvent::WindowUnblocked && m_steppedAside) {
        m_steppedAside = false;
        show();
    } else if (event->type() == QEvent::Close) {
        m_steppedAside = false; // closed for good: nothing to come back to
    }
    return QWidget::event(event);
}

void frmSplash::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, m_picture);
}

QString frmSplash::caption() const {
    return m_caption->text();
}

int frmSplash::percent() const {
    return m_bar->value();
}

void frmSplash::setCaption(const QString& caption) {
    m_caption->setText(caption);
    repaintNow();
}

void frmSplash::setPercent(int percent) {
    m_bar->setValue(qBound(0, percent, kSteps));
    repaintNow();
}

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

void frmSplash::paintCaption(const QString& caption) {
    m_caption->setText(caption);
    paintNow();
}

void frmSplash::paintPercent(int percent) {
    m_bar->setValue(qBound(0, percent, kSteps));
    paintNow();
}

void frmSplash::paintNow() {
    if (!isVisible())
        return;
    m_caption->repaint();
    m_bar->repaint();
}

void frmSplash::repaintNow() {
    if (!isVisible())
        return;
    paintNow();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
