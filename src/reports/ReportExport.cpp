/*
 * Proposes the export folder and file name for the save dialog and stores the folder finally
 * picked. A stored value equal to the list separator means no folder, and the documents folder is
 * used instead.
 */
#include "reports/ReportExport.h"

#include "app/SettingsKeys.h"
#include "app/SettingsStore.h"
#include "data/DataFileLifecycle.h"

#include <QFileInfo>

namespace {
QString withSeparator(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}
} // namespace

QString ExportFolder(const SettingsStore& settings) {
    const QString stored = settings.read(Key::ReportOutDir);
    return stored != QString(kListSeparator) ? withSeparator(stored) : DocumentsFolder();
}

QString ProposedExportName(const QString& dataFilePath, const QDate& today) {
    QString name = QFileInfo(dataFilePath).fileName();
    // Drops the last four characters whatever they are.
    name.chop(4);
    return name + QStringLiteral("_%1-%2-%3").arg(today.month()).arg(today.day()).arg(today.year());
}

void RememberExportFolder(SettingsStore& settings, const QString& chosenPath) {
    const int last = chosenPath.lastIndexOf(QLatin1Char('/'));
    // A path without any '/' leaves the stored folder unchanged.
    if (last >= 0)
        settings.write(Key::ReportOutDir, chosenPath.left(last + 1));
}
