#include "platform/ui/DialogUnits.h"

#include <QFont>
#include <QFontMetrics>
#include <cstdint>

#include "platform/ui/Fonts.h"

namespace kestrune {
namespace {

// a * b / c rounded to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c) {
    const std::int64_t product = std::int64_t(a) * b;
    const std::int64_t half = c / 2;
    return int(product >= 0 ? (product + half) / c : (product - half) / c);
}

}  // namespace

DialogBaseUnits MeasureBaseUnits(const QFont& font) {
    // The classic average: the width of the 52 letters, divided by 52 and rounded.
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(letters / 26 + 1) / 2, metrics.height()};
}

DialogBaseUnits BaseUnitsForFont(const QString& face, int pointSize) {
    if (face.compare(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive) == 0 && pointSize == 8)
        return {6, 13};
    return MeasureBaseUnits(MakeFont(face, pointSize));
}

int DluToPixelsX(int x, DialogBaseUnits units) { return MulDiv(x, units.x, 4); }
int DluToPixelsY(int y, DialogBaseUnits units) { return MulDiv(y, units.y, 8); }

QRect DluToPixels(int x, int y, int w, int h, DialogBaseUnits units) {
    return {DluToPixelsX(x, units), DluToPixelsY(y, units), DluToPixelsX(w, units),
            DluToPixelsY(h, units)};
}

}  // namespace kestrune
