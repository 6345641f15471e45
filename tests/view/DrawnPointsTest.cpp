/*
 * Tests DrawnPoints, which thins a curve of pixel points down to the indices worth drawing,
 * against fixed cases and against a plain reference thinning written here. The reference works in
 * two steps. First it splits the points into runs of consecutive points that share a pixel column,
 * and keeps each run's first point, the points with the smallest and largest y, and its last
 * point. Then it runs Douglas-Peucker over those candidates, using the squared DrawingTolerance.
 * DistanceToPolyline and FarthestLeftOut measure how far any point lies from the polyline through
 * the kept points, and the last test compares DrawnPoints index for index with the reference on
 * generated curves.
 */
#include "view/DrawnPoints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace qor {
namespace {

using Indices = std::vector<std::size_t>;

// The distance from p to the polyline through the kept points.
double DistanceToPolyline(PixelPoint p, const std::vector<PixelPoint> &points,
                          const Indices &kept) {
    // Starts at infinity, so an empty kept list returns infinity; with one kept point the loop
    // does not run and the single-point case below sets the result.
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k + 1 < kept.size(); ++k) {
        const PixelPoint a = points[kept[k]];
        const PixelPoint b = points[kept[k + 1]];
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double length = dx * dx + dy * dy;
        // t is where p projects onto segment a-b, clamped to 0..1 so the nearest point stays on
        // the segment; a zero-length segment uses a. Example: a (0,0), b (10,0), p (15,3) gives t
        // = 150/100 = 1.5, clamped to 1, so the distance is hypot(-5, -3), about 5.83.
        const double t =
            length > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0) : 0;
        best = std::min(best, std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y));
    }
    // A single kept point has no segment, so the distance is to that point itself.
    if (kept.size() == 1)
        best = std::hypot(points[kept[0]].x - p.x, points[kept[0]].y - p.y);
    return best;
}

// Takes the largest distance over every point, kept or not; kept points count as 0, so the result
// is the worst deviation the thinning left out.
double FarthestLeftOut(const std::vector<PixelPoint> &points, const Indices &kept) {
    double farthest = 0.0;
    for (const PixelPoint &p : points)
        farthest = std::max(farthest, DistanceToPolyline(p, points, kept));
    return farthest;
}

// The thinning written as plainly as it reads: each column's run sorted, then Douglas-Peucker by
// recursion over the squared distances to the segments.
int ColumnOf(double x, int columns) {
    // Written as a negated >= so that negative x and NaN both map to -1, and every point left of
    // the area shares one column. With 10 columns, x 3.9 gives 3, x -100 gives -1 and x 59 gives
    // 10.
    if (!(x >= 0.0))
        return -1;
    return x >= columns ? columns : static_cast<int>(x);
}

