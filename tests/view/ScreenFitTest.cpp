/*
 * Tests how a window laid out for a design text height fits a screen. Design values scale with the
 * text height and are rounded; OuterAt adds the fixed parts, such as the status line, unscaled.
 * FitsAt compares that outer size with the available size on both axes. FittingTextHeight finds
 * the largest text height up to the requested one that fits, but goes no lower than the minimum,
 * and a requested height already below the minimum stays. OnArea moves a window onto a work area
 * and cuts it to the area's size.
 */
#include "view/ScreenFit.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// At this text height OuterAt returns the design sizes unchanged, 818 by 797.
constexpr int DesignTextHeight = 16;
// The main window: list boxes across, the hidden edit's bottom and two header bars down, and a
// status line of 20 pixels below.
const DesignOuter MainWindow{{553, 224, 41}, {689, 24, 32, 32}, {0, 20}};

TEST(ScaledDesignValue, RoundsHalfAwayFromZero) {
    // 41 * 14 / 16 = 35.875, rounded to 36.
    EXPECT_EQ(ScaledDesignValue(41, 14, DesignTextHeight), 36);   // 35.875
    EXPECT_EQ(ScaledDesignValue(140, 14, DesignTextHeight), 123); // 122.5
    // -4 * 14 / 16 = -3.5, which rounds away from zero to -4.
    EXPECT_EQ(ScaledDesignValue(-4, 14, DesignTextHeight), -4);   // -3.5
    EXPECT_EQ(ScaledDesignValue(818, 16, DesignTextHeight), 818);
}

TEST(OuterAt, SumsTheScaledPartsAndTheFixedOnes) {
    // 553 + 224 + 41 = 818 across; 689 + 24 + 32 + 32 + 20 = 797 down.
    EXPECT_EQ(OuterAt(MainWindow, 16, DesignTextHeight).width, 818);
    EXPECT_EQ(OuterAt(MainWindow, 16, DesignTextHeight).height, 797);
    // 484 + 196 + 36; 603 + 21 + 28 + 28 + 20.
    EXPECT_EQ(OuterAt(MainWindow, 14, DesignTextHeight).width, 716);
    EXPECT_EQ(OuterAt(MainWindow, 14, DesignTextHeight).height, 700);
}

TEST(FitsAt, TheOuterSizeWithinTheAvailableOneOnBothAxes) {
    const struct {
        int textHeight;
        PixelSize available;
        bool fits;
    } cases[] = {
        {16, {818, 797}, true},  // exactly
        {16, {817, 797}, false}, // a pixel too narrow
        {16, {818, 796}, false}, // a pixel too low
        {14, {716, 700}, true},  {14, {715, 2000}, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FitsAt(MainWindow, c.textHeight, DesignTextHeight, c.available), c.fits)
            << c.textHeight << ' ' << c.available.width << 'x' << c.available.height;
}

struct FitCase {
    const char *screen;
    int textHeight;
    int minimum;
    PixelSize available;
    int fitting;
};

class FittingTextHeightCases : public testing::TestWithParam<FitCase> {};

TEST_P(FittingTextHeightCases, LargestThatFitsButNoneBelowTheMinimum) {
    const FitCase &c = GetParam();
    EXPECT_EQ(FittingTextHeight(MainWindow, DesignTextHeight, c.textHeight, c.minimum, c.available),
              c.fitting)
        << c.screen;
}

// 640 by 512 at 16 allows no height down to 11, so the minimum 11 is returned; with minimum 8 the
// largest that fits is 10.
INSTANTIATE_TEST_SUITE_P(
    Screens, FittingTextHeightCases,
    testing::Values(
        FitCase{"1280x1024: fits as designed", 16, 11, {1280, 1024}, 16},
        FitCase{"1280x1024 at scale 2: below the minimum, so it scrolls", 16, 11, {640, 512}, 11},
        FitCase{"1280x1024 at scale 2, a smaller minimum", 16, 8, {640, 512}, 10},
        // 517 + 18 + 24 + 24 + 20 = 603; at 13: 560 + 20 + 26 + 26 + 20 = 652.
        FitCase{"1366x768 at scale 1.25", 16, 11, {1093, 614}, 12},
        // 449 + 182 + 33 = 664; at 14: 716.
        FitCase{"narrow: the width decides", 16, 11, {700, 2000}, 13},
        FitCase{"a font below the minimum stays", 9, 11, {640, 512}, 9},
        FitCase{"a larger font that fits stays", 20, 11, {1280, 1024}, 20},
        FitCase{"a larger font on 1024x768", 20, 11, {1024, 768}, 15}));

// A window below the area moves up to 1024 - 520 = 504. One at 3000 moves to 1280 + 1920 - 800 =
// 2400 and 1080 - 520 = 560. One larger than the area is cut to 640 by 512.
TEST(OnArea, MovedTheLeastWayAndCutToTheArea) {
    const struct {
        PixelRect window;
        PixelRect area;
        PixelRect placed;
    } cases[] = {
        {{100, 100, 800, 520}, {0, 0, 1280, 1024}, {100, 100, 800, 520}},
        {{100, 600, 800, 520}, {0, 0, 1280, 1024}, {100, 504, 800, 520}},
        {{-50, -20, 300, 200}, {0, 32, 1366, 736}, {0, 32, 300, 200}},
        {{0, 0, 800, 520}, {0, 0, 640, 512}, {0, 0, 640, 512}},
        {{0, 0, 800, 520}, {1280, 0, 1920, 1080}, {1280, 0, 800, 520}},
        {{3000, 900, 800, 520}, {1280, 0, 1920, 1080}, {2400, 560, 800, 520}},
    };
    for (const auto &c : cases) {
        const PixelRect placed = OnArea(c.window, c.area);
        EXPECT_EQ(placed, c.placed)
            << placed.left << ' ' << placed.top << ' ' << placed.width << ' ' << placed.height;
    }
}

} // namespace
} // namespace qor
