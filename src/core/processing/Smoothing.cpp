/*
 * Smooths a curve by taking each frequency as an octave, log2 f, and asking OctaveCurve for the
 * mean over a window around it. The values use a power mean for levels and a plain mean for
 * impedances. The unwrapped phases form a separate plain curve over only the points that have a
 * phase.
 */
#include "core/processing/Smoothing.h"

#include "core/processing/OctaveCurve.h"
#include "core/processing/Phase.h"

#include <algorithm>
#include <cmath>

namespace qor {
namespace {

// The half width of a window that reaches `halfWidth` either side of `octave` as far as both
// ends of the curve allow, so that it stays centred on the point.
double ShrunkHalfWidth(const OctaveCurve &curve, double octave, double halfWidth) {
    // With N = 3 the half width is 1/6 octave; a point 0.1 octave above the first gets 0.1 each
    // side, and the first and last points get a width of 0.
    return std::min({halfWidth, octave - curve.FirstOctave(), curve.LastOctave() - octave});
}

double MeanAt(const OctaveCurve &curve, double octave, double halfWidth) {
    return curve.MeanAround(octave, ShrunkHalfWidth(curve, octave, halfWidth));
}

} // namespace

std::vector<std::optional<double>> UnwrappedPhases(const std::vector<CurvePoint> &points) {
    std::vector<std::optional<double>> unwrapped(points.size());
    std::optional<std::size_t> previous;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!points[i].third)
            continue;
        // Each phase continues from the last earlier point that had one, skipping points without a
        // phase; the first phase found is taken as it stands.
        unwrapped[i] = previous ? UnwrappedPhase(*unwrapped[*previous], *points[*previous].third,
                                                 *points[i].third)
                                : *points[i].third;
        previous = i;
    }
    return unwrapped;
}

std::vector<CurvePoint> SmoothCurve(const std::vector<CurvePoint> &points, int fraction,
                                    ValueKind kind) {
    std::vector<CurvePoint> smoothed;
    if (points.empty())
        return smoothed;
    const double halfWidth = 1.0 / (2.0 * fraction);
    std::vector<double> octaves;
    std::vector<double> values;
    std::vector<double> phaseOctaves;
    std::vector<double> phases;
    const std::vector<std::optional<double>> unwrapped = UnwrappedPhases(points);
    for (std::size_t i = 0; i < points.size(); ++i) {
        octaves.push_back(std::log2(points[i].frequency));
        values.push_back(points[i].value);
        if (unwrapped[i]) {
            phaseOctaves.push_back(octaves.back());
            phases.push_back(*unwrapped[i]);
        }
    }
    const OctaveCurve valueCurve(octaves, values,
                                 kind == ValueKind::Level ? Averaging::Power : Averaging::Plain);
    std::optional<OctaveCurve> phaseCurve;
    if (!phases.empty())
        phaseCurve.emplace(phaseOctaves, phases, Averaging::Plain);

    smoothed.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        std::optional<double> phase;
        // phaseCurve is set whenever any point has a phase, so it exists here, where only points
        // with a phase read it.
        if (points[i].third)
            phase = WrappedPhase(MeanAt(*phaseCurve, octaves[i], halfWidth));
        smoothed.push_back({points[i].frequency, MeanAt(valueCurve, octaves[i], halfWidth), phase});
    }
    return smoothed;
}

} // namespace qor
