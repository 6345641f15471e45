#include "core/numbers/ShortNumberRounding.h"

#include "core/numbers/PowersOfTen.h"

#include <cstdint>

namespace qor {
namespace {

// Why the text's digits round as the 18-digit form G of the nearest double does. Let T be the
// text's value, with at most 15 significant digits and 10^(E-1) <= T < 10^E, and u = 10^(E-18),
// one unit of the 18th digit. For T in the normal range the nearest double lies within
// 2^-53 T < 112 u of T, and G within half a unit more. The rounding keeps at most 5 digits and
// judges the part of T below the last kept one, a multiple of 1000 u, against half a unit of
// the last kept digit:
// - a part at least 1000 u above or below the half stays on its side in G, with the same digits;
// - a part of zero: G above T rounds down to the same digits; G below T rounds up to the same
//   digits, keeping their trailing zeros. The zeros show only in the exponent form (E > 5),
//   where T is a whole number below 10^15, which a double holds exactly, so G is T. When T is a
//   power of ten, G below it starts one place lower, and its carry gives "1" and E again (or,
//   with no digit kept, the zero result, which prints the same);
// - a part of exactly the half is a tie in the text, and G may lie on either side of it.
constexpr int LowestExponent = -280; // far inside the normal range of doubles
constexpr int HighestExponent = 15;  // whole numbers below 10^15 are exact doubles

} // namespace

// One by one, since a division by ten is a cheap multiplication and a division by a power of ten
// is not.
Rest DropDigits(std::uint64_t &significand, int dropped) noexcept {
    bool laterNotZero = false;
    for (int i = 1; i < dropped; ++i, significand /= 10)
        laterNotZero = laterNotZero || significand % 10 != 0;
    const std::uint64_t first = significand % 10;
    significand /= 10;
    if (first != 5)
        return first > 5 ? Rest::AboveHalf : Rest::BelowHalf;
    return laterNotZero ? Rest::AboveHalf : Rest::Half;
}

// Digits past the 15th must all be zeros; a truncated number has 19 digits.
bool IsShortNumber(const ScannedNumber &number) noexcept {
    if (number.count <= ShortDigits)
        return true;
    const std::uint64_t rest = PowerOfTen(number.count - ShortDigits);
    return !number.truncated && number.significand % rest == 0;
}

std::optional<RoundedValue> RoundShortNumber(const ScannedNumber &number, int decimals) noexcept {
    if (number.count == 0)
        return RoundedValue{};
    if (!IsShortNumber(number) || number.exponent < LowestExponent ||
        number.exponent > HighestExponent)
        return std::nullopt;
    const auto exponent = static_cast<int>(number.exponent);
    const int kept = KeptDigits(exponent, decimals);
    if (kept < 0)
        return RoundedValue{.negative = number.negative};
    const int dropped = number.count - kept;
    if (dropped <= 0)
        return FinishRounding(static_cast<std::uint32_t>(number.significand), number.count, false,
                              exponent, number.negative);
    std::uint64_t significand = number.significand;
    const Rest rest = DropDigits(significand, dropped);
    if (rest == Rest::Half)
        return std::nullopt;
    return FinishRounding(static_cast<std::uint32_t>(significand), kept, rest == Rest::AboveHalf,
                          exponent, number.negative);
}

} // namespace qor
