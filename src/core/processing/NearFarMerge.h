#pragma once
// One curve from a near-field measurement, valid low, and a far-field one, valid high.
#include "core/LanguageTexts.h"
#include "core/reading/CurveData.h"

#include <optional>
#include <vector>

namespace qor {

struct NearFarSettings {
    double crossover;                  // Hz: NEAR below, FAR from here up
    std::optional<double> baffleWidth; // metres: the baffle-step loss applied to NEAR first
};

struct MergedCurve {
    std::vector<CurvePoint> points;
    double levelShift; // dB added to NEAR
    double phaseTurn;  // degrees added to NEAR's phases
};

// The points of NEAR below the crossover and of FAR from it up, both level curves (dB) with
// frequencies that rise. With a baffle width, the baffle step's level and phase are first added
// to NEAR (BaffleStep). NEAR's level is then shifted by the mean of FAR - NEAR over the 1/3
// octave centred on the crossover, each curve taken linear in dB over log f (the window narrowed
// to where both curves reach), and NEAR's phase turned by the constant that makes both phases
// meet at the crossover; phases are wrapped to (-180, 180], a point without one stays without.
// Throws ProcessingError when a curve's frequencies do not rise or the crossover does not lie
// within both curves.
MergedCurve MergeNearFar(const std::vector<CurvePoint> &nearField,
                         const std::vector<CurvePoint> &farField, const NearFarSettings &settings,
                         Language language);

} // namespace qor
