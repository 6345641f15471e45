#include "core/processing/BaffleStep.h"

#include <cmath>
#include <numbers>

namespace qor {
namespace {

// f3 * width: the step frequency of a baffle one metre wide, in Hz.
constexpr double StepHertzMetres = 115.0;

} // namespace

BaffleStep::BaffleStep(double widthMetres)
    : f3_(StepHertzMetres / widthMetres), f1_(f3_ / std::numbers::sqrt2) {}

double BaffleStep::LevelDecibels(double frequency) const {
    return 10.0 * std::log10((f1_ * f1_ + frequency * frequency) /
                             (4.0 * f1_ * f1_ + frequency * frequency));
}

double BaffleStep::PhaseDegrees(double frequency) const {
    const double radians = std::atan2(frequency, f1_) - std::atan2(frequency, 2.0 * f1_);
    return radians * 180.0 / std::numbers::pi;
}

} // namespace qor
