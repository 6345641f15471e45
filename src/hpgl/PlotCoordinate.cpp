#include "hpgl/PlotCoordinate.h"

#include "core/Errors.h"
#include "core/numbers/FormatNumber.h"

#include <charconv>
#include <limits>
#include <string>

namespace hpgl {
namespace {

// A value as its shortest decimal digits d1 d2 ... dn, meaning 0.d1d2...dn * 10^exponent.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

DecimalDigits ShortestDigits(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    const std::string_view form(text, end.ptr); // [-]d[.ddd]e(+|-)xx
    DecimalDigits decimal;
    decimal.negative = form.front() == '-';
    const std::size_t e = form.find('e');
    for (const char c : form.substr(0, e))
        if (c >= '0' && c <= '9')
            decimal.digits += c;
    int exponent = 0;
    const std::string_view exponentText = form.substr(e + 1);
    std::from_chars(exponentText.data() + (exponentText.front() == '+'), exponentText.end(),
                    exponent);
    decimal.exponent = exponent + 1;
    return decimal;
}

// Rounds the decimal's magnitude to an integer, ties to even; more than ten integer digits
// leave the 32-bit range in any case.
std::int64_t RoundedMagnitude(const DecimalDigits &decimal) {
    if (decimal.exponent > 10)
        throw qor::OverflowError();
    if (decimal.exponent < 0)
        return 0; // below 0.1 in magnitude
    const auto integerDigits = static_cast<std::size_t>(decimal.exponent);
    const std::string &digits = decimal.digits;
    std::int64_t magnitude = 0;
    for (std::size_t i = 0; i < integerDigits; ++i)
        magnitude = magnitude * 10 + (i < digits.size() ? digits[i] - '0' : 0);
    if (integerDigits >= digits.size())
        return magnitude;
    const char roundingDigit = digits[integerDigits];
    const bool moreAfter = integerDigits + 1 < digits.size(); // the shortest form ends in no 0
    if (roundingDigit > '5' || (roundingDigit == '5' && (moreAfter || magnitude % 2 == 1)))
        ++magnitude;
    return magnitude;
}

} // namespace

std::int32_t PlotCoordinate(std::string_view text, char separator) {
    // The shortest digits of the double are the decimal value as written, so 0.0005 is the tie
    // 0.5 it reads as, although its double lies a hair above 0.0005.
    DecimalDigits decimal = ShortestDigits(qor::ParseNumber(text, separator));
    decimal.exponent += 3;
    const std::int64_t magnitude = RoundedMagnitude(decimal);
    const std::int64_t coordinate = decimal.negative ? -magnitude : magnitude;
    if (coordinate < std::numeric_limits<std::int32_t>::lowest() ||
        coordinate > std::numeric_limits<std::int32_t>::max())
        throw qor::OverflowError();
    return static_cast<std::int32_t>(coordinate);
}

} // namespace hpgl
