#pragma once
// A text box whose whole text is selected whenever it gets the focus, by key or by click.
class QLineEdit;

void SelectAllOnFocus(QLineEdit* edit);
