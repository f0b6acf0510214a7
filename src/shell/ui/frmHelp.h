#pragma once
// The help window: Orvane's help pages (HTML) in a browser with Contents, Back and Forward. Links
// between the pages stay in the window; web and mail addresses go to the desktop.
#include <QWidget>

class QTextBrowser;
class PictureButton;
struct AppContext;

class frmHelp : public QWidget {
    Q_OBJECT
public:
    explicit frmHelp(AppContext& ctx, QWidget* parent = nullptr);

    // Shows a page file; a missing one shows where the pages were looked for. The title names the
    // page shown, also after Back and Forward.
    void showPage(const QString& filePath);
    // Makes the help window belong to `owner` (a modal window blocks every window but its own), or
    // stand alone for none, keeping its place and whether it shows. When the owner closes, the help
    // window stays open and passes to the modal window still open, or stands alone.
    void belongTo(QWidget* owner);
    QString pageShown() const;
    QTextBrowser* browser() const { return txtHelp; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateTitle();

    AppContext& m_ctx;
    QTextBrowser* txtHelp = nullptr;
    PictureButton* cmdContents = nullptr;
    PictureButton* cmdBack = nullptr;
    PictureButton* cmdForward = nullptr;
    QString m_contentsPath;
};
