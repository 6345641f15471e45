#include "core/numbers/NumberScan.h"

namespace qor {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads the pieces of a number in turn; a step returns false when the text breaks the rules.
class Scanner {
  public:
    Scanner(std::string_view text, DecimalMarks marks)
        : pos_(text.data()), end_(text.data() + text.size()), marks_(marks) {}

    std::optional<ScannedNumber> Run() {
        SkipBlanks();
        number_.negative = TakeSign();
        if (!TakeMantissa())
            return std::nullopt;
        TakeExponent();
        SkipBlanks();
        if (pos_ != end_)
            return std::nullopt;
        return number_;
    }

  private:
    bool At(char c) const { return pos_ != end_ && *pos_ == c; }
    bool AtDigit() const { return pos_ != end_ && IsDigit(*pos_); }
    bool AtMark() const { return At(marks_.one) || At(marks_.other); }

    void SkipBlanks() {
        while (At(' '))
            ++pos_;
    }

    // True for "-"; takes a "+" or "-" if there is one.
    bool TakeSign() {
        if (At('+') || At('-'))
            return *pos_++ == '-';
        return false;
    }

    // A digit from the first one that is not "0" on.
    void TakeSignificant(char c) {
        if (number_.count < SignificandDigits) {
            number_.significand = number_.significand * 10 + static_cast<std::uint64_t>(c - '0');
            ++number_.count;
        } else {
            number_.truncated = number_.truncated || c != '0';
        }
    }

    // Zeros before the first significant digit; returns how many.
    int SkipZeros() {
        const char *const start = pos_;
        while (At('0'))
            ++pos_;
        return static_cast<int>(pos_ - start);
    }

    void TakeIntegerDigits() {
        SkipZeros();
        for (; AtDigit(); ++pos_) {
            TakeSignificant(*pos_);
            ++number_.exponent;
        }
    }

    void TakeFractionDigits() {
        if (number_.count == 0)
            number_.exponent -= SkipZeros();
        for (; AtDigit(); ++pos_)
            TakeSignificant(*pos_);
    }

    // Digits, then optionally the mark and digits; at least one character.
    bool TakeMantissa() {
        const char *const start = pos_;
        TakeIntegerDigits();
        if (AtMark()) {
            ++pos_;
            TakeFractionDigits();
        }
        number_.digits = {start, pos_};
        return pos_ != start;
    }

    void TakeExponent() {
        if (!At('E') && !At('e'))
            return;
        ++pos_;
        const bool negative = TakeSign();
        int exponent = 0;
        for (; AtDigit() && exponent < ExponentDigitLimit; ++pos_)
            exponent = exponent * 10 + (*pos_ - '0');
        number_.exponent += negative ? -exponent : exponent;
    }

    const char *pos_;
    const char *const end_;
    const DecimalMarks marks_;
    ScannedNumber number_;
};

} // namespace

std::optional<ScannedNumber> ScanNumber(std::string_view text, DecimalMarks marks) noexcept {
    return Scanner(text, marks).Run();
}

} // namespace qor
