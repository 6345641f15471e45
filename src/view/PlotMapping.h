#pragma once
// The curve view's plot area and what it shows: where a frequency, a value or a phase lies in
// pixels, what lies under a pixel, and the ranges of a part of the area, which a zoom shows.
#include "view/CurveAxes.h"

namespace qor {

// A rectangle of the plot in pixels, x to the right and y downwards, as on the screen.
struct PlotRect {
    double left;
    double top;
    double width;
    double height;
    double Right() const { return left + width; }
    double Bottom() const { return top + height; }
    bool operator==(const PlotRect &) const = default;
};

// The ranges the plot area shows: log10 of the frequency from left to right, the values and
// the phases from bottom to top, each over the whole area.
struct PlotRanges {
    ValueRange logFrequency;
    ValueRange value;
    ValueRange phase;
    bool operator==(const PlotRanges &) const = default;
};

// The mapping between the curves' units and the pixels of a plot area. Every range and the area
// are above 0 wide; the mapping is linear in log10 f, in the values and in the phases.
struct PlotMapping {
    PlotRect area;
    PlotRanges ranges;

    double X(double logFrequency) const;
    // The height of a value on the axis of `range` (the value or the phase range).
    double Y(double value, ValueRange range) const;
    double LogFrequencyAt(double x) const;
    double ValueAt(double y, ValueRange range) const;
    // The ranges that `part`, a rectangle within the area, shows: a zoom into it shows them over
    // the whole area.
    PlotRanges Within(PlotRect part) const;
};

} // namespace qor
