/*
 * Checks the derivation of Thiele-Small parameters from an impedance magnitude curve, and the text
 * lines that show them. Impedance builds the curve of an analytic driver from the constants above,
 * with or without a voice coil inductance. ThieleSmallOf reads that curve with Re either given or
 * left to be estimated. The tests compare its results within relative tolerances, expect
 * ProcessingError for curves that hold no resonance to read, and match ThieleSmallLines byte for
 * byte.
 */
#include "core/processing/ThieleSmall.h"
#include "core/Errors.h"
#include "core/processing/ThieleSmallTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

namespace qor {
namespace {

constexpr double Re = 6.0;
constexpr double Fs = 40.0;
constexpr double Qms = 5.0;
constexpr double Qes = 0.5;
// Qts is the parallel combination of the two: 5 * 0.5 / 5.5 ≈ 0.4545.
constexpr double Qts = Qms * Qes / (Qms + Qes);

// The driver's impedance at 1/24 octave from 10 Hz to 20 kHz, with a voice coil inductance.
std::vector<CurvePoint> Impedance(double inductance) {
    std::vector<CurvePoint> points;
    for (int k = 0; k <= 24 * 11; ++k) {
        // k runs from 0 to 264, so f steps by 2^(1/24) from 10 Hz up to 10 * 2^11 = 20480 Hz.
        const double f = 10.0 * std::exp2(k / 24.0);
        // At f = Fs the imaginary term vanishes and the resonance adds Re * Qms / Qes = 60 Ohm, so
        // the peak is 66 Ohm; the inductance adds the reactance 2πfL on top.
        const std::complex<double> z =
            Re + Re * (Qms / Qes) / (1.0 + std::complex<double>(0.0, Qms * (f / Fs - Fs / f))) +
            std::complex<double>(0.0, 2.0 * std::numbers::pi * f * inductance);
        // Only the magnitude is kept; the third value of each point stays empty.
        points.push_back({f, std::abs(z), std::nullopt});
    }
    return points;
}

void ExpectNearRelative(double value, double exact, double share) {
    // The tolerance scales with the exact value: a share of 0.005 at Fs = 40 Hz allows ±0.2 Hz.
    EXPECT_NEAR(value, exact, exact * share);
}

TEST(ThieleSmall, ParametersOfAnAnalyticDriver) {
    // 1 mH adds about 0.25 Ohm of reactance at 40 Hz, and the same tolerances must still hold.
    for (const double inductance : {0.0, 0.001}) {
        SCOPED_TRACE(inductance);
        const ThieleSmallParameters ts =
            ThieleSmallOf(Impedance(inductance), Re, Language::English);
        EXPECT_FALSE(ts.reEstimated);
        // A given Re comes back unchanged and is not flagged as estimated.
        EXPECT_EQ(ts.re, Re);
        ExpectNearRelative(ts.fs, Fs, 0.005);
        ExpectNearRelative(ts.zmax, Re * (1.0 + Qms / Qes), 0.005);
        ExpectNearRelative(ts.qms, Qms, 0.02);
        ExpectNearRelative(ts.qes, Qes, 0.02);
        ExpectNearRelative(ts.qts, Qts, 0.02);
        EXPECT_LT(ts.f1, ts.fs);
        EXPECT_GT(ts.f2, ts.fs);
    }
}

// Two octaves below fs the moving mass still adds its reactance: the estimate lies above Re.
TEST(ThieleSmall, ReEstimatedFromTheSmallestMagnitudeBelowFs) {
    // At the first point, 10 Hz, the model gives about 6.17 + 3.19i Ohm, a magnitude near 6.95
    // Ohm, which lies between Re and 1.2 Re.
    const ThieleSmallParameters ts = ThieleSmallOf(Impedance(0.0), std::nullopt, Language::German);
    EXPECT_TRUE(ts.reEstimated);
    EXPECT_GT(ts.re, Re);
    EXPECT_LT(ts.re, Re * 1.2);
    // The estimate must be exactly the magnitude of the lowest-frequency point.
    EXPECT_EQ(ts.re, Impedance(0.0).front().value);
}

TEST(ThieleSmall, CurvesWithoutTheParametersAreErrors) {
    // A curve that only rises has no peak to read.
    const std::vector<CurvePoint> rising{{10.0, 5.0, {}}, {20.0, 6.0, {}}, {40.0, 7.0, {}}};
    EXPECT_THROW(ThieleSmallOf(rising, std::nullopt, Language::English), ProcessingError);
    // A given Re of 100 Ohm lies above every magnitude of the curve, whose peak is 66 Ohm.
    EXPECT_THROW(ThieleSmallOf(Impedance(0.0), 100.0, Language::English), ProcessingError);
    const std::vector<CurvePoint> narrow{{10.0, 8.0, {}}, {20.0, 9.0, {}}, {40.0, 8.5, {}}};
    // Three points with a peak of 9 Ohm over a 6 Ohm Re are also expected to throw.
    EXPECT_THROW(ThieleSmallOf(narrow, 6.0, Language::English), ProcessingError);
}

TEST(ThieleSmallLines, OneValueALineWithItsUnit) {
    // The fields in order are re, reEstimated, fs, zmax, r0, f1, f2, qms, qes and qts; r0 is 66 /
    // 6 = 11.
    ThieleSmallParameters ts{6.0, true, 40.0, 66.0, 11.0, 29.6449, 53.98, 5.0641, 0.50641, 0.4604};
    EXPECT_EQ(ThieleSmallLines(ts, "estimated"), "  Re    6.000 Ohm (estimated)\n"
                                                 "  fs    40.00 Hz\n"
                                                 "  Zmax  66.000 Ohm\n"
                                                 "  r0    11.000\n"
                                                 "  f1    29.64 Hz\n"
                                                 "  f2    53.98 Hz\n"
                                                 "  Qms   5.064\n"
                                                 "  Qes   0.506\n"
                                                 "  Qts   0.460\n");
    ts.reEstimated = false;
    // Without the flag, the note in parentheses is left off the Re line.
    EXPECT_TRUE(ThieleSmallLines(ts, "estimated").starts_with("  Re    6.000 Ohm\n"));
}

} // namespace
} // namespace qor
