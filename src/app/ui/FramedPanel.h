#pragma once
// The framed panel that gives the dialogs their shared look: a card with rounded corners, a header
// band in the palette's highlight colour carrying the caption in bold, and a light body. The
// dialog's content goes into contentLayout().
#include <QColor>
#include <QString>
#include <QWidget>

class QDialog;
class QVBoxLayout;

class FramedPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(QColor bodyColor READ bodyColor WRITE setBodyColor)

public:
    static constexpr int kCornerRadius = 10;
    static QColor defaultBodyColor(); // red 250, green 250, blue 246

    explicit FramedPanel(QWidget* parent = nullptr);
    explicit FramedPanel(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

    QColor bodyColor() const { return m_bodyColor; }
    void setBodyColor(const QColor& color);

    // The layout below the header band that holds the panel's content.
    QVBoxLayout* contentLayout() const { return m_layout; }

    int headerHeight() const;
    QRect headerRect() const { return QRect(0, 0, width(), headerHeight()); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateMargins();
    QFont captionFont() const;

    QString m_caption;
    QColor m_bodyColor;
    QVBoxLayout* m_layout = nullptr;
};

// Fills a dialog with a framed panel ("fraPanel") under the caption holding the text ("lblText"),
// wrapped and at least minTextWidth pixels wide, then a gap; the dialog gets the program's icon.
// The caller adds its own rows (check box, buttons) to the panel's contentLayout().
FramedPanel* FillWithFramedText(QDialog* dialog, const QString& caption, const QString& text, int minTextWidth,
                                int gapAfterText);
