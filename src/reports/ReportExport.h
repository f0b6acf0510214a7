#pragma once
// Where a PDF export goes: the folder proposed to the save dialog, the file name proposed there, and
// the folder remembered for the next export.
#include <QDate>
#include <QString>

class SettingsStore;

// "ReportOutDir", or the user's documents folder while it holds none; with a trailing separator.
QString ExportFolder(const SettingsStore& settings);
// The data file's name without its folder and its last four characters (".orv"), "_", and today as
// month-day-year in plain numbers: "Tasks_3-7-2026".
QString ProposedExportName(const QString& dataFilePath, const QDate& today);
// Remembers the folder of the chosen file (up to and including its last separator) in "ReportOutDir".
void RememberExportFolder(SettingsStore& settings, const QString& chosenPath);
