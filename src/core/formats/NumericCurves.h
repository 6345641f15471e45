#pragma once
// The curves of a data list as numbers, for the outputs that write plain numbers (CSV, JSON).
#include "core/reading/CurveData.h"
#include "core/reading/SourceContents.h"
#include "core/reading/SourceReader.h"

#include <optional>
#include <string>
#include <vector>

namespace qor {

struct NumericCurve {
    std::string marker;        // "V1"; empty for the lines before the first marker
    std::optional<int> number; // the marker's number; nullopt without one
    std::string name;          // the name of its curve line, in the system's code page
    std::vector<CurvePoint> points;
};

// One curve per marker, in order, also when it has no point, and one for the lines before the
// first marker when they hold a point. A point is a line ReadDataPoint reads as one (frequencies
// of any sign included); other lines are left out. Curve n is named by curveNames[n - 1].
// Throws InvalidNumberError or OverflowError for a value with a mark that breaks the
// conversion rules.
std::vector<NumericCurve> NumericCurvesOf(const TextList &data, const TextList &curveNames,
                                          char systemSeparator);
std::vector<NumericCurve> NumericCurvesOf(const LineViews &data, const TextList &curveNames,
                                          char systemSeparator);

} // namespace qor
