#pragma once
// The rounding of short value texts that end in a tie: the digits after the last kept one are
// exactly 5 and zeros. Which way the 18-digit form of the nearest double rounds then depends on
// which side of the text that double lies, and how far; this decides it by exact integer
// arithmetic instead of writing the double's digits.
#include "core/numbers/NumberRounding.h"
#include "core/numbers/NumberScan.h"

#include <optional>

namespace qor {

// Whether the 18-digit form of the double nearest to `number` is at least the number itself, so
// that a tie in the number's digits rounds up; nullopt unless the number is short
// (IsShortNumber), not 0, and of an exponent from -8 to 15. Neither throws nor allocates.
std::optional<bool> TieGoesUp(const ScannedNumber &number) noexcept;

// The rounding of RoundToPrecision for the double nearest to `number`, for a short number
// (IsShortNumber) that ends in a tie for `decimals` decimals and whose exponent lies from -8 to
// 15; nullopt for every other number. Neither throws nor allocates.
std::optional<RoundedValue> RoundShortTie(const ScannedNumber &number, int decimals) noexcept;

} // namespace qor
