#include "core/numbers/NumberConversion.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <system_error>

namespace qor {
namespace {

// A double needs at most 767 significant decimal digits to be rounded right; digits past the
// written ones only matter as "some of them are not zero", which one more digit "1" records.
constexpr int WrittenDigits = 800;

// Decimal exponents (of the first significant digit) past which the outcome is known without
// converting: every double is above 1E-400, and the conversion rejects magnitudes beyond
// about 1.19E4932.
constexpr long long SmallestExponent = -400;
constexpr long long LargestExponent = 4932;

// Integers up to 2^53 and powers of ten up to 1E22 are exact doubles, so one multiplication or
// division of them is already the nearest double.
constexpr std::uint64_t ExactSignificandLimit = std::uint64_t{1} << 53;
constexpr std::array<double, 23> ExactPowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The magnitude of a short number from its significand alone; nullopt when that would not be
// the nearest double.
std::optional<double> FromSignificand(const ScannedNumber &number) {
    const long long scale = number.exponent - number.count;
    const auto lastPower = static_cast<long long>(ExactPowersOfTen.size()) - 1;
    if (number.truncated || number.significand > ExactSignificandLimit || scale < -lastPower ||
        scale > lastPower)
        return std::nullopt;
    const auto significand = static_cast<double>(number.significand);
    const double power = ExactPowersOfTen[static_cast<std::size_t>(scale < 0 ? -scale : scale)];
    return scale < 0 ? significand / power : significand * power;
}

// The significant digits as written, the first 800 of them, and "e" with the scale, for the
// library's conversion: value = digits x 10^scale.
class WrittenForm {
  public:
    explicit WrittenForm(const ScannedNumber &number) {
        Take(number.digits);
        if (dropped_)
            text_[static_cast<std::size_t>(length_++)] = '1';
        leading_ = number.exponent - 1;
        scale_ = number.exponent - length_;
    }

    Conversion Magnitude() {
        if (leading_ < SmallestExponent)
            return {ConversionStatus::Number, 0.0};
        if (leading_ > LargestExponent)
            return {ConversionStatus::NotANumber, 0.0};
        char *const begin = text_.data();
        char *end = begin + length_;
        *end++ = 'e';
        end = std::to_chars(end, text_.data() + text_.size(), scale_).ptr;
        double value = 0.0;
        if (std::from_chars(begin, end, value).ec == std::errc())
            return {ConversionStatus::Number, value};
        if (leading_ < 0)
            return {ConversionStatus::Number, 0.0};
        long double wide = 0.0L;
        if (std::from_chars(begin, end, wide).ec == std::errc())
            return {ConversionStatus::BeyondDoubleRange, 0.0};
        return {ConversionStatus::NotANumber, 0.0};
    }

  private:
    void Take(std::string_view digits) {
        for (const char c : digits) {
            if (c < '0' || c > '9' || (length_ == 0 && c == '0'))
                continue;
            if (length_ < WrittenDigits)
                text_[static_cast<std::size_t>(length_++)] = c;
            else
                dropped_ = dropped_ || c != '0';
        }
    }

    // Written digits, the digit for dropped ones, "e" and the scale.
    std::array<char, WrittenDigits + 32> text_;
    int length_ = 0;
    bool dropped_ = false;
    long long leading_ = 0; // the exponent of the first digit
    long long scale_ = 0;
};

Conversion Magnitude(const ScannedNumber &number) {
    if (number.count == 0)
        return {ConversionStatus::Number, 0.0};
    if (const std::optional<double> value = FromSignificand(number))
        return {ConversionStatus::Number, *value};
    return WrittenForm(number).Magnitude();
}

} // namespace

Conversion ConvertNumber(const ScannedNumber &number) noexcept {
    Conversion result = Magnitude(number);
    if (number.negative && result.value != 0.0)
        result.value = -result.value;
    return result;
}

Conversion ConvertNumber(std::string_view text, DecimalMarks marks) noexcept {
    const std::optional<ScannedNumber> number = ScanNumber(text, marks);
    if (!number)
        return {ConversionStatus::NotANumber, 0.0};
    return ConvertNumber(*number);
}

} // namespace qor
