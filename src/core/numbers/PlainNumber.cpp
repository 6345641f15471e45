#include "core/numbers/PlainNumber.h"

#include "core/numbers/PowersOfTen.h"
#include "core/numbers/ShortNumberRounding.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>

namespace qor {
namespace {

// Why the text's own digits give FormatNumber's result: a plain text has at most 15 significant
// digits and a decimal exponent from -14 to 5, so RoundShortNumber's reasoning holds; this is
// the same rounding on the whole number of the text's digits.

// Units of the fixed form stay below this; a carry of five kept nines that reaches it (99999.6,
// 0.999996 with five decimals) goes the general way.
constexpr std::uint32_t FixedLimit = 100000;

// The digits of a plain text as one whole number, and how many of them follow the mark.
struct PlainDigitsRead {
    std::uint64_t value;
    int decimals;
    bool negative;
};

// One pass over the characters after the sign, which ends only at the text's end: the mark is
// the one character that is no digit.
std::optional<PlainDigitsRead> ReadPlain(std::string_view text) {
    const char *next = text.data();
    const char *const end = next + text.size();
    PlainDigitsRead read{0, 0, next != end && *next == '-'};
    next += read.negative ? 1 : 0;
    const char *const start = next;
    const char *mark = nullptr;
    for (; next != end; ++next) {
        const std::uint64_t digit = static_cast<unsigned char>(*next) - std::uint64_t{'0'};
        if (digit <= 9) {
            read.value = read.value * 10 + digit;
        } else if (mark == nullptr && (*next == '.' || *next == ',')) {
            mark = next;
        } else {
            return std::nullopt;
        }
    }
    const auto digits = static_cast<int>(end - start) - (mark != nullptr ? 1 : 0);
    if (digits == 0 || digits > PlainDigits)
        return std::nullopt;
    if (mark != nullptr)
        read.decimals = static_cast<int>(end - mark - 1);
    return read;
}

// The number of digits of a value from 1 to below 10^16.
int DigitCount(std::uint64_t value) {
    const int guess = (static_cast<int>(std::bit_width(value)) * 1233) >> 12; // bits x log10(2)
    return guess + (value >= PowerOfTen(guess) ? 1 : 0);
}

} // namespace

bool RoundPlainNumber(std::string_view text, int decimals, FixedValue &rounded) noexcept {
    const std::optional<PlainDigitsRead> read = ReadPlain(text);
    if (!read)
        return false;
    if (read->value == 0) {
        rounded = {.negative = read->negative};
        return true;
    }
    const int exponent = DigitCount(read->value) - read->decimals;
    const int kept = std::min(decimals, Precision - exponent); // decimals the rounding keeps
    if (kept < 0)
        return false;
    const int dropped = read->decimals - kept;
    if (dropped <= 0) {
        rounded = {static_cast<std::uint32_t>(read->value), read->decimals, read->negative};
        return true;
    }
    std::uint64_t keptDigits = read->value;
    const Rest rest = DropDigits(keptDigits, dropped);
    if (rest == Rest::Half)
        return false;
    const auto units = static_cast<std::uint32_t>(keptDigits + (rest == Rest::AboveHalf ? 1 : 0));
    if (units >= FixedLimit)
        return false;
    rounded = {units, kept, read->negative};
    return true;
}

} // namespace qor
