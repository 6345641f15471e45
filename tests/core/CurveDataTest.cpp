/*
 * Tests how curve data is read. PointFromLine turns one data line into a point, or into none, and
 * CurvesFromData walks a list of lines and groups the points into curves, one curve per marker
 * line. The parameterised suite runs each line case through a single check that compares all three
 * fields. The two instantiations split the lines that give a point from those that give none. The
 * CurvesFromData tests cover markers, entries without points, points before the first marker and
 * the empty list.
 */
#include "core/reading/CurveData.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qor {
namespace {

// One input line and the point it should read as; nullopt when the line must give no point.
struct LineCase {
    std::string line;
    std::optional<CurvePoint> expected;
};

// Lets gtest print a failing case as its quoted line rather than as the raw bytes of the struct.
void PrintTo(const LineCase &c, std::ostream *os) {
    *os << '"' << c.line << '"';
}

class PointFromLineCases : public testing::TestWithParam<LineCase> {};

TEST_P(PointFromLineCases, ReadsFrequencyValueAndPhase) {
    const LineCase &c = GetParam();
    const std::optional<CurvePoint> point = PointFromLine(c.line);
    // ASSERT ends the case when only one side holds a point, so the dereferences below run only
    // when both do.
    ASSERT_EQ(point.has_value(), c.expected.has_value());
    if (!point)
        return;
    EXPECT_EQ(point->frequency, c.expected->frequency);
    EXPECT_EQ(point->value, c.expected->value);
    EXPECT_EQ(point->third, c.expected->third);
}

// The lines that give a point: a point or a comma as the decimal mark, a missing third value,
// spaces around the fields, an exponent, a fourth field that is ignored, and a third field that is
// no finite number, which leaves the phase empty but keeps the point.
INSTANTIATE_TEST_SUITE_P(
    Points, PointFromLineCases,
    testing::Values(LineCase{"20;85.1;-12.5", CurvePoint{20.0, 85.1, -12.5}},
                    LineCase{"20,5;85,1;-12,5", CurvePoint{20.5, 85.1, -12.5}},
                    LineCase{"20;85.1", CurvePoint{20.0, 85.1, std::nullopt}},
                    LineCase{" 1.5E3 ; +85.3 ;-1", CurvePoint{1500.0, 85.3, -1.0}},
                    LineCase{"20;.5;-0", CurvePoint{20.0, 0.5, 0.0}},
                    LineCase{"20;85.1;-12.5;7.5", CurvePoint{20.0, 85.1, -12.5}},
                    // A third value that is no number leaves the point without a phase.
                    LineCase{"20;85.1;", CurvePoint{20.0, 85.1, std::nullopt}},
                    LineCase{"20;85.1;phase", CurvePoint{20.0, 85.1, std::nullopt}},
                    LineCase{"20;85.1;1E999", CurvePoint{20.0, 85.1, std::nullopt}}));

// The lines that give no point: too few fields, a first or second field that is no number, a
// frequency of 0 or below, two decimal marks, a thousands separator, a tab, a frequency or value
// beyond the double range, and a space where a semicolon belongs.
INSTANTIATE_TEST_SUITE_P(
    NoPoint, PointFromLineCases,
    testing::Values(LineCase{"", std::nullopt}, LineCase{"20", std::nullopt},
                    LineCase{"20;", std::nullopt}, LineCase{";85.1", std::nullopt},
                    LineCase{"V1", std::nullopt}, LineCase{"Hz;dB;deg", std::nullopt},
                    LineCase{"0;85.1", std::nullopt}, LineCase{"-20;85.1", std::nullopt},
                    LineCase{"20;85.1.2", std::nullopt}, LineCase{"1,000.5;85", std::nullopt},
                    LineCase{"20\t;85.1", std::nullopt}, LineCase{"20;1E999", std::nullopt},
                    LineCase{"1E400;85.1", std::nullopt}, LineCase{"20 85.1", std::nullopt}));

// The frequencies of a curve's points in order, so that a whole curve compares as one vector.
std::vector<double> Frequencies(const Curve &curve) {
    std::vector<double> frequencies;
    for (const CurvePoint &point : curve.points)
        frequencies.push_back(point.frequency);
    return frequencies;
}

// The empty entry between the V2 points is skipped and does not break the curve: V2 still gets
// both 20 and 22 Hz.
TEST(CurvesFromData, OneCurvePerMarkerWithItsPoints) {
    const std::vector<Curve> curves = CurvesFromData(
        {"V1", "20;85.1;-12.5", "22;85.6;-13.4", "V2", "20;70.2;5.0", "", "22;70.5;4.6"});
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[0].marker, "V1");
    EXPECT_EQ(Frequencies(curves[0]), (std::vector<double>{20.0, 22.0}));
    EXPECT_EQ(curves[1].marker, "V2");
    EXPECT_EQ(Frequencies(curves[1]), (std::vector<double>{20.0, 22.0}));
    EXPECT_EQ(curves[1].points[1].value, 70.5);
    EXPECT_EQ(curves[1].points[1].third, 4.6);
}

// "x" reads as no point, so V1 has zero points and is still kept as a curve.
TEST(CurvesFromData, MarkerWithoutPointsStaysACurve) {
    const std::vector<Curve> curves = CurvesFromData({"V1", "x", "V2", "30;1"});
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_TRUE(curves[0].points.empty());
    EXPECT_EQ(Frequencies(curves[1]), std::vector<double>{30.0});
}

// "v2;1" is lower case and its first field is no number, so it is neither a marker nor a point.
// "Vx" is a marker although it carries no number.
TEST(CurvesFromData, AnyEntryBeginningWithUpperCaseVIsAMarker) {
    const std::vector<Curve> curves = CurvesFromData({"V1", "v2;1", "Vx", "30;1"});
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_TRUE(curves[0].points.empty());
    EXPECT_EQ(curves[1].marker, "Vx");
}

// Points before any marker form a curve whose marker is the empty string.
TEST(CurvesFromData, PointsBeforeTheFirstMarkerMakeAnUnmarkedCurve) {
    const std::vector<Curve> curves = CurvesFromData({"10;1", "V1", "30;1"});
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[0].marker, "");
    EXPECT_EQ(Frequencies(curves[0]), std::vector<double>{10.0});
    EXPECT_EQ(curves[1].marker, "V1");
}

// Only a line that gives a point opens an unmarked curve, so the empty entry and the header line
// are dropped.
TEST(CurvesFromData, LinesBeforeTheFirstMarkerWithoutPointsMakeNoCurve) {
    const std::vector<Curve> curves = CurvesFromData({"", "Hz;dB", "V1", "30;1"});
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0].marker, "V1");
}

TEST(CurvesFromData, EmptyListHasNoCurves) {
    EXPECT_TRUE(CurvesFromData({}).empty());
}

} // namespace
} // namespace qor
