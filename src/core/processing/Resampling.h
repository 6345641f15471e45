#pragma once
// Resampling of one curve onto a logarithmic frequency grid.
#include "core/reading/CurveData.h"

#include <vector>

namespace qor {

// The grid frequency 1000 * 2^(k/N) Hz.
double GridFrequency(int k, int pointsPerOctave);

// The curve on the grid frequencies of N points per octave that lie within its range, from its
// lowest to its highest frequency, ends included. Its frequencies must be above 0 and rise.
// Between neighbouring points the value (level or impedance) is linear in log f, and so is the
// phase, unwrapped along the curve and wrapped to (-180, 180] again; a grid point gets a phase
// when both neighbours have one. A grid frequency equal to a point's own takes that point's
// values.
std::vector<CurvePoint> ResampleCurve(const std::vector<CurvePoint> &points, int pointsPerOctave);

} // namespace qor
