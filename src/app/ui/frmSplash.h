#pragma once
// The splash window shown while the program starts: no caption bar, an outline that follows its
// picture (which carries the program's name), the version, and a progress bar with a caption. It
// stays on top of other windows, and steps aside while a modal dialog is open so the dialog is
// never hidden behind it.
#include <QPixmap>
#include <QWidget>

class QLabel;
class QProgressBar;

class frmSplash : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSteps = 100;

    explicit frmSplash(QWidget* parent = nullptr);

    // "1.2": major number, ".", minor number.
    static QString versionText();
    // The window's picture: the embedded splash picture, or a drawn card where there is none. The
    // colour of its top-left pixel is what the outline cuts away.
    static QPixmap splashPicture();

    // Each of these repaints the window at once.
    void setCaption(const QString& caption);
    void setPercent(int percent);
    // The same, painted at once without handling any pending event, so that no timer can run:
    // for progress shown while a change to the data file is under way.
    void paintCaption(const QString& caption);
    void paintPercent(int percent);
    // Advances the bar by steps, one at a time, msApart milliseconds apart (0: all at once).
    void advance(int steps, int msApart = 0);

    QString caption() const;
    int percent() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void paintNow();
    void repaintNow();

    bool m_steppedAside = false;
    QPixmap m_picture;
    QLabel* m_version = nullptr;
    QLabel* m_caption = nullptr;
    QProgressBar* m_bar = nullptr;
};
