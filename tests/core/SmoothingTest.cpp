#include "core/processing/Smoothing.h"
#include "core/numbers/ShortestText.h"
#include "core/processing/CurveProcessing.h"
#include "core/processing/Phase.h"
#include "core/processing/Resampling.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The power mean of 10^(L/10) over a segment from 0 dB down to -40 dB, linear in between:
// (1 - 10^-4) / (40 ln(10) / 10).
const double NotchSegmentPower = (1.0 - 1e-4) / (4.0 * std::log(10.0));

struct NotchCase {
    ValueKind kind;
    double flat;
    double notch;
    double atNotch;     // the mean over a window of two grid steps either side of the notch ...
    double besideNotch; // ... and of a window that holds one of its two segments
};

// 1/3-octave smoothing on the 1/12-octave grid: a window of 2/12 octave either side. A notch at
// 1000 Hz, linear in log f down and up again over one grid step either side, lies wholly in the
// windows of the points up to one step from it and half in those two steps from it.
TEST(SmoothCurve, NotchIsSpreadAsTheIntegralOfItsSegments) {
    const NotchCase cases[] = {
        {ValueKind::Level, 80.0, 40.0,
         80.0 + 10.0 * std::log10((2.0 + 2.0 * NotchSegmentPower) / 4.0),
         80.0 + 10.0 * std::log10((3.0 + NotchSegmentPower) / 4.0)},
        {ValueKind::Impedance, 6.0, 16.0, 6.0 + (5.0 + 5.0) / 4.0, 6.0 + 5.0 / 4.0},
    };
    for (const NotchCase &c : cases) {
        const std::vector<CurvePoint> smoothed =
            SmoothCurve(TwelfthOctaveCurve([&](int k) {
                            return CurvePoint{0, k == 0 ? c.notch : c.flat, {}};
                        }),
                        3, c.kind);
        for (int k = -12; k <= 12; ++k) {
            const double value = smoothed[static_cast<std::size_t>(k + 12)].value;
            if (std::abs(k) <= 1)
                EXPECT_NEAR(value, c.atNotch, 1e-12) << k;
            else if (std::abs(k) == 2)
                EXPECT_NEAR(value, c.besideNotch, 1e-12) << k;
            else
                EXPECT_EQ(value, c.flat) << k;
            EXPECT_FALSE(smoothed[static_cast<std::size_t>(k + 12)].third);
        }
    }
    EXPECT_NEAR(cases[0].atNotch, 77.437302908, 1e-9);
    EXPECT_NEAR(cases[0].besideNotch, 78.904996490, 1e-9);
}

// A level L0 + s * log2(f) averaged as power over a full window of h octaves either side of f
// is the line raised by 10 * log10(sinh(a) / a), a = s * h * ln(10) / 10; impedance and phase
// stay on the line. Near the ends the window shrinks, and the first and last points keep their
// values.
TEST(SmoothCurve, StraightLineWithItsEndsByHand) {
    const double a = 6.0 * 0.5 * std::log(10.0) / 10.0;
    const double raised = 10.0 * std::log10(std::sinh(a) / a);
    EXPECT_NEAR(raised, 0.340054834, 1e-9);
    std::vector<CurvePoint> line;
    for (int k = -24; k <= 24; ++k)
        line.push_back({GridFrequency(k, 12), 80.0 + 6.0 * k / 12.0, 10.0 - 3.0 * k});
    const std::vector<CurvePoint> level = SmoothCurve(line, 1, ValueKind::Level);
    const std::vector<CurvePoint> impedance = SmoothCurve(line, 1, ValueKind::Impedance);
    EXPECT_EQ(level.front().value, line.front().value);
    EXPECT_EQ(level.back().value, line.back().value);
    EXPECT_EQ(level.front().third, line.front().third);
    EXPECT_EQ(level.back().third, WrappedPhase(*line.back().third));
    // One grid step from the first point, the window reaches 1/12 octave either side.
    const double b = 6.0 * (1.0 / 12.0) * std::log(10.0) / 10.0;
    EXPECT_NEAR(level[1].value, line[1].value + 10.0 * std::log10(std::sinh(b) / b), 1e-12);
    for (std::size_t i = 0; i < line.size(); ++i) {
        EXPECT_NEAR(impedance[i].value, line[i].value, 1e-12) << i;
        EXPECT_NEAR(*level[i].third, WrappedPhase(*line[i].third), 1e-12) << i;
        if (i >= 6 && i + 6 < line.size()) {
            EXPECT_NEAR(level[i].value, line[i].value + raised, 1e-12) << i;
        }
    }
}

// 1/6-octave smoothing on the 1/12-octave grid: a window of one grid step either side. The phase
// is unwrapped across +-180 before it is averaged.
TEST(SmoothCurve, PhaseIsAveragedAcrossTheTurn) {
    const double phases[] = {170.0, 178.0, -178.0, -170.0};
    std::vector<CurvePoint> points;
    for (int k = 0; k < 4; ++k)
        points.push_back({GridFrequency(k, 12), 1.0, phases[k]});
    const std::vector<CurvePoint> smoothed = SmoothCurve(points, 6, ValueKind::Level);
    // (170 + 2 * 178 + 182) / 4 and (178 + 2 * 182 + 190) / 4 - 360.
    const double expected[] = {170.0, 177.0, -177.0, -170.0};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(*smoothed[i].third, expected[i], 1e-12) << i;
}

