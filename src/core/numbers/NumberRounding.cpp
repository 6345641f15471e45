/*
 * Rounds a double for the fixed-point form in three steps: Written writes its magnitude with 18
 * significant digits, RoundDecimalForm keeps the first KeptDigits of them and decides up or down
 * on the next one, and FinishRounding applies the carry or drops the trailing zeros. A zero value
 * returns the empty RoundedValue, whose count of 0 means zero.
 */
#include "core/numbers/NumberRounding.h"

#include "core/numbers/PowersOfTen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>

namespace qor {
namespace {

// |value| written with its first 18 significant digits, to nearest, ties to even.
DecimalForm Written(double magnitude) {
    // d.ddddddddddddddddde+xx: one digit, the point, 17 digits, "e", the sign, the exponent.
    char text[32];
    const char *const end = std::to_chars(text, text + sizeof text, magnitude,
                                          std::chars_format::scientific, FormDigits - 1)
                                .ptr;
    DecimalForm form{};
    form.digits[0] = text[0];
    std::copy(text + 2, text + 1 + FormDigits, form.digits.begin() + 1);
    // The exponent's sign follows the "e"; E is one more than the exponent, so 1234.5
    // ("1.23450000000000000e+03") gives E = 4.
    const char *exponentText = text + FormDigits + 2;
    const bool negative = *exponentText++ == '-';
    int exponent = 0;
    std::from_chars(exponentText, end, exponent);
    form.exponent = (negative ? -exponent : exponent) + 1;
    return form;
}

} // namespace

RoundedValue RoundToPrecision(double value, int decimals) noexcept {
    if (value == 0)
        return {};
    return RoundDecimalForm(Written(std::fabs(value)), value < 0, decimals);
}

RoundedValue RoundDecimalForm(const DecimalForm &form, bool negative, int decimals) noexcept {
    const int count = KeptDigits(form.exponent, decimals);
    // Below 0 nothing is kept: 0.0004 with 2 decimals has E = -3, and -3 + 2 = -1.
    if (count < 0)
        return {.negative = negative};
    std::uint32_t kept = 0;
    for (const char digit : std::span(form.digits).first(static_cast<std::size_t>(count)))
        kept = kept * 10 + static_cast<std::uint32_t>(digit - '0');
    const bool up = form.digits[static_cast<std::size_t>(count)] >= '5';
    return FinishRounding(kept, count, up, form.exponent, negative);
}

RoundedValue FinishRounding(std::uint32_t kept, int count, bool up, int exponent,
                            bool negative) noexcept {
    RoundedValue rounded{kept, count, exponent, negative};
    if (up) {
        // A carry past the first digit: 0.006 with 2 decimals keeps 0 digits and rounds up to 1,
        // which reaches 10^0, so the result is "1" with E = -1, that is 0.01.
        if (++rounded.digits == PowerOfTen(count)) {
            rounded.digits = 1;
            rounded.count = 1;
            ++rounded.exponent;
        }
        return rounded;
    }
    for (; rounded.count > 0 && rounded.digits % 10 == 0; rounded.digits /= 10)
        --rounded.count;
    return rounded;
}

} // namespace qor
