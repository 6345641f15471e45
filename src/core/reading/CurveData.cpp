#include "core/reading/CurveData.h"

#include "core/numbers/NumberConversion.h"

namespace qor {
namespace {

constexpr char ValueSeparator = ';';

// The value a text stands for, read like an input value of the exports: a point or a comma is
// the decimal mark. nullopt for text that is no number or overflows.
std::optional<double> ValueOf(std::string_view text) {
    const Conversion conversion = ConvertNumber(text, PointOrComma);
    if (conversion.status != ConversionStatus::Number)
        return std::nullopt;
    return conversion.value;
}

// The text up to the first ";", and the text after it (nullopt when there is no ";").
struct Split {
    std::string_view piece;
    std::optional<std::string_view> rest;
};

Split SplitFirst(std::string_view text) {
    const std::size_t end = text.find(ValueSeparator);
    if (end == std::string_view::npos)
        return {text, std::nullopt};
    return {text.substr(0, end), text.substr(end + 1)};
}

} // namespace

std::optional<CurvePoint> PointFromLine(std::string_view line) {
    const Split first = SplitFirst(line);
    if (!first.rest)
        return std::nullopt;
    const Split second = SplitFirst(*first.rest);
    const std::optional<double> frequency = ValueOf(first.piece);
    const std::optional<double> value = ValueOf(second.piece);
    if (!frequency || !value || *frequency <= 0.0)
        return std::nullopt;
    return CurvePoint{*frequency, *value,
                      second.rest ? ValueOf(SplitFirst(*second.rest).piece) : std::nullopt};
}

std::vector<Curve> CurvesFromData(const TextList &dataList) {
    std::vector<Curve> curves(1);
    for (const std::string &entry : dataList) {
        if (IsCurveMarker(entry)) {
            curves.push_back({entry, {}});
        } else if (const std::optional<CurvePoint> point = PointFromLine(entry)) {
            curves.back().points.push_back(*point);
        }
    }
    if (curves.front().points.empty())
        curves.erase(curves.begin());
    return curves;
}

} // namespace qor
