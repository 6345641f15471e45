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

// Room before a local field: the blanks, and the sign, are written by one store of this many
// blanks that ends where the integer part begins.
constexpr std::size_t FrontRoom = 16;

template <char C, std::size_t N> constexpr std::array<char, N> Run() {
    std::array<char, N> run{};
    run.fill(C);
    return run;
}

constexpr std::array<char, LocalField> Zeros = Run<'0', LocalField>();
constexpr std::array<char, FrontRoom> Blanks = Run<' ', FrontRoom>();

// Writes all five digits of a value below 100000, leading zeros too, so that the last one stands
// before `end`: three stores of fixed size.
void WriteFiveDigitsBefore(char *end, std::uint32_t value) {
    std::memcpy(end - 5, DigitPairs.data() + 2 * (value / 1000), 2);
    std::memcpy(end - 3, DigitPairs.data() + 2 * (value / 10 % 100), 2);
    end[-1] = static_cast<char>('0' + value % 10);
}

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
    const std::uint32_t scale = PowersOfTen[static_cast<std::size_t>(value.decimals)];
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

// A field in a local buffer, written with stores of fixed size in an order in which each one
// overwrites only places that a later one writes again: the fraction with leading zeros (which
// may reach the mark and the integer part), the integer part with leading zeros (which may reach
// the sign and the blanks), the mark, then the blanks and the sign.
void AppendLocalField(std::string &out, const FixedValue &value, const Parts &parts,
                      const FieldLayout &layout, char mark) {
    std::array<char, FrontRoom + LocalField> buffer;
    char *const field = buffer.data() + FrontRoom;
    std::memcpy(field, Zeros.data(), LocalField);
    char *const markAt = field + layout.blanks + (layout.sign ? 1 : 0) + layout.integerLength;
    WriteFiveDigitsBefore(markAt + 1 + value.decimals, parts.fraction);
    WriteFiveDigitsBefore(markAt, parts.integer);
    *markAt = mark;
    char *const integerStart = markAt - layout.integerLength;
    std::memcpy(integerStart - FrontRoom, Blanks.data(), FrontRoom);
    if (layout.sign)
        integerStart[-1] = '-';
    out.append(field, layout.length);
}

// A field longer than a local one, made in `out` itself: blanks and zeros, then the sign, the
// integer part, the mark and the fraction.
void AppendLongField(std::string &out, const FixedValue &value, const Parts &parts,
                     const FieldLayout &layout, char mark) {
    const std::size_t start = out.size();
    out.append(layout.blanks, ' ');
    out.append(layout.length - layout.blanks, '0');
    char *number = out.data() + start + layout.blanks;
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
    return {rounded.digits * PowersOfTen[static_cast<std::size_t>(-decimals)], 0, rounded.negative};
}

void AppendFixedForm(std::string &out, const FixedValue &value, int width, int decimals,
                     char mark) {
    const Parts parts = Split(value);
    const FieldLayout layout = LayOut(value, parts, width, decimals);
    if (layout.length <= LocalField && layout.blanks + (layout.sign ? 1 : 0) <= FrontRoom)
        AppendLocalField(out, value, parts, layout, mark);
    else
        AppendLongField(out, value, parts, layout, mark);
}

} // namespace qor
