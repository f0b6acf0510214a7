#pragma once
// Bringing another window's change of a task's notes into the text typed here, when both started
// from the same notes and changed different parts of them.
#include <QString>
#include <optional>

// Replace the characters [start, end) by text.
struct TextReplacement {
    qsizetype start = 0;
    qsizetype end = 0;
    QString text;
};

// The replacement that applies their change of `base` to `mine`. Each change is taken as the one
// stretch between the common beginning and the common end. None when the two stretches overlap;
// two insertions at the same place put theirs first.
std::optional<TextReplacement> TheirChangeInMine(const QString& base, const QString& mine, const QString& theirs);
