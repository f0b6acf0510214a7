#pragma once
// Lists and grids show their selection in the highlight colour while they have the keyboard focus
// and in a quiet tint of it otherwise, so that the control the keys go to stands out.
class QAbstractItemView;

void TintSelectionWhileUnfocused(QAbstractItemView* view);
