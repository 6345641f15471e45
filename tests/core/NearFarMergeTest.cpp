#include "core/processing/NearFarMerge.h"
#include "core/Errors.h"
#include "core/processing/BaffleStep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace qor {
namespace {

constexpr double Crossover = 400.0;

// Points at 1/12 octave around the crossover, from `lowest` to `highest` octaves off it.
std::vector<CurvePoint> CurveOf(int lowest, int highest,
                                const std::function<CurvePoint(double octave)> &pointAt) {
    std::vector<CurvePoint> points;
    for (int k = lowest; k <= highest; ++k) {
        const double octave = k / 12.0;
        CurvePoint point = pointAt(octave);
        point.frequency = Crossover * std::exp2(octave);
        points.push_back(point);
    }
    return points;
}

const NearFarSettings AtCrossover{Crossover, std::nullopt};

// NEAR flat at 80 dB and 30 degrees; FAR rising 6 dB per octave away from 85 dB at the
// crossover on both sides, at -100 degrees. Over the 1/3 octave around the crossover FAR - NEAR
// averages 5 + 6 * 1/12 = 5.5 dB, and NEAR's phase turns by -130 degrees.
TEST(MergeNearFar, ShiftsNearByTheMeanDifferenceAndTurnsItsPhase) {
    const auto nearField = CurveOf(-36, 24, [](double) { return CurvePoint{0, 80.0, 30.0}; });
    const auto farField = CurveOf(-24, 36, [](double octave) {
        return CurvePoint{0, 85.0 + 6.0 * std::abs(octave), -100.0};
    });
    const MergedCurve merged = MergeNearFar(nearField, farField, AtCrossover, Language::English);
    EXPECT_NEAR(merged.levelShift, 5.5, 1e-12);
    EXPECT_NEAR(merged.phaseTurn, -130.0, 1e-12);
    ASSERT_EQ(merged.points.size(), 36u + 37u);
    EXPECT_NEAR(merged.points.front().frequency, Crossover / 8.0, 1e-9);
    EXPECT_NEAR(merged.points[35].value, 85.5, 1e-12);
    EXPECT_NEAR(*merged.points[35].third, -100.0, 1e-12);
    EXPECT_DOUBLE_EQ(merged.points[36].frequency, Crossover);
    EXPECT_DOUBLE_EQ(merged.points[36].value, 85.0);
    EXPECT_DOUBLE_EQ(merged.points.back().value, 85.0 + 18.0);
}

// A constant difference and phases that differ by whole turns and a straight slope: the merged
// curve goes on at the crossover without a step in level or, modulo 360, in phase.
TEST(MergeNearFar, ContinuousAtTheCrossover) {
    const auto nearField = CurveOf(-36, 24, [](double octave) {
        return CurvePoint{0, 70.0 + 3.0 * octave, 170.0 + 40.0 * octave};
    });
    const auto farField = CurveOf(-24, 36, [](double octave) {
        return CurvePoint{0, 77.5 + 3.0 * octave, -20.0 + 40.0 * octave};
    });
    const MergedCurve merged = MergeNearFar(nearField, farField, AtCrossover, Language::English);
    EXPECT_NEAR(merged.levelShift, 7.5, 1e-12);
    const CurvePoint &below = merged.points[35];
    const CurvePoint &at = merged.points[36];
    EXPECT_NEAR(at.value - below.value, 3.0 / 12.0, 1e-12);
    EXPECT_NEAR(std::remainder(*at.third - *below.third - 40.0 / 12.0, 360.0), 0.0, 1e-9);
}

TEST(BaffleStep, SixDecibelsBelowNoneAbove) {
    const BaffleStep step(0.25);
    EXPECT_DOUBLE_EQ(step.StepFrequency(), 460.0);
    EXPECT_NEAR(step.LevelDecibels(0.46), -6.02, 0.1);
    EXPECT_NEAR(step.LevelDecibels(460.0), -3.01, 0.01);
    EXPECT_NEAR(step.LevelDecibels(460000.0), 0.0, 0.1);
    EXPECT_NEAR(step.PhaseDegrees(0.46), 0.0, 0.1);
    EXPECT_GT(step.PhaseDegrees(460.0), 0.0);
}

// f3 = 115 / 9.2 = 12.5 Hz, five octaves above NEAR's low end and below the crossover.
TEST(MergeNearFar, BaffleWidthLowersTheLowEndOfNear) {
    const auto flat = [](double) { return CurvePoint{0, 80.0, 0.0}; };
    const auto nearField = CurveOf(-120, 12, flat); // 0.39 Hz to 800 Hz
    const auto farField = CurveOf(-12, 72, flat);
    const MergedCurve merged =
        MergeNearFar(nearField, farField, {Crossover, 9.2}, Language::English);
    EXPECT_NEAR(merged.points.front().value - 80.0, -6.02, 0.1);
    EXPECT_NEAR(merged.points[119].value - 80.0, 0.0, 0.1);
    EXPECT_NEAR(*merged.points.front().third, 0.0, 1.0);
    EXPECT_GT(*merged.points[60].third, 10.0);
}

TEST(MergeNearFar, CrossoverOutsideACurveIsAnError) {
    const auto flat = [](double) { return CurvePoint{0, 80.0, std::nullopt}; };
    const auto nearField = CurveOf(-12, -1, flat);
    const auto farField = CurveOf(0, 12, flat);
    EXPECT_THROW(MergeNearFar(nearField, farField, AtCrossover, Language::English),
                 ProcessingError);
    EXPECT_THROW(MergeNearFar(farField, nearField, AtCrossover, Language::German), ProcessingError);
}

} // namespace
} // namespace qor
