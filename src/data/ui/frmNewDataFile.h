#pragma once
// " New Data File": asks for the name and the folder of a new, blank data file, makes it from the
// template, asks about the sample data and makes it the open data file.
#include "app/ui/DialogBase.h"
#include <functional>

struct AppContext;
class PictureButton;
class QLineEdit;

class frmNewDataFile : public DialogBase {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 0;
    static constexpr int kMaxNameLength = 30;

    // reloads refills the main window's drop-down lists and views once the new file is open;
    // rebuildRecentFiles rebuilds its recent-files menu and caption before this window closes.
    frmNewDataFile(AppContext& ctx, std::function<void()> reloads, std::function<void()> rebuildRecentFiles,
                   QWidget* parent = nullptr);

    QLineEdit* txtDataFileName = nullptr;
    QLineEdit* txtDataFileLocation = nullptr;
    PictureButton* cmdBrowseFolder = nullptr;
    PictureButton* cmdCreate = nullptr;
    PictureButton* cmdCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();
    void browseFolder();
    void create();
    void askSampleData();

    AppContext& m_ctx;
    std::function<void()> m_reloads;
    std::function<void()> m_rebuildRecentFiles;
};
