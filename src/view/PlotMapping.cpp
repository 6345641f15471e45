/*
 * Maps the curves' units linearly to pixels and back: X and Y are the inverses of LogFrequencyAt
 * and ValueAt, and Within runs those inverses on a rectangle's edges.
 */
#include "view/PlotMapping.h"

namespace qor {
namespace {

// The value at `share` (0 to 1) of the way from the range's min to its max.
double Between(ValueRange range, double share) {
    return range.min + share * (range.max - range.min);
}

// 0 at min and 1 at max; values outside the range give shares outside 0 to 1, so they map outside
// the area.
double ShareOf(ValueRange range, double value) {
    return (value - range.min) / (range.max - range.min);
}

} // namespace

double PlotMapping::X(double logFrequency) const {
    return area.left + ShareOf(ranges.logFrequency, logFrequency) * area.width;
}

double PlotMapping::Y(double value, ValueRange range) const {
    // Subtracted from the bottom because pixel y grows downwards while values grow upwards.
    return area.Bottom() - ShareOf(range, value) * area.height;
}

double PlotMapping::LogFrequencyAt(double x) const {
    return Between(ranges.logFrequency, (x - area.left) / area.width);
}

double PlotMapping::ValueAt(double y, ValueRange range) const {
    return Between(range, (area.Bottom() - y) / area.height);
}

PlotRanges PlotMapping::Within(PlotRect part) const {
    // The part's bottom edge gives each value range's min and its top edge the max.
    return {{LogFrequencyAt(part.left), LogFrequencyAt(part.Right())},
            {ValueAt(part.Bottom(), ranges.value), ValueAt(part.top, ranges.value)},
            {ValueAt(part.Bottom(), ranges.phase), ValueAt(part.top, ranges.phase)}};
}

} // namespace qor
