#include "platform/ui/DialogUnits.h"

#include <QFont>
#include <QFontMetrics>
#include <cmath>

#include "platform/ui/Fonts.h"

namespace kestrune {
namespace {

// a * units / parts rounded to the nearest integer, halves away from zero (exact for whole
// base units: the product of integers and a quarter or an eighth is a binary fraction).
int Scale(int a, double units, int parts) { return int(std::lround(a * units / parts)); }

}  // namespace

DialogBaseUnits MeasureBaseUnits(const QFont& font) {
    // The classic average: the width of the 52 letters, divided by 52 and rounded.
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {double((letters / 26 + 1) / 2), double(metrics.height())};
}

DialogBaseUnits BaseUnitsForFont(const QString& face, int pointSize) {
    if (face.compare(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive) == 0 && pointSize == 8) {
        const double scale = FontScale();
        return {6 * scale, 13 * scale};
    }
    return MeasureBaseUnits(MakeFont(face, pointSize));
}

int DluToPixelsX(int x, DialogBaseUnits units) { return Scale(x, units.x, 4); }
int DluToPixelsY(int y, DialogBaseUnits units) { return Scale(y, units.y, 8); }

QRect DluToPixels(int x, int y, int w, int h, DialogBaseUnits units) {
    return {DluToPixelsX(x, units), DluToPixelsY(y, units), DluToPixelsX(w, units),
            DluToPixelsY(h, units)};
}

}  // namespace kestrune
