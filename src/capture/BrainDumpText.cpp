/*
 * Applies the brain dump's text rules to plain strings. It splits text into logical lines as
 * [start, end) ranges, finds the caret's line for the counter, checks whether typing keeps the
 * lines it touches within kBrainDumpLineLimit, and collects the non-blank lines that Next walks
 * through. lineRanges is the splitter shared by UpdateLineInfo, TypingFits and CollectLines, while
 * lineAt finds one line around a position without splitting the whole text. Every caret or
 * selection position is clamped to the text before use.
 */
#include "capture/BrainDumpText.h"

namespace {
bool isLineBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// The logical lines of a text as [start, end) ranges; "\r\n" is one break.
struct LineRange {
    int start = 0;
    int end = 0;
};

// Always yields at least one range: an empty text gives {0,0}, and a text ending in a break gets a
// final empty line. For example "ab\r\ncd" gives {0,2} and {4,6}, because the \n after \r is
// skipped, while "\n\r" counts as two breaks.
QList<LineRange> lineRanges(QStringView text) {
    QList<LineRange> lines;
    int start = 0;
    const int n = int(text.size());
    for (int i = 0; i < n; ++i) {
        if (!isLineBreak(text[i]))
            continue;
        lines.append({start, i});
        if (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    lines.append({start, n});
    return lines;
}

// The range of the line holding `position` (a position right after a break starts the next line).
LineRange lineAt(QStringView text, int position) {
    position = qBound(0, position, int(text.size()));
    int start = position;
    while (start > 0 && !isLineBreak(text[start - 1]))
        --start;
    int end = position;
    while (end < text.size() && !isLineBreak(text[end]))
        ++end;
    return {start, end};
}
} // namespace

int CharCount(QStringView text, QStringView pattern, bool caseSensitive) {
    if (text.isEmpty() || pattern.isEmpty())
        return 0;
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    int count = 0;
    // Searching again from at + 1, not from past the match, counts overlapping matches: "aa" in
    // "aaa" is found at 0 and 1, giving 2.
    for (qsizetype at = text.indexOf(pattern, 0, cs); at >= 0; at = text.indexOf(pattern, at + 1, cs))
        ++count;
    return count;
}

LineInfo UpdateLineInfo(QStringView text, int caretPosition) {
    caretPosition = qBound(0, caretPosition, int(text.size()));
    const QList<LineRange> lines = lineRanges(text);
    LineInfo info;
    info.lineCount = int(lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        const bool lastOrBefore = i + 1 == lines.size() || caretPosition < lines[i + 1].start;
        if (lastOrBefore) {
            info.caretLine = i + 1;
            info.caretLineLength = lines[i].end - lines[i].start;
            break;
        }
    }
    return info;
}

bool TypingFits(QStringView text, int selectionStart, int selectionEnd, QStringView typed) {
    const int size = int(text.size());
    const int from = qBound(0, qMin(selectionStart, selectionEnd), size);
    const int to = qBound(0, qMax(selectionStart, selectionEnd), size);
    // The text as it would be, around the typed part: the lines that typing touches are those from
    // the start of the line holding `from` to the end of the line holding `to`.
    const LineRange first = lineAt(text, from);
    const LineRange last = lineAt(text, to);
    // Only the touched lines are rebuilt and split again, since the typed text may itself hold
    // breaks. For example the line "abc" with selection [1,2) and typed "X" becomes "aXc", of
    // length 3.
    const QString changed = text.mid(first.start, from - first.start).toString() + typed.toString() +
                            text.mid(to, last.end - to).toString();
    for (const LineRange& line : lineRanges(changed)) {
        if (line.end - line.start > kBrainDumpLineLimit)
            return false;
    }
    return true;
}

QStringView TrimBlanks(QStringView text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u' ')
        ++start;
    while (end > start && text[end - 1] == u' ')
        --end;
    return text.mid(start, end - start);
}

bool HasMoreThanBlanks(QStringView text) {
    return !TrimBlanks(text).isEmpty();
}

CollectedLines CollectLines(const QString& text) {
    CollectedLines collected;
    if (!HasMoreThanBlanks(text)) {
        collected.boxText = text;
        return collected;
    }
    for (const LineRange& range : lineRanges(text)) {
        const QString line = text.mid(range.start, range.end - range.start);
        if (HasMoreThanBlanks(line)) {
            collected.lines << line;
            // The box is rebuilt with \n whatever breaks the text had, so \r\n and the separators
            // become \n, and blank lines disappear.
            collected.boxText += line + QLatin1Char('\n');
        }
    }
    return collected;
}
