#include "view/CurveAxes.h"

#include "core/processing/Phase.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace qor {
namespace {

constexpr std::array<double, 4> StepFactors{1.0, 2.0, 5.0, 10.0};
// The multiples of each power of ten that a frequency axis labels, from coarse to fine.
constexpr std::array<double, 1> Decades{1.0};
constexpr std::array<double, 3> OneTwoFive{1.0, 2.0, 5.0};
constexpr std::array<double, 9> WholeMultiples{1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0};
// Part of a frequency by which a tick may lie outside the range and still count as in it.
constexpr double RangeSlack = 1e-9;
constexpr double Kilo = 1000.0;
constexpr int LabelDigits = 6;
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

// 10^k, exact for the powers of ten that doubles hold exactly, and for negative k the nearest
// double to the decimal fraction (a division rather than a multiplication by 10^k).
double Times10To(double factor, int k) {
    return k >= 0 ? factor * std::pow(10.0, k) : factor / std::pow(10.0, -k);
}

bool InRange(double value, ValueRange range) {
    return value >= range.min * (1.0 - RangeSlack) && value <= range.max * (1.0 + RangeSlack);
}

// The multiples of every power of ten by the factors that lie in the range, rising.
template <std::size_t N>
std::vector<double> MultiplesInRange(const std::array<double, N> &factors, ValueRange range) {
    std::vector<double> ticks;
    for (int k = DecadeBelow(range.min); k <= DecadeBelow(range.max); ++k)
        for (const double factor : factors)
            if (const double tick = Times10To(factor, k); InRange(tick, range))
                ticks.push_back(tick);
    return ticks;
}

bool EnoughLabels(const std::vector<double> &ticks) {
    return static_cast<int>(ticks.size()) >= MinFrequencyLabels;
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
    return {first * step, last * step, step};
}

std::vector<double> LinearTicks(ValueRange range, double step) {
    std::vector<double> ticks;
    for (double n = std::ceil(range.min / step - StepSlack); n <= range.max / step + StepSlack; ++n)
        ticks.push_back(n * step);
    return ticks;
}

double PhaseStep(double span) {
    if (span > HalfTurn)
        return HalfTurn / 2.0;
    if (span > HalfTurn / 2.0)
        return HalfTurn / 4.0;
    return NiceStep(span);
}

std::vector<double> FrequencyTicks(ValueRange range) {
    std::vector<double> ticks = MultiplesInRange(OneTwoFive, range);
    if (static_cast<int>(ticks.size()) > MaxFrequencyLabels)
        return MultiplesInRange(Decades, range);
    if (!EnoughLabels(ticks))
        ticks = MultiplesInRange(WholeMultiples, range);
    if (!EnoughLabels(ticks) && range.max > range.min)
        ticks = LinearTicks(range, NiceStep(range.max - range.min));
    return ticks;
}

std::string FrequencyLabel(double frequency, char decimalMark) {
    const bool kilo = frequency >= Kilo;
    std::array<char, 32> digits{};
    const auto end =
        std::to_chars(digits.data(), digits.data() + digits.size(),
                      kilo ? frequency / Kilo : frequency, std::chars_format::general, LabelDigits)
            .ptr;
    std::string label(digits.data(), end);
    std::replace(label.begin(), label.end(), '.', decimalMark);
    return kilo ? label + 'k' : label;
}

} // namespace qor
