#pragma once
// The collapsed groups of a grouped view, kept between loads in the setting "<mode>Con"
// (Key::CollapsedGroups): the row text of each collapsed group row ("+ " and its label), in row order,
// joined by "¤".
//
// A "¤" inside a label is written doubled, so that it cannot split the label. Reading takes "¤¤" as
// one "¤" of a label and a single "¤" as the separator; every entry starts with its marker, never
// with "¤", so a label that ends in "¤" reads back too. A setting written by hand or by an earlier
// version, with plain "¤" joins and no "¤" in a label, reads exactly as before.
#include "app/ViewMode.h"

#include <QList>
#include <QString>
#include <QStringList>

class SettingsStore;

// The setting's text for the labels of the collapsed groups (in row order).
QString EncodeCollapsedGroups(const QStringList& collapsedLabels);
// The labels of a setting's text: each entry from its third character on (after the marker and the
// blank); empty entries are skipped.
QStringList DecodeCollapsedGroups(const QString& stored);

// The group rows (given by their labels, in row order) that a load collapses: those whose label is a
// stored one, and the group of the mode's own missing-value label (which starts collapsed after every
// load). Labels compare without regard to letter case, as the groups themselves do. Returns the
// indexes into `groupLabels`.
QList<int> GroupsCollapsedAfterLoad(const QStringList& groupLabels, const QStringList& storedLabels,
                                    const QString& missingLabel);

// Reading and writing the setting of a mode.
QStringList ReadCollapsedGroups(const SettingsStore& settings, ViewMode mode);
void WriteCollapsedGroups(SettingsStore& settings, ViewMode mode, const QStringList& collapsedLabels);
