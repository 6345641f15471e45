#pragma once
// The text-to-number conversion of value texts. It reports what it found instead of throwing,
// so that each caller decides what a rejected text means for it.
#include <cstddef>
#include <string_view>

namespace qor {

enum class ConversionStatus {
    Number,           // the text is a number; `value` holds it
    NotANumber,       // the text breaks the rules, or its magnitude is beyond about 1.19E4932
    BeyondDoubleRange // a number whose magnitude no double can hold (about 1.8E308 or more)
};

// Exponent digits are taken only while the exponent read so far is below this.
inline constexpr int ExponentDigitLimit = 500;

struct Conversion {
    ConversionStatus status;
    double value; // the double nearest to the decimal value; 0 unless status is Number
};

// Converts `text`, whose decimal separator may stand only at position markPos (counted from 0;
// std::string_view::npos when the text has none). The text is: blanks (byte 32 only), an
// optional sign, digits, optionally the separator and digits (at least one character for
// digits and separator together), optionally "E" or "e" with an optional sign and digits,
// blanks. Exponent digits are taken while the exponent read so far is below 500; a digit
// left over breaks the rules. A value too small for a double becomes the nearest denormal or 0;
// a zero value is always +0.
Conversion ConvertNumber(std::string_view text, std::size_t markPos) noexcept;

} // namespace qor
