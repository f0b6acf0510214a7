#pragma once
// The File menu's data file commands: a new data file, opening another one (from the open dialog
// or the recent-files entries) and the two backups. The window that owns them reloads on
// dataFileSwitched() and rebuilds its recent-files entries on recentFilesChanged().
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

struct AppContext;
class QAction;
class QWidget;

// The menu entries the commands answer.
struct DataFileActions {
    QAction* newFile = nullptr;
    QAction* open = nullptr;
    QAction* saveToDisk = nullptr;
    QAction* saveToEmail = nullptr;
    QList<QAction*> recentFiles;
};

class DataFileCommands : public QObject {
    Q_OBJECT
public:
    // Connects and enables the entries; `window` parents the commands and their dialogs.
    DataFileCommands(AppContext& ctx, const DataFileActions& actions, QWidget* window);

    // " New Data File", modally.
    void newDataFile();
    // "Open Data File...": with DialogMessage "¤MRUOPEN¤" + path that file, else the one chosen in
    // the open dialog. A file becomes the open data file only when it is a usable data file and its
    // opening-time maintenance succeeds.
    void openDataFile();
    // Recent-files entry i (0 to 2): the i-th path of the list.
    void openRecentFile(int index);
    // "Back Up To Disk...": a save dialog in the documents folder proposing ProposedBackupName,
    // then SaveDataFileCopy; a cancelled dialog ends it without a message.
    void backUpToDisk();
    // "Back Up To Email...": MakeEmailCopy, then the mail program with the copy attached. A mail
    // program that cannot be started is reported and the copy removed; a copy that could not be
    // made ends it without a message.
    void backUpToEmail();

Q_SIGNALS:
    // Another data file became the open one: everything shown from the old one is to be reloaded.
    void dataFileSwitched();
    // The recent-files list or the open data file's path changed.
    void recentFilesChanged();

private:
    // Makes the checked file the open data file and has the window reloaded; a file whose
    // maintenance fails is refused and the open one kept.
    void switchTo(const QString& path);
    // The routine behind both backup entries: the e-mail backup when DialogMessage is "Email"
    // (emptied), else the backup to disk.
    void backUpDataFile();

    AppContext& m_ctx;
    QWidget* m_window;
};
