#include "core/ShortNumberRounding.h"

#include "core/NumberConversion.h"

namespace qor {
namespace {

// Why the text's digits round as the 18-digit form G of the nearest double does. Let T be the
// text's value, with at most 15 significant digits and 10^(E-1) <= T < 10^E, and u = 10^(E-18),
// one unit of the 18th digit. For T in the normal range the nearest double lies within
// 2^-53 T < 112 u of T, and G within half a unit more. The rounding keeps at most 5 digits and
// judges the part of T below the last kept one, a multiple of 1000 u, against half a unit of
// the last kept digit:
// - a part at least 1000 u above or below the half stays on its side in G, with the same digits;
// - a part of zero: G above T rounds down to the same digits; G below T rounds up to the same
//   digits, keeping their trailing zeros. The zeros show only in the exponent form (E > 5),
//   where T is a whole number below 10^15, which a double holds exactly, so G is T. When T is a
//   power of ten, G below it starts one place lower, and its carry gives "1" and E again (or,
//   with no digit kept, the zero result, which prints the same);
// - a part of exactly the half is a tie in the text, and G may lie on either side of it.
constexpr int LowestExponent = -280; // far inside the normal range of doubles
constexpr int HighestExponent = 15;  // whole numbers below 10^15 are exact doubles

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads the pieces of a number in turn; every step returns false when the text is not one
// that ReadShortNumber takes.
class ShortScanner {
  public:
    explicit ShortScanner(std::string_view text)
        : pos_(text.data()), end_(text.data() + text.size()) {}

    std::optional<TextDigits> Run() {
        SkipBlanks();
        TakeSign(number_.negative);
        if (!TakeMantissa() || !TakeExponent())
            return std::nullopt;
        SkipBlanks();
        if (pos_ != end_)
            return std::nullopt;
        if (number_.count == 0)
            return TextDigits{};
        return number_;
    }

  private:
    bool At(char c) const { return pos_ != end_ && *pos_ == c; }
    bool AtDigit() const { return pos_ != end_ && IsDigit(*pos_); }

    void SkipBlanks() {
        while (At(' '))
            ++pos_;
    }

    void TakeSign(bool &negative) {
        if (At('+') || At('-'))
            negative = *pos_++ == '-';
    }

    // A significant digit; false when it is a 16th one that is not "0".
    bool Keep(char c) {
        if (number_.count < ShortDigits) {
            number_.significand = number_.significand * 10 + static_cast<unsigned>(c - '0');
            ++number_.count;
            return true;
        }
        return c == '0';
    }

    bool TakeIntegerDigits() {
        for (; AtDigit(); ++pos_) {
            if (number_.count == 0 && *pos_ == '0')
                continue;
            if (!Keep(*pos_))
                return false;
            ++number_.exponent;
        }
        return true;
    }

    bool TakeFractionDigits() {
        for (; AtDigit(); ++pos_) {
            if (number_.count == 0 && *pos_ == '0')
                --number_.exponent;
            else if (!Keep(*pos_))
                return false;
        }
        return true;
    }

    // Digits, then optionally the mark and digits; at least one character.
    bool TakeMantissa() {
        const char *const start = pos_;
        if (!TakeIntegerDigits())
            return false;
        if (At('.') || At(',')) {
            ++pos_;
            if (!TakeFractionDigits())
                return false;
        }
        return pos_ != start;
    }

    bool TakeExponent() {
        if (!At('E') && !At('e'))
            return true;
        ++pos_;
        bool negative = false;
        TakeSign(negative);
        int exponent = 0;
        for (; AtDigit() && exponent < ExponentDigitLimit; ++pos_)
            exponent = exponent * 10 + (*pos_ - '0');
        number_.exponent += negative ? -exponent : exponent;
        return true;
    }

    const char *pos_;
    const char *const end_;
    TextDigits number_;
};

// The digits after the kept ones, judged against half a unit of the last kept digit.
enum class Rest { BelowHalf, Half, AboveHalf };

// Drops the last `dropped` digits of the significand one by one (a division by ten is a cheap
// multiplication, a division by a power of ten is not) and says how the dropped part compares
// with half a unit of the last kept digit.
Rest DropDigits(std::uint64_t &significand, int dropped) {
    bool laterNotZero = false;
    for (int i = 1; i < dropped; ++i, significand /= 10)
        laterNotZero = laterNotZero || significand % 10 != 0;
    const std::uint64_t first = significand % 10;
    significand /= 10;
    if (first != 5)
        return first > 5 ? Rest::AboveHalf : Rest::BelowHalf;
    return laterNotZero ? Rest::AboveHalf : Rest::Half;
}

} // namespace

std::optional<TextDigits> ReadShortNumber(std::string_view text) noexcept {
    return ShortScanner(text).Run();
}

std::optional<RoundedValue> RoundShortNumber(const TextDigits &number, int decimals) noexcept {
    if (number.count == 0)
        return RoundedValue{};
    if (number.exponent < LowestExponent || number.exponent > HighestExponent)
        return std::nullopt;
    const int kept = KeptDigits(number.exponent, decimals);
    if (kept < 0)
        return RoundedValue{.negative = number.negative};
    const int dropped = number.count - kept;
    if (dropped <= 0)
        return FinishRounding(static_cast<std::uint32_t>(number.significand), number.count, false,
                              number.exponent, number.negative);
    std::uint64_t significand = number.significand;
    const Rest rest = DropDigits(significand, dropped);
    if (rest == Rest::Half)
        return std::nullopt;
    return FinishRounding(static_cast<std::uint32_t>(significand), kept, rest == Rest::AboveHalf,
                          number.exponent, number.negative);
}

} // namespace qor
