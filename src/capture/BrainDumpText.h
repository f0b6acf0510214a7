#pragma once
// The rules of the brain dump's text box, without the box: one task per line, at most 80
// characters a line while typing, the counter of characters left in the caret's line, and the
// lines that "Next" hands on one by one.
//
// Lines are the text's logical lines: a line break of any form ends one ("\r\n", "\r", "\n", and
// the line and paragraph separators U+2028 and U+2029). Blanks are spaces only: a line of spaces
// is empty, but line breaks and tabs are not blanks.
#include <QString>
#include <QStringList>
#include <QStringView>

inline constexpr int kBrainDumpLineLimit = 80;

// The number of places at which `pattern` occurs in `text`, overlapping ones included; compared
// exactly when caseSensitive is true, else without regard to letter case. 0 for an empty text or
// pattern.
int CharCount(QStringView text, QStringView pattern, bool caseSensitive);

// Where the caret is: the number of lines, the 1-based line holding the caret and that line's
// length in characters (0 for an empty text).
struct LineInfo {
    int lineCount = 1;
    int caretLine = 1;
    int caretLineLength = 0;
};
LineInfo UpdateLineInfo(QStringView text, int caretPosition);

// What the counter shows: the characters left in the caret's line, negative past the limit.
inline int CharactersRemaining(const LineInfo& info) {
    return kBrainDumpLineLimit - info.caretLineLength;
}

// Whether typing `typed` over the characters [selectionStart, selectionEnd) leaves every line it
// touches within the limit. Without a selection this is the plain rule: a character goes in while
// the caret's line holds fewer than 80. A line already longer (pasted) takes no typed character
// unless typing over a selection brings it down to the limit.
bool TypingFits(QStringView text, int selectionStart, int selectionEnd, QStringView typed);

// The text without the spaces at either end.
QStringView TrimBlanks(QStringView text);
// Whether the text holds more than spaces ("Next" is enabled exactly then).
bool HasMoreThanBlanks(QStringView text);

// The lines "Next" walks through: every line that holds more than spaces, in order and unchanged
// (leading and trailing spaces kept), and the text the box is left with. A text of spaces only
// keeps the box as it is and captures nothing; otherwise the box holds the captured lines, each
// followed by a line break.
struct CollectedLines {
    QStringList lines;
    QString boxText;
};
CollectedLines CollectLines(const QString& text);
