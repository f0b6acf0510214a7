#pragma once
// The column of view buttons `cmdMode` 0 to 10 at the left of the main window. Buttons 9 and 10
// exist but are never shown; 8 ("Brain Dump...") sits below a divider line.
#include <QList>
#include <QWidget>

class PictureButton;

class ViewButtons : public QWidget {
    Q_OBJECT
public:
    explicit ViewButtons(QWidget* parent = nullptr);
    PictureButton* button(int mode) const { return m_buttons.value(mode); }
    const QList<PictureButton*>& buttons() const { return m_buttons; }
    // Captions that carry the user's words for "Context" and "Assignee".
    void setColumnWords(const QString& contextWord, const QString& assigneeWord);
    // Shows button `mode` pressed and releases the others; while the archived list shows only
    // buttons 0 and 7 change.
    void showPressed(int mode, bool showingArchived);

Q_SIGNALS:
    void modeClicked(int mode);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<PictureButton*> m_buttons;
};
