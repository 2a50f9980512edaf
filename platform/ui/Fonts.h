#pragma once
// Fonts by face name and point size. A face that is not installed falls back to a similar one
// (fontconfig). A face written "Name Bold" means face Name, bold weight.
//
// The dialogs follow the desktop's font size: when the desktop's general font is larger than
// the standard size, every font made here grows by the same ratio (DesktopFontScale), and the
// dialog units with it (DialogUnits.h), so that each window keeps its shape. A dialog too big
// for its screen at that ratio is built with a lower one (ScopedFontScale, DialogBuilder).
#include <QFont>
#include <QString>

namespace kestrune {

// The size of the general font that Qt's desktop themes give when the desktop sets none: at it
// (and below it) the dialogs keep the size they were drawn for.
inline constexpr double kStandardDesktopPoints = 9.0;

// The desktop's general font size over the standard size, never below 1. The desktop's font is
// the larger of the application's font (which a desktop setting or a test may change) and the
// platform theme's general font (which the application's own setting does not hide).
double DesktopFontScale();

// The ratio the fonts and dialog units made now grow by: DesktopFontScale(), or, while a
// ScopedFontScale stands, its ratio.
double FontScale();

// Sets the ratio of FontScale() while it stands (the ratio one dialog is built and initialised
// with); the previous one comes back with it. Nests.
class ScopedFontScale {
public:
    explicit ScopedFontScale(double scale);
    ~ScopedFontScale();
    ScopedFontScale(const ScopedFontScale&) = delete;
    ScopedFontScale& operator=(const ScopedFontScale&) = delete;

private:
    double m_previous;
};

// `pointSize` points (8 when not positive) grown by FontScale().
QFont MakeFont(const QString& face, int pointSize);

}  // namespace kestrune
