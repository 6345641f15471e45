#pragma once
// The rounding of the fixed-point form with precision 5: a value keeps the given number of
// decimals but no more than five significant digits, rounded half away from zero, judged on the
// value's decimal form with 18 significant digits.
#include <array>

namespace qor {

// At most this many significant digits survive the rounding.
inline constexpr int Precision = 5;

struct RoundedValue {
    std::array<char, Precision> digits{}; // the digit string, its first `count` characters
    int count = 0;                        // 0 when the value rounds to zero
    int exponent = 0;                     // E: 10^(E-1) <= rounded magnitude < 10^E
    bool negative = false;                // the sign of the value before rounding
};

// Rounds value to `decimals` decimals (1 or more) or to five significant digits, whichever
// keeps fewer. Positions after the digit string are zeros.
RoundedValue RoundToPrecision(double value, int decimals) noexcept;

} // namespace qor
