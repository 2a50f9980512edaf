/*
 * Paints a template's check boxes and push buttons through the widget's own style, changing only
 * the placement and the default look. IndicatorRect fixes the box, and the check box's paint lays
 * out label and focus frame from it.
 */
#include "platform/ui/DialogButtons.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <algorithm>

namespace kestrune {

// A 16 x 16 style box in a control 13 high shrinks to 13 x 13 at y 0; in one 20 high it keeps 16
// and stands at y 2.
QRect DialogCheckBox::IndicatorRect() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    const int side = std::min({style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this),
                               style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, this),
                               height()});
    return QRect(0, (height() - side) / 2, side, side);
}

bool DialogCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void DialogCheckBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    QStyleOptionButton box = option;
    box.rect = IndicatorRect();
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, box);

    QStyleOptionButton label = option;
    const int gap = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
    // right() is the last pixel inside the box, hence the + 1: a box 13 wide ends at 12, and the
    // label starts at 13 plus the gap.
    label.rect = rect().adjusted(box.rect.right() + 1 + gap, 0, 0, 0);
    painter.drawControl(QStyle::CE_CheckBoxLabel, label);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->itemTextRect(fontMetrics(), label.rect, Qt::AlignLeft | Qt::AlignVCenter,
                                           isEnabled(), text()).adjusted(-1, 0, 1, 0) & rect();
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void DialogPushButton::SetDrawnAsDefault(bool drawn) {
    m_drawnAsDefault = drawn;
    update();
}

void DialogPushButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Only this local option gets the feature; the button's own default property stays as it was.
    if (m_drawnAsDefault)
        option.features |= QStyleOptionButton::DefaultButton;
    painter.drawControl(QStyle::CE_PushButton, option);
}

}  // namespace kestrune
