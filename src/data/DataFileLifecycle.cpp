#include "data/DataFileLifecycle.h"

#include "data/DataQueries.h"
#include "data/Maintenance.h"
#include "data/RecentFiles.h"
#include "data/Schema.h"
#include "data/Template.h"
#include "shell/AppContext.h"
#include "shell/Seams.h"
#include "shell/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString withSlash(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

bool isFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}
} // namespace

QString DocumentsFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return withSlash(folder);
}

QString DefaultDataFolder() {
    return DocumentsFolder() + QStringLiteral("Orvane Data/");
}

QString DefaultDataFilePath() {
    return DefaultDataFolder() + kDefaultDataFileName;
}

void SetDataFile(AppContext& ctx, const QString& path) {
    ctx.DataFilePath = path;
    ctx.DataFolder = withSlash(QFileInfo(path).absolutePath());
}

bool CreateDefaultDataFile(AppContext& ctx, const std::function<void()>& askSampleData) {
    const QString folder = DefaultDataFolder();
    QDir().mkpath(folder);
    ctx.DataFolder = folder;
    ctx.DataFilePath = folder + kDefaultDataFileName;
    if (QFileInfo::exists(ctx.DataFilePath))
        return true;
    if (!WriteTemplate(ctx.DataFilePath))
        return false; // not reported at start-up; the first read reports the missing file
    if (ctx.StartupMarker == kOpenMarker)
        DeleteAllData(ctx.DataFilePath);
    else if (askSampleData)
        askSampleData();
    return true;
}

void ChooseStartupDataFile(AppContext& ctx, const std::function<void()>& askNotFound,
                           const std::function<void()>& askSampleData) {
    QString first = ctx.settings->readText(kRecentFilesKey, kNoRecentFiles).split(kListSeparator).first();
    if (first.isEmpty())
        first = kNoRecentFiles;
    if (first == kNoRecentFiles) {
        CreateDefaultDataFile(ctx, askSampleData);
    } else if (QFileInfo::exists(first)) {
        const QString problem = DataFileProblem(first);
        if (problem.isEmpty()) {
            SetDataFile(ctx, first);
        } else {
            // Opening it would end the program at every start: use the default data file instead.
            ctx.messages->warning(problem);
            CreateDefaultDataFile(ctx, askSampleData);
        }
    } else {
        if (askNotFound)
            askNotFound();
        CreateDefaultDataFile(ctx, askSampleData);
        if (ctx.StartupMarker == kNewMarker)
            ctx.StartupMarker.clear();
    }
    AddToRecentFiles(ctx, ctx.DataFilePath);
}

QString DefaultNewDataFileLocation() {
    const QString dataFolder = DefaultDataFolder();
    return isFolder(dataFolder) ? dataFolder : DocumentsFolder();
}

QString NewDataFileBrowseStart(const QString& shownLocation) {
    return isFolder(shownLocation) ? withSlash(shownLocation) : DefaultNewDataFileLocation();
}

QString NewDataFilePath(const QString& location, const QString& name) {
    return location + name + QStringLiteral(".orv");
}

NewDataFileResult CreateNewDataFile(AppContext& ctx, const QString& path, const std::function<void()>& askSampleData,
                                    const std::function<void()>& reloads) {
    if (QFileInfo::exists(path)) {
        if (!ctx.messages->question(QStringLiteral("File \"") + path + QStringLiteral("\" already exists. Overwrite?"),
                                    QStringLiteral("Overwrite File?")))
            return NewDataFileResult::NotOverwritten;
        QFile existing(path);
        if (!existing.remove()) {
            ctx.messages->information(
                QStringLiteral("Error #%1 - %2.").arg(int(existing.error())).arg(existing.errorString()));
            return NewDataFileResult::Failed;
        }
    }
    if (!WriteTemplate(path)) {
        ctx.messages->information(
            QStringLiteral("Error - File could not be created. Please contact Velmora Technical Support."));
        return NewDataFileResult::Failed;
    }
    SetDataFile(ctx, path);
    for (const char* column : {"TaskCompleteDateString", "TaskDueDateString", "AlarmDateTimeString"}) {
        const QString name = QString::fromLatin1(column);
        if (!ColumnExists(path, QStringLiteral("tblTasks"), name))
            AddTextColumn(path, QStringLiteral("tblTasks"), name, QStringLiteral("CHAR"), 100);
    }
    if (askSampleData)
        askSampleData();
    UpgradeDataFile(ctx, path);
    FillEmptyDateStrings(ctx);
    if (reloads)
        reloads();
    FinishDataFileSwitch(ctx);
    return NewDataFileResult::Created;
}

void FinishDataFileSwitch(AppContext& ctx) {
    ctx.sounds->playPop();
    AddToRecentFiles(ctx, ctx.DataFilePath);
}
