/*
 * Resamples a curve onto the grid 1000 * 2^(k/N) Hz. The two index searches bound the grid points
 * that lie inside the curve's frequency range, and Interpolation reads each of them off the curve,
 * with the value and the unwrapped phase linear in log2 f. Interpolation holds a reference to the
 * points, so it must not outlive them.
 */
#include "core/processing/Resampling.h"

#include "core/processing/Phase.h"
#include "core/processing/Smoothing.h"

#include <algorithm>
#include <cmath>

namespace qor {
namespace {

constexpr double GridReference = 1000.0; // Hz, the grid point of k = 0

// The lowest k whose grid frequency is at least `frequency`.
int FirstGridIndexAtOrAbove(double frequency, int pointsPerOctave) {
    // The log estimate is only a start: the loops correct it against GridFrequency itself, so
    // rounding in log2 can never put the first grid point below the curve's first frequency.
    auto k = static_cast<int>(std::ceil(pointsPerOctave * std::log2(frequency / GridReference)));
    while (GridFrequency(k - 1, pointsPerOctave) >= frequency)
        --k;
    while (GridFrequency(k, pointsPerOctave) < frequency)
        ++k;
    return k;
}

// The highest k whose grid frequency is at most `frequency`.
int LastGridIndexAtOrBelow(double frequency, int pointsPerOctave) {
    auto k = static_cast<int>(std::floor(pointsPerOctave * std::log2(frequency / GridReference)));
    while (GridFrequency(k + 1, pointsPerOctave) <= frequency)
        ++k;
    while (GridFrequency(k, pointsPerOctave) > frequency)
        --k;
    return k;
}

class Interpolation {
  public:
    explicit Interpolation(const std::vector<CurvePoint> &points)
        : points_(points), unwrapped_(UnwrappedPhases(points)) {}

    CurvePoint At(double frequency) const {
        // The grid holds only frequencies within the curve's range, so the first point at or above
        // the frequency always exists. When it is not an exact match, the frequency lies above the
        // first point, so j is at least 1.
        const auto above = std::ranges::lower_bound(points_, frequency, {}, &CurvePoint::frequency);
        const auto j = static_cast<std::size_t>(above - points_.begin());
        if (above->frequency == frequency)
            return {frequency, above->value,
                    above->third ? std::optional(WrappedPhase(*above->third)) : std::nullopt};
        const CurvePoint &low = points_[j - 1];
        const double share = (std::log2(frequency) - std::log2(low.frequency)) /
                             (std::log2(above->frequency) - std::log2(low.frequency));
        std::optional<double> phase;
        // The phase is interpolated unwrapped: neighbours unwrapped to 170 and 190 at share 0.5
        // give 180, where the wrapped 170 and -170 would give 0.
        if (unwrapped_[j - 1] && unwrapped_[j])
            phase = WrappedPhase(Between(*unwrapped_[j - 1], *unwrapped_[j], share));
        return {frequency, Between(low.value, above->value, share), phase};
    }

  private:
    static double Between(double low, double high, double share) {
        return low + share * (high - low);
    }

    const std::vector<CurvePoint> &points_;
    std::vector<std::optional<double>> unwrapped_;
};

} // namespace

double GridFrequency(int k, int pointsPerOctave) {
    return GridReference * std::exp2(static_cast<double>(k) / pointsPerOctave);
}

std::vector<CurvePoint> ResampleCurve(const std::vector<CurvePoint> &points, int pointsPerOctave) {
    std::vector<CurvePoint> resampled;
    if (points.empty())
        return resampled;
    const int first = FirstGridIndexAtOrAbove(points.front().frequency, pointsPerOctave);
    const int last = LastGridIndexAtOrBelow(points.back().frequency, pointsPerOctave);
    const Interpolation interpolation(points);
    for (int k = first; k <= last; ++k)
        resampled.push_back(interpolation.At(GridFrequency(k, pointsPerOctave)));
    return resampled;
}

} // namespace qor
