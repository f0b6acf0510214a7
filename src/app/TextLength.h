#pragma once
// Cutting text to a length limit. Limits count UTF-16 units, as Qt's text boxes do, but a cut
// never falls inside a character: a character outside the Basic Multilingual Plane (most emoji)
// takes two units, and a text cut between them ends in half a character, which is no text at all
// (it cannot be written as UTF-8, and other programs refuse to read it).
#include <QString>
#include <QStringView>

// `at` (a place in `text`), moved back to the start of the character it would cut in two.
qsizetype WholeCharacterBoundary(QStringView text, qsizetype at);

// The longest start of `text` of at most `limit` units that ends between whole characters.
QString CutToLength(const QString& text, qsizetype limit);

// Whether the unit at `i` is half a character left by a cut made elsewhere: a surrogate without its
// mate.
bool IsHalfCharacter(QStringView text, qsizetype i);
