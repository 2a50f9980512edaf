#pragma once
// Dialog units: a quarter of the dialog font's average character width across, an eighth of
// its height down. Mapped to pixels rounded to the nearest pixel (halves away from zero), as
// the classic mapping of dialog rectangles does. Under a larger desktop font the base units
// grow by FontScale() (Fonts.h), not rounded, so the window keeps its proportions.
#include <QRect>
#include <QString>

class QFont;

namespace kestrune {

struct DialogBaseUnits {
    double x = 6;   // average character width, pixels
    double y = 13;  // character height, pixels
};

// "MS Sans Serif" 8 gives the classic 6 x 13 (times the desktop's font scale) whatever font
// stands in for it here, so the layouts keep their intended size; any other face is measured
// at its grown size.
DialogBaseUnits BaseUnitsForFont(const QString& face, int pointSize);
DialogBaseUnits MeasureBaseUnits(const QFont& font);

int DluToPixelsX(int x, DialogBaseUnits units);
int DluToPixelsY(int y, DialogBaseUnits units);
// Position and size mapped one by one.
QRect DluToPixels(int x, int y, int w, int h, DialogBaseUnits units);

}  // namespace kestrune
