#pragma once
// The dropped list of a drop-down: below the field, its height by lines.
#include <QComboBox>

namespace kestrune {

// A drop-down whose list drops below the field as a plain list of so many lines, as the
// classic drop-down lists did, instead of the desktop style's menu over the field. The style
// that says so (one for every drop-down) and the drop-down's accessible name are given to the
// list when it drops: given earlier, they would build each list before the first paint.
class DropDownList : public QComboBox {
public:
    using QComboBox::QComboBox;
    void showPopup() override;
};

// Makes the drop-down's list show `lines` entries at a time (more scroll). Returns the classic
// height of the control with its list dropped: selection field + lines x entry height +
// 4 x the 2-pixel 3D edge. The closed control keeps its width, place and stacking order.
int SizeComboDropDown(QComboBox* combo, int lines);

// The classic dropped height that SizeComboDropDown last gave `combo` (0 when never sized).
int DroppedHeight(const QComboBox* combo);

}  // namespace kestrune
