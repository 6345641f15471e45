#pragma once
// The axis ranges of the curve view, each enclosing every point of every curve and ending on 1, 2
// or 5 times a power of ten: the frequency axis with at least two decades to label, the value
// axes in whole steps of such a size.
#include "core/reading/CurveData.h"

#include <optional>
#include <string>
#include <vector>

namespace qor {

struct ValueRange {
    double min;
    double max;
    bool operator==(const ValueRange &) const = default;
};

// The smallest and largest value of each kind over all points; nullopt when no point has one.
struct CurveRanges {
    std::optional<ValueRange> frequency;
    std::optional<ValueRange> value;
    std::optional<ValueRange> third;
};

CurveRanges RangesOf(const std::vector<Curve> &curves);

// The range of a logarithmic frequency axis for frequencies above 0: from the 1, 2 or 5 times a
// power of ten at or below the lowest frequency to the one at or above the highest, so 23 to
// 18000 gives 20 to 20000. When that range holds fewer than two powers of ten, the whole decades
// around the frequencies, so that two decades are labelled: 20 to 500 gives 10 to 1000, and a
// single frequency of 100 gives 10 to 100.
ValueRange FrequencyRange(ValueRange frequencies);

struct AxisScale {
    double min;
    double max;
    double step; // between ticks, which stand on its multiples
};

// The range of whole steps around the values, with a step of 1, 2 or 5 times a power of ten that
// gives at most MaxSteps steps. A single value gets the range of one unit on both sides of it.
inline constexpr int MaxSteps = 8;
AxisScale NiceScale(ValueRange values);

// The smallest step of 1, 2 or 5 times a power of ten that divides a span above 0 into at most
// MaxSteps steps: 16 gives 2, 0.7 gives 0.1.
double NiceStep(double span);

// The ticks of a linear axis: the multiples of `step` from the first at or above range.min to
// the last at or below range.max, rising; a value within a billionth of a step of a multiple
// counts as on it, so that 85.1 to 85.6 in steps of 0.1 ends at 85.6.
std::vector<double> LinearTicks(ValueRange range, double step);

// The step between the ticks of the phase axis over a span of degrees above 0: 90 over more
// than half a turn, 45 over more than a quarter, and NiceStep closer in.
double PhaseStep(double span);

// The labelled frequencies of a logarithmic axis over a range above 0, rising: 1, 2 and 5 times
// each power of ten in it (120 to 1100 gives 200, 500 and 1000); where those are fewer than
// MinFrequencyLabels, every whole multiple of the powers of ten (300, 400 … 700); where still
// fewer, the multiples of NiceStep of the span (450, 460 … 520). Where 1, 2 and 5 would be
// more than MaxFrequencyLabels, the powers of ten alone.
inline constexpr int MinFrequencyLabels = 3;
inline constexpr int MaxFrequencyLabels = 16;
std::vector<double> FrequencyTicks(ValueRange range);

// A frequency's label on the axis: in thousands with a "k" from 1000 on, at most six significant
// digits, with the decimal mark given: 20, 500, 1k, 1,5k, 0,5.
std::string FrequencyLabel(double frequency, char decimalMark);

} // namespace qor
