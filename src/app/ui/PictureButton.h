#pragma once
// The flat picture button of the dialogs, the toolbar and the view bar: an optional picture beside
// (or above) its caption, a light face that lights up under the mouse, and signals when the mouse
// enters and leaves it (the balloon tool tips hang on those). It is a QPushButton underneath, so
// default buttons, access keys, check states and clicked() behave as usual.
#include <QPushButton>

class PictureButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(bool pictureAbove READ pictureAbove WRITE setPictureAbove)

public:
    explicit PictureButton(QWidget* parent = nullptr);
    explicit PictureButton(const QString& text, QWidget* parent = nullptr);
    PictureButton(const QIcon& picture, const QString& text, QWidget* parent = nullptr);

    void setPicture(const QIcon& picture) { setIcon(picture); }
    QIcon picture() const { return icon(); }

    // Picture above a centred caption (view bar buttons) instead of beside it.
    bool pictureAbove() const { return m_pictureAbove; }
    void setPictureAbove(bool above);

    // A caption too wide for the button beside its picture breaks between words (view bar buttons).
    bool captionWraps() const { return m_captionWraps; }
    void setCaptionWraps(bool wraps);

    bool isHovered() const { return m_hovered; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void hoverEntered();
    void hoverLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QSize textSize() const;
    QSize shownIconSize() const;

    bool m_pictureAbove = false;
    bool m_captionWraps = false;
    bool m_hovered = false;
};
