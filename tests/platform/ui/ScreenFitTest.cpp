// The ratio a window is built with, lowered to fit its screen.
#include <gtest/gtest.h>

#include "platform/ui/ScreenFit.h"

namespace kestrune::test {
namespace {

// Runs FittingFontScale over a table of window frames and available screen sizes. The scale is
// multiplied by the smaller of the width and height ratios, is not raised when there is room, and
// stops at 1.0. A frame of 1600 x 1100 on 1280 x 1024 has the ratios 0.8 and 0.93, so 2.0 becomes
// 1.6; a frame 2000 wide would turn 1.2 into 0.768 and gets 1.0. A default QSize, which is
// invalid, leaves the scale as it is.
TEST(ScreenFitTest, TheRatioIsLoweredOnlyAsFarAsTheFrameMustShrinkAndNeverBelowOne) {
    const struct {
        const char* what;
        double scale;
        QSize frame, available;
        double expected;
    } cases[] = {
        {"fits", 1.6, {1200, 900}, {1280, 1024}, 1.6},
        {"fits to the pixel", 1.6, {1280, 1024}, {1280, 1024}, 1.6},
        {"too wide", 1.78, {1325, 700}, {1280, 1024}, 1.78 * 1280 / 1325},
        {"too tall", 2.0, {1000, 1200}, {1280, 1024}, 2.0 * 1024 / 1200},
        {"both: the tighter one", 2.0, {1600, 1100}, {1280, 1024}, 2.0 * 1280 / 1600},
        {"not even at the standard size", 1.2, {2000, 500}, {1280, 1024}, 1.0},
        {"no screen", 1.6, {5000, 5000}, {}, 1.6},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(FittingFontScale(c.scale, c.frame, c.available), c.expected) << c.what;
}

}  // namespace
}  // namespace kestrune::test
