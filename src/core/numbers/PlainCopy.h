#pragma once
// The shortest way of the value texts that measurement files hold: where the rendering of a plain
// text keeps the text's own digits, it is the text copied behind its blanks, its mark replaced
// by the result mark, the decimals past the kept ones dropped (the last kept digit raised by one
// where they are more than half a unit of it) and zeros written up to the decimals asked for.
// No number is read, except for a tie, and no digit is computed.
#include <cstddef>
#include <string_view>

namespace qor {

// The bytes CopyPlainNumber may write from its `out` on, past the end of its result too.
inline constexpr std::size_t PlainCopyRoom = 48;

// Writes FormatNumber(text, width, digits) with `mark` as the result mark at `out`, which has
// room for PlainCopyRoom bytes, and returns the end of the rendering. Copied are the plain texts
// (an optional "-", digits, optionally "." or "," and digits, 15 digits at most) whose integer
// part has 1 to 5 digits and no leading zero, or is a "0" without a sign, and whose rendering
// takes at most 16 blanks and 16 decimals (5 for an integer part of "0"); a tie (the dropped
// decimals are exactly 5 and zeros) goes the way of the nearest double's 18 digits (TieGoesUp).
// nullptr, with the bytes at `out` undefined, for every other text, for a tie that TieGoesUp
// does not decide and for a carry past the first digit (99.96 with one decimal). Neither throws
// nor allocates.
char *CopyPlainNumber(char *out, std::string_view text, int width, int digits, char mark) noexcept;

} // namespace qor
