#pragma once
// Thinning a curve for drawing: the points of a polyline that draw it, at the resolution of the
// screen, as all of its points do. A chart that hands its series only these points maps and
// outlines a few per pixel column instead of every point of a long measurement.
#include <cstddef>
#include <span>
#include <vector>

namespace qor {

// A point in pixels of the plot area, x to the right; y may run either way.
struct PixelPoint {
    double x;
    double y;
};

// How far, in pixels, the thinned polyline may pass from a point it leaves out: a quarter pixel,
// less than an antialiased line shows.
inline constexpr double DrawingTolerance = 0.25;

// The indices, ascending, of the points that draw the polyline through all of them, for a plot
// area `columns` pixels wide:
// 1. Every run of consecutive points in one pixel column (x from n to below n + 1) keeps its
//    first, lowest, highest and last point: the run draws as a stroke over the column from its
//    lowest to its highest point, between the lines that enter and leave it. All points left of
//    the area count as one column, and all points right of it.
// 2. Of those, a point goes when the line between the kept points around it passes within
//    `tolerance` of it (Douglas-Peucker); the first and the last point always stay.
// So no point left out lies farther than one column and the tolerance from the thinned polyline,
// and a run within one column keeps at most four points.
std::vector<std::size_t> DrawnPoints(std::span<const PixelPoint> points, int columns,
                                     double tolerance = DrawingTolerance);

} // namespace qor
