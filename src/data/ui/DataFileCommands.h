#pragma once
// The File menu's data file commands: a new data file, opening another one (from the open dialog
// or the recent-files entries) and the two backups. Owned by the main window, which it reloads
// after every switch of data file.
#include <QObject>
#include <QString>
#include <functional>

struct AppContext;
class frmMain;

class DataFileCommands : public QObject {
    Q_OBJECT
public:
    // Connects and enables mnuNew, mnuOpen, the recent-files entries, mnuSaveToDisk and mnuSaveToEmail.
    DataFileCommands(AppContext& ctx, frmMain* window);

    // " New Data File", modally.
    void newDataFile();
    // "Open Data File...": with DialogMessage "¤MRUOPEN¤" + path that file, else the one chosen in
    // the open dialog. A file becomes the open data file only when it is a usable data file.
    void openDataFile();
    // Recent-files entry i (0 to 2): the i-th path of the list.
    void openRecentFile(int index);
    void backUpToDisk();
    void backUpToEmail();

private:
    // Makes the checked file the open data file and reloads the window.
    void switchTo(const QString& path);

    AppContext& m_ctx;
    frmMain* m_window;
};
