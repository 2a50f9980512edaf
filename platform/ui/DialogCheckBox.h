#pragma once
// The check box of a dialog template: the whole rectangle the template gives it is the control,
// as a classic check box is. A click anywhere inside it toggles it (a plain QCheckBox answers
// only over its box and text), and the box is drawn no taller than the control, so that
// nothing of it is cut off in a row of 8 dialog units.
#include <QCheckBox>

namespace kestrune {

class DialogCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

    // Where the box is drawn: the style's size, no larger than the control's height, at the
    // left and centred from top to bottom.
    QRect IndicatorRect() const;

protected:
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kestrune
