/*
 * Chooses the colours a link is drawn with: a light palette gets the caller's own, a dark one gets
 * the palette's, mixed towards white or black until they stand out from the window colour. Both
 * the test for darkness and the contrast that ends the mixing rest on relative luminance.
 */
#include "platform/ui/LinkColours.h"

#include <QPalette>
#include <cmath>

namespace kestrune {

namespace {

// Relative luminance of an sRGB colour.
double Luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

QColor Mix(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](float a, float b) { return a + (b - a) * share; };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()));
}

constexpr int kMixSteps = 20;

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double first = Luminance(a), second = Luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// Equal luminances count as light, so the caller's own link colours are then kept.
bool IsDarkPalette(const QPalette& palette) {
    return Luminance(palette.color(QPalette::Window)) < Luminance(palette.color(QPalette::WindowText));
}

QColor ReadableOn(const QColor& colour, const QColor& background, double ratio) {
    const QColor white(Qt::white), black(Qt::black);
    const QColor target = ContrastRatio(white, background) >= ContrastRatio(black, background) ? white : black;
    // Step 0 tries the colour unmixed, and step 19 the last mix, 95 percent of the way to the
    // target.
    for (int step = 0; step < kMixSteps; ++step) {
        const QColor mixed = Mix(colour, target, double(step) / kMixSteps);
        if (ContrastRatio(mixed, background) >= ratio) return mixed.toRgb();
    }
    // The contrasts of white and black with one background multiply to 21, so the better one gives
    // at least 4.58: enough for the default 4.5, but not for every higher ratio.
    return target;
}

LinkColours ThemeLinkColours(const QPalette& palette, const LinkColours& own) {
    if (!IsDarkPalette(palette)) return own;
    const QColor window = palette.color(QPalette::Window);
    return {ReadableOn(palette.color(QPalette::Link), window),
            ReadableOn(palette.color(QPalette::LinkVisited), window)};
}

}  // namespace kestrune
