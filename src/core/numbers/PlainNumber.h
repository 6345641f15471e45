#pragma once
// The short way of the value texts that measurement files hold: a plain decimal text with few
// digits is rounded on its own digits in integer arithmetic, without the scan of the whole
// grammar and without the double.
#include "core/numbers/FixedForm.h"

#include <string_view>

namespace qor {

// A plain text has an optional "-", then digits, and optionally a mark ("." or ",") followed
// by digits; 1 to 15 digits in all, nothing else.
inline constexpr int PlainDigits = 15;

// The rounding of FormatNumber for a plain text: to `decimals` decimals (1 or more) or to five
// significant digits, whichever keeps fewer, half away from zero. False, and `rounded` as it
// was, for every text that is not plain, that ends in a tie (the digits after the last kept one
// are exactly 5 and zeros, where the double decides), or whose rounded magnitude is 100000 or
// more (the exponent form). Neither throws nor allocates. (The result comes through a reference:
// an optional one was put together on the stack byte by byte and read back as a whole, which
// stalled each call.)
bool RoundPlainNumber(std::string_view text, int decimals, FixedValue &rounded) noexcept;

} // namespace qor
