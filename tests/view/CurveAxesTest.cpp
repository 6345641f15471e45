/*
 * Tests the axis computations of the curve view. These cover the ranges spanned by curve points,
 * the frequency range snapped outward, nice linear scales and steps, the phase step, and linear
 * and frequency ticks and labels. Each test passes values straight to one function and compares
 * the result with worked expectations, several of them through parameterised tables of cases.
 */
#include "view/CurveAxes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace qor {
namespace {

TEST(RangesOf, SpansEveryPointOfEveryCurve) {
    // The curve without points and the point without a third value add nothing, so the third range
    // spans only the third values that are present.
    const std::vector<Curve> curves{
        {"V1", {{20.0, 85.1, -12.5}, {2000.0, 90.0, std::nullopt}}},
        {"V2", {}},
        {"V3", {{5.0, 70.2, 45.0}, {50.0, 95.5, -170.0}}},
    };
    const CurveRanges ranges = RangesOf(curves);
    // Each range is optional and is present only when some point supplies a value for it.
    ASSERT_TRUE(ranges.frequency && ranges.value && ranges.third);
    EXPECT_EQ(ranges.frequency->min, 5.0);
    EXPECT_EQ(ranges.frequency->max, 2000.0);
    EXPECT_EQ(ranges.value->min, 70.2);
    EXPECT_EQ(ranges.value->max, 95.5);
    EXPECT_EQ(ranges.third->min, -170.0);
    EXPECT_EQ(ranges.third->max, 45.0);
}

TEST(RangesOf, NoThirdRangeWithoutThirdValues) {
    const CurveRanges ranges = RangesOf({{"V1", {{20.0, 8.0, std::nullopt}}}});
    EXPECT_TRUE(ranges.frequency && ranges.value);
    EXPECT_FALSE(ranges.third);
}

TEST(RangesOf, NothingWithoutPoints) {
    const CurveRanges ranges = RangesOf({{"V1", {}}});
    // With no points at all, none of the three ranges is present.
    EXPECT_FALSE(ranges.frequency || ranges.value || ranges.third);
}

struct FrequencyCase {
    ValueRange frequencies;
    ValueRange expected;
};

class FrequencyRangeCases : public testing::TestWithParam<FrequencyCase> {};

TEST_P(FrequencyRangeCases, EndsOnOneTwoOrFiveWithTwoDecadesToLabel) {
    const FrequencyCase &c = GetParam();
    const ValueRange range = FrequencyRange(c.frequencies);
    EXPECT_EQ(range.min, c.expected.min);
    EXPECT_EQ(range.max, c.expected.max);
}

// Per these cases, the ends move outward to 1, 2 or 5 times a power of ten when that spans at
// least two decades, so 15..2100 becomes 10..5000. If it spans less, the WholeDecades cases apply:
// 0.03..0.25 would give 0.02..0.5 and becomes 0.01..1.
INSTANTIATE_TEST_SUITE_P(Steps, FrequencyRangeCases,
                         testing::Values(FrequencyCase{{20.0, 20000.0}, {20.0, 20000.0}},
                                         FrequencyCase{{23.0, 18000.0}, {20.0, 20000.0}},
                                         FrequencyCase{{15.0, 2100.0}, {10.0, 5000.0}},
                                         FrequencyCase{{10.0, 100.0}, {10.0, 100.0}},
                                         FrequencyCase{{0.03, 0.25}, {0.01, 1.0}}));

// A single frequency takes the decade below it, so 100 gives 10..100, while 99.9..100.1 straddles
// 100 and takes 10..1000.
INSTANTIATE_TEST_SUITE_P(WholeDecades, FrequencyRangeCases,
                         testing::Values(FrequencyCase{{20.0, 22.0}, {10.0, 100.0}},
                                         FrequencyCase{{20.0, 500.0}, {10.0, 1000.0}},
                                         FrequencyCase{{100.0, 100.0}, {10.0, 100.0}},
                                         FrequencyCase{{99.9, 100.1}, {10.0, 1000.0}},
                                         FrequencyCase{{0.5, 2.0}, {0.1, 10.0}},
                                         FrequencyCase{{1e-3, 1e-3}, {1e-4, 1e-3}}));

struct ScaleCase {
    ValueRange values;
    AxisScale expected;
};

class NiceScaleCases : public testing::TestWithParam<ScaleCase> {};

TEST_P(NiceScaleCases, WholeStepsOfOneTwoOrFive) {
    const ScaleCase &c = GetParam();
    const AxisScale scale = NiceScale(c.values);
    EXPECT_DOUBLE_EQ(scale.min, c.expected.min);
    EXPECT_DOUBLE_EQ(scale.max, c.expected.max);
    EXPECT_DOUBLE_EQ(scale.step, c.expected.step);
    // lround absorbs rounding noise in the division, since (85.6 - 85.1) / 0.1 is not exactly 5 in
    // doubles.
    EXPECT_LE(std::lround((scale.max - scale.min) / scale.step), MaxSteps);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, NiceScaleCases,
    testing::Values(
        // Ends that are multiples of the step stay where they are.
        ScaleCase{{85.1, 85.6}, {85.1, 85.6, 0.1}}, ScaleCase{{0.0, 100.0}, {0.0, 100.0, 20.0}},
        ScaleCase{{70.2, 85.6}, {70.0, 86.0, 2.0}}, ScaleCase{{-13.4, 5.0}, {-15.0, 5.0, 5.0}},
        ScaleCase{{-180.0, 180.0}, {-200.0, 200.0, 50.0}},
        ScaleCase{{85.0, 85.0}, {84.0, 86.0, 0.5}}, ScaleCase{{0.0, 0.0}, {-1.0, 1.0, 0.5}}));

// The step of the ticks of a zoomed axis, for its span.
TEST(NiceStep, OneTwoOrFiveTimesAPowerOfTenForAtMostMaxSteps) {
    const struct {
        double span;
        double step;
    } cases[] = {{16.0, 2.0}, {0.7, 0.1}, {3.3, 0.5}, {100.0, 20.0}, {8.0, 1.0}, {360.0, 50.0}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(NiceStep(c.span), c.step) << c.span;
}

// The ticks of the value and phase axes: the multiples of the step in the range, with ends a
// rounding error off a multiple kept.
TEST(LinearTicks, MultiplesOfTheStepWithinTheRange) {
    const struct {
        ValueRange range;
        double step;
        std::vector<double> ticks;
    } cases[] = {{{70.0, 86.0}, 4.0, {72.0, 76.0, 80.0, 84.0}},
                 {{-180.0, 180.0}, 90.0, {-180.0, -90.0, 0.0, 90.0, 180.0}},
                 {{85.1, 85.6}, 0.1, {85.1, 85.2, 85.3, 85.4, 85.5, 85.6}},
                 {{-13.4, -12.1}, 0.5, {-13.0, -12.5}},
                 {{0.3, 0.4}, 1.0, {}}};
    for (const auto &c : cases) {
        const std::vector<double> ticks = LinearTicks(c.range, c.step);
        ASSERT_EQ(ticks.size(), c.ticks.size()) << c.range.min;
        for (std::size_t i = 0; i < ticks.size(); ++i)
            EXPECT_NEAR(ticks[i], c.ticks[i], 1e-12) << c.range.min << ' ' << i;
    }
}

TEST(PhaseStep, QuarterTurnsOverTheWholeTurnThenEighthsThenNiceSteps) {
    const struct {
        double span;
        double step;
    } cases[] = {{360.0, 90.0}, {181.0, 90.0}, {180.0, 45.0},
                 {91.0, 45.0},  {90.0, 20.0},  {16.0, 2.0}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(PhaseStep(c.span), c.step) << c.span;
}

struct TicksCase {
    ValueRange range;
    std::vector<double> ticks;
};

class FrequencyTicksCases : public testing::TestWithParam<TicksCase> {};

TEST_P(FrequencyTicksCases, AtLeastThreeOnTheCoarsestStepsThatGiveThem) {
    const TicksCase &c = GetParam();
    const std::vector<double> ticks = FrequencyTicks(c.range);
    ASSERT_EQ(ticks.size(), c.ticks.size());
    for (std::size_t i = 0; i < ticks.size(); ++i)
        EXPECT_DOUBLE_EQ(ticks[i], c.ticks[i]) << i;
    // Every case must land between the label bounds; 300..700 would get only 500 on 1-2-5 steps,
    // so it falls back to steps of 100.
    EXPECT_GE(static_cast<int>(ticks.size()), MinFrequencyLabels);
    EXPECT_LE(static_cast<int>(ticks.size()), MaxFrequencyLabels);
}

INSTANTIATE_TEST_SUITE_P(
    OneTwoFive, FrequencyTicksCases,
    testing::Values(TicksCase{{20.0, 20000.0},
                              {20.0, 50.0, 100.0, 200.0, 500.0, 1000.0, 2000.0, 5000.0, 10000.0,
                               20000.0}},
                    TicksCase{{120.0, 1100.0}, {200.0, 500.0, 1000.0}},
                    TicksCase{{10.0, 100.0}, {10.0, 20.0, 50.0, 100.0}},
                    TicksCase{{0.03, 0.25}, {0.05, 0.1, 0.2}},
                    // Ends a rounding error off a tick keep it.
                    TicksCase{{19.999999999999996, 200.00000000000003}, {20.0, 50.0, 100.0, 200.0}},
                    TicksCase{{1.0, 1e6}, {1.0, 10.0, 100.0, 1000.0, 1e4, 1e5, 1e6}}));

INSTANTIATE_TEST_SUITE_P(
    Finer, FrequencyTicksCases,
    testing::Values(
        TicksCase{{300.0, 700.0}, {300.0, 400.0, 500.0, 600.0, 700.0}},
        TicksCase{{2500.0, 5200.0}, {3000.0, 4000.0, 5000.0}},
        TicksCase{{450.0, 520.0}, {450.0, 460.0, 470.0, 480.0, 490.0, 500.0, 510.0, 520.0}},
        TicksCase{{1000.0, 1600.0}, {1000.0, 1100.0, 1200.0, 1300.0, 1400.0, 1500.0, 1600.0}},
        TicksCase{{0.0101, 0.0103}, {0.0101, 0.01015, 0.0102, 0.01025, 0.0103}}));

TEST(FrequencyTicks, OneWhenTheRangeIsASingleFrequency) {
    // A single frequency gives one tick, below MinFrequencyLabels, so this case sits outside the
    // parameterised suite.
    EXPECT_EQ(FrequencyTicks({100.0, 100.0}), std::vector<double>{100.0});
}

TEST(FrequencyLabel, KiloFromAThousandWithTheDecimalMarkGiven) {
    const struct {
        double frequency;
        char mark;
        const char *label;
    } cases[] = {{20.0, ',', "20"},     {500.0, '.', "500"},   {1000.0, ',', "1k"},
                 {1500.0, ',', "1,5k"}, {1500.0, '.', "1.5k"}, {1100.0000000000002, '.', "1.1k"},
                 {20000.0, '.', "20k"}, {0.5, ',', "0,5"},     {460.00000000000006, ',', "460"},
                 {12.5, '.', "12.5"}};
    for (const auto &c : cases)
        EXPECT_EQ(FrequencyLabel(c.frequency, c.mark), c.label) << c.frequency;
}

} // namespace
} // namespace qor
