/*
 * Measures a screen's free area and a window's framed size, and works out from two such sizes the
 * font ratio at which the window should fit.
 */
#include "platform/ui/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace kestrune {

QRect AvailableGeometryFor(const QWidget* parent) {
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QSize FrameSizeOf(const QWidget& window, const QWidget* parent) {
    const QSize own = window.frameGeometry().size();
    // Equal sizes mean no frame is known yet, so the parent window's frame is borrowed.
    if (own != window.size() || !parent)
        return own;
    const QWidget* framed = parent->window();
    return own + (framed->frameGeometry().size() - framed->size());
}

double FittingFontScale(double scale, QSize frame, QSize available) {
    if (available.isEmpty() || frame.isEmpty())
        return scale;
    if (frame.width() <= available.width() && frame.height() <= available.height())
        return scale;
    // The tighter direction decides: at scale 1.5, a 1200 x 900 frame on 1000 x 900 shrinks by
    // 0.833, to 1.25.
    const double shrink = std::min(double(available.width()) / frame.width(),
                                   double(available.height()) / frame.height());
    return std::max(1.0, scale * shrink);
}

}  // namespace kestrune
