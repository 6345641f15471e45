#pragma once
// Fractional-octave smoothing of one curve.
#include "core/processing/ProcessingOptions.h"
#include "core/reading/CurveData.h"

#include <vector>

namespace qor {

// 1/N-octave smoothing of a curve whose frequencies are above 0 and rise. The curve between its
// points is taken as linear in log f; the smoothed value at a point f is its mean over the window
// [f * 2^(-1/(2N)), f * 2^(1/(2N))] on a log-frequency scale: the integral over log f divided by
// the window's width, not a mean of the points that fall inside. Levels are averaged as power,
// 10 * log10 of the mean of 10^(L/10), each segment integrated exactly; impedances as they are.
// Phases are unwrapped along the points that have one, averaged the same way as impedances over
// the curve of those points and wrapped to (-180, 180]; a point without a phase stays without.
// Near the ends the window shrinks evenly around f so that it never reaches past the data: the
// first and the last point keep their values. Frequencies stay. A straight line in log f stays
// a straight line (the power mean adds a constant where the window has its full width), however
// the points are spaced.
std::vector<CurvePoint> SmoothCurve(const std::vector<CurvePoint> &points, int fraction,
                                    ValueKind kind);

// The phases of the points made continuous along the curve, each step between two points with
// a phase wrapped to (-180, 180]; nullopt where a point has none.
std::vector<std::optional<double>> UnwrappedPhases(const std::vector<CurvePoint> &points);

} // namespace qor
