/*
 * Decides which data file is open by setting DataFilePath and DataFolder on the context, and makes
 * the default data file, or one the user names, from the template. Start-up goes through
 * ChooseStartupDataFile, which falls back to CreateDefaultDataFile. When the file it settles on
 * still has a problem, ChooseAnotherStartupDataFile asks again and again until DataFileProblem
 * reports nothing. The questions and the open dialog come in as callbacks, so the only messages
 * shown here are warnings and information through ctx.messages. StartupMarker steers the choices:
 * it is read before it is cleared, and StartupOpen both empties a new default file and enables
 * browsing.
 */
#include "data/DataFileLifecycle.h"

#include "app/AppContext.h"
#include "app/DialogMarkers.h"
#include "app/Seams.h"
#include "app/SettingsStore.h"
#include "data/DataFailures.h"
#include "data/DataQueries.h"
#include "data/Maintenance.h"
#include "data/RecentFiles.h"
#include "data/Schema.h"
#include "data/Template.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// Appends "/" only when it is missing, so "a/b" becomes "a/b/" and "a/b/" stays as it is; every
// folder handed out here ends in exactly one slash.
QString withSlash(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

bool isFolder(const QString& path) {
    // An empty path counts as no folder before QFileInfo is asked.
    return !path.isEmpty() && QFileInfo(path).isDir();
}
} // namespace

QString DocumentsFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Without a documents location the home folder stands in.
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
    // DataFilePath keeps the path as given, while DataFolder comes from its absolute form.
    ctx.DataFolder = withSlash(QFileInfo(path).absolutePath());
}

bool CreateDefaultDataFile(AppContext& ctx, const std::function<void()>& askSampleData) {
    const QString folder = DefaultDataFolder();
    // The result of mkpath is not checked; a folder that could not be made shows up as
    // WriteTemplate failing.
    QDir().mkpath(folder);
    ctx.DataFolder = folder;
    ctx.DataFilePath = folder + kDefaultDataFileName;
    // An existing default file is reused untouched: no template and no sample data question.
    if (QFileInfo::exists(ctx.DataFilePath))
        return true;
    if (!WriteTemplate(ctx.DataFilePath))
        return false; // not reported at start-up; the first read reports the missing file
    // After a browse choice the sample rows are deleted without asking; a failed delete is
    // reported as kSampleDataKept.
    if (ctx.StartupMarker == Marker::StartupOpen)
        ReportWriteFailure(ctx, DeleteAllData(ctx.DataFilePath), kSampleDataKept);
    else if (askSampleData)
        askSampleData();
    return true;
}

bool ChooseStartupDataFile(AppContext& ctx, const std::function<void()>& askNotFound,
                           const std::function<void()>& askSampleData, const std::function<bool()>& askUnusable,
                           const BrowseForDataFile& browse) {
    // Splitting an empty setting still gives one empty element, so first() always has an entry,
    // and that empty entry is treated as no list.
    QString first = ctx.settings->read(Key::MRUList).split(kListSeparator).first();
    if (first.isEmpty())
        first = kNoRecentFiles;
    QString problem;
    if (first == kNoRecentFiles) {
        CreateDefaultDataFile(ctx, askSampleData);
        problem = DataFileProblem(ctx.DataFilePath);
    } else if (QFileInfo::exists(first)) {
        problem = DataFileProblem(first);
        if (problem.isEmpty()) {
            SetDataFile(ctx, first);
        } else {
            // Opening it would end the program at every start: use the default data file instead.
            ctx.messages->warning(problem);
            CreateDefaultDataFile(ctx, askSampleData);
            problem = DataFileProblem(ctx.DataFilePath);
        }
    } else {
        if (askNotFound)
            askNotFound();
        CreateDefaultDataFile(ctx, askSampleData);
        // The not-found question's "new" choice is served by the default file just made, so that
        // marker is spent here.
        if (ctx.StartupMarker == Marker::StartupNew)
            ctx.StartupMarker.clear();
        problem = DataFileProblem(ctx.DataFilePath);
    }
    // The default data file gets the same check as any other: one that cannot be used is left as it
    // is, and the user browses for another, tries the default again or ends the program.
    if (!problem.isEmpty()) {
        ctx.messages->warning(problem);
        // Every branch above can end here, including the default file itself failing the check.
        return ChooseAnotherStartupDataFile(ctx, askSampleData, askUnusable, browse);
    }
    AddToRecentFiles(ctx, ctx.DataFilePath);
    return true;
}

bool ChooseAnotherStartupDataFile(AppContext& ctx, const std::function<void()>& askSampleData,
                                  const std::function<bool()>& askUnusable, const BrowseForDataFile& browse) {
    for (;;) {
        // A missing callback counts as the user ending the program.
        if (!askUnusable || !askUnusable())
            return false;
        // The marker is read before it is cleared, so a browse choice applies to this pass only.
        const bool browsing = ctx.StartupMarker == Marker::StartupOpen && browse;
        ctx.StartupMarker.clear();
        // A cancelled or unavailable browse gives an empty path, and the default file is tried
        // instead.
        const QString chosen = browsing ? browse(OpenDialogStart(ctx)) : QString();
        if (!chosen.isEmpty())
            SetDataFile(ctx, chosen);
        else
            CreateDefaultDataFile(ctx, askSampleData);
        const QString problem = DataFileProblem(ctx.DataFilePath);
        if (problem.isEmpty())
            break;
        ctx.messages->warning(problem);
    }
    AddToRecentFiles(ctx, ctx.DataFilePath);
    return true;
}

QString OpenDialogStart(const AppContext& ctx) {
    return isFolder(ctx.DataFolder) ? ctx.DataFolder : DocumentsFolder();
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
    // A non-empty text is the reason the path cannot hold a data file.
    const QString tooLong = DataFilePathProblem(path);
    if (!tooLong.isEmpty()) {
        ctx.messages->information(tooLong);
        return NewDataFileResult::Failed;
    }
    if (QFileInfo::exists(path)) {
        // Declining the overwrite leaves the existing file and the open data file untouched.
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
    // A file that was written but cannot be used (a folder without write permission) is not kept.
    const QString problem = DataFileProblem(path);
    if (!problem.isEmpty()) {
        // The refused file is removed before the message, so a failed create leaves nothing
        // behind.
        QFile::remove(path);
        ctx.messages->information(problem);
        return NewDataFileResult::Failed;
    }
    // The template has every current column; the maintenance below would add any it lacked.
    SetDataFile(ctx, path);
    if (askSampleData)
        askSampleData();
    // The sample data question comes before maintenance, and the reload after it sees the upgraded
    // file.
    UpgradeDataFile(ctx, path);
    if (reloads)
        reloads();
    AddToRecentFiles(ctx, ctx.DataFilePath);
    return NewDataFileResult::Created;
}
