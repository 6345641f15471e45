#include "core/processing/MinimumPhase.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qor {
namespace {

// ln|H| per dB.
const double NepersPerDecibel = std::log(10.0) / 20.0;
// The span, in working grid steps, over which each end's slope is taken.
constexpr std::size_t EndSlopeSteps = MinimumPhasePointsPerOctave / 12;

// The dilogarithm Li2(x) for 0 <= x <= 1: its series up to 1/2, above by the reflection
// Li2(x) = pi^2/6 - ln(x) ln(1 - x) - Li2(1 - x).
double Dilogarithm(double x) {
    if (x >= 1.0)
        return std::numbers::pi * std::numbers::pi / 6.0;
    if (x > 0.5) {
        const double rest = 1.0 - x;
        return std::numbers::pi * std::numbers::pi / 6.0 - std::log(x) * std::log1p(-x) -
               Dilogarithm(rest);
    }
    double sum = 0.0;
    double power = x;
    for (int k = 1; k < 200 && power > 1e-18 * k * k; ++k) {
        sum += power / (static_cast<double>(k) * k);
        power *= x;
    }
    return sum;
}

// The kernel's integral from a >= 0 to infinity: with ln coth(u/2) = 2 * sum over odd k of
// e^{-ku}/k, it is 2 * sum of e^{-ka}/k^2 = 2 Li2(e^{-a}) - Li2(e^{-2a})/2; pi^2/4 at a = 0.
double KernelTail(double a) {
    return 2.0 * Dilogarithm(std::exp(-a)) - Dilogarithm(std::exp(-2.0 * a)) / 2.0;
}

// The working grid: n points uniform in ln f from the first to the last frequency.
struct LogGrid {
    double start; // ln f of the first point
    double step;  // in ln f
    std::size_t size;

    double LogFrequency(std::size_t i) const { return start + step * static_cast<double>(i); }
};

LogGrid GridOver(double firstLog, double lastLog) {
    const double octaves = (lastLog - firstLog) / std::numbers::ln2;
    const auto steps = static_cast<std::size_t>(
        std::max(1.0, std::ceil(octaves * MinimumPhasePointsPerOctave - 1e-9)));
    return {firstLog, (lastLog - firstLog) / static_cast<double>(steps), steps + 1};
}

// Values given at rising positions, linear between them, read at rising positions.
std::vector<double> Interpolated(const std::vector<double> &from, const std::vector<double> &values,
                                 const std::vector<double> &at) {
    std::vector<double> result;
    result.reserve(at.size());
    std::size_t j = 0;
    for (const double x : at) {
        while (j + 2 < from.size() && from[j + 1] <= x)
            ++j;
        const double width = from[j + 1] - from[j];
        const double share = std::clamp((x - from[j]) / width, 0.0, 1.0);
        result.push_back(values[j] + share * (values[j + 1] - values[j]));
    }
    return result;
}

// The phase in radians at every grid point of A (in nepers) on the grid. The segment between
// grid points k and k + 1 adds its slope times the kernel's integral over it; relative to point
// i that integral depends on k - i alone, so it is computed once per offset.
std::vector<double> GridPhase(const std::vector<double> &a, double step) {
    const std::size_t n = a.size();
    std::vector<double> tails(n); // KernelTail(m * step): the tails beyond the grid's ends
    for (std::size_t m = 0; m < n; ++m)
        tails[m] = KernelTail(step * static_cast<double>(m));
    // weights[m]: the integral over [m * step, (m + 1) * step], m >= 0; by symmetry also that
    // over [-(m + 1) * step, -m * step].
    std::vector<double> weights(n - 1);
    for (std::size_t m = 0; m + 1 < n; ++m)
        weights[m] = tails[m] - tails[m + 1];
    std::vector<double> slopes(n - 1);
    for (std::size_t k = 0; k + 1 < n; ++k)
        slopes[k] = (a[k + 1] - a[k]) / step;
    const std::size_t span = std::min(EndSlopeSteps, n - 1);
    const double lowSlope = (a[span] - a[0]) / (step * static_cast<double>(span));
    const double highSlope = (a[n - 1] - a[n - 1 - span]) / (step * static_cast<double>(span));

    std::vector<double> phase(n);
    for (std::size_t i = 0; i < n; ++i) {
        double sum = lowSlope * tails[i] + highSlope * tails[n - 1 - i];
        for (std::size_t k = 0; k < i; ++k)
            sum += slopes[k] * weights[i - 1 - k];
        for (std::size_t k = i; k + 1 < n; ++k)
            sum += slopes[k] * weights[k - i];
        phase[i] = sum / std::numbers::pi;
    }
    return phase;
}

} // namespace

std::vector<double> MinimumPhaseDegrees(const std::vector<CurvePoint> &points) {
    if (points.size() < 2)
        return std::vector<double>(points.size(), 0.0);
    std::vector<double> logs;
    std::vector<double> nepers;
    logs.reserve(points.size());
    nepers.reserve(points.size());
    for (const CurvePoint &point : points) {
        logs.push_back(std::log(point.frequency));
        nepers.push_back(point.value * NepersPerDecibel);
    }
    const LogGrid grid = GridOver(logs.front(), logs.back());
    std::vector<double> gridLogs(grid.size);
    for (std::size_t i = 0; i < grid.size; ++i)
        gridLogs[i] = grid.LogFrequency(i);
    gridLogs.back() = logs.back();
    const std::vector<double> phase = GridPhase(Interpolated(logs, nepers, gridLogs), grid.step);
    std::vector<double> degrees = Interpolated(gridLogs, phase, logs);
    for (double &value : degrees)
        value *= 180.0 / std::numbers::pi;
    return degrees;
}

} // namespace qor
