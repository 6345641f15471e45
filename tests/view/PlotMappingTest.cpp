#include "view/PlotMapping.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qor {
namespace {

// 10 Hz to 10 kHz, 70 to 86 dB and one turn of phase over 300 by 160 pixels from (50, 20).
const PlotMapping Mapping{{50.0, 20.0, 300.0, 160.0}, {{1.0, 4.0}, {70.0, 86.0}, {-180.0, 180.0}}};

TEST(PlotMapping, PlacesTheUnitsLinearlyWithValuesUpwards) {
    const struct {
        double logFrequency;
        double value;
        double phase;
        double x;
        double y;
    } cases[] = {
        {1.0, 70.0, -180.0, 50.0, 180.0}, // bottom left
        {4.0, 86.0, 180.0, 350.0, 20.0},  // top right
        {2.5, 78.0, 0.0, 200.0, 100.0},   // centre
        {2.0, 74.0, -90.0, 150.0, 140.0}, // a quarter up
        {0.0, 90.0, 270.0, -50.0, -20.0}, // outside the area, on the same lines
    };
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(Mapping.X(c.logFrequency), c.x) << c.logFrequency;
        EXPECT_DOUBLE_EQ(Mapping.Y(c.value, Mapping.ranges.value), c.y) << c.value;
        EXPECT_DOUBLE_EQ(Mapping.Y(c.phase, Mapping.ranges.phase), c.y) << c.phase;
        EXPECT_DOUBLE_EQ(Mapping.LogFrequencyAt(c.x), c.logFrequency) << c.x;
        EXPECT_DOUBLE_EQ(Mapping.ValueAt(c.y, Mapping.ranges.value), c.value) << c.y;
        EXPECT_DOUBLE_EQ(Mapping.ValueAt(c.y, Mapping.ranges.phase), c.phase) << c.y;
    }
}

// A zoom shows the units under the dragged rectangle: its top is the high end of the values.
TEST(PlotMapping, WithinGivesTheRangesUnderARectangle) {
    const PlotRanges zoomed = Mapping.Within({125.0, 60.0, 150.0, 80.0});
    EXPECT_DOUBLE_EQ(zoomed.logFrequency.min, 1.75);
    EXPECT_DOUBLE_EQ(zoomed.logFrequency.max, 3.25);
    EXPECT_DOUBLE_EQ(zoomed.value.min, 74.0);
    EXPECT_DOUBLE_EQ(zoomed.value.max, 82.0);
    EXPECT_DOUBLE_EQ(zoomed.phase.min, -90.0);
    EXPECT_DOUBLE_EQ(zoomed.phase.max, 90.0);
    EXPECT_EQ(Mapping.Within(Mapping.area), Mapping.ranges);
}

// Mapped into the zoomed area, the rectangle's corners land on the area's corners.
TEST(PlotMapping, ZoomedMappingSpreadsTheRectangleOverTheArea) {
    const PlotRect part{60.0, 30.0, 7.0, 3.0};
    const PlotMapping zoomed{Mapping.area, Mapping.Within(part)};
    const double logFrequency = Mapping.LogFrequencyAt(part.Right());
    const double value = Mapping.ValueAt(part.top, Mapping.ranges.value);
    EXPECT_NEAR(zoomed.X(logFrequency), Mapping.area.Right(), 1e-9);
    EXPECT_NEAR(zoomed.Y(value, zoomed.ranges.value), Mapping.area.top, 1e-9);
}

} // namespace
} // namespace qor
