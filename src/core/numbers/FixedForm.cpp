#include "core/numbers/FixedForm.h"

#include "core/numbers/PowersOfTen.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace qor {
namespace {

// "00", "01" ... "99": two digits of a number are written at once.
constexpr std::array<char, 200> DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Blanks and zeros of a field come from one window of this pattern: up to this many blanks,
// then up to this many zeros.
constexpr std::size_t PatternRun = 32;

constexpr std::size_t PatternLength = 2 * PatternRun;

// PatternRun blanks, then PatternRun zeros.
constexpr std::array<char, PatternLength> BlanksThenZeros = [] {
    std::array<char, PatternLength> pattern{};
    for (std::size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = i < PatternRun ? ' ' : '0';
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
    return 1 + (value >= 10 ? 1 : 0) + (value >= 100 ? 1 : 0) + (value >= 1000 ? 1 : 0) +
           (value >= 10000 ? 1 : 0);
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
    const auto scale = static_cast<std::uint32_t>(PowerOfTen(value.decimals));
    return {value.units / scale, value.units % scale, value.decimals};
}

// The field's layout: the number's first character after `blanks` blanks, the mark after the
// sign and the integer part.
struct FieldLayout {
    std::size_t blanks;
    bool sign;
    int integerLength;
    std::size_t length;
};

FieldLayout LayOut(const FixedValue &value, const Parts &parts, int width, int decimals) {
    const bool sign = value.negative && value.units != 0;
    const int integerLength = DigitCount(parts.integer);
    const int lead = (sign ? 1 : 0) + integerLength;
    const auto blanks = static_cast<std::size_t>(std::max(0, width - lead));
    return {blanks, sign, integerLength, blanks + static_cast<std::size_t>(lead + 1 + decimals)};
}

// Appends `blanks` blanks and then zeros up to `length` characters in all: in one piece when the
// pattern holds them.
void AppendBlanksAndZeros(std::string &out, std::size_t blanks, std::size_t length) {
    if (blanks <= PatternRun && length - blanks <= PatternRun) {
        out.append(BlanksThenZeros.data() + PatternRun - blanks, length);
        return;
    }
    out.append(blanks, ' ');
    out.append(length - blanks, '0');
}

// Writes the sign, the integer part, the mark and the fraction into a number whose places are
// zeros. The field is written where it stays: a copy of a field just written piece by piece
// would wait for the pieces' stores.
void PlaceNumber(char *number, const FixedValue &value, const Parts &parts,
                 const FieldLayout &layout, char mark) {
    if (layout.sign)
        *number++ = '-';
    char *const markAt = number + layout.integerLength;
    WriteDigitsBefore(markAt, parts.integer, layout.integerLength);
    *markAt = mark;
    WriteDigitsBefore(markAt + 1 + value.decimals, parts.fraction, parts.fractionDigits);
}

} // namespace

FixedValue FixedValueOf(const RoundedValue &rounded) noexcept {
    const int decimals = rounded.count - rounded.exponent;
    if (decimals >= 0)
        return {rounded.digits, decimals, rounded.negative};
    return {rounded.digits * static_cast<std::uint32_t>(PowerOfTen(-decimals)), 0,
            rounded.negative};
}

void AppendFixedForm(std::string &out, const FixedValue &value, int width, int decimals,
                     char mark) {
    const Parts parts = Split(value);
    const FieldLayout layout = LayOut(value, parts, width, decimals);
    const std::size_t start = out.size();
    AppendBlanksAndZeros(out, layout.blanks, layout.length);
    PlaceNumber(out.data() + start + layout.blanks, value, parts, layout, mark);
}

} // namespace qor
