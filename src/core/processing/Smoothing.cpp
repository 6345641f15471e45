#include "core/processing/Smoothing.h"

#include "core/processing/Phase.h"

#include <cmath>

namespace qor {
namespace {

constexpr double DecibelsPerDecade = 10.0; // of power

// The points from first to last, both included.
struct Window {
    std::size_t first;
    std::size_t last;
};

// The mean taken relative to the centre's value, so that equal values give that value exactly.
double MeanValue(const std::vector<CurvePoint> &points, Window window, std::size_t centre,
                 ValueKind kind) {
    const double reference = points[centre].value;
    double sum = 0.0;
    for (std::size_t j = window.first; j <= window.last; ++j) {
        const double step = points[j].value - reference;
        sum += kind == ValueKind::Level ? std::pow(10.0, step / DecibelsPerDecade) : step;
    }
    const double mean = sum / static_cast<double>(window.last - window.first + 1);
    return reference + (kind == ValueKind::Level ? DecibelsPerDecade * std::log10(mean) : mean);
}

std::optional<double> MeanPhase(const std::vector<std::optional<double>> &unwrapped, Window window,
                                std::size_t centre) {
    if (!unwrapped[centre])
        return std::nullopt;
    const double reference = *unwrapped[centre];
    double sum = 0.0;
    int count = 0;
    for (std::size_t j = window.first; j <= window.last; ++j) {
        if (unwrapped[j]) {
            sum += *unwrapped[j] - reference;
            ++count;
        }
    }
    return WrappedPhase(reference + sum / count);
}

} // namespace

std::vector<std::optional<double>> UnwrappedPhases(const std::vector<CurvePoint> &points) {
    std::vector<std::optional<double>> unwrapped(points.size());
    std::optional<std::size_t> previous;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!points[i].third)
            continue;
        unwrapped[i] = previous ? UnwrappedPhase(*unwrapped[*previous], *points[*previous].third,
                                                 *points[i].third)
                                : *points[i].third;
        previous = i;
    }
    return unwrapped;
}

std::vector<CurvePoint> SmoothCurve(const std::vector<CurvePoint> &points, int fraction,
                                    ValueKind kind) {
    const double halfWidth = 1.0 / (2.0 * fraction) + OctaveTolerance;
    std::vector<double> octaves;
    octaves.reserve(points.size());
    for (const CurvePoint &point : points)
        octaves.push_back(std::log2(point.frequency));
    const std::vector<std::optional<double>> unwrapped = UnwrappedPhases(points);

    std::vector<CurvePoint> smoothed;
    smoothed.reserve(points.size());
    Window window{0, 0};
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (octaves[i] - octaves[window.first] > halfWidth)
            ++window.first;
        window.last = std::max(window.last, i);
        while (window.last + 1 < points.size() &&
               octaves[window.last + 1] - octaves[i] <= halfWidth)
            ++window.last;
        smoothed.push_back({points[i].frequency, MeanValue(points, window, i, kind),
                            MeanPhase(unwrapped, window, i)});
    }
    return smoothed;
}

} // namespace qor
