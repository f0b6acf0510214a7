#pragma once
// The length limit of a one-line text box. QLineEdit's own limit (maxLength) cuts what is typed,
// pasted or set by the program at that many UTF-16 units, even inside a character; the box keeps
// that limit and drops the half character such a cut leaves (TextLength.h).
class QLineEdit;

// Sets the box's maxLength and keeps its text to whole characters.
void LimitLength(QLineEdit* box, int maxLength);
