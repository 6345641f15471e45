#pragma once
// A data line read as one point of a curve, with the value texts it was read from, so that a
// value left unchanged is written again as it stood.
#include "core/reading/CurveData.h"

#include <optional>
#include <string_view>

namespace qor {

struct DataPoint {
    CurvePoint point; // frequency, level or impedance, and the phase of a line of three values
    std::string_view frequencyText;
    std::string_view valueText;
    std::string_view phaseText; // empty when the line has two values
};

// Reads a line of two or three values, each read as FormatNumber reads it (a point or a comma
// as its mark). nullopt when the line holds no point: fewer than two or more than three values,
// or a value that is no number. Throws InvalidNumberError or OverflowError for a value with a
// mark that breaks the conversion rules, as the exports do.
std::optional<DataPoint> ReadDataPoint(std::string_view line, char systemSeparator);

} // namespace qor
