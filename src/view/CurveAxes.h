#pragma once
// The axis ranges of the curve view, each enclosing every point of every curve and ending on 1, 2
// or 5 times a power of ten: the frequency axis with at least two decades to label, the value
// axes in whole steps of such a size.
#include "core/reading/CurveData.h"

#include <optional>
#include <vector>

namespace qor {

struct ValueRange {
    double min;
    double max;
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
    int tickCount; // ticks from min to max, both ends included
};

// The range of whole steps around the values, with a step of 1, 2 or 5 times a power of ten that
// gives at most MaxSteps steps. A single value gets the range of one unit on both sides of it.
inline constexpr int MaxSteps = 8;
AxisScale NiceScale(ValueRange values);

// The smallest step of 1, 2 or 5 times a power of ten that divides a span above 0 into at most
// MaxSteps steps: 16 gives 2, 0.7 gives 0.1.
double NiceStep(double span);

} // namespace qor
