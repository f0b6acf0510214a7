/*
 * Works out where another window's change of the notes lands in the text typed here. Each side is
 * reduced by changeOf to one replaced stretch of the shared base, and their stretch is moved by
 * the length change of mine when it lies after mine.
 */
#include "views/NotesMerge.h"

namespace {
// The stretch [start, end) of `base` that `changed` replaced, and what it put there.
TextReplacement changeOf(const QString& base, const QString& changed) {
    qsizetype prefix = 0;
    while (prefix < base.size() && prefix < changed.size() && base.at(prefix) == changed.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    // The suffix may not reach into the common prefix, so an insertion such as base "abcdef" and
    // changed "abXcdef" gives prefix 2 and suffix 4, that is {2, 2, "X"}, and never a negative
    // stretch.
    while (suffix < base.size() - prefix && suffix < changed.size() - prefix &&
           base.at(base.size() - 1 - suffix) == changed.at(changed.size() - 1 - suffix))
        ++suffix;
    return {prefix, base.size() - suffix, changed.mid(prefix, changed.size() - suffix - prefix)};
}
} // namespace

std::optional<TextReplacement> TheirChangeInMine(const QString& base, const QString& mine, const QString& theirs) {
    const TextReplacement my = changeOf(base, mine);
    const TextReplacement their = changeOf(base, theirs);
    // Ending at or before my start, their positions in base are still valid in mine. Equal
    // insertion points land here, which puts theirs first.
    if (their.end <= my.start)
        return their;
    if (their.start >= my.end) {
        // With base "abcdef", mine "abXcdef" ({2, 2, "X"}) and theirs "abcdeY" ({5, 6, "Y"}),
        // shift is 1 and the result is {6, 7, "Y"}, which replaces the "f" of mine.
        const qsizetype shift = mine.size() - base.size();
        return TextReplacement{their.start + shift, their.end + shift, their.text};
    }
    return std::nullopt;
}
