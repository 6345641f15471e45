#pragma once
// The curves of the data list as the curve view draws them: one curve per curve marker, one
// point per data line that gives a frequency above 0 and a second value.
#include "core/reading/SourceContents.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

struct CurvePoint {
    double frequency;
    double value;                // the second value: level or impedance
    std::optional<double> third; // the third value, the phase, where the line has one
};

struct Curve {
    // The curve marker as it stands in the data list ("V1"); empty for the curve of the data
    // lines that come before the first marker.
    std::string marker;
    std::vector<CurvePoint> points;
};

// Reads a data line: values separated by ";", each with a point or a comma as its decimal mark.
// nullopt when the first two values are no numbers or the frequency is 0 or below. A third
// value that is no number leaves the point without one; values after the third are ignored.
std::optional<CurvePoint> PointFromLine(std::string_view line);

// One curve per curve marker, in order, also when it gets no point. Data lines before the first
// marker make a curve without a marker, which is left out when none of them gives a point.
std::vector<Curve> CurvesFromData(const TextList &dataList);

} // namespace qor
