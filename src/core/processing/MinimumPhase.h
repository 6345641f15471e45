#pragma once
// The minimum phase of a magnitude response, from Bode's gain-phase relation in log frequency:
// phi(f) = (1/pi) * integral of dA/du * ln coth(|u|/2) du, with A = ln|H| and u = ln(f'/f).
// Worked on a grid uniform in ln f, so no linear FFT grid and no mirrored tail are needed: the
// relation holds for data that spans many octaves and ends well below any Nyquist frequency.
#include "core/reading/CurveData.h"

#include <vector>

namespace qor {

// Working grid points per octave.
inline constexpr int MinimumPhasePointsPerOctave = 96;

// The minimum phase in degrees (unwrapped, e^{jwt}: a high-pass leads) at each of the points,
// whose frequencies must be above 0 and rise and whose values are levels in dB. The level is
// taken linear in ln f between the points and continued beyond both ends with the slope of its
// last 1/12 octave. Fewer than two points get a phase of 0.
std::vector<double> MinimumPhaseDegrees(const std::vector<CurvePoint> &points);

} // namespace qor
