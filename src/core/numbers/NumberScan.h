#pragma once
// The grammar of value texts, read once. The scan gives what both roundings of a value text
// need: the short one takes the significand straight from the text, the exact one converts the
// written digits to the nearest double.
#include <cstdint>
#include <optional>
#include <string_view>

namespace qor {

// Exponent digits are taken only while the exponent read so far is below this.
inline constexpr int ExponentDigitLimit = 500;

// At most this many significant digits go into the significand; they fit 64 bits.
inline constexpr int SignificandDigits = 19;

// The characters that may stand as the decimal mark. Since only blanks, a sign and digits
// stand before a mark, a mark is always the first of these characters in the text. Both are
// the same character when a text has one separator only.
struct DecimalMarks {
    char one;
    char other;
};

inline constexpr DecimalMarks PointOrComma{'.', ','};

// A number as its text writes it.
struct ScannedNumber {
    // The first 19 significant digits (all of them when there are fewer) read as a whole
    // number, and their count (0 for a zero value). Unless `truncated`, the magnitude is exactly
    // significand x 10^(exponent - count).
    std::uint64_t significand = 0;
    long long exponent = 0; // E: 10^(E-1) <= magnitude < 10^E when count > 0
    int count = 0;
    bool truncated = false;  // a digit that is not "0" stands past the 19th significant one
    bool negative = false;   // a "-" stands before the number
    std::string_view digits; // the digits and the mark between them, as written
};

// Reads `text` by the conversion rules: blanks (byte 32 only), an optional sign, digits,
// optionally a mark (either of `marks`) and digits (at least one character for digits and mark
// together),
// optionally "E" or "e" with an optional sign and digits, blanks. Exponent digits are taken
// while the exponent read so far is below 500; a digit left over breaks the rules. nullopt for
// a text that breaks them. Neither throws nor allocates.
std::optional<ScannedNumber> ScanNumber(std::string_view text, DecimalMarks marks) noexcept;

} // namespace qor
