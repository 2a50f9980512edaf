#pragma once
// The dropped list of a drop-down: below the field, its height by lines.
class QComboBox;

namespace kestrune {

// Makes the list drop below the field as a plain list of so many lines, as the classic
// drop-down lists did, instead of the desktop style's menu over the field. One style shared
// by every drop-down: a style sheet each would build a style and parse its rules per control
// before the first paint.
void DropListBelowField(QComboBox* combo);

// Makes the drop-down's list show `lines` entries at a time (more scroll). Returns the classic
// height of the control with its list dropped: selection field + lines x entry height +
// 4 x the 2-pixel 3D edge. The closed control keeps its width, place and stacking order.
int SizeComboDropDown(QComboBox* combo, int lines);

// The classic dropped height that SizeComboDropDown last gave `combo` (0 when never sized).
int DroppedHeight(const QComboBox* combo);

}  // namespace kestrune
