#pragma once
// A driver's Thiele-Small parameters read off its impedance curve.
#include "core/LanguageTexts.h"
#include "core/reading/CurveData.h"

#include <optional>
#include <vector>

namespace qor {

struct ThieleSmallParameters {
    double re;        // Ohm: the voice coil's DC resistance
    bool reEstimated; // Re is the smallest magnitude below fs, not a given value
    double fs;        // Hz: the resonance
    double zmax;      // Ohm: the magnitude at fs
    double r0;        // Zmax / Re
    double f1;        // Hz: where |Z| = Re * sqrt(r0) below fs
    double f2;        // Hz: the same above fs
    double qms;       // fs * sqrt(r0) / (f2 - f1)
    double qes;       // Qms / (r0 - 1)
    double qts;       // Qms * Qes / (Qms + Qes)
};

// The parameters of an impedance curve (magnitudes in Ohm at rising frequencies). fs is the
// highest local maximum below the curve's high end (the voice coil's inductance makes the high
// end itself the highest point of most drivers), refined by the parabola in log f through it
// and its neighbours, whose top gives fs and Zmax. Re is `re`, else the smallest magnitude
// below fs. f1 and f2 are interpolated linearly in log f. Throws ProcessingError when the curve
// has no such maximum, Re is not below Zmax, or |Z| does not fall to Re * sqrt(r0) on both
// sides of fs.
ThieleSmallParameters ThieleSmallOf(const std::vector<CurvePoint> &impedance,
                                    std::optional<double> re, Language language);

} // namespace qor
