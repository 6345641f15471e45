#pragma once
// The rounding of short value texts taken straight from their own digits, without the double
// and its 18-digit form. For a text of at most 15 significant digits in the normal range this
// gives the same digit string and exponent as the double does, except at a tie in the text.
#include "core/numbers/NumberRounding.h"
#include "core/numbers/NumberScan.h"

#include <cstdint>
#include <optional>

namespace qor {

// Texts with more significant digits go the way of the double.
inline constexpr int ShortDigits = 15;

// The digits after the kept ones, judged against half a unit of the last kept digit.
enum class Rest { BelowHalf, Half, AboveHalf };

// Drops the last `dropped` digits (1 or more) of `significand` and says how they compare with
// half a unit of the last digit kept.
Rest DropDigits(std::uint64_t &significand, int dropped) noexcept;

// True for a number of at most 15 significant digits (trailing zeros past them do not count),
// the numbers that RoundShortNumber takes.
bool IsShortNumber(const ScannedNumber &number) noexcept;

// The rounding of RoundToPrecision for the double nearest to `number`, taken from the number's
// own digits; nullopt when those might judge otherwise: a number that is not short, a tie in
// the text (the digits after the last kept one are exactly 5 and zeros), or an exponent outside
// -280 to 15.
std::optional<RoundedValue> RoundShortNumber(const ScannedNumber &number, int decimals) noexcept;

} // namespace qor