TEST(SmoothCurve, PointsWithoutPhaseStayWithoutAndDoNotCount) {
    const std::vector<CurvePoint> smoothed = SmoothCurve({{GridFrequency(0, 24), 1.0, 30.0},
                                                          {GridFrequency(1, 24), 1.0, std::nullopt},
                                                          {GridFrequency(2, 24), 1.0, 60.0},
                                                          {GridFrequency(4, 24), 1.0, 120.0}},
                                                         6, ValueKind::Level);
    EXPECT_EQ(smoothed[0].third, 30.0);
    EXPECT_EQ(smoothed[1].third, std::nullopt);
    EXPECT_NEAR(*smoothed[2].third, (45.0 + 90.0) / 2.0, 1e-12);
    EXPECT_EQ(smoothed[3].third, 120.0);
}

// The points of a curve, in one of three spacings between 20 Hz and 20 kHz.
enum class Spacing { Logarithmic, Linear, Irregular };

std::vector<double> FrequenciesSpaced(Spacing spacing) {
    std::vector<double> frequencies;
    switch (spacing) {
    case Spacing::Logarithmic:
        for (int k = 0; k <= 10 * 48; ++k)
            frequencies.push_back(20.0 * std::exp2(k / 48.0));
        break;
    case Spacing::Linear:
        for (double f = 20.0; f <= 20000.0; f += 2.5)
            frequencies.push_back(f);
        break;
    case Spacing::Irregular:
        for (double f = 20.0; f <= 20000.0; f *= 1.0 + 0.01 * (1.0 + std::sin(f) * std::sin(f)))
            frequencies.push_back(f);
        break;
    }
    return frequencies;
}

// Property: a straight line in log f stays straight, whatever the spacing of its points: the
// values exactly (up to rounding) for impedance, a constant offset for levels wherever the
// window has its full width.
TEST(SmoothCurve, StraightLinesStayStraightOnEverySpacing) {
    for (const Spacing spacing : {Spacing::Logarithmic, Spacing::Linear, Spacing::Irregular}) {
        for (const int fraction : {1, 3, 12}) {
            std::vector<CurvePoint> line;
            for (const double f : FrequenciesSpaced(spacing))
                line.push_back({f, 60.0 - 4.5 * std::log2(f), 2.0 * std::log2(f)});
            const std::vector<CurvePoint> level = SmoothCurve(line, fraction, ValueKind::Level);
            const std::vector<CurvePoint> impedance =
                SmoothCurve(line, fraction, ValueKind::Impedance);
            const double a = 4.5 / (2.0 * fraction) * std::log(10.0) / 10.0;
            const double raised = 10.0 * std::log10(std::sinh(a) / a);
            const double halfWidth = 1.0 / (2.0 * fraction);
            for (std::size_t i = 0; i < line.size(); ++i) {
                const double octave = std::log2(line[i].frequency);
                EXPECT_NEAR(impedance[i].value, line[i].value, 1e-9);
                EXPECT_NEAR(*level[i].third, *line[i].third, 1e-9);
                if (octave - halfWidth >= std::log2(line.front().frequency) &&
                    octave + halfWidth <= std::log2(line.back().frequency)) {
                    EXPECT_NEAR(level[i].value, line[i].value + raised, 1e-9)
                        << static_cast<int>(spacing) << " " << fraction << " " << line[i].frequency;
                }
            }
        }
    }
}

// A woofer and tweeter in one: a second-order high-pass at 50 Hz and a low-pass at 8 kHz, with a
// dip at 2 kHz, in dB.
double AnalyticLevel(double f) {
    const auto secondOrder = [](double ratio) {
        return 1.0 / ((1.0 - ratio * ratio) * (1.0 - ratio * ratio) + 2.0 * ratio * ratio);
    };
    const double highPass = secondOrder(50.0 / f);
    const double lowPass = secondOrder(f / 8000.0);
    const double dip = 1.0 - 0.5 / (1.0 + std::pow(std::log2(f / 2000.0) * 4.0, 2.0));
    return 90.0 + 10.0 * std::log10(highPass * lowPass * dip);
}

std::vector<CurvePoint> SampledAt(const std::vector<double> &frequencies) {
    std::vector<CurvePoint> points;
    for (const double f : frequencies)
        points.push_back({f, AnalyticLevel(f), {}});
    return points;
}

// Property: FFT bins (linear, 1.46 Hz apart) and 1/48-octave points of one curve give the same
// smoothed curve: the bins are no longer each weighed the same, which skews a mean of the points
// towards the high end of each window.
TEST(SmoothCurve, LinearBinsAndLogSpacedPointsOfOneCurveAgree) {
    std::vector<double> bins;
    for (int n = 1; n <= 16384; ++n)
        bins.push_back(n * 48000.0 / 32768.0);
    std::vector<double> logSpaced;
    for (int k = -48 * 7; k <= 220; ++k)
        logSpaced.push_back(1000.0 * std::exp2(k / 48.0));
    for (const int fraction : {1, 3, 6}) {
        const std::vector<CurvePoint> fromBins =
            ResampleCurve(SmoothCurve(SampledAt(bins), fraction, ValueKind::Level), 3);
        const std::vector<CurvePoint> fromLog =
            ResampleCurve(SmoothCurve(SampledAt(logSpaced), fraction, ValueKind::Level), 3);
        double largest = 0.0;
        for (const CurvePoint &point : fromLog) {
            if (point.frequency < 25.0 || point.frequency > 16000.0)
                continue;
            const auto same = std::ranges::find(fromBins, point.frequency, &CurvePoint::frequency);
            ASSERT_NE(same, fromBins.end());
            largest = std::max(largest, std::abs(same->value - point.value));
        }
        EXPECT_LT(largest, 0.02) << fraction;
    }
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
