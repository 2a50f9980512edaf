#pragma once
// A dialog never grows past its screen: the desktop's font ratio a window is built with is lowered,
// never below 1, just enough that the window's whole frame fits the screen's available geometry.
#include <QRect>
#include <QSize>

class QWidget;

namespace kestrune {

// The step a ratio is lowered by at least when a window built at it still does not fit.
inline constexpr double kFontScaleStep = 0.01;

// The available geometry of the screen a window with `parent` opens on: the parent's screen, or
// the primary screen without a parent (empty without any screen).
QRect AvailableGeometryFor(const QWidget* parent);

// The window's size with its frame: its own frame once the window manager has framed it, else
// the frame of the parent's window (the same window manager frames both), else none.
QSize FrameSizeOf(const QWidget& window, const QWidget* parent);

// `scale` when a frame of `frame` pixels (built at `scale`) fits `available`, else the ratio
// that shrinks it to fit in both directions, never below 1. An empty `available` fits all.
double FittingFontScale(double scale, QSize frame, QSize available);

}  // namespace kestrune
