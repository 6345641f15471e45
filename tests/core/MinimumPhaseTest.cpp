/*
 * Builds level curves of analytic filters at 1/24-octave steps and passes only the levels to
 * MinimumPhaseDegrees. The phase it returns is compared with std::arg of the exact response.
 * LevelsOf and LargestError are shared by the first two tests. The last two cover a flat level and
 * inputs of fewer than two points.
 */
#include "core/processing/MinimumPhase.h"
#include "core/processing/Phase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <numbers>

namespace qor {
namespace {

using Response = std::function<std::complex<double>(double frequency)>;

// s / corner at the frequency, e^{jwt}.
std::complex<double> Normalised(double frequency, double corner) {
    // The 2π in jω/ωc cancels, so s is simply j·f/corner.
    return {0.0, frequency / corner};
}

std::complex<double> ButterworthHighPass2(double frequency) {
    const std::complex<double> s = Normalised(frequency, 50.0);
    // Second-order Butterworth high pass with its corner at 50 Hz. At the corner s = j, so H =
    // -1/(j√2) = j/√2, a phase of +90°.
    return s * s / (s * s + std::numbers::sqrt2 * s + 1.0);
}

std::complex<double> LinkwitzRileyLowPass4(double frequency) {
    const std::complex<double> s = Normalised(frequency, 2000.0);
    const std::complex<double> butterworth = 1.0 / (s * s + std::numbers::sqrt2 * s + 1.0);
    // Squaring the 2 kHz Butterworth low pass gives the fourth-order Linkwitz-Riley response.
    return butterworth * butterworth;
}

// The response's level at 1/24 octave from 10 Hz to 40 kHz.
std::vector<CurvePoint> LevelsOf(const Response &response) {
    std::vector<CurvePoint> points;
    // round(24 · log2(4000)) = round(287.18) = 287, so there are 288 points and the last lies near
    // 39.8 kHz.
    const int steps = static_cast<int>(std::round(24.0 * std::log2(40000.0 / 10.0)));
    for (int k = 0; k <= steps; ++k) {
        const double f = 10.0 * std::exp2(k / 24.0);
        // Only the level is given. The third field stays empty, so no phase reaches the function
        // under test.
        points.push_back({f, 20.0 * std::log10(std::abs(response(f))), std::nullopt});
    }
    return points;
}

// The largest difference from the analytic phase between 20 Hz and 20 kHz, in degrees.
double LargestError(const Response &response) {
    const std::vector<CurvePoint> points = LevelsOf(response);
    const std::vector<double> phase = MinimumPhaseDegrees(points);
    double largest = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double f = points[i].frequency;
        // Points outside 20 Hz to 20 kHz are not scored.
        if (f < 20.0 || f > 20000.0)
            continue;
        const double exact = std::arg(response(f)) * 180.0 / std::numbers::pi;
        largest = std::max(largest, std::abs(WrappedPhase(phase[i] - exact)));
    }
    return largest;
}

TEST(MinimumPhase, WithinADegreeOfAnalyticResponses) {
    EXPECT_LT(LargestError(ButterworthHighPass2), 1.0);
    EXPECT_LT(LargestError(LinkwitzRileyLowPass4), 1.0);
}

TEST(MinimumPhase, HighPassLeadsByAQuarterTurnAtItsCorner) {
    const std::vector<double> phase = MinimumPhaseDegrees(LevelsOf(ButterworthHighPass2));
    // round(24 · log2(5)) = round(55.73) = 56, the point at 10 · 2^(56/24) ≈ 50.4 Hz, next to the
    // corner.
    const auto corner = static_cast<std::size_t>(std::round(24.0 * std::log2(50.0 / 10.0)));
    EXPECT_NEAR(phase[corner], 90.0, 1.0);
}

TEST(MinimumPhase, FlatLevelHasNoPhase) {
    const std::vector<double> phase =
        MinimumPhaseDegrees({{100.0, 85.0, {}}, {1000.0, 85.0, {}}, {3000.0, 85.0, {}}});
    for (const double degrees : phase)
        EXPECT_NEAR(degrees, 0.0, 1e-9);
}

TEST(MinimumPhase, FewerThanTwoPointsGetNoPhase) {
    EXPECT_TRUE(MinimumPhaseDegrees({}).empty());
    // A single point yields {0.0}, and the 12.0 given in its third field is not passed through.
    EXPECT_EQ(MinimumPhaseDegrees({{100.0, 80.0, 12.0}}), std::vector<double>{0.0});
}

} // namespace
} // namespace qor
