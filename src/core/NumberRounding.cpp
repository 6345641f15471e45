#include "core/NumberRounding.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qor {
namespace {

// The magnitude is first written with this many significant digits, to nearest, ties to even.
constexpr int WrittenDigits = 18;

// |value| as its first 18 significant digits g1 ... g18 and its exponent E.
struct DecimalForm {
    std::array<char, WrittenDigits> digits;
    int exponent;
};

DecimalForm Written(double magnitude) {
    // d.ddddddddddddddddde+xx: one digit, the point, 17 digits, "e", the sign, the exponent.
    char text[32];
    const char *const end = std::to_chars(text, text + sizeof text, magnitude,
                                          std::chars_format::scientific, WrittenDigits - 1)
                                .ptr;
    DecimalForm form{};
    form.digits[0] = text[0];
    std::copy(text + 2, text + 1 + WrittenDigits, form.digits.begin() + 1);
    const char *exponentText = text + WrittenDigits + 2;
    const bool negative = *exponentText++ == '-';
    int exponent = 0;
    std::from_chars(exponentText, end, exponent);
    form.exponent = (negative ? -exponent : exponent) + 1;
    return form;
}

// Adds one unit in the last of the kept digits; false when the carry runs out past the first.
bool RoundUp(RoundedValue &rounded) {
    for (int i = rounded.count - 1; i >= 0; --i) {
        char &digit = rounded.digits[static_cast<std::size_t>(i)];
        if (digit != '9') {
            ++digit;
            return true;
        }
        digit = '0';
    }
    return false;
}

} // namespace

RoundedValue RoundToPrecision(double value, int decimals) noexcept {
    RoundedValue rounded;
    rounded.negative = value < 0;
    if (value == 0)
        return rounded;
    const DecimalForm form = Written(std::fabs(value));
    const int kept = form.exponent + decimals;
    if (kept < 0)
        return rounded;
    rounded.count = std::min(kept, Precision);
    rounded.exponent = form.exponent;
    std::copy_n(form.digits.begin(), rounded.count, rounded.digits.begin());
    if (form.digits[static_cast<std::size_t>(rounded.count)] >= '5') {
        if (!RoundUp(rounded)) {
            rounded.digits[0] = '1';
            rounded.count = 1;
            ++rounded.exponent;
        }
        return rounded;
    }
    while (rounded.count > 0 && rounded.digits[static_cast<std::size_t>(rounded.count - 1)] == '0')
        --rounded.count;
    return rounded;
}

} // namespace qor
