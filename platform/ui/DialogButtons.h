#pragma once
// The buttons of a dialog template, as the classic ones behave and look.
//
// The check box: the whole rectangle the template gives it is the control,
// as a classic check box is. A click anywhere inside it toggles it (a plain QCheckBox answers
// only over its box and text), and the box is drawn no taller than the control, so that
// nothing of it is cut off in a row of 8 dialog units.
#include <QCheckBox>
#include <QPushButton>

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

// The contrast a focused button's frame keeps against the button: that asked of what is not text.
inline constexpr double kFocusFrameContrast = 3.0;

// A push button that can be drawn as a default button whether or not it is the one Enter
// presses: a template may give that look to more than one button (a dialog of Qt lets only one
// be its default). Enter itself is the dialog layer's: the first default push button's. While
// it has the focus it is framed inside its edge in a colour that stands out from it.
class DialogPushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

    void SetDrawnAsDefault(bool drawn);
    bool DrawnAsDefault() const { return m_drawnAsDefault; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_drawnAsDefault = false;
};

}  // namespace kestrune
