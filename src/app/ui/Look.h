#pragma once
// The program's shared look: the colours and the font that more than one window paints with. A
// window that paints one of these takes it from here, so the look changes in one place. (The header
// band of the framed panels takes the palette's highlight colour, which follows the desktop.)
#include <QColor>
#include <QString>

namespace Look {
// The light body of the framed panels, the preview pane and the splash card.
inline constexpr QColor kPanelBody(250, 250, 246);
// The thin line around the preview pane and its notes frame.
inline constexpr QColor kPanelBorder(206, 206, 196);
// Navy text: the group rows of the grids and the brain dump's typing.
inline constexpr QColor kNavyText(0, 0, 128);
// The red of an overdue due date and of the line where dragged rows will go.
inline constexpr QColor kAlertRed(255, 0, 0);
// A group row of a grouped view: the band, the double lines above and below it, and its text
// while it is the current row (otherwise kNavyText).
inline constexpr QColor kGroupRowBand(150, 190, 255);
inline constexpr QColor kGroupRowLines(150, 150, 150);
inline constexpr QColor kCurrentGroupText(180, 50, 28);
// The font of the grids, the preview pane and the printed reports.
inline const QString kFontFamily = QStringLiteral("Tahoma");
} // namespace Look
