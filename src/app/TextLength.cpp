/*
 * Surrogate-aware helpers: CutToLength uses WholeCharacterBoundary to step back off a pair, and
 * IsHalfCharacter detects a lone surrogate.
 */
#include "app/TextLength.h"

qsizetype WholeCharacterBoundary(QStringView text, qsizetype at) {
    if (at <= 0)
        return 0;
    if (at >= text.size())
        return text.size();
    // For example, "ab" followed by one emoji is four units; cutting at 3 gives 2, which leaves
    // "ab".
    return text.at(at - 1).isHighSurrogate() && text.at(at).isLowSurrogate() ? at - 1 : at;
}

QString CutToLength(const QString& text, qsizetype limit) {
    if (text.size() <= limit)
        return text;
    return text.left(WholeCharacterBoundary(text, qMax<qsizetype>(limit, 0)));
}

bool IsHalfCharacter(QStringView text, qsizetype i) {
    const QChar c = text.at(i);
    if (c.isHighSurrogate())
        return i + 1 == text.size() || !text.at(i + 1).isLowSurrogate();
    return c.isLowSurrogate() && (i == 0 || !text.at(i - 1).isHighSurrogate());
}
