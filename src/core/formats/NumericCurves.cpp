/*
 * Turns a data list into curves of numbers: each curve marker opens a curve, named through
 * curveNames by its number, and each line ReadDataPoint reads as a point joins the curve opened
 * last. Both overloads share one template.
 */
#include "core/formats/NumericCurves.h"

#include "core/processing/CurveProcessing.h"
#include "core/reading/DataPoint.h"

namespace qor {
namespace {

NumericCurve CurveOfMarker(std::string_view marker, const TextList &curveNames) {
    const std::optional<int> number = CurveNumberOf(marker);
    // Numbers count from 1: with two names, marker number 2 takes curveNames[1], while 0, 3 or no
    // number leave the name empty.
    const bool named =
        number && *number >= 1 && static_cast<std::size_t>(*number) <= curveNames.size();
    return {std::string(marker),
            number,
            named ? curveNames[static_cast<std::size_t>(*number - 1)] : std::string(),
            {}};
}

template <class Lines>
std::vector<NumericCurve> CurvesOf(const Lines &data, const TextList &curveNames,
                                   char systemSeparator) {
    // Starts with a curve without a marker, so the points of lines before the first marker have a
    // curve to join.
    std::vector<NumericCurve> curves(1);
    for (const std::string_view line : data) {
        if (IsCurveMarker(line))
            curves.push_back(CurveOfMarker(line, curveNames));
        else if (const std::optional<DataPoint> point = ReadDataPoint(line, systemSeparator))
            curves.back().points.push_back(point->point);
    }
    if (curves.front().points.empty())
        curves.erase(curves.begin());
    return curves;
}

} // namespace

std::vector<NumericCurve> NumericCurvesOf(const TextList &data, const TextList &curveNames,
                                          char systemSeparator) {
    return CurvesOf(data, curveNames, systemSeparator);
}

std::vector<NumericCurve> NumericCurvesOf(const LineViews &data, const TextList &curveNames,
                                          char systemSeparator) {
    return CurvesOf(data, curveNames, systemSeparator);
}

} // namespace qor
