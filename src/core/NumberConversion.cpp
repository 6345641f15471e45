#include "core/NumberConversion.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <system_error>

namespace qor {
namespace {

// A double needs at most 767 significant decimal digits to be rounded right; digits past the
// kept ones only matter as "some of them are not zero", which one more digit "1" records.
constexpr int KeptDigits = 800;

// Decimal exponents (of the first significant digit) past which the outcome is known without
// converting: every double is above 1E-400, and the conversion rejects magnitudes beyond
// about 1.19E4932.
constexpr long long SmallestExponent = -400;
constexpr long long LargestExponent = 4932;

// Short numbers skip the text conversion: integers below 2^53 and powers of ten up to 1E22 are
// exact doubles, so one multiplication or division of them is already the nearest double.
constexpr int FastDigits = 19; // fit a 64-bit integer
constexpr std::uint64_t FastMantissaLimit = std::uint64_t{1} << 53;
constexpr std::array<double, 23> ExactPowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The significant digits of a decimal number and its scale: value = digits x 10^scale.
class DecimalDigits {
  public:
    void AddIntegerDigit(char c) {
        if (count_ == 0 && c == '0')
            return;
        if (count_ < KeptDigits)
            KeepDigit(c);
        else
            DropDigit(c, 1);
    }

    void AddFractionDigit(char c) {
        if (count_ == 0 && c == '0') {
            --scale_;
            return;
        }
        if (count_ < KeptDigits) {
            KeepDigit(c);
            --scale_;
        } else {
            DropDigit(c, 0);
        }
    }

    void AddToScale(long long amount) { scale_ += amount; }

    // The nearest double to the magnitude; the status tells when there is none.
    Conversion Magnitude() {
        if (count_ == 0)
            return {ConversionStatus::Number, 0.0};
        if (IsShort())
            return {ConversionStatus::Number, ShortValue()};
        int length = count_;
        long long scale = scale_;
        if (dropped_) {
            digits_[static_cast<std::size_t>(length++)] = '1';
            --scale;
        }
        const long long leading = scale + length - 1;
        if (leading < SmallestExponent)
            return {ConversionStatus::Number, 0.0};
        if (leading > LargestExponent)
            return {ConversionStatus::NotANumber, 0.0};
        return Convert(length, scale, leading);
    }

  private:
    void KeepDigit(char c) {
        if (count_ < FastDigits)
            mantissa_ = mantissa_ * 10 + static_cast<std::uint64_t>(c - '0');
        digits_[static_cast<std::size_t>(count_++)] = c;
    }

    void DropDigit(char c, long long scaleStep) {
        dropped_ = dropped_ || c != '0';
        scale_ += scaleStep;
    }

    bool IsShort() const {
        const auto lastPower = static_cast<long long>(ExactPowersOfTen.size()) - 1;
        return count_ <= FastDigits && !dropped_ && mantissa_ <= FastMantissaLimit &&
               scale_ >= -lastPower && scale_ <= lastPower;
    }

    double ShortValue() const {
        const auto mantissa = static_cast<double>(mantissa_);
        const double power =
            ExactPowersOfTen[static_cast<std::size_t>(scale_ < 0 ? -scale_ : scale_)];
        return scale_ < 0 ? mantissa / power : mantissa * power;
    }

    Conversion Convert(int length, long long scale, long long leading) {
        char *const begin = digits_.data();
        char *end = begin + length;
        *end++ = 'e';
        end = std::to_chars(end, digits_.data() + digits_.size(), scale).ptr;
        double value = 0.0;
        if (std::from_chars(begin, end, value).ec == std::errc())
            return {ConversionStatus::Number, value};
        if (leading < 0)
            return {ConversionStatus::Number, 0.0};
        long double wide = 0.0L;
        if (std::from_chars(begin, end, wide).ec == std::errc())
            return {ConversionStatus::BeyondDoubleRange, 0.0};
        return {ConversionStatus::NotANumber, 0.0};
    }

    // Kept digits, the digit for dropped ones, "e" and the scale.
    std::array<char, KeptDigits + 32> digits_;
    int count_ = 0;
    std::uint64_t mantissa_ = 0; // the first FastDigits kept digits
    long long scale_ = 0;
    bool dropped_ = false;
};

// Reads the text piece by piece; every step returns false when the text breaks the rules.
class Scanner {
  public:
    Scanner(std::string_view text, std::size_t markPos) : text_(text), markPos_(markPos) {}

    Conversion Run() {
        SkipBlanks();
        const bool negative = TakeSign();
        if (!TakeMantissa() || !TakeExponent())
            return {ConversionStatus::NotANumber, 0.0};
        SkipBlanks();
        if (pos_ != text_.size())
            return {ConversionStatus::NotANumber, 0.0};
        Conversion result = digits_.Magnitude();
        if (negative && result.value != 0.0)
            result.value = -result.value;
        return result;
    }

  private:
    bool At(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
    bool AtDigit() const { return pos_ < text_.size() && IsDigit(text_[pos_]); }

    void SkipBlanks() {
        while (At(' '))
            ++pos_;
    }

    // True for "-"; takes a "+" or "-" if there is one.
    bool TakeSign() {
        if (At('+') || At('-'))
            return text_[pos_++] == '-';
        return false;
    }

    // The digits, optionally the separator and digits; at least one character.
    bool TakeMantissa() {
        const std::size_t start = pos_;
        for (; AtDigit(); ++pos_)
            digits_.AddIntegerDigit(text_[pos_]);
        if (pos_ == markPos_) {
            for (++pos_; AtDigit(); ++pos_)
                digits_.AddFractionDigit(text_[pos_]);
        }
        return pos_ != start;
    }

    bool TakeExponent() {
        if (!At('E') && !At('e'))
            return true;
        ++pos_;
        const bool negative = TakeSign();
        int exponent = 0;
        for (; AtDigit() && exponent < ExponentDigitLimit; ++pos_)
            exponent = exponent * 10 + (text_[pos_] - '0');
        digits_.AddToScale(negative ? -exponent : exponent);
        return true;
    }

    std::string_view text_;
    std::size_t markPos_;
    std::size_t pos_ = 0;
    DecimalDigits digits_;
};

} // namespace

Conversion ConvertNumber(std::string_view text, std::size_t markPos) noexcept {
    return Scanner(text, markPos).Run();
}

} // namespace qor
