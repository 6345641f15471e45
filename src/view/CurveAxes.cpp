#include "view/CurveAxes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qor {
namespace {

constexpr std::array<double, 4> StepFactors{1.0, 2.0, 5.0, 10.0};
// Part of a step by which a value may miss a multiple of the step and still count as on it, so
// that 85.6 / 0.1 = 856.0000000000001 ends the range at 85.6.
constexpr double StepSlack = 1e-9;

void Widen(std::optional<ValueRange> &range, double value) {
    if (!range)
        range = ValueRange{value, value};
    range->min = std::min(range->min, value);
    range->max = std::max(range->max, value);
}

// The exponent k with 10^k <= value < 10^(k+1), safe against rounding of log10.
int DecadeBelow(double value) {
    int k = static_cast<int>(std::floor(std::log10(value)));
    if (std::pow(10.0, k) > value)
        --k;
    else if (std::pow(10.0, k + 1) <= value)
        ++k;
    return k;
}

// The power of ten at or above the value.
int DecadeAbove(double value) {
    const int k = DecadeBelow(value);
    return std::pow(10.0, k) < value ? k + 1 : k;
}

// The smallest of 1, 2, 5 or 10 times `power` that is at least `value`.
double StepAtOrAbove(double value, double power) {
    return power * *std::find_if(StepFactors.begin(), StepFactors.end(),
                                 [&](double factor) { return factor * power >= value; });
}

// The largest of 1, 2 or 5 times a power of ten that is at most `value`.
double StepAtOrBelow(double value) {
    const double power = std::pow(10.0, DecadeBelow(value));
    return power * *std::find_if(StepFactors.rbegin(), StepFactors.rend(),
                                 [&](double factor) { return factor * power <= value; });
}

// The whole decades around the frequencies; one that is a power of ten itself gets the decade
// below it too.
ValueRange DecadeRange(ValueRange frequencies) {
    const int high = DecadeAbove(frequencies.max);
    const int low = std::min(DecadeBelow(frequencies.min), high - 1);
    return {std::pow(10.0, low), std::pow(10.0, high)};
}

} // namespace

CurveRanges RangesOf(const std::vector<Curve> &curves) {
    CurveRanges ranges;
    for (const Curve &curve : curves) {
        for (const CurvePoint &point : curve.points) {
            Widen(ranges.frequency, point.frequency);
            Widen(ranges.value, point.value);
            if (point.third)
                Widen(ranges.third, *point.third);
        }
    }
    return ranges;
}

ValueRange FrequencyRange(ValueRange frequencies) {
    const ValueRange steps{
        StepAtOrBelow(frequencies.min),
        StepAtOrAbove(frequencies.max, std::pow(10.0, DecadeBelow(frequencies.max)))};
    if (DecadeBelow(steps.max) > DecadeAbove(steps.min))
        return steps;
    return DecadeRange(frequencies);
}

double NiceStep(double span) {
    const double smallest = span / MaxSteps;
    return StepAtOrAbove(smallest, std::pow(10.0, std::floor(std::log10(smallest))));
}

AxisScale NiceScale(ValueRange values) {
    if (values.min == values.max)
        values = {values.min - 1.0, values.max + 1.0};
    const double step = NiceStep(values.max - values.min);
    const double first = std::floor(values.min / step + StepSlack);
    const double last = std::ceil(values.max / step - StepSlack);
    return {first * step, last * step, static_cast<int>(last - first) + 1};
}

} // namespace qor
