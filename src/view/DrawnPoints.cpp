#include "view/DrawnPoints.h"

#include <algorithm>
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

// Step 1: the first, lowest, highest and last point of every run within one column, in the
// order of the polyline.
std::vector<std::size_t> ColumnEnvelope(std::span<const PixelPoint> points, int columns) {
    std::vector<std::size_t> kept;
    kept.reserve(points.size());
    std::size_t first = 0;
    int column = points.empty() ? 0 : ColumnOf(points[0].x, columns);
    while (first < points.size()) {
        std::size_t low = first;
        std::size_t high = first;
        std::size_t last = first;
        int next = column;
        while (last + 1 < points.size() &&
               (next = ColumnOf(points[last + 1].x, columns)) == column) {
            ++last;
            if (points[last].y < points[low].y)
                low = last;
            if (points[last].y > points[high].y)
                high = last;
        }
        for (const std::size_t index : {first, std::min(low, high), std::max(low, high), last})
            if (kept.empty() || kept.back() != index)
                kept.push_back(index);
        first = last + 1;
        column = next;
    }
    return kept;
}

// The squares of the distances from points to the segment from a to b.
class SegmentDistance {
  public:
    SegmentDistance(PixelPoint a, PixelPoint b)
        : a_(a), dx_(b.x - a.x), dy_(b.y - a.y), length_(dx_ * dx_ + dy_ * dy_) {}

    double SquaredTo(PixelPoint p) const {
        double share = 0.0;
        if (length_ > 0.0)
            share = std::clamp(((p.x - a_.x) * dx_ + (p.y - a_.y) * dy_) / length_, 0.0, 1.0);
        const double ex = a_.x + share * dx_ - p.x;
        const double ey = a_.y + share * dy_ - p.y;
        return ex * ex + ey * ey;
    }

  private:
    PixelPoint a_;
    double dx_;
    double dy_;
    double length_;
};

// The index of the first point strictly between `from` and `to` that lies farthest from the
// segment between them, farther than sqrt(limit); `from` when there is none.
std::size_t FarthestBetween(const std::vector<PixelPoint> &points, std::size_t from, std::size_t to,
                            double limit) {
    const SegmentDistance segment(points[from], points[to]);
    std::size_t farthest = from;
    double distance = limit;
    for (std::size_t i = from + 1; i < to; ++i) {
        const double d = segment.SquaredTo(points[i]);
        if (d > distance) {
            distance = d;
            farthest = i;
        }
    }
    return farthest;
}

// Step 2: Douglas-Peucker over the candidates, with a stack of spans instead of recursion; the
// candidates' points are copied next to each other, which each span reads again.
std::vector<std::size_t> Simplified(std::span<const PixelPoint> points,
                                    const std::vector<std::size_t> &candidates, double tolerance) {
    if (candidates.size() <= 2)
        return candidates;
    std::vector<PixelPoint> candidatePoints;
    candidatePoints.reserve(candidates.size());
    for (const std::size_t index : candidates)
        candidatePoints.push_back(points[index]);
    std::vector<char> keep(candidates.size(), 0);
    keep.front() = 1;
    keep.back() = 1;
    const double limit = tolerance * tolerance;
    std::vector<std::pair<std::size_t, std::size_t>> spans{{0, candidates.size() - 1}};
    while (!spans.empty()) {
        const auto [from, to] = spans.back();
        spans.pop_back();
        const std::size_t farthest = FarthestBetween(candidatePoints, from, to, limit);
        if (farthest == from)
            continue;
        keep[farthest] = 1;
        spans.emplace_back(from, farthest);
        spans.emplace_back(farthest, to);
    }
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (keep[i] != 0)
            kept.push_back(candidates[i]);
    return kept;
}

} // namespace

std::vector<std::size_t> DrawnPoints(std::span<const PixelPoint> points, int columns,
                                     double tolerance) {
    return Simplified(points, ColumnEnvelope(points, columns), tolerance);
}

} // namespace qor
