#pragma once
// The rounding of the fixed-point form with precision 5: a value keeps the given number of
// decimals but no more than five significant digits, rounded half away from zero, judged on the
// value's decimal form with 18 significant digits.
#include <array>
#include <cstdint>

namespace qor {

// At most this many significant digits survive the rounding.
inline constexpr int Precision = 5;

// The rounding is judged on a magnitude written with this many significant digits.
inline constexpr int FormDigits = 18;

// A magnitude that is not zero as its significant digits g1 ... g18 (g1 not "0") and its
// exponent E: 10^(E-1) <= magnitude < 10^E.
struct DecimalForm {
    std::array<char, FormDigits> digits;
    int exponent;
};

struct RoundedValue {
    std::uint32_t digits = 0; // the digit string read as a whole number
    int count = 0;            // the length of the digit string; 0 when the value rounds to zero
    int exponent = 0;         // E: 10^(E-1) <= rounded magnitude < 10^E
    bool negative = false;    // the sign of the value before rounding
};

// Rounds value to `decimals` decimals (1 or more) or to five significant digits, whichever
// keeps fewer, judged on its 18 significant digits (to nearest, ties to even). Positions after
// the digit string are zeros.
RoundedValue RoundToPrecision(double value, int decimals) noexcept;

// The same rounding of a magnitude already written as its 18 significant digits.
RoundedValue RoundDecimalForm(const DecimalForm &form, bool negative, int decimals) noexcept;

// The number of digits that the rounding keeps of a magnitude of exponent E (below 0: none, the
// value rounds to zero).
inline int KeptDigits(int exponent, int decimals) noexcept {
    return exponent + decimals < Precision ? exponent + decimals : Precision;
}

// The end of every rounding: `kept` is the magnitude's first `count` digits (0 <= count <= 5)
// read as a whole number, `up` tells whether the rest is half a unit of the last of them or
// more. Rounding up adds one unit, and a carry past the first digit gives "1" and E + 1; the
// digits keep their trailing zeros then. Rounding down drops the trailing zeros.
RoundedValue FinishRounding(std::uint32_t kept, int count, bool up, int exponent,
                            bool negative) noexcept;

} // namespace qor
