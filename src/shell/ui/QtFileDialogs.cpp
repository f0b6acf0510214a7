/*
 * Runs Qt's file dialogs over the current owner window. It converts the program's
 * "description|pattern" filters to Qt's form, and a typed save name that has no extension gets the
 * filter's first one.
 */
#include "shell/ui/QtFileDialogs.h"

#include "data/FileNames.h"
#include "shell/ui/QtDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>

QString QtFileDialogs::toQtFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    // Steps through description and pattern pairs; a trailing description with no pattern text
    // gets an empty one, which falls back to "*" below.
    for (int i = 0; i < parts.size(); i += 2) {
        QString description = parts.at(i).trimmed();
        const QString patternText = i + 1 < parts.size() ? parts.at(i + 1) : QString();
        // The description's own "(*.EXT)" is replaced by the patterns actually matched.
        static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
        description.remove(trailingPatterns);

        QStringList patterns;
        // Skips empties and duplicates, so a pattern with no letters, such as "*.1", appears once
        // rather than twice.
        auto add = [&patterns](const QString& pattern) {
            if (!pattern.isEmpty() && !patterns.contains(pattern))
                patterns << pattern;
        };
        for (QString pattern : patternText.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            pattern = pattern.trimmed();
            // "All Files|*.*" thus becomes "All Files (*)".
            if (pattern == QLatin1String("*.*") || pattern == QLatin1String("*")) {
                add(QStringLiteral("*"));
                continue;
            }
            add(pattern.toLower());
            add(pattern.toUpper());
        }
        // A pair with neither description nor patterns, such as the empty field after a trailing
        // "|", is dropped.
        if (patterns.isEmpty() && description.isEmpty())
            continue;
        if (patterns.isEmpty())
            patterns << QStringLiteral("*");
        // "|*.txt" gives "*.txt *.TXT (*.txt *.TXT)".
        if (description.isEmpty())
            description = patterns.join(QLatin1Char(' '));
        result << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return result.join(QStringLiteral(";;"));
}

QString QtFileDialogs::openFile(const QString& title, const QString& startDir, const QString& filter) {
    return QFileDialog::getOpenFileName(ownerWindow(), title, startDir, toQtFilter(filter));
}

QString QtFileDialogs::saveFile(const QString& title, const QString& startDir, const QString& proposedName,
                                const QString& filter) {
    QString start = startDir;
    // The proposed name is joined to the start directory so the dialog opens there with the name
    // filled in; with no directory the name is passed alone.
    if (!proposedName.isEmpty())
        start = startDir.isEmpty() ? proposedName : QDir(startDir).filePath(proposedName);
    const QString chosen = QFileDialog::getSaveFileName(ownerWindow(), title, start, toQtFilter(filter), nullptr,
                                                        QFileDialog::DontConfirmOverwrite);
    // An empty result means the dialog was cancelled, and it is returned unchanged.
    return chosen.isEmpty() ? chosen : WithDefaultExtension(chosen, defaultExtension(filter));
}

QString QtFileDialogs::defaultExtension(const QString& filter) {
    // The first pattern of the first file type: "*.orv" gives "orv"; "*" gives none.
    const QString pattern = filter.section(QLatin1Char('|'), 1, 1).section(QLatin1Char(';'), 0, 0).trimmed();
    return pattern.startsWith(QLatin1String("*.")) && pattern.indexOf(QLatin1Char('*'), 2) < 0 ? pattern.mid(2)
                                                                                               : QString();
}

QString QtFileDialogs::chooseFolder(const QString& title, const QString& startDir) {
    return QFileDialog::getExistingDirectory(ownerWindow(), title, startDir, QFileDialog::ShowDirsOnly);
}
