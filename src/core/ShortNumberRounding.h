#pragma once
// The rounding of short value texts taken straight from their own digits, without the double
// and its 18-digit form. For a text of at most 15 significant digits in the normal range this
// gives the same digit string and exponent as the double does, except at a tie in the text.
#include "core/NumberRounding.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace qor {

// Texts with more significant digits go the way of the double.
inline constexpr int ShortDigits = 15;

// A number as read from its text: significand x 10^(exponent - count).
struct TextDigits {
    std::uint64_t significand = 0; // the first `count` significant digits; zeros follow them
    int count = 0;                 // 0 for a zero value
    int exponent = 0;              // E: 10^(E-1) <= magnitude < 10^E when count > 0
    bool negative = false;         // a "-" stands before the number
};

// Reads a text that the conversion rules accept, that holds at most one "." or "," (its mark)
// and at most 15 significant digits (trailing zeros past them do not count). nullopt for every
// other text, valid or not: the full conversion judges those.
std::optional<TextDigits> ReadShortNumber(std::string_view text) noexcept;

// The rounding of RoundToPrecision for the double nearest to `number`, taken from the number's
// own digits; nullopt when those might judge otherwise: a tie in the text (the digits after
// the last kept one are exactly 5 and zeros), or an exponent outside -280 to 15.
std::optional<RoundedValue> RoundShortNumber(const TextDigits &number, int decimals) noexcept;

} // namespace qor
