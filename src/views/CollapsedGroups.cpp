/*
 * Turns the labels of collapsed groups into one settings text and back, and picks the rows a load
 * collapses. Encode and Decode invert each other, and Read and Write only wrap them around the
 * mode's setting key. Callers write the labels in row order and later pass the labels they read
 * back to GroupsCollapsedAfterLoad.
 */
#include "views/CollapsedGroups.h"

#include "app/SettingsStore.h"
#include "data/TextFold.h"

#include <QSet>

namespace {
const QString kCollapsedMarker = QStringLiteral("+ ");
const QString kDoubledSeparator = QString(2, kListSeparator);
} // namespace

QString EncodeCollapsedGroups(const QStringList& collapsedLabels) {
    QStringList entries;
    for (const QString& label : collapsedLabels) {
        QString entry = kCollapsedMarker + label;
        // The marker goes on before the doubling, so "a¤b" is stored as "+ a¤¤b".
        entries << entry.replace(kListSeparator, kDoubledSeparator);
    }
    return entries.join(kListSeparator);
}

QStringList DecodeCollapsedGroups(const QString& stored) {
    QStringList labels;
    QString entry;
    const auto finish = [&] {
        if (!entry.isEmpty())
            labels << entry.mid(2);
        entry.clear();
    };
    // Example: "+ x¤¤¤+ y" reads the first "¤¤" as one literal "¤", then the lone "¤" ends the
    // entry "+ x¤", giving the labels "x¤" and "y".
    for (qsizetype i = 0; i < stored.size(); ++i) {
        if (stored.at(i) != kListSeparator) {
            entry += stored.at(i);
        } else if (i + 1 < stored.size() && stored.at(i + 1) == kListSeparator) {
            entry += kListSeparator; // "¤¤": one "¤" of the label
            ++i;
        } else {
            finish();
        }
    }
    // This flushes the last entry, which has no separator after it.
    finish();
    return labels;
}

QList<int> GroupsCollapsedAfterLoad(const QStringList& groupLabels, const QStringList& storedLabels,
                                    const QString& missingLabel) {
    QSet<QString> collapsed;
    for (const QString& label : storedLabels)
        collapsed.insert(FoldText(label));
    const QString missing = FoldText(missingLabel);
    QList<int> rows;
    for (int i = 0; i < groupLabels.size(); ++i) {
        const QString folded = FoldText(groupLabels.at(i));
        // An empty missingLabel is left out, since its folded form would match rows whose label is
        // empty.
        if (collapsed.contains(folded) || (!missingLabel.isEmpty() && folded == missing))
            rows << i;
    }
    return rows;
}

QStringList ReadCollapsedGroups(const SettingsStore& settings, ViewMode mode) {
    return DecodeCollapsedGroups(settings.readText(Key::CollapsedGroups(mode), QString()));
}

void WriteCollapsedGroups(SettingsStore& settings, ViewMode mode, const QStringList& collapsedLabels) {
    settings.writeText(Key::CollapsedGroups(mode), EncodeCollapsedGroups(collapsedLabels));
}