// Same projection as DistanceToPolyline, but it returns the squared distance so it can be compared
// with the squared tolerance without a square root.
double SquaredDistance(PixelPoint p, PixelPoint a, PixelPoint b) {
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

// Indices here are positions in candidates, and keep has one entry per candidate. Among the
// candidates strictly between from and to, it picks the one farthest from the segment through
// their points. It marks that one and recurses on both halves.
void KeepFarthest(const std::vector<PixelPoint> &points, const Indices &candidates,
                  std::size_t from, std::size_t to, double limit, std::vector<bool> &keep) {
    std::size_t farthest = from;
    // Starting at limit means only a candidate beyond the tolerance can be picked; the strict >
    // keeps the earliest candidate on ties.
    double distance = limit;
    for (std::size_t i = from + 1; i < to; ++i) {
        const double d = SquaredDistance(points[candidates[i]], points[candidates[from]],
                                         points[candidates[to]]);
        if (d > distance) {
            distance = d;
            farthest = i;
        }
    }
    // No candidate lies beyond the tolerance, so everything between from and to is dropped.
    if (farthest == from)
        return;
    keep[farthest] = true;
    KeepFarthest(points, candidates, from, farthest, limit, keep);
    KeepFarthest(points, candidates, farthest, to, limit, keep);
}

Indices PlainDrawnPoints(const std::vector<PixelPoint> &points, int columns) {
    Indices candidates;
    // first = ++last starts each run just after the previous one. A run grows while the next
    // point's column equals the column of the run's first point.
    for (std::size_t first = 0, last = 0; first < points.size(); first = ++last) {
        Indices run{first};
        while (last + 1 < points.size() &&
               ColumnOf(points[last + 1].x, columns) == ColumnOf(points[first].x, columns))
            run.push_back(++last);
        const auto below = [&points](std::size_t i, std::size_t j) {
            return points[i].y < points[j].y;
        };
        // min_element and max_element return the first of equal y values. Sorting and removing
        // duplicates keeps the candidates in index order and lists a point that plays several
        // roles once. Example: a run 1..5 with y 5, 9, 1, 7, 4 gives 1, 3, 2, 5, then 1, 2, 3, 5.
        Indices ends{first, *std::min_element(run.begin(), run.end(), below),
                     *std::max_element(run.begin(), run.end(), below), last};
        std::sort(ends.begin(), ends.end());
        ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
        candidates.insert(candidates.end(), ends.begin(), ends.end());
    }
    // With two candidates or fewer there is nothing between the ends to test.
    if (candidates.size() <= 2)
        return candidates;
    std::vector<bool> keep(candidates.size(), false);
    // The first and last candidates always stay; the recursion only adds points between them.
    keep.front() = keep.back() = true;
    KeepFarthest(points, candidates, 0, candidates.size() - 1, DrawingTolerance * DrawingTolerance,
                 keep);
    Indices kept;
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (keep[i])
            kept.push_back(candidates[i]);
    return kept;
}

// Two points at x 5 and 5.1 share column 5 and still both stay.
TEST(DrawnPoints, UpToTwoPointsAllStay) {
    EXPECT_EQ(DrawnPoints({}, 100), Indices{});
    const std::vector<PixelPoint> one{{5, 5}};
    EXPECT_EQ(DrawnPoints(one, 100), Indices{0});
    const std::vector<PixelPoint> two{{5, 5}, {5.1, 5}};
    EXPECT_EQ(DrawnPoints(two, 100), (Indices{0, 1}));
}

TEST(DrawnPoints, StraightLineKeepsItsEnds) {
    std::vector<PixelPoint> points;
    for (int i = 0; i < 1000; ++i)
        points.push_back({i * 0.5, 3.0 + i * 0.2});
    // 1000 points over x 0 to 499.5 give two per column; every interior point lies on the segment
    // from 0 to 999, at distance 0.
    EXPECT_EQ(DrawnPoints(points, 500), (Indices{0, 999}));
}

TEST(DrawnPoints, RunInOneColumnKeepsFirstLowestHighestLast) {
    // Column 3 holds the points 1 to 5; the 7 at index 4 is neither.
    const std::vector<PixelPoint> points{{0.5, 0}, {3.1, 5}, {3.3, 9}, {3.5, 1},
                                         {3.7, 7}, {3.9, 4}, {6.5, 0}};
    // Point 0 is in column 0, the run 1..5 keeps 1, 2, 3 and 5, and point 6 is in column 6.
    EXPECT_EQ(DrawnPoints(points, 10), (Indices{0, 1, 2, 3, 5, 6}));
}

TEST(DrawnPoints, PointsOutsideTheAreaMakeOneColumnEachSide) {
    std::vector<PixelPoint> points;
    for (int i = 0; i < 50; ++i)
        points.push_back({-100.0 + i, (i % 2) * 40.0 + i * 0.1}); // zigzag left of the area
    points.push_back({5, 20});
    for (int i = 0; i < 50; ++i)
        points.push_back({10.0 + i, (i % 2) * 40.0 - i * 0.1}); // zigzag right of it
    // Left: first and lowest 0, highest and last 49; the point inside; right: first 51,
    // highest 52, lowest 99, last 100.
    EXPECT_EQ(DrawnPoints(points, 10), (Indices{0, 49, 50, 51, 52, 99, 100}));
}

TEST(DrawnPoints, AColumnRunsFromItsLeftEdgeToBelowTheNext) {
    // Column 1 holds the points 0 to 3, so the 8 stays as its last point; were the 7 at x = 2.0
    // in column 1 too, the 8 would go.
    const std::vector<PixelPoint> points{{1.0, 5}, {1.2, 9}, {1.4, 1}, {1.6, 8},
                                         {2.0, 7}, {2.5, 0}, {5.0, 0}};
    // x 2.0 begins column 2, so points 4 and 5 form their own run, and point 6 is in column 5.
    EXPECT_EQ(DrawnPoints(points, 10), (Indices{0, 1, 2, 3, 4, 5, 6}));
}

TEST(DrawnPoints, SmoothCurveThinsWithinTheTolerance) {
    // 2.5 points per column: every point stays after step 1, step 2 thins.
    std::vector<PixelPoint> points;
    for (int i = 0; i < 1600; ++i)
        points.push_back({i * 0.4, 200.0 + 150.0 * std::sin(i * 0.004)});
    const Indices kept = DrawnPoints(points, 640);
    // Fewer than 160 of the 1600 points remain.
    EXPECT_LT(kept.size(), points.size() / 10);
    EXPECT_EQ(kept.front(), 0u);
    EXPECT_EQ(kept.back(), points.size() - 1);
    EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end()));
    EXPECT_LE(FarthestLeftOut(points, kept), DrawingTolerance);
}

