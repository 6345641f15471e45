#include "core/processing/Smoothing.h"
#include "core/processing/CurveProcessing.h"
#include "core/processing/Resampling.h"
#include "core/numbers/ShortestText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace qor {
namespace {

// A curve on the 1/12-octave grid from k = -12 to 12 (500 Hz to 2000 Hz).
std::vector<CurvePoint> TwelfthOctaveCurve(const std::function<CurvePoint(int k)> &pointAt) {
    std::vector<CurvePoint> points;
    for (int k = -12; k <= 12; ++k) {
        CurvePoint point = pointAt(k);
        point.frequency = GridFrequency(k, 12);
        points.push_back(point);
    }
    return points;
}

TEST(SmoothCurve, FlatCurveStaysFlatExactly) {
    for (const ValueKind kind : {ValueKind::Level, ValueKind::Impedance}) {
        for (const int fraction : SmoothingFractions) {
            const std::vector<CurvePoint> flat = TwelfthOctaveCurve([](int) {
                return CurvePoint{0, 85.1, 10.3};
            });
            const std::vector<CurvePoint> smoothed = SmoothCurve(flat, fraction, kind);
            ASSERT_EQ(smoothed.size(), flat.size());
            for (std::size_t i = 0; i < flat.size(); ++i) {
                EXPECT_EQ(smoothed[i].frequency, flat[i].frequency);
                EXPECT_EQ(smoothed[i].value, 85.1) << fraction;
                EXPECT_EQ(smoothed[i].third, 10.3) << fraction;
            }
        }
    }
}

struct NotchCase {
    ValueKind kind;
    double flat;
    double notch;
    double nearNotch; // the mean over five points, one of them the notch
};

// 1/3-octave smoothing on the 1/12-octave grid averages five points, the edges of its window
// (2/12 octave either side) included. A notch at 1000 Hz reaches the two points either side.
TEST(SmoothCurve, NotchIsNarrowedToTheMeanOfItsWindow) {
    const NotchCase cases[] = {
        {ValueKind::Level, 80.0, 40.0, 80.0 + 10.0 * std::log10((4.0 + 1e-4) / 5.0)},
        {ValueKind::Impedance, 6.0, 16.0, 8.0},
    };
    for (const NotchCase &c : cases) {
        const std::vector<CurvePoint> smoothed =
            SmoothCurve(TwelfthOctaveCurve([&](int k) {
                            return CurvePoint{0, k == 0 ? c.notch : c.flat, {}};
                        }),
                        3, c.kind);
        for (int k = -12; k <= 12; ++k) {
            const double value = smoothed[static_cast<std::size_t>(k + 12)].value;
            if (std::abs(k) <= 2)
                EXPECT_NEAR(value, c.nearNotch, 1e-12) << k;
            else
                EXPECT_EQ(value, c.flat) << k;
            EXPECT_FALSE(smoothed[static_cast<std::size_t>(k + 12)].third);
        }
    }
    EXPECT_NEAR(cases[0].nearNotch, 79.031008442, 1e-9);
}

// 1/6-octave smoothing on the 1/12-octave grid takes each point with its two neighbours; the
// phase is unwrapped across +-180 before it is averaged.
TEST(SmoothCurve, PhaseIsAveragedAcrossTheTurn) {
    const double phases[] = {170.0, 178.0, -178.0, -170.0};
    std::vector<CurvePoint> points;
    for (int k = 0; k < 4; ++k)
        points.push_back({GridFrequency(k, 12), 1.0, phases[k]});
    const std::vector<CurvePoint> smoothed = SmoothCurve(points, 6, ValueKind::Level);
    const double expected[] = {174.0, 530.0 / 3.0, -530.0 / 3.0, -174.0};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(*smoothed[i].third, expected[i], 1e-12) << i;
}

TEST(SmoothCurve, PointsWithoutPhaseStayWithoutAndDoNotCount) {
    const std::vector<CurvePoint> smoothed =
        SmoothCurve({{1000.0, 1.0, 30.0}, {1001.0, 1.0, std::nullopt}, {1002.0, 1.0, 60.0}}, 3,
                    ValueKind::Level);
    EXPECT_EQ(smoothed[0].third, 45.0);
    EXPECT_EQ(smoothed[1].third, std::nullopt);
    EXPECT_EQ(smoothed[2].third, 45.0);
}

TEST(ResampleCurve, SweepOf48PerOctaveResampledTo12) {
    // 500 Hz to 2000 Hz in 1/48 octave, the level 6 dB per octave, the phase -1 degree per step.
    std::vector<CurvePoint> sweep;
    for (int k = -48; k <= 48; ++k)
        sweep.push_back({GridFrequency(k, 48), 80.0 + 6.0 * k / 48.0, -1.0 * k});
    const std::vector<CurvePoint> resampled = ResampleCurve(sweep, 12);
    ASSERT_EQ(resampled.size(), 25u);
    for (int k = -12; k <= 12; ++k) {
        const CurvePoint &point = resampled[static_cast<std::size_t>(k + 12)];
        EXPECT_EQ(point.frequency, GridFrequency(k, 12));
        EXPECT_EQ(point.value, 80.0 + 6.0 * (4 * k) / 48.0);
        EXPECT_EQ(point.third, -4.0 * k);
    }
    EXPECT_EQ(resampled.front().frequency, 500.0);
    EXPECT_EQ(resampled.back().frequency, 2000.0);
}

TEST(ResampleCurve, ValuesAndPhaseLinearInLogFrequency) {
    // One grid point per octave: 125 Hz and 250 Hz lie within 100 to 400 Hz, each log2(1.25)
    // octave above a point of the curve.
    const double share = std::log2(1.25);
    const std::vector<CurvePoint> resampled =
        ResampleCurve({{100.0, 0.0, 170.0}, {200.0, 6.0, -150.0}, {400.0, 12.0, std::nullopt}}, 1);
    ASSERT_EQ(resampled.size(), 2u);
    EXPECT_EQ(resampled[0].frequency, 125.0);
    EXPECT_NEAR(resampled[0].value, 6.0 * share, 1e-12);
    EXPECT_NEAR(*resampled[0].third, 170.0 + 40.0 * share - 360.0, 1e-12);
    EXPECT_EQ(resampled[1].frequency, 250.0);
    EXPECT_NEAR(resampled[1].value, 6.0 + 6.0 * share, 1e-12);
    EXPECT_FALSE(resampled[1].third) << "a neighbour without phase";
}

TEST(ResampleCurve, NoGridPointWithinTheCurveGivesNoPoint) {
    EXPECT_TRUE(ResampleCurve({{1100.0, 1.0, {}}, {1900.0, 2.0, {}}}, 1).empty());
    EXPECT_TRUE(ResampleCurve({}, 12).empty());
    EXPECT_EQ(ResampleCurve({{1000.0, 1.0, {}}}, 12).size(), 1u);
}

// Property: a curve already on the grid, written as the processing writes numbers, comes back
// line for line.
TEST(ResampleCurve, CurveOnTheGridComesBackUnchanged) {
    for (const int perOctave : {1, 3, 12, 24, 48, 96}) {
        TextList data{"V1"};
        for (int k = -3 * perOctave; k <= 4 * perOctave; ++k) {
            std::string line;
            AppendShortestText(line, GridFrequency(k, perOctave));
            line += ';';
            AppendShortestText(line, 75.0 + std::sin(k * 0.37) * 9.123456789);
            line += ';';
            AppendShortestText(line, 0.99 * std::remainder(k * 97.3, 360.0));
            data.push_back(line);
        }
        EXPECT_EQ(ProcessData(data, {.pointsPerOctave = perOctave},
                              {ValueKind::Level, '.', Language::English}),
                  data)
            << perOctave;
    }
}

} // namespace
} // namespace qor
