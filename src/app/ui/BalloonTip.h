#pragma once
// A balloon tool tip pointing at a control: an information sign, a bold title and lines of text
// in a rounded bubble with a pointer. It closes by itself after a while, when clicked, when the
// mouse leaves the control or the control is hidden, and on demand. One object serves any number
// of controls: showing it for another control moves it there.
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

class BalloonTip : public QWidget {
    Q_OBJECT

public:
    static constexpr int kDefaultTimeoutMs = 7000;

    explicit BalloonTip(QWidget* parent = nullptr);
    ~BalloonTip() override;

    // Shows the balloon pointing at the control; text lines are separated by "\n".
    void showFor(QWidget* control, const QString& title, const QString& text, int timeoutMs = kDefaultTimeoutMs);
    void closeBalloon();

    bool isShowing() const { return isVisible(); }
    QWidget* control() const { return m_control; }
    QString title() const { return m_title; }
    QString text() const { return m_text; }
    // The global point the pointer's tip touches, and whether the bubble hangs below it.
    QPoint pointerTip() const { return m_anchor; }
    bool pointsUp() const { return m_pointsUp; }

Q_SIGNALS:
    void closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFont titleFont() const;
    QSize bodySize() const;
    void placeAt(QWidget* control);
    void updateShapeMask();
    QRect bodyRect() const;
    void watch(QWidget* control);

    QPointer<QWidget> m_control;
    QString m_title;
    QString m_text;
    QTimer m_timer;
    QPoint m_anchor;
    bool m_pointsUp = true;
    int m_pointerX = 0; // the pointer's x inside the window
};
