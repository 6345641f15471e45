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
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k + 1 < kept.size(); ++k) {
        const PixelPoint a = points[kept[k]];
        const PixelPoint b = points[kept[k + 1]];
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double length = dx * dx + dy * dy;
        const double t =
            length > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0) : 0;
        best = std::min(best, std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y));
    }
    if (kept.size() == 1)
        best = std::hypot(points[kept[0]].x - p.x, points[kept[0]].y - p.y);
    return best;
}

double FarthestLeftOut(const std::vector<PixelPoint> &points, const Indices &kept) {
    double farthest = 0.0;
    for (const PixelPoint &p : points)
        farthest = std::max(farthest, DistanceToPolyline(p, points, kept));
    return farthest;
}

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
    EXPECT_EQ(DrawnPoints(points, 500), (Indices{0, 999}));
}

TEST(DrawnPoints, RunInOneColumnKeepsFirstLowestHighestLast) {
    // Column 3 holds the points 1 to 5; the 7 at index 4 is neither.
    const std::vector<PixelPoint> points{{0.5, 0}, {3.1, 5}, {3.3, 9}, {3.5, 1},
                                         {3.7, 7}, {3.9, 4}, {6.5, 0}};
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
    EXPECT_EQ(DrawnPoints(points, 10), (Indices{0, 1, 2, 3, 4, 5, 6}));
}

TEST(DrawnPoints, SmoothCurveThinsWithinTheTolerance) {
    // 2.5 points per column: every point stays after step 1, step 2 thins.
    std::vector<PixelPoint> points;
    for (int i = 0; i < 1600; ++i)
        points.push_back({i * 0.4, 200.0 + 150.0 * std::sin(i * 0.004)});
    const Indices kept = DrawnPoints(points, 640);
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
        for (int i = 0; i < 5000; ++i)
            points.push_back({i * 0.02, 100.0 + noise(random)});
        const Indices kept = DrawnPoints(points, 100);
        EXPECT_LE(kept.size(), 4u * 100u) << "seed " << seed;
        EXPECT_LE(FarthestLeftOut(points, kept), 1.0 + DrawingTolerance) << "seed " << seed;
    }
}

TEST(DrawnPoints, CurveThatTurnsBackKeepsItsShape) {
    // A loop: out to the right and back on a lower line.
    std::vector<PixelPoint> points;
    for (int i = 0; i <= 400; ++i)
        points.push_back({i * 0.25, 10.0});
    for (int i = 400; i >= 0; --i)
        points.push_back({i * 0.25, 30.0});
    const Indices kept = DrawnPoints(points, 100);
    EXPECT_LE(kept.size(), 6u);
    EXPECT_LE(FarthestLeftOut(points, kept), DrawingTolerance);
}

} // namespace
} // namespace qor
