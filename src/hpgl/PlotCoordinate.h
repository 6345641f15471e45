#pragma once
// Plot coordinates: a value text in thousandths of its unit, as a signed 32-bit integer.
#include <cstdint>
#include <string_view>

namespace hpgl {

// Converts text by the number conversion rules under the given decimal separator, multiplies
// by 1000 and rounds to the nearest integer, ties to even. Throws InvalidNumberError for text
// that is no number and OverflowError for a result outside the signed 32-bit range.
std::int32_t PlotCoordinate(std::string_view text, char separator);

} // namespace hpgl
