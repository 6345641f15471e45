#pragma once
// The axis ranges of the curve view: the frequency axis in whole decades, the value axes in
// steps of 1, 2 or 5 times a power of ten, each enclosing every point of every curve.
#include "core/CurveData.h"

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

// The whole decades around frequencies above 0: 20 to 20000 gives 10 to 100000. A range within
// a single power of ten (100 to 100) gets the decade below it too, so that two decades are
// labelled.
ValueRange DecadeRange(ValueRange frequencies);

struct AxisScale {
    double min;
    double max;
    int tickCount; // ticks from min to max, both ends included
};

// The range of whole steps around the values, with a step of 1, 2 or 5 times a power of ten that
// gives at most MaxSteps steps. A single value gets the range of one unit on both sides of it.
inline constexpr int MaxSteps = 8;
AxisScale NiceScale(ValueRange values);

} // namespace qor
