#pragma once
// How a group row of the next-actions and grouped views looks: grey rules above and below, a light
// blue band, the plus or minus picture at the left and the label in bold dark blue (rust red on the
// current row).
#include <QString>

class QIcon;
class QPainter;
class QRect;

// The row text of a group row: its marker ("-" expanded, "+" collapsed), a blank and the label.
QString GroupRowText(bool collapsed, const QString& label);
bool IsCollapsedText(const QString& rowText);
QString LabelOfRowText(const QString& rowText);

// Paints a group row into `rect` (the row, from (0, 0)).
void DrawGroupRow(QPainter& painter, const QRect& rect, const QString& rowText, const QIcon& plus, const QIcon& minus,
                  bool current);
