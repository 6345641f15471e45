#include "view/DrawnPoints.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace qor {
namespace {

// The pixel column of x; -1 for every x left of the area (and for no number), `columns` for
// every x right of it.
int ColumnOf(double x, int columns) {
    if (!(x >= 0.0))
        return -1;
    if (x >= columns)
        return columns;
    return static_cast<int>(x);
}

// Step 1: the first, lowest, highest and last point of every run within one column.
std::vector<std::size_t> ColumnEnvelope(std::span<const PixelPoint> points, int columns) {
    std::vector<std::size_t> kept;
    std::size_t first = 0;
    while (first < points.size()) {
        const int column = ColumnOf(points[first].x, columns);
        std::size_t low = first;
        std::size_t high = first;
        std::size_t last = first;
        while (last + 1 < points.size() && ColumnOf(points[last + 1].x, columns) == column) {
            ++last;
            if (points[last].y < points[low].y)
                low = last;
            if (points[last].y > points[high].y)
                high = last;
        }
        std::array<std::size_t, 4> run{first, low, high, last};
        std::sort(run.begin(), run.end());
        for (const std::size_t index : run)
            if (kept.empty() || kept.back() != index)
                kept.push_back(index);
        first = last + 1;
    }
    return kept;
}

// The square of the distance from p to the segment from a to b.
double SquaredDistanceToSegment(PixelPoint p, PixelPoint a, PixelPoint b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = dx * dx + dy * dy;
    double share = 0.0;
    if (length > 0.0)
        share = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0);
    const double ex = a.x + share * dx - p.x;
    const double ey = a.y + share * dy - p.y;
    return ex * ex + ey * ey;
}

// Step 2: Douglas-Peucker over the candidates, with a stack of spans instead of recursion.
std::vector<std::size_t> Simplified(std::span<const PixelPoint> points,
                                    const std::vector<std::size_t> &candidates, double tolerance) {
    if (candidates.size() <= 2)
        return candidates;
    std::vector<bool> keep(candidates.size(), false);
    keep.front() = true;
    keep.back() = true;
    const double limit = tolerance * tolerance;
    std::vector<std::pair<std::size_t, std::size_t>> spans{{0, candidates.size() - 1}};
    while (!spans.empty()) {
        const auto [from, to] = spans.back();
        spans.pop_back();
        const PixelPoint a = points[candidates[from]];
        const PixelPoint b = points[candidates[to]];
        std::size_t farthest = from;
        double distance = limit;
        for (std::size_t i = from + 1; i < to; ++i) {
            const double d = SquaredDistanceToSegment(points[candidates[i]], a, b);
            if (d > distance) {
                distance = d;
                farthest = i;
            }
        }
        if (farthest == from)
            continue;
        keep[farthest] = true;
        spans.emplace_back(from, farthest);
        spans.emplace_back(farthest, to);
    }
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (keep[i])
            kept.push_back(candidates[i]);
    return kept;
}

} // namespace

std::vector<std::size_t> DrawnPoints(std::span<const PixelPoint> points, int columns,
                                     double tolerance) {
    return Simplified(points, ColumnEnvelope(points, columns), tolerance);
}

} // namespace qor
