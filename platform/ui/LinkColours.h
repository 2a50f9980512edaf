#pragma once
// Link colours that stay readable in the desktop's theme. Under a light palette (the window
// colour lighter than its text) a link keeps its own colours. Under a dark one it takes the
// palette's link colours, brightened where needed until they stand out from the window colour
// by at least kMinimumLinkContrast (the contrast asked of normal text).
#include <QColor>

class QPalette;

namespace kestrune {

inline constexpr double kMinimumLinkContrast = 4.5;

struct LinkColours {
    QColor link;
    QColor visited;
};

// The contrast ratio of two colours, from 1 (the same) to 21 (black and white).
double ContrastRatio(const QColor& a, const QColor& b);

// True when the palette's window colour is darker than its text.
bool IsDarkPalette(const QPalette& palette);

// `colour`, or the first mix of it towards white (on a dark background) or black (on a light
// one) that reaches `ratio` against `background`.
QColor ReadableOn(const QColor& colour, const QColor& background, double ratio = kMinimumLinkContrast);

// The colours a link draws with under `palette`; `own` are its colours for a light palette.
LinkColours ThemeLinkColours(const QPalette& palette, const LinkColours& own);

}  // namespace kestrune
