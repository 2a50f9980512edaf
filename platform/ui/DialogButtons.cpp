/*
 * Draws the check box and push button of a dialog in place of Qt's own painting, still through the
 * current style. The check box's painting starts from one box rectangle, from which the label and
 * then the focus frame are placed, while clicks are tested against the whole widget. The push
 * button adds its default look and focus frame at paint time only, so neither changes which button
 * Enter presses.
 */
#include "platform/ui/DialogButtons.h"

#include "platform/ui/LinkColours.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QPen>
#include <QStylePainter>
#include <algorithm>

namespace kestrune {

QRect DialogCheckBox::IndicatorRect() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    // The smallest of the three keeps the box square and inside the control: a 13 by 13 indicator
    // gives side 13 at top 1 in a height of 16, but side 10 at top 0 in a height of 10.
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
    // QRect::right() is the last pixel inside the box, hence the + 1: side 13 and gap 6 start the
    // label at 19.
    label.rect = rect().adjusted(box.rect.right() + 1 + gap, 0, 0, 0);
    painter.drawControl(QStyle::CE_CheckBoxLabel, label);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // One pixel wider than the text on either side, then clipped to the widget.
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
    if (m_drawnAsDefault)
        option.features |= QStyleOptionButton::DefaultButton;
    painter.drawControl(QStyle::CE_PushButton, option);
    if (option.state & QStyle::State_HasFocus) {
        // A frame inside the edge that stands out from the button in any palette (styles draw
        // theirs faintly, or not at all): the highlight colour, brightened or darkened as needed.
        const QColor colour = ReadableOn(palette().color(QPalette::Highlight), palette().color(QPalette::Button),
                                         kFocusFrameContrast);
        painter.setPen(QPen(colour, 1));
        painter.setBrush(Qt::NoBrush);
        // A 1-pixel pen draws one pixel past the rectangle's width and height, so -4 leaves the
        // same 3-pixel margin as on the left and top.
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

}  // namespace kestrune
