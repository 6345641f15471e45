#include "core/numbers/FixedForm.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace qor {
namespace {

constexpr std::array<std::uint32_t, Precision + 1> PowersOfTen{1, 10, 100, 1000, 10000, 100000};

// "00", "01" ... "99": two digits of a number are written at once.
constexpr std::array<char, 200> DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Fields up to this length are made on the stack and appended at once.
constexpr std::size_t LocalField = 32;

// LocalField blanks, then LocalField zeros: a window of it at `LocalField - blanks` is the
// start of a field with `blanks` blanks, its later places all zeros.
constexpr std::array<char, 2 *LocalField> BlanksThenZeros = [] {
    std::array<char, 2 * LocalField> pattern{};
    for (std::size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = i < LocalField ? ' ' : '0';
    return pattern;
}();

// Writes the last `count` decimal digits of `value` so that the last one stands before `end`.
void WriteDigitsBefore(char *end, std::uint32_t value, int count) {
    for (; count >= 2; count -= 2, value /= 100) {
        end -= 2;
        std::memcpy(end, DigitPairs.data() + 2 * (value % 100), 2);
    }
    if (count > 0)
        *--end = static_cast<char>('0' + value % 10);
}

// The number of digits of a value below 100000; 1 for 0.
int DigitCount(std::uint32_t value) {
    int count = 1;
    while (count < Precision && value >= PowersOfTen[static_cast<std::size_t>(count)])
        ++count;
    return count;
}

// The value split at its mark. Units below 100000 have no integer part from five decimals on.
struct Parts {
    std::uint32_t integer;
    std::uint32_t fraction;
    int fractionDigits; // the fraction's places that can hold a digit that is not 0
};

Parts Split(const FixedValue &value) {
    if (value.decimals >= Precision)
        return {0, value.units, Precision};
    const std::uint32_t scale = PowersOfTen[static_cast<std::size_t>(value.decimals)];
    return {value.units / scale, value.units % scale, value.decimals};
}

// Writes the sign, the integer part, the mark and the fraction into a number whose places are
// zeros.
void PlaceNumber(char *number, const FixedValue &value, const Parts &parts, int integerLength,
                 char mark) {
    if (value.negative && value.units != 0)
        *number++ = '-';
    char *const markAt = number + integerLength;
    WriteDigitsBefore(markAt, parts.integer, integerLength);
    *markAt = mark;
    WriteDigitsBefore(markAt + 1 + value.decimals, parts.fraction, parts.fractionDigits);
}

} // namespace

FixedValue FixedValueOf(const RoundedValue &rounded) noexcept {
    const int decimals = rounded.count - rounded.exponent;
    if (decimals >= 0)
        return {rounded.digits, decimals, rounded.negative};
    return {rounded.digits * PowersOfTen[static_cast<std::size_t>(-decimals)], 0, rounded.negative};
}

// The field is made in `out` itself only when it is longer than a local one.
void AppendFixedForm(std::string &out, const FixedValue &value, int width, int decimals,
                     char mark) {
    const Parts parts = Split(value);
    const int integerLength = DigitCount(parts.integer);
    const int lead = (value.negative && value.units != 0 ? 1 : 0) + integerLength;
    const auto blanks = static_cast<std::size_t>(std::max(0, width - lead));
    const std::size_t length = blanks + static_cast<std::size_t>(lead + 1 + decimals);
    if (length <= LocalField) {
        std::array<char, LocalField> field;
        std::memcpy(field.data(), BlanksThenZeros.data() + LocalField - blanks, LocalField);
        PlaceNumber(field.data() + blanks, value, parts, integerLength, mark);
        out.append(field.data(), length);
        return;
    }
    const std::size_t start = out.size();
    out.append(blanks, ' ');
    out.append(length - blanks, '0');
    PlaceNumber(out.data() + start + blanks, value, parts, integerLength, mark);
}

} // namespace qor
