#pragma once
// Number rendering: one value text of a data line becomes the fixed-width text of an output
// column. Uses std::from_chars / std::to_chars only, so no C locale can change a result.
#include "core/numbers/PlainCopy.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qor {

struct NumberSettings {
    char systemSeparator = '.'; // "." or ","; any other character counts as "."
    bool decimalComma = false;  // the decimal comma option: a comma as the mark of the result
};

// The decimal mark of every rendered number: "," with the decimal comma option, else ".".
inline char ResultMark(const NumberSettings &settings) {
    return settings.decimalComma ? ',' : '.';
}

// Converts a text to a number by the conversion rules (blanks, sign, digits, the given
// separator and digits, exponent, blanks): the nearest double, +0 for every zero and for values
// too small for a denormal. The separator is the system decimal separator; any character other
// than "," counts as ".". Throws InvalidNumberError (message with the text as given) for text
// that breaks the rules or whose magnitude is beyond about 1.19E4932, and OverflowError for a
// value beyond the double range.
double ParseNumber(std::string_view text, char separator);

// The value of a value text as FormatNumber reads it: nullopt for text without a decimal mark
// that is no number (FormatNumber renders it empty). Throws InvalidNumberError or OverflowError
// where FormatNumber would.
std::optional<double> ValueOfText(std::string_view valueText, char systemSeparator);

// Renders valueText in a field of `width` characters before the decimal mark with `digits`
// (1 or more) decimals, rounded half away from zero to at most five significant digits. A text
// without a decimal mark that is still a number renders like the same number with one; any
// other text without a mark gives the empty text. Rounded magnitudes of 100000 or more take the
// exponent form (1.2346E5) with the first digit in column `width`, also when it has no mark
// (1E5). Throws InvalidNumberError or OverflowError.
std::string FormatNumber(std::string_view valueText, int width, int digits,
                         const NumberSettings &settings);

// FormatNumber with its result appended to `out`, so that rows are built without a text per
// column. On an error `out` stays as it was.
void AppendFormatNumber(std::string &out, std::string_view valueText, int width, int digits,
                        const NumberSettings &settings);

// The bytes CopyPlainNumber or WriteRoundedNumber may write for a field of `width` and `digits`,
// past the end of the rendering too: the copy's room, or the widest rendering of the general way
// (the field, a sign and five digits, the mark and the decimals, or an exponent form of four
// decimals and E308).
constexpr std::size_t NumberRoom(int width, int digits) {
    return PlainCopyRoom + static_cast<std::size_t>(std::max(width, 0) + digits);
}

// FormatNumber written at `out`, which has room for NumberRoom(width, digits) bytes, by the
// general way: the text read and rounded, for every text that CopyPlainNumber does not copy (which
// a row tries first, so that rows are written where they stay, without a check of their room per
// column). Returns the end of the rendering; on an error the bytes at `out` are undefined.
char *WriteRoundedNumber(char *out, std::string_view valueText, int width, int digits,
                         const NumberSettings &settings);

} // namespace qor
