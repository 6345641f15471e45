#pragma once
// Fractional-octave smoothing of one curve.
#include "core/reading/CurveData.h"
#include "core/processing/ProcessingOptions.h"

#include <vector>

namespace qor {

// A point f' counts as within half of 1/N octave of f when it lies no further from the
// window's edge than this many octaves past it, so that points that lie on the edge in exact
// arithmetic are not lost to rounding.
inline constexpr double OctaveTolerance = 1e-9;

// 1/N-octave smoothing of a curve whose frequencies are above 0 and rise: the value at each
// point f is the mean over the points with f * 2^(-1/(2N)) <= f' <= f * 2^(1/(2N)): of levels
// the power mean, 10 * log10 of the mean of 10^(L/10); of impedances the plain mean. Phases
// are unwrapped along the curve, averaged over the points of the window that have one and
// wrapped to (-180, 180]; a point without a phase stays without one. Frequencies stay.
std::vector<CurvePoint> SmoothCurve(const std::vector<CurvePoint> &points, int fraction,
                                    ValueKind kind);

// The phases of the points made continuous along the curve, each step between two points with
// a phase wrapped to (-180, 180]; nullopt where a point has none.
std::vector<std::optional<double>> UnwrappedPhases(const std::vector<CurvePoint> &points);

} // namespace qor