TEST(DrawnPoints, NoisyCurveKeepsAtMostFourPerColumnAndStaysWithinAColumn) {
    for (const unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> noise(-30.0, 30.0);
        std::vector<PixelPoint> points;
        // 5000 points over x 0 to 99.98 on 100 columns give 50 per column; step 1 keeps at most
        // four of them, hence the bound of 400.
        for (int i = 0; i < 5000; ++i)
            points.push_back({i * 0.02, 100.0 + noise(random)});
        const Indices kept = DrawnPoints(points, 100);
        EXPECT_LE(kept.size(), 4u * 100u) << "seed " << seed;
        // The extra pixel allows for the x spread of the points within one column.
        EXPECT_LE(FarthestLeftOut(points, kept), 1.0 + DrawingTolerance) << "seed " << seed;
    }
}

TEST(DrawnPoints, CurveThatTurnsBackKeepsItsShape) {
    // A loop: out to the right and back on a lower line.
    std::vector<PixelPoint> points;
    // 401 points at y 10 out to x 100, which maps to column 100, then the same x values back at y
    // 30.
    for (int i = 0; i <= 400; ++i)
        points.push_back({i * 0.25, 10.0});
    for (int i = 400; i >= 0; --i)
        points.push_back({i * 0.25, 30.0});
    const Indices kept = DrawnPoints(points, 100);
    EXPECT_LE(kept.size(), 6u);
    EXPECT_LE(FarthestLeftOut(points, kept), DrawingTolerance);
}

// Curves of every kind the view draws, some leaving the area on either side, some with equal
// values and equal positions: the thinning keeps exactly the points the plain one keeps.
TEST(DrawnPoints, AgreesWithThePlainThinning) {
    // A fixed seed makes every run generate the same 300 curves.
    std::mt19937 random(20261217);
    std::uniform_int_distribution<int> count(0, 3000);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int curve = 0; curve < 300; ++curve) {
        // Column counts go from 50 up to 947.
        const int columns = 50 + curve * 3;
        const int points = count(random);
        // One curve in five starts 0.3 columns' width left of the area, and one in five is 1.5
        // times as wide, so points fall into both outside columns.
        const double left = unit(random) < 0.2 ? -0.3 * columns : 0.0;
        const double width = columns * (unit(random) < 0.2 ? 1.5 : 1.0);
        const double noise = curve % 3 == 0 ? 40.0 : 0.0;
        const double steps = curve % 5 == 0 ? 4.0 : 0.0; // values rounded: equal ones in a run
        std::vector<PixelPoint> line;
        for (int i = 0; i < points; ++i) {
            // A single point gets share 0; with no points the loop does not run.
            const double share = points > 1 ? double(i) / (points - 1) : 0.0;
            double y = 150.0 + 120.0 * std::sin(share * (1 + curve % 17)) + noise * unit(random);
            if (steps > 0.0)
                y = std::round(y / steps) * steps;
            line.push_back({left + share * width, y});
        }
        // Exact equality of index lists, including which of several equal y values was kept.
        EXPECT_EQ(DrawnPoints(line, columns), PlainDrawnPoints(line, columns)) << "curve " << curve;
    }
}

} // namespace
} // namespace qor
