#pragma once
// The fixed form of a rendered number: blanks, sign, integer part, the mark in a given column and
// a given number of decimals.
#include "core/numbers/NumberRounding.h"

#include <cstdint>
#include <string>

namespace qor {

// A rounded value below 100000 in magnitude as a whole number of units of its last decimal:
// units x 10^-decimals.
struct FixedValue {
    std::uint32_t units = 0; // below 100000
    int decimals = 0;        // 0 or more
    bool negative = false;   // the sign of the value before rounding; shown unless units is 0
};

// The fixed value of a rounding whose exponent is 5 or less.
FixedValue FixedValueOf(const RoundedValue &rounded) noexcept;

// Appends the value with blanks in front that put the mark into column width + 1 (none when the
// number is wider), a "-" for a negative value that is not 0, the integer part ("0" at least),
// the mark and `decimals` decimals (value.decimals or more): the places past the value's own
// decimals are zeros.
void AppendFixedForm(std::string &out, const FixedValue &value, int width, int decimals, char mark);

} // namespace qor
