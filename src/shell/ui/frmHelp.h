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

    // Shows a page file; a missing one shows where the pages were looked for.
    void showPage(const QString& filePath);
    QString pageShown() const;
    QTextBrowser* browser() const { return txtHelp; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    AppContext& m_ctx;
    QTextBrowser* txtHelp = nullptr;
    PictureButton* cmdContents = nullptr;
    PictureButton* cmdBack = nullptr;
    PictureButton* cmdForward = nullptr;
    QString m_contentsPath;
};
